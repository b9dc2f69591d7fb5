// The row reader's SSE2 step, for x86 processors without AVX2: 32 bytes a step classified in
// two registers, their masks taken as RowState::take takes them. SSE2 has no byte shuffle, which
// the layered step (row_step.hpp) needs; every x86-64 processor has SSE2.
#include "cipher/steps/step_sets.hpp"

#if defined(QVX_HAS_SSE2_STEP)

#include <emmintrin.h>

#include <cstdint>

namespace qvx::simd::sse2 {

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

std::size_t take_rows(row::RowState& state, const char* bytes, std::size_t size) {
    // Read once: the state's values are written through a byte pointer, which may alias it.
    const bool lines = state.syntax == row::RowSyntax::line;
    const bool to_line_feed = state.syntax == row::RowSyntax::stream_to_line_feed;
    std::size_t taken = 0;
    for (; size - taken >= 32; taken += 32) {
        const ByteMasks low = classify_16(bytes + taken);
        const ByteMasks high = classify_16(bytes + taken + 16);
        const std::uint32_t ones = low.ones | (high.ones << 16U);
        const std::uint32_t line_feeds = low.line_feeds | (high.line_feeds << 16U);
        const std::uint32_t blanks =
            (low.blanks | (high.blanks << 16U)) & (to_line_feed ? ~line_feeds : ~0U);
        const std::uint32_t stops =
            lines ? line_feeds : ~(ones | blanks | low.zeros | (high.zeros << 16U));
        if (stops != 0) {
            break;
        }
        state.take(ones, blanks, 32);
    }
    return taken;
}

}  // namespace qvx::simd::sse2

#endif
