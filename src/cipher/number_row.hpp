// A typed row of binary numbers, read into one byte a number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "io/block_memory.hpp"
#include "io/console_input.hpp"

namespace qvx {

// Only the low 8 bits of a number reach the output, so one byte a number is kept. The bytes go
// into blocks that are never moved, so the list never needs room for twice its size as a single
// growing array would. The blocks start small, so a short row costs little, and double up to
// max_block_size, so a long one costs few allocations; a largest block and its spill fill
// 2 MiB, the size of a huge page. `memory` must outlive the list.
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

// How many bytes of a row the reader looks at in one step, narrowest first. Every way gives the
// same values; the wider ones exist only for speed.
enum class RowStep {
    byte,    // one byte at a time
    word,    // eight bytes in a 64-bit word, on little-endian machines
    vector,  // 32 bytes in vector registers: SSE2 on x86-64, NEON on 64-bit ARM
    avx2,    // 32 bytes in one AVX2 register, on x86-64 processors that have it
    avx512,  // 64 bytes with AVX-512 (F, BW, VBMI, VBMI2) and GFNI, where the processor has them
};

#if defined(__SSE2__) || (defined(__aarch64__) && defined(__ARM_NEON))
#define QVX_HAS_VECTOR_STEP 1
inline constexpr bool has_vector_step = true;
#else
inline constexpr bool has_vector_step = false;
#endif

// Whether this build has the step and this processor runs it.
bool runs_here(RowStep step) noexcept;

// The widest step that runs here, chosen once from what the processor reports; the program
// reads with it, so one build runs on every processor of its kind at the speed of each.
RowStep fastest_row_step() noexcept;

// The step's name as the benchmarks and tests print it: "byte", "word", "vector", "avx2",
// "avx512".
const char* name_of(RowStep step) noexcept;

// Reads the binary numbers of one line, each as the low 8 bits of its value. The first number
// may follow empty lines; after it, the list ends at the line feed, which stays unread, or at
// the end of input. Numbers are separated by whitespace other than the line feed. False when
// the input ends before a number. `widest` bounds the step, so tests and benchmarks can check
// each one; it must run here.
bool read_number_row(ConsoleInput& in, ValueList& values, RowStep widest = fastest_row_step());

}  // namespace qvx
