// Large blocks in huge pages where the system has them.
#include "system/huge_page_memory.hpp"

#if defined(__linux__)
#include <sys/mman.h>

#include <cstdlib>
#include <new>
#endif

namespace qvx {

#if defined(__linux__) && defined(MADV_HUGEPAGE)

namespace {

constexpr std::size_t huge_page = std::size_t{1} << 21U;

class HugePageMemory final : public BlockMemory {
public:
    std::uint8_t* get(std::size_t size) override {
        if (size < huge_page) {
            return plain_block_memory().get(size);
        }
        void* bytes = nullptr;
        if (posix_memalign(&bytes, huge_page, size) != 0) {
            throw std::bad_alloc();
        }
        // Only advice: where huge pages are off, the block is served in small pages.
        static_cast<void>(madvise(bytes, size, MADV_HUGEPAGE));
        return static_cast<std::uint8_t*>(bytes);
    }

    void put(std::uint8_t* bytes, std::size_t size) noexcept override {
        if (size < huge_page) {
            plain_block_memory().put(bytes, size);
        } else {
            std::free(bytes);
        }
    }
};

}  // namespace

BlockMemory& huge_page_memory() noexcept {
    static HugePageMemory memory;
    return memory;
}

#else

BlockMemory& huge_page_memory() noexcept { return plain_block_memory(); }

#endif

}  // namespace qvx
