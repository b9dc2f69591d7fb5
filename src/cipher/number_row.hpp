// Typed rows of binary numbers read into one byte a number: a row of the dialogue, one line kept
// until its key arrives, and a stream of numbers to the end of the input, shifted as it is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "cipher/steps/kernel_table.hpp"
#include "cipher/steps/row_state.hpp"
#include "cipher/steps/steps.hpp"
#include "cipher/value_list.hpp"
#include "io/console_input.hpp"

namespace qvx {

// Reads the binary numbers of one line, each as the low 8 bits of its value. The first number
// may follow empty lines; after it, the list ends at the line feed, which stays unread, or at
// the end of input. Numbers are separated by blanks other than the line feed, and every byte
// that is no blank is a digit: '1' a one, any other a zero. False when the input ends before a
// number. `widest` bounds the step, so tests and benchmarks can check each one; it must run here.
bool read_number_row(ConsoleInput& in, ValueList& values,
                     Step widest = fastest_step(Kernel::row_reader));

// A byte of a number stream that is neither a binary digit nor a blank, and where it stands:
// line and column count from 1, the column in bytes.
struct StrayByte {
    char byte = 0;
    std::uint64_t line = 1;
    std::uint64_t column = 1;
};

// Where a number stream stands, so that a stray byte can be named by its line and column.
class StreamPlace {
public:
    // Moves past bytes that start at `offset` from the stream's start, in which there are
    // `line_feeds` line feeds, the last of them ending at `line_start` past `offset`.
    void pass(std::uint64_t offset, std::uint64_t line_feeds,
              const std::optional<std::size_t>& line_start) noexcept {
        line_feeds_ += line_feeds;
        if (line_start) {
            line_start_ = offset + *line_start;
        }
    }

    // `byte`, at `offset`, past everything passed.
    [[nodiscard]] StrayByte stray(char byte, std::uint64_t offset) const noexcept {
        return {byte, line_feeds_ + 1, offset - line_start_ + 1};
    }

private:
    std::uint64_t line_feeds_ = 0;  // before the bytes to come
    std::uint64_t line_start_ = 0;  // the offset of their line's first byte
};

// The binary numbers of `in` to its end, separated by any run of blanks (space, tab, line feed,
// CR, VT, FF), each turned at once into the text byte that `shift` gives its value: its low 8
// bits plus the shift, modulo 256. Holds one buffer of stream_block bytes, whatever the length
// of the input. `in` must outlive the stream; `widest` must run here.
class NumberStream {
public:
    // The most bytes one call of next() hands out.
    static constexpr std::size_t stream_block = std::size_t{1} << 16U;

    explicit NumberStream(ConsoleInput& in, std::uint8_t shift,
                          Step widest = fastest_step(Kernel::row_reader));

    // The text bytes of the numbers that end in the next piece of input, valid until the next
    // call; reads no more than one piece, so what a terminal sends comes back at once, and may
    // be empty. The bytes of every number before a stray byte are handed out; a number that a
    // stray byte cuts short is not.
    std::span<const char> next();

    // The input has ended, or a stray byte has stopped the stream: next() hands out no more.
    [[nodiscard]] bool ended() const noexcept { return ended_; }

    // The byte that stopped the stream, if one did; it and all after it are left unread.
    [[nodiscard]] const std::optional<StrayByte>& stray() const noexcept { return stray_; }

private:
    ConsoleInput& in_;
    std::uint8_t shift_;
    std::array<RowPass, 3> passes_;
    std::unique_ptr<std::uint8_t[]> values_;
    row::RowState state_;
    bool ended_ = false;
    std::optional<StrayByte> stray_;
    std::uint64_t offset_ = 0;  // of the next byte to read, from the start of the input
    StreamPlace place_;
};

// What read_number_chunk found in its piece.
struct NumberChunk {
    std::size_t values = 0;  // text bytes written
    std::size_t taken = 0;   // bytes before a stray byte, or all of them
    bool stray = false;      // a stray byte, at `taken`, stopped the stream
    std::uint64_t line_feeds = 0;
    // Of the bytes taken: where the line after the last line feed among them starts, if any.
    std::optional<std::size_t> line_start;
};

// The room read_number_chunk needs for the values of a piece of `size` bytes.
constexpr std::size_t chunk_value_room(std::size_t size) noexcept {
    return size / 2 + 1 + row_spill;
}

// Reads one piece of a number stream on its own, as NumberStream would read it in its turn, so
// that the pieces of a file can be read at once: `before` holds the bytes just before the piece
// (only its last 8 count; empty at the stream's start), and the stream ends with the piece where
// `last` says so. Writes the text bytes of the numbers that end in the piece at `values`, which
// holds chunk_value_room(bytes.size()) bytes; a number ends at the blank after it, or at the
// stream's end. `passes` come from row_passes.
NumberChunk read_number_chunk(std::string_view before, std::string_view bytes, bool last,
                              std::uint8_t shift, const std::array<RowPass, 3>& passes,
                              std::uint8_t* values);

}  // namespace qvx
