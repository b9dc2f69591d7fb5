// Encrypt's code step with AVX-512: 64 text bytes a step. Its own algorithm, not the layered
// one of code_step.hpp: VBMI looks every byte's code up in the 256-byte table at once, and byte
// compression drops the leading zeros of codes of any length below 128, which no 16-byte lane
// shuffle does. This file alone is compiled for AVX-512 F, BW, VBMI, VBMI2 and POPCNT.
#include <immintrin.h>

#include <cstdint>

#include "cipher/steps/step_sets.hpp"

namespace qvx::simd::avx512 {

// Each 8 text bytes become 8 fields of 8 bytes: the 7 binary digits of the code, most
// significant first, and a space. The digits before a code's first '1' (all but the last, for
// code 0) are then compressed away.
CodeStep write_small_codes(const SmallCodes& codes, const char* text, std::size_t size,
                           char* room) {
    const std::uint8_t* const table = codes.codes.data();
    const __m512i table_low = _mm512_loadu_si512(table);
    const __m512i table_high = _mm512_loadu_si512(table + 64);
    const __m512i table_low2 = _mm512_loadu_si512(table + 128);
    const __m512i table_high2 = _mm512_loadu_si512(table + 192);
    // Byte j of a field tests bit 6 - j of the code; the last byte is the space.
    const __m512i digit_bits = _mm512_set1_epi64(0x0001020408102040LL);
    const __m512i zeros_and_space = _mm512_set1_epi64(0x2030303030303030LL);
    const __m512i ones = _mm512_set1_epi8('1');
    const __m512i field_of_byte = _mm512_set_epi64(
        0x0707070707070707LL, 0x0606060606060606LL, 0x0505050505050505LL, 0x0404040404040404LL,
        0x0303030303030303LL, 0x0202020202020202LL, 0x0101010101010101LL, 0);
    const __m512i eight = _mm512_set1_epi8(8);
    const __m512i sixty_four = _mm512_set1_epi8(64);
    CodeStep step;
    char* next = room;
    while (size - step.taken >= 64) {
        const __m512i bytes = _mm512_loadu_si512(text + step.taken);
        // The code of every byte: the table's 256 entries in two lookups of 128.
        const __m512i low = _mm512_permutex2var_epi8(table_low, bytes, table_high);
        const __m512i high = _mm512_permutex2var_epi8(table_low2, bytes, table_high2);
        const __m512i code = _mm512_mask_blend_epi8(_mm512_movepi8_mask(bytes), low, high);
        if (_mm512_movepi8_mask(code) != 0) {
            break;
        }
        // Where every code has 7 digits, as letters' have, every field is kept whole.
        const bool all_seven = _mm512_cmpge_epu8_mask(code, sixty_four) == ~__mmask64{0};
        __m512i spread = field_of_byte;
        for (int group = 0; group < 8; ++group) {
            const __m512i fields = _mm512_maskz_permutexvar_epi8(~__mmask64{0}, spread, code);
            const std::uint64_t digits = _mm512_test_epi8_mask(fields, digit_bits);
            const __m512i shown = _mm512_mask_blend_epi8(digits, zeros_and_space, ones);
            spread = _mm512_add_epi8(spread, eight);
            if (all_seven) {
                _mm512_storeu_si512(next, shown);
                next += 64;
                continue;
            }
            // Every digit from a field's first '1' on, its last digit and its space.
            std::uint64_t keep = digits;
            keep |= (keep << 1U) & 0xFEFEFEFEFEFEFEFEULL;
            keep |= (keep << 2U) & 0xFCFCFCFCFCFCFCFCULL;
            keep |= (keep << 4U) & 0xF0F0F0F0F0F0F0F0ULL;
            keep |= 0xC0C0C0C0C0C0C0C0ULL;
            _mm512_storeu_si512(next, _mm512_maskz_compress_epi8(keep, shown));
            next += _mm_popcnt_u64(keep);
        }
        step.taken += 64;
    }
    step.written = static_cast<std::size_t>(next - room);
    return step;
}

}  // namespace qvx::simd::avx512
