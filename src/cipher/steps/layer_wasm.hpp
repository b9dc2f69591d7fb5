// The WebAssembly SIMD layer under the row and code steps: 16-byte registers, paired into 32
// bytes by LanePair. Only steps_wasm.cpp includes it.
#pragma once

#include <wasm_simd128.h>

#include <bit>
#include <cstdint>

#include "cipher/steps/lane_pair.hpp"

namespace qvx::simd::wasm {

// LanePair's Half: the operations of layer.hpp on one register.
struct Half {
    using Lane = v128_t;
    static Lane load(const void* from) { return wasm_v128_load(from); }
    static void store(Lane bytes, void* to) { wasm_v128_store(to, bytes); }
    static Lane splat(std::uint8_t byte) { return wasm_u8x16_splat(byte); }
    static Lane repeat_word(std::uint64_t word) { return wasm_u64x2_splat(word); }
    static Lane repeat_words(std::uint64_t a, std::uint64_t b) { return wasm_u64x2_make(a, b); }
    static Lane both(Lane a, Lane b) { return wasm_v128_and(a, b); }
    static Lane either(Lane a, Lane b) { return wasm_v128_or(a, b); }
    static Lane differ(Lane a, Lane b) { return wasm_v128_xor(a, b); }
    static Lane but_not(Lane a, Lane b) { return wasm_v128_andnot(a, b); }
    static Lane add(Lane a, Lane b) { return wasm_i8x16_add(a, b); }
    static Lane subtract(Lane a, Lane b) { return wasm_i8x16_sub(a, b); }
    static Lane subtract_saturated(Lane a, Lane b) { return wasm_u8x16_sub_sat(a, b); }
    static Lane equal(Lane a, Lane b) { return wasm_i8x16_eq(a, b); }
    static Lane reversed(Lane bytes) {
        return wasm_i8x16_shuffle(bytes, bytes, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1,
                                  0);
    }
    // A swizzle gives 0 for any place from 16 up, so places with the high bit are 0.
    static Lane look_up(Lane table, Lane places) { return wasm_i8x16_swizzle(table, places); }
    static Lane look_up_low_4(Lane table, Lane bytes) {
        return wasm_i8x16_swizzle(table, wasm_v128_and(bytes, wasm_u8x16_splat(0x8F)));
    }
    static Lane add_widened_saturated(Lane bytes, std::int16_t amount) {
        const v128_t wide_amount = wasm_i16x8_splat(amount);
        return wasm_i8x16_narrow_i16x8(
            wasm_i16x8_add(wasm_i16x8_extend_low_i8x16(bytes), wide_amount),
            wasm_i16x8_add(wasm_i16x8_extend_high_i8x16(bytes), wide_amount));
    }
    static std::uint32_t high_bits(Lane bytes) { return wasm_i8x16_bitmask(bytes); }
    static Lane words_moved_down(Lane words, Lane /*amounts*/, Lane factors) {
        // The high halves of the products.
        return wasm_i16x8_shuffle(wasm_u32x4_extmul_low_u16x8(words, factors),
                                  wasm_u32x4_extmul_high_u16x8(words, factors), 1, 3, 5, 7, 9, 11,
                                  13, 15);
    }
    static bool any(Lane bytes) { return wasm_v128_any_true(bytes); }
    static void store_picked(Lane table, std::uint64_t places, void* to) {
        wasm_v128_store64_lane(to, wasm_i8x16_swizzle(table, wasm_u64x2_make(places, 0)), 0);
    }
    static unsigned count(std::uint32_t bits) { return static_cast<unsigned>(std::popcount(bits)); }
};

using Layer = LanePair<Half>;

}  // namespace qvx::simd::wasm
