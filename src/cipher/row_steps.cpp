// The row reader's portable passes: 64-bit words, and SSE2 vectors (NEON's are in
// row_step_neon.cpp).
#include "cipher/row_steps.hpp"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    std::size_t taken = 0;
    for (; size - taken >= 8; taken += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + taken, sizeof word);
        const std::uint64_t ones = bytes_equal(word, '1');
        const std::uint64_t blanks = blank_bytes(word);
        const std::uint64_t stops = state.syntax == RowSyntax::line
                                        ? bytes_equal(word, '\n')
                                        : ~(ones | blanks | bytes_equal(word, '0')) & high_bits;
        if (stops != 0) {
            break;
        }
        state.take(gather(ones), gather(blanks), 8);
    }
    return taken;
}

#if defined(__SSE2__)

namespace {

// Bit k set where byte k is '1', '0', a blank or a line feed (blanks include it).
struct ByteMasks {
    std::uint32_t ones;
    std::uint32_t zeros;
    std::uint32_t blanks;
    std::uint32_t line_feeds;
};

ByteMasks classify_16(const char* bytes) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    // Signed compares: bytes from 0x80 up are negative, so never in 0x09 to 0x0D.
    const __m128i tab_to_cr = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(0x08)),
                                            _mm_cmplt_epi8(v, _mm_set1_epi8(0x0E)));
    const __m128i blank = _mm_or_si128(tab_to_cr, _mm_cmpeq_epi8(v, _mm_set1_epi8(' ')));
    const auto bits = [](__m128i lanes) {
        return static_cast<std::uint32_t>(_mm_movemask_epi8(lanes));
    };
    return {bits(_mm_cmpeq_epi8(v, _mm_set1_epi8('1'))),
            bits(_mm_cmpeq_epi8(v, _mm_set1_epi8('0'))), bits(blank),
            bits(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')))};
}

}  // namespace

std::size_t take_vectors(RowState& state, const char* bytes, std::size_t size) {
    std::size_t taken = 0;
    for (; size - taken >= 32; taken += 32) {
        const ByteMasks low = classify_16(bytes + taken);
        const ByteMasks high = classify_16(bytes + taken + 16);
        const std::uint32_t ones = low.ones | (high.ones << 16U);
        const std::uint32_t blanks = low.blanks | (high.blanks << 16U);
        const std::uint32_t stops = state.syntax == RowSyntax::line
                                        ? low.line_feeds | high.line_feeds
                                        : ~(ones | blanks | low.zeros | (high.zeros << 16U));
        if (stops != 0) {
            break;
        }
        state.take(ones, blanks, 32);
    }
    return taken;
}

#endif

}  // namespace qvx::row
