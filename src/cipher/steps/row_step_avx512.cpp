// The row reader's step with AVX-512: 64 bytes a step. Its own algorithm, not the layered one
// of row_step.hpp: VBMI's multishift and GFNI's bit reversal form every byte's value without the
// doubling looks, and byte compression writes the values at the ends in one store. This file
// alone is compiled for AVX-512 F, BW, VBMI, VBMI2, GFNI and POPCNT.
#include <immintrin.h>

#include <cstdint>

#include "cipher/steps/step_sets.hpp"

namespace qvx::simd::avx512 {

namespace {

// The mask bits of a step from byte 8L - 8 on, in lane L: lanes 1 to 7 are the step's own mask
// moved down by `lane_shift`, lane 0 takes its first 8 bits from the step before.
__m512i window_of(std::uint64_t now, std::uint64_t before, __m512i lane_shift) {
    const __m512i now_everywhere = _mm512_set1_epi64(static_cast<long long>(now));
    const __m512i moved = _mm512_maskz_srlv_epi64(0xFF, now_everywhere, lane_shift);
    return _mm512_mask_shrdi_epi64(moved, 1, _mm512_set1_epi64(static_cast<long long>(before)),
                                   now_everywhere, 56);
}

}  // namespace

// 64 bytes a step, with no loop over the numbers. For every byte p at once: the '1's and the
// blanks among the 8 bytes before it are cut from the masks of this step and the one before
// (VBMI's multishift picks 8 bits at any place of a 64-bit lane), the digits after the last
// of those blanks are kept, and their order is turned round (GFNI) into the low 8 bits of the
// number that a blank at p ends. The values at the ends are then compressed into the list.
std::size_t take_rows(row::RowState& state, const char* bytes, std::size_t size) {
    const __m512i one = _mm512_set1_epi8('1');
    const __m512i zero = _mm512_set1_epi8('0');
    const __m512i space = _mm512_set1_epi8(' ');
    const __m512i line_feed = _mm512_set1_epi8('\n');
    const __m512i tab = _mm512_set1_epi8('\t');
    const __m512i four = _mm512_set1_epi8(4);
    const __m512i lane_shift = _mm512_set_epi64(48, 40, 32, 24, 16, 8, 0, 0);
    // Byte j of a lane takes the 8 window bits from bit j on: the 8 bytes before it.
    const __m512i byte_in_lane = _mm512_set1_epi64(0x0706050403020100);
    const __m512i reversed = _mm512_set1_epi64(static_cast<long long>(0x8040201008040201ULL));
    const __m512i low_7 = _mm512_set1_epi8(0x7F);
    const __m512i low_6 = _mm512_set1_epi8(0x3F);
    const __m512i low_4 = _mm512_set1_epi8(0x0F);
    std::uint64_t ones = state.ones;
    std::uint64_t blanks = state.blanks;
    std::uint8_t* next = state.next;
    const bool lines = state.syntax == row::RowSyntax::line;
    const bool to_line_feed = state.syntax == row::RowSyntax::stream_to_line_feed;
    std::size_t taken = 0;
    for (; size - taken >= 64; taken += 64) {
        const __m512i v = _mm512_loadu_si512(bytes + taken);
        const std::uint64_t d = _mm512_cmpeq_epi8_mask(v, one);
        // A blank is the space or 0x09 to 0x0D: byte - 9 is at most 4, unsigned.
        std::uint64_t b = _mm512_cmpeq_epi8_mask(v, space) |
                          _mm512_cmple_epu8_mask(_mm512_sub_epi8(v, tab), four);
        if (to_line_feed) {
            b = _mm512_mask_cmpneq_epi8_mask(b, v, line_feed);
        }
        const std::uint64_t stray = lines ? _mm512_cmpeq_epi8_mask(v, line_feed)
                                          : ~(d | b | _mm512_cmpeq_epi8_mask(v, zero));
        if (stray != 0) {
            break;
        }
        const std::uint64_t ends = b & ~((b << 1U) | (blanks >> 63U));
        if (ends != 0) {
            const __m512i digits = _mm512_maskz_multishift_epi64_epi8(
                ~__mmask64{0}, byte_in_lane, window_of(d, ones, lane_shift));
            __m512i stops = _mm512_maskz_multishift_epi64_epi8(~__mmask64{0}, byte_in_lane,
                                                               window_of(b, blanks, lane_shift));
            // Every bit from the latest blank down, whose complement leaves the digits after it:
            // 0xF8 is a | (b & c), and 0x0C below is ~a & b.
            stops = _mm512_ternarylogic_epi32(stops, _mm512_srli_epi16(stops, 1), low_7, 0xF8);
            stops = _mm512_ternarylogic_epi32(stops, _mm512_srli_epi16(stops, 2), low_6, 0xF8);
            stops = _mm512_ternarylogic_epi32(stops, _mm512_srli_epi16(stops, 4), low_4, 0xF8);
            const __m512i values = _mm512_gf2p8affine_epi64_epi8(
                _mm512_ternarylogic_epi32(stops, digits, digits, 0x0C), reversed, 0);
            _mm512_storeu_si512(next, _mm512_maskz_compress_epi8(ends, values));
            next += _mm_popcnt_u64(ends);
        }
        ones = d;
        blanks = b;
    }
    state.ones = ones;
    state.blanks = blanks;
    state.next = next;
    return taken;
}

}  // namespace qvx::simd::avx512
