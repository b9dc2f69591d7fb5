// The values of a typed row, one byte a number, kept until the key that shifts them arrives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "io/block_memory.hpp"

namespace qvx {

// Only the low 8 bits of a number reach the output, so one byte a number is kept. The bytes go
// into blocks that are never moved, so the list never needs room for twice its size as a single
// growing array would. The first block holds first_block_size values, so a short row costs
// little; each next one is twice as large, up to max_block_size, so a long row costs few
// allocations. A largest block and its spill fill 2 MiB, the size of a huge page. `memory` must
// outlive the list.
class ValueList {
public:
    // Bytes past the room asked for that a wide step may write, and that no value takes.
    static constexpr std::size_t spill = 64;
    static constexpr std::size_t first_block_size = std::size_t{1} << 12U;
    static constexpr std::size_t max_block_size = (std::size_t{1} << 21U) - spill;

    explicit ValueList(BlockMemory& memory = plain_block_memory()) : memory_(memory) {}
    ValueList(const ValueList&) = delete;
    ValueList& operator=(const ValueList&) = delete;
    ~ValueList();

    // Space for at least `count` more values, and `spill` bytes after them that a step may
    // overwrite; fill a prefix, then commit.
    std::uint8_t* room(std::size_t count);
    void commit(std::size_t count) noexcept { next_ += count; }

    // Calls `use` with every filled stretch of the list, in order.
    template <class Use>
    void for_each_stretch(Use&& use) const {
        for (const Block& block : blocks_) {
            const std::uint8_t* end = &block == &blocks_.back() ? next_ : block.end;
            use(std::span<const std::uint8_t>(block.bytes, end));
        }
    }

private:
    struct Block {
        std::uint8_t* bytes;
        std::size_t size;   // as allocated, spill included
        std::uint8_t* end;  // of the values in it, once the next block has started
    };

    BlockMemory& memory_;
    std::vector<Block> blocks_;
    std::uint8_t* next_ = nullptr;
    std::uint8_t* end_ = nullptr;
    std::size_t next_block_size_ = first_block_size;
};

}  // namespace qvx
