// Encrypt's code texts written 32 text bytes a step with AVX2.
#include "cipher/code_steps_x86.hpp"

#if defined(QVX_HAS_X86_ROW_STEPS)

#include <immintrin.h>

#include <array>
#include <bit>
#include <cstdint>

#include "cipher/code_fields.hpp"

namespace qvx::code {

namespace {

#define QVX_AVX2_TARGET "avx2,bmi,bmi2,popcnt"

// The 8-byte fields of the group of 4 codes that `group` (0 to 3) picks from a register whose
// lanes both hold the same 16 codes: codes 4g and 4g + 1 in the low lane, 4g + 2 and 4g + 3 in
// the high one, each spread over its field's 8 bytes.
__attribute__((target(QVX_AVX2_TARGET))) __m256i spread_of(int group) {
    std::array<char, 32> places{};
    for (int byte = 0; byte < 32; ++byte) {
        places[static_cast<std::size_t>(byte)] = static_cast<char>(4 * group + byte / 8);
    }
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(places.data()));
}

// The 4 fields that `spread` picks from `codes`, as their digits and spaces.
__attribute__((target(QVX_AVX2_TARGET))) inline __m256i shown_fields(__m256i codes,
                                                                     __m256i spread) {
    // Byte j of a field tests bit 6 - j of the code; the last byte, bit 7, is never set.
    const __m256i digit_bits = _mm256_set1_epi64x(static_cast<long long>(0x8001020408102040ULL));
    // '0' ^ 0x10 is the space.
    const __m256i space_at_end = _mm256_set1_epi64x(static_cast<long long>(0x1000000000000000ULL));
    const __m256i fields = _mm256_shuffle_epi8(codes, spread);
    const __m256i digits = _mm256_cmpeq_epi8(_mm256_and_si256(fields, digit_bits), digit_bits);
    return _mm256_xor_si256(_mm256_sub_epi8(_mm256_set1_epi8('0'), digits), space_at_end);
}

}  // namespace

// Each group of 4 codes becomes 4 fields of 8 bytes: the 7 binary digits of the code, most
// significant first, and a space. A code from 32 to 63 has 6 digits, and the first byte of its
// field goes; the shuffle that drops them is picked by the 2 codes of each lane.
__attribute__((target(QVX_AVX2_TARGET))) CodeStep write_small_codes_avx2(const SmallCodes& codes,
                                                                         const char* text,
                                                                         std::size_t size,
                                                                         char* room) {
    CodeStep step;
    const std::optional<int> shift = shift_of_codes(codes);
    if (!shift) {
        return step;  // no code of any byte is below 128
    }
    const __m256i shift_past_32 = _mm256_set1_epi16(static_cast<short>(*shift - 32));
    const __m256i highest = _mm256_set1_epi8(95);  // 127 - 32
    const __m256i thirty_two = _mm256_set1_epi8(32);
    const __m256i spreads[4] = {spread_of(0), spread_of(1), spread_of(2), spread_of(3)};
    char* next = room;
    while (size - step.taken >= 32) {
        const __m256i bytes =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + step.taken));
        // The codes less 32, as 16-bit numbers and then bytes, saturated at either end.
        const __m256i low =
            _mm256_add_epi16(_mm256_cvtepi8_epi16(_mm256_castsi256_si128(bytes)), shift_past_32);
        const __m256i high = _mm256_add_epi16(
            _mm256_cvtepi8_epi16(_mm256_extracti128_si256(bytes, 1)), shift_past_32);
        const __m256i past_32 = _mm256_permute4x64_epi64(_mm256_packs_epi16(low, high), 0xD8);
        // Every code from 32 to 127: from 0 to 95 as unsigned bytes.
        const __m256i within = _mm256_cmpeq_epi8(_mm256_max_epu8(past_32, highest), highest);
        if (_mm256_movemask_epi8(within) != -1) {
            break;
        }
        const __m256i code = _mm256_add_epi8(past_32, thirty_two);
        // Bit 6 of each code, moved to bit 7: set where it has 7 digits.
        const auto long_codes =
            static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_slli_epi16(code, 1)));

        const __m256i halves[2] = {_mm256_permute4x64_epi64(code, 0x44),
                                   _mm256_permute4x64_epi64(code, 0xEE)};
        if (long_codes == 0xFFFFFFFFU) {
            // Every code has 7 digits, as letters have: every field is kept whole.
            for (unsigned group = 0; group < 8; ++group) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(next),
                                    shown_fields(halves[group >> 2U], spreads[group & 3U]));
                next += 32;
            }
            step.taken += 32;
            continue;
        }
        for (unsigned group = 0; group < 8; ++group) {
            const __m256i shown = shown_fields(halves[group >> 2U], spreads[group & 3U]);
            const unsigned dropped = (~long_codes >> (4 * group)) & 0xFU;
            const CodeFieldShuffle& shuffle = field_shuffles[dropped];
            const __m256i kept = _mm256_shuffle_epi8(
                shown, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(shuffle.places.data())));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(next), _mm256_castsi256_si128(kept));
            next += shuffle.low_size;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(next), _mm256_extracti128_si256(kept, 1));
            next += shuffle.high_size;
        }
        step.taken += 32;
    }
    step.written = static_cast<std::size_t>(next - room);
    return step;
}

}  // namespace qvx::code

#endif
