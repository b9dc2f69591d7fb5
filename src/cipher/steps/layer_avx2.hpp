// The AVX2 layer under the row and code steps: 32 bytes in one register of two 16-byte lanes.
// Only steps_avx2.cpp includes it; that file alone is compiled for AVX2, BMI1, BMI2 and POPCNT.
#pragma once

#include <immintrin.h>

#include <cstdint>

namespace qvx::simd::avx2 {

// The operations every layer has, as lane_pair.hpp lists them.
struct Layer {
    using Bytes = __m256i;
    using Lane = __m128i;

    static Bytes load(const void* from) {
        return _mm256_loadu_si256(static_cast<const __m256i*>(from));
    }
    static void store(Bytes bytes, void* to) {
        _mm256_storeu_si256(static_cast<__m256i*>(to), bytes);
    }
    template <int L>
    static Lane lane(Bytes bytes) {
        if constexpr (L == 0) {
            return _mm256_castsi256_si128(bytes);
        } else {
            return _mm256_extracti128_si256(bytes, 1);
        }
    }
    template <int L>
    static void store_lane(Bytes bytes, void* to) {
        _mm_storeu_si128(static_cast<__m128i*>(to), lane<L>(bytes));
    }
    template <int L>
    static Bytes repeat_lane(Bytes bytes) {
        return _mm256_permute4x64_epi64(bytes, L == 0 ? 0x44 : 0xEE);
    }
    static Bytes splat(std::uint8_t byte) { return _mm256_set1_epi8(static_cast<char>(byte)); }
    static Bytes repeat_word(std::uint64_t word) {
        return _mm256_set1_epi64x(static_cast<long long>(word));
    }
    static Bytes repeat_words(std::uint64_t a, std::uint64_t b) {
        return _mm256_set_epi64x(static_cast<long long>(b), static_cast<long long>(a),
                                 static_cast<long long>(b), static_cast<long long>(a));
    }

    static Bytes both(Bytes a, Bytes b) { return _mm256_and_si256(a, b); }
    static Bytes either(Bytes a, Bytes b) { return _mm256_or_si256(a, b); }
    static Bytes differ(Bytes a, Bytes b) { return _mm256_xor_si256(a, b); }
    static Bytes but_not(Bytes a, Bytes b) { return _mm256_andnot_si256(b, a); }
    static Bytes add(Bytes a, Bytes b) { return _mm256_add_epi8(a, b); }
    static Bytes subtract(Bytes a, Bytes b) { return _mm256_sub_epi8(a, b); }
    static Bytes subtract_saturated(Bytes a, Bytes b) { return _mm256_subs_epu8(a, b); }
    static Bytes equal(Bytes a, Bytes b) { return _mm256_cmpeq_epi8(a, b); }
    static Bytes reversed(Bytes bytes) {
        // The bytes of each lane turned round, then the lanes swapped.
        const __m256i turned = _mm256_shuffle_epi8(
            bytes, _mm256_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3,
                                   4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
        return _mm256_permute4x64_epi64(turned, 0x4E);
    }
    static Bytes look_up(Bytes table, Bytes places) { return _mm256_shuffle_epi8(table, places); }
    static Bytes look_up_low_4(Bytes table, Bytes bytes) { return look_up(table, bytes); }
    static Bytes add_widened_saturated(Bytes bytes, std::int16_t amount) {
        const __m256i wide_amount = _mm256_set1_epi16(amount);
        const __m256i low =
            _mm256_add_epi16(_mm256_cvtepi8_epi16(_mm256_castsi256_si128(bytes)), wide_amount);
        const __m256i high =
            _mm256_add_epi16(_mm256_cvtepi8_epi16(_mm256_extracti128_si256(bytes, 1)), wide_amount);
        // packs interleaves the lanes of its two inputs; the permute puts them back in order.
        return _mm256_permute4x64_epi64(_mm256_packs_epi16(low, high), 0xD8);
    }
    static std::uint32_t high_bits(Bytes bytes) {
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(bytes));
    }
    static Bytes words_moved_down(Bytes words, Bytes /*amounts*/, Bytes factors) {
        return _mm256_mulhi_epu16(words, factors);
    }
    static bool any(Bytes bytes) { return _mm256_testz_si256(bytes, bytes) == 0; }
    static void store_picked(Bytes bytes, std::uint64_t places_0, void* to_0,
                             std::uint64_t places_1, void* to_1) {
        // One lookup for both lanes; the second lane is stored from its own 16 bytes.
        const __m256i places =
            _mm256_blend_epi32(_mm256_set1_epi64x(static_cast<long long>(places_0)),
                               _mm256_set1_epi64x(static_cast<long long>(places_1)), 0xF0);
        const __m256i picked = _mm256_shuffle_epi8(bytes, places);
        _mm_storel_epi64(static_cast<__m128i*>(to_1), _mm256_extracti128_si256(picked, 1));
        _mm_storel_epi64(static_cast<__m128i*>(to_0), _mm256_castsi256_si128(picked));
    }
    static unsigned count(std::uint32_t bits) {
        return static_cast<unsigned>(_mm_popcnt_u32(bits));
    }
};

}  // namespace qvx::simd::avx2
