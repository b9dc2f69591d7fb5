// The row reader's word step: 8 bytes a step in a 64-bit word, on any little-endian machine.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cipher/steps/step_sets.hpp"

namespace qvx::row {

namespace {

// Masks with the high bit of every byte of a 64-bit word set where a byte has some property.
constexpr std::uint64_t ones_bytes = 0x0101010101010101U;
constexpr std::uint64_t high_bits = 0x8080808080808080U;

constexpr std::uint64_t zero_bytes(std::uint64_t word) {
    return ~(((word & ~high_bits) + ~high_bits) | word) & high_bits;
}

constexpr std::uint64_t bytes_equal(std::uint64_t word, char c) {
    return zero_bytes(word ^ (static_cast<unsigned char>(c) * ones_bytes));
}

// Blanks: 0x09 to 0x0D and the space.
constexpr std::uint64_t blank_bytes(std::uint64_t word) {
    const std::uint64_t low = (word & ~high_bits) | high_bits;
    const std::uint64_t from_tab = (low - 0x09 * ones_bytes) & high_bits;
    const std::uint64_t past_cr = (low - 0x0E * ones_bytes) & high_bits;
    return ((from_tab & ~past_cr) | bytes_equal(word, ' ')) & ~word;
}

// Gathers the high bits of a word's bytes into 8 bits, byte k to bit k.
constexpr std::uint32_t gather(std::uint64_t mask) {
    return static_cast<std::uint32_t>(((mask >> 7U) * 0x0102040810204080U) >> 56U);
}

}  // namespace

std::size_t take_words(RowState& state, const char* bytes, std::size_t size) {
    // Read once: the state's values are written through a byte pointer, which may alias it.
    const bool lines = state.syntax == RowSyntax::line;
    const bool to_line_feed = state.syntax == RowSyntax::stream_to_line_feed;
    std::size_t taken = 0;
    for (; size - taken >= 8; taken += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + taken, sizeof word);
        const std::uint64_t ones = bytes_equal(word, '1');
        const std::uint64_t line_feeds = bytes_equal(word, '\n');
        const std::uint64_t blanks =
            blank_bytes(word) & (to_line_feed ? ~line_feeds : ~std::uint64_t{0});
        const std::uint64_t stops =
            lines ? line_feeds : ~(ones | blanks | bytes_equal(word, '0')) & high_bits;
        if (stops != 0) {
            break;
        }
        state.take(gather(ones), gather(blanks), 8);
    }
    return taken;
}

}  // namespace qvx::row
