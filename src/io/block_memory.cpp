// Memory for large blocks of bytes: the plain kind.
#include "io/block_memory.hpp"

namespace qvx {

namespace {

class PlainBlockMemory final : public BlockMemory {
public:
    std::uint8_t* get(std::size_t size) override { return new std::uint8_t[size]; }
    void put(std::uint8_t* bytes, std::size_t /*size*/) noexcept override { delete[] bytes; }
};

}  // namespace

BlockMemory& plain_block_memory() noexcept {
    static PlainBlockMemory memory;
    return memory;
}

}  // namespace qvx
