// The row reader's steps for the wider vector registers of x86-64 (AVX2, AVX-512). Each function
// carries its own target, so the rest of the program still runs on any x86-64.
#include "cipher/row_steps_x86.hpp"

#if defined(QVX_HAS_X86_ROW_STEPS)

#include <immintrin.h>

#include <bit>
#include <cstdint>

namespace qvx::row {

bool processor_has_avx2() noexcept { return __builtin_cpu_supports("avx2") != 0; }

bool processor_has_avx512() noexcept {
    return __builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512bw") != 0 &&
           __builtin_cpu_supports("avx512vbmi2") != 0;
}

__attribute__((target("avx2"))) std::size_t take_avx2(RowState& state, const char* bytes,
                                                      std::size_t size) {
    const __m256i one = _mm256_set1_epi8('1');
    const __m256i space = _mm256_set1_epi8(' ');
    const __m256i line_feed = _mm256_set1_epi8('\n');
    const __m256i before_tab = _mm256_set1_epi8(0x08);
    const __m256i after_cr = _mm256_set1_epi8(0x0E);
    std::size_t taken = 0;
    for (; size - taken >= 32; taken += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + taken));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, line_feed)) != 0) {
            break;
        }
        // Signed compares: bytes from 0x80 up are negative, so never in 0x09 to 0x0D.
        const __m256i tab_to_cr =
            _mm256_and_si256(_mm256_cmpgt_epi8(v, before_tab), _mm256_cmpgt_epi8(after_cr, v));
        const __m256i blank = _mm256_or_si256(tab_to_cr, _mm256_cmpeq_epi8(v, space));
        state.take(static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, one))),
                   static_cast<std::uint32_t>(_mm256_movemask_epi8(blank)), 32);
    }
    return taken;
}

// 64 bytes a step, with no loop over the numbers: bit k of the value of the number that a blank
// at byte e ends is whether byte e-1-k is '1' with no blank from e-k to e-1. Those bits are
// gathered for every byte at once as masks, added up into a vector of bytes, and the bytes at
// the ends are compressed into the value list.
__attribute__((target("avx512f,avx512bw,avx512vbmi2,popcnt"))) std::size_t take_avx512(
    RowState& state, const char* bytes, std::size_t size) {
    const __m512i one = _mm512_set1_epi8('1');
    const __m512i space = _mm512_set1_epi8(' ');
    const __m512i line_feed = _mm512_set1_epi8('\n');
    const __m512i tab = _mm512_set1_epi8('\t');
    const __m512i four = _mm512_set1_epi8(4);
    std::uint64_t ones = state.ones;
    std::uint64_t blanks = state.blanks;
    std::uint8_t* next = state.next;
    std::size_t taken = 0;
    for (; size - taken >= 64; taken += 64) {
        const __m512i v = _mm512_loadu_si512(bytes + taken);
        if (_mm512_cmpeq_epi8_mask(v, line_feed) != 0) {
            break;
        }
        const std::uint64_t d = _mm512_cmpeq_epi8_mask(v, one);
        // A blank is the space or 0x09 to 0x0D: byte - 9 is at most 4, unsigned.
        const std::uint64_t b = _mm512_cmpeq_epi8_mask(v, space) |
                                _mm512_cmple_epu8_mask(_mm512_sub_epi8(v, tab), four);
        const std::uint64_t ends = b & ~((b << 1U) | (blanks >> 63U));
        if (ends != 0) {
            // The mask moved `shift` bytes on, with the bytes of the step before coming in.
            const auto later = [](std::uint64_t now, std::uint64_t before, unsigned shift) {
                return (now << shift) | (before >> (64U - shift));
            };
            __m512i values = _mm512_setzero_si512();
            std::uint64_t no_blank = ~std::uint64_t{0};
            for (unsigned k = 0; k < 8; ++k) {
                if (k != 0) {
                    no_blank &= ~later(b, blanks, k);
                }
                const std::uint64_t bit = later(d, ones, k + 1) & no_blank & ends;
                values = _mm512_mask_add_epi8(values, bit, values,
                                              _mm512_set1_epi8(static_cast<char>(1U << k)));
            }
            _mm512_storeu_si512(next, _mm512_maskz_compress_epi8(ends, values));
            next += std::popcount(ends);
        }
        ones = d;
        blanks = b;
    }
    state.ones = ones;
    state.blanks = blanks;
    state.next = next;
    return taken;
}

}  // namespace qvx::row

#endif
