// A typed row of binary numbers, read into one byte a number.
#include "cipher/number_row.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#include "cipher/binary_digits.hpp"

namespace qvx {

std::uint8_t* ValueList::room(std::size_t count) {
    if (static_cast<std::size_t>(end_ - next_) < count) {
        if (!blocks_.empty()) {
            blocks_.back().end = next_;
        }
        const std::size_t size = std::max(count, next_block_size_);
        next_block_size_ = std::min(next_block_size_ * 2, max_block_size);
        // Left uninitialised: only the values written into it are ever read.
        Block& block =
            blocks_.emplace_back(Block{std::unique_ptr<std::uint8_t[]>(new std::uint8_t[size]), nullptr});
        next_ = block.bytes.get();
        end_ = next_ + size;
    }
    return next_;
}

namespace {

// What a byte is in a row: the value of a digit (0 or 1), a blank, or the line feed.
constexpr std::uint8_t blank_byte = 2;
constexpr std::uint8_t line_feed_byte = 3;
constexpr std::array<std::uint8_t, 256> make_byte_kinds() {
    std::array<std::uint8_t, 256> kinds{};
    for (unsigned value = 0; value < kinds.size(); ++value) {
        const auto c = static_cast<char>(value);
        if (c == '\n') {
            kinds[value] = line_feed_byte;
        } else if (is_space(c)) {
            kinds[value] = blank_byte;
        } else {
            kinds[value] = static_cast<std::uint8_t>(from_binary_digits({&c, 1}));
        }
    }
    return kinds;
}
constexpr std::array<std::uint8_t, 256> byte_kinds = make_byte_kinds();

// The reader's state between bytes. Since only the last 8 digits of a number reach its value,
// the digits are kept as a history of bits, the latest at bit 0, and a number's value is cut
// from it when a blank ends the number.
struct RowState {
    std::uint64_t history = 0;   // one bit a byte read, 1 for a one digit
    std::uint64_t position = 0;  // of the next byte, counted from the first number
    std::uint64_t last_blank = static_cast<std::uint64_t>(-1);  // position of the last blank
    std::uint8_t* next = nullptr;                               // where the next value goes

    // A blank at `blank` ends the number before it, if there is one; `history` is shifted
    // `shift` bits past that number's last digit.
    void end_number(std::uint64_t blank, unsigned shift) {
        const std::uint64_t length = blank - last_blank - 1;
        if (length != 0) {
            const unsigned kept = static_cast<unsigned>(std::min<std::uint64_t>(length, 8));
            *next++ = static_cast<std::uint8_t>((history >> shift) & (0xFFU >> (8 - kept)));
        }
        last_blank = blank;
    }
};

// Takes one byte; true when it is the line feed that ends the row.
bool take_byte(RowState& state, char byte) {
    const std::uint8_t kind = byte_kinds[static_cast<unsigned char>(byte)];
    if (kind < blank_byte) {
        state.history = (state.history << 1U) | kind;
    } else {
        state.end_number(state.position, 0);
        state.history <<= 1U;
    }
    ++state.position;
    return kind == line_feed_byte;
}

// Masks with the high bit of every byte of a 64-bit word set where a byte has some property.
constexpr std::uint64_t ones_bytes = 0x0101010101010101U;
constexpr std::uint64_t high_bits = 0x8080808080808080U;

constexpr std::uint64_t zero_bytes(std::uint64_t word) {
    return ~(((word & ~high_bits) + ~high_bits) | word) & high_bits;
}

// Blanks and line feeds: 0x09 to 0x0D and the space.
constexpr std::uint64_t space_bytes(std::uint64_t word) {
    const std::uint64_t low = (word & ~high_bits) | high_bits;
    const std::uint64_t from_tab = (low - 0x09 * ones_bytes) & high_bits;
    const std::uint64_t past_cr = (low - 0x0E * ones_bytes) & high_bits;
    const std::uint64_t space = zero_bytes(word ^ (0x20 * ones_bytes));
    return ((from_tab & ~past_cr) | space) & ~word;
}

// Gathers the high bits of a word's bytes into 8 bits: byte k to bit k, or reversed to bit 7-k.
constexpr unsigned gather(std::uint64_t mask) {
    return static_cast<unsigned>(((mask >> 7U) * 0x0102040810204080U) >> 56U);
}
constexpr unsigned gather_reversed(std::uint64_t mask) {
    return static_cast<unsigned>(((mask >> 7U) * 0x8040201008040201U) >> 56U);
}

// Takes eight bytes at once when none is a line feed; false when one is, and nothing was taken.
bool take_word(RowState& state, const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if (zero_bytes(word ^ ('\n' * ones_bytes)) != 0) {
        return false;
    }
    state.history = (state.history << 8U) | gather_reversed(zero_bytes(word ^ ('1' * ones_bytes)));
    for (unsigned blanks = gather(space_bytes(word)); blanks != 0; blanks &= blanks - 1) {
        const auto at = static_cast<unsigned>(std::countr_zero(blanks));
        state.end_number(state.position + at, 8 - at);
    }
    state.position += 8;
    return true;
}

}  // namespace

bool read_number_row(ConsoleInput& in, ValueList& values) {
    if (!skip_whitespace(in)) {
        return false;
    }
    RowState state;
    for (std::string_view at_hand = in.available(); !at_hand.empty(); at_hand = in.available()) {
        // A number ends at a blank after a digit, so there are at most half as many as bytes.
        state.next = values.room(at_hand.size() / 2 + 1);
        std::uint8_t* const first = state.next;
        std::size_t taken = 0;
        if constexpr (std::endian::native == std::endian::little) {
            while (at_hand.size() - taken >= 8 && take_word(state, at_hand.data() + taken)) {
                taken += 8;
            }
        }
        for (; taken < at_hand.size(); ++taken) {
            if (take_byte(state, at_hand[taken])) {
                values.commit(static_cast<std::size_t>(state.next - first));
                // The line feed stays for whoever reads the rest of the line.
                in.consume(taken);
                return true;
            }
        }
        values.commit(static_cast<std::size_t>(state.next - first));
        in.consume(at_hand.size());
    }
    state.next = values.room(1);
    std::uint8_t* const first = state.next;
    state.end_number(state.position, 0);
    values.commit(static_cast<std::size_t>(state.next - first));
    return true;
}

}  // namespace qvx
