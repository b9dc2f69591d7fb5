// The row reader's state between steps, which every step of every width shares.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace qvx::row {

// The bits of a byte in the opposite order.
constexpr std::array<std::uint8_t, 256> make_reversed_bytes() {
    std::array<std::uint8_t, 256> reversed{};
    for (unsigned value = 0; value < reversed.size(); ++value) {
        for (unsigned bit = 0; bit < 8; ++bit) {
            reversed[value] |= static_cast<std::uint8_t>(((value >> bit) & 1U) << (7 - bit));
        }
    }
    return reversed;
}
inline constexpr std::array<std::uint8_t, 256> reversed_bytes = make_reversed_bytes();

// For 8 bytes with a bit set where a byte is a blank: the bits above the highest blank.
constexpr std::array<std::uint8_t, 256> make_after_last_blank() {
    std::array<std::uint8_t, 256> after{};
    for (unsigned blanks = 0; blanks < after.size(); ++blanks) {
        after[blanks] = static_cast<std::uint8_t>(0xFFU << std::bit_width(blanks));
    }
    return after;
}
inline constexpr std::array<std::uint8_t, 256> after_last_blank = make_after_last_blank();

// For each 8-bit mask: the places of its set bits, lowest first, then zeros; a table lookup with
// it gathers the bytes at those places to the front.
constexpr std::array<std::uint64_t, 256> make_gather_places() {
    std::array<std::uint64_t, 256> places{};
    for (unsigned mask = 0; mask < places.size(); ++mask) {
        unsigned count = 0;
        for (unsigned place = 0; place < 8; ++place) {
            if (((mask >> place) & 1U) != 0) {
                places[mask] |= std::uint64_t{place} << (8 * count++);
            }
        }
    }
    return places;
}
inline constexpr std::array<std::uint64_t, 256> gather_places = make_gather_places();

// The blanks between a row's numbers: the space and 0x09 to 0x0D (tab, line feed, VT, FF, CR).
constexpr bool is_blank(char byte) noexcept {
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// What ends a row, and what may stand in it.
enum class RowSyntax {
    // A line feed ends the row. Every byte but a blank is a digit: '1' a one, any other a zero.
    line,
    // Line feeds are blanks and the row ends with the input. Only '0', '1' and blanks (is_blank)
    // may stand in it: any other byte stops the reader.
    stream,
    // As `stream`, but a line feed stops the reader too: a stream is read so up to its first line
    // feed, and as `stream` from there, so that a stream with no line feeds needs no count of them.
    stream_to_line_feed,
};

// Whether `byte` stops a row of `syntax` before it is taken.
constexpr bool stops_row(RowSyntax syntax, char byte) noexcept {
    switch (syntax) {
    case RowSyntax::line:
        return byte == '\n';
    case RowSyntax::stream:
        return !(byte == '0' || byte == '1' || is_blank(byte));
    case RowSyntax::stream_to_line_feed:
        return !(byte == '0' || byte == '1' || (is_blank(byte) && byte != '\n'));
    }
    return true;
}

// The reader's state between steps. Only the last 8 digits of a number reach its value, so the
// last 64 bytes are kept as two masks, the latest byte at bit 63: where they were '1' and where
// they were blanks. When a blank ends a number, the number's last 8 digits are cut from them.
struct RowState {
    std::uint64_t ones = 0;
    // The row starts as if after a blank, so its first number needs no special case.
    std::uint64_t blanks = ~std::uint64_t{0};
    std::uint8_t* next = nullptr;  // where the next value goes
    RowSyntax syntax = RowSyntax::line;

    // Takes `count` bytes (1 to 32, none that stops the row), given as masks whose bit k stands
    // for byte k: `one_mask` where the byte is '1', `blank_mask` where it is a blank.
    void take(std::uint32_t one_mask, std::uint32_t blank_mask, unsigned count) {
        const auto blank_before = static_cast<std::uint32_t>(blanks >> 63U);
        ones = (ones >> count) | (std::uint64_t{one_mask} << (64 - count));
        blanks = (blanks >> count) | (std::uint64_t{blank_mask} << (64 - count));
        // A number ends at a blank right after a digit.
        std::uint32_t ends = blank_mask & ~((blank_mask << 1U) | blank_before);
        // The 8 bytes before byte k start at bit `first + k` of the masks.
        const unsigned first = 64 - count - 8;
        for (; ends != 0; ends &= ends - 1) {
            const unsigned window = first + static_cast<unsigned>(std::countr_zero(ends));
            const auto digits = static_cast<std::uint8_t>(ones >> window);
            const auto stops = static_cast<std::uint8_t>(blanks >> window);
            *next++ = reversed_bytes[digits & after_last_blank[stops]];
        }
    }

    // Ends the row: the number before it, if any, is complete.
    void end_row() { take(0, 1, 1); }
};

}  // namespace qvx::row
