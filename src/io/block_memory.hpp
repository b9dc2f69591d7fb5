// Memory for large blocks of bytes, from wherever the system serves it best.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qvx {

// Where large blocks of memory come from, such as a value list's. The plain one uses new[]; a
// platform may hand out memory that costs fewer page faults for the largest blocks.
class BlockMemory {
public:
    BlockMemory() = default;
    BlockMemory(const BlockMemory&) = delete;
    BlockMemory& operator=(const BlockMemory&) = delete;
    virtual ~BlockMemory() = default;

    // `size` bytes, left uninitialised; throws std::bad_alloc when there are none.
    virtual std::uint8_t* get(std::size_t size) = 0;
    // Gives back what get(size) handed out.
    virtual void put(std::uint8_t* bytes, std::size_t size) noexcept = 0;
};

// new[] and delete[].
BlockMemory& plain_block_memory() noexcept;

}  // namespace qvx
