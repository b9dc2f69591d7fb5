// The NEON layer under the row and code steps: 16-byte registers of 64-bit ARM, paired into 32
// bytes by LanePair. Only steps_neon.cpp includes it.
#pragma once

#include <arm_neon.h>

#include <bit>
#include <cstdint>

#include "cipher/steps/lane_pair.hpp"

namespace qvx::simd::neon {

// LanePair's Half: the operations of layer.hpp on one register.
struct Half {
    using Lane = uint8x16_t;
    static Lane load(const void* from) { return vld1q_u8(static_cast<const std::uint8_t*>(from)); }
    static void store(Lane bytes, void* to) { vst1q_u8(static_cast<std::uint8_t*>(to), bytes); }
    static Lane splat(std::uint8_t byte) { return vdupq_n_u8(byte); }
    static Lane repeat_word(std::uint64_t word) { return vreinterpretq_u8_u64(vdupq_n_u64(word)); }
    static Lane repeat_words(std::uint64_t a, std::uint64_t b) {
        return vcombine_u8(vcreate_u8(a), vcreate_u8(b));
    }
    static Lane both(Lane a, Lane b) { return vandq_u8(a, b); }
    static Lane either(Lane a, Lane b) { return vorrq_u8(a, b); }
    static Lane differ(Lane a, Lane b) { return veorq_u8(a, b); }
    static Lane but_not(Lane a, Lane b) { return vbicq_u8(a, b); }
    static Lane add(Lane a, Lane b) { return vaddq_u8(a, b); }
    static Lane subtract(Lane a, Lane b) { return vsubq_u8(a, b); }
    static Lane subtract_saturated(Lane a, Lane b) { return vqsubq_u8(a, b); }
    static Lane equal(Lane a, Lane b) { return vceqq_u8(a, b); }
    static Lane reversed(Lane bytes) {
        const uint8x16_t turned = vrev64q_u8(bytes);
        return vextq_u8(turned, turned, 8);
    }
    // A table lookup gives 0 for any place from 16 up, so places with the high bit are 0.
    static Lane look_up(Lane table, Lane places) { return vqtbl1q_u8(table, places); }
    static Lane look_up_low_4(Lane table, Lane bytes) {
        return vqtbl1q_u8(table, vandq_u8(bytes, vdupq_n_u8(0x8F)));
    }
    static Lane add_widened_saturated(Lane bytes, std::int16_t amount) {
        const int8x16_t signed_bytes = vreinterpretq_s8_u8(bytes);
        const int16x8_t wide_amount = vdupq_n_s16(amount);
        const int16x8_t low = vaddq_s16(vmovl_s8(vget_low_s8(signed_bytes)), wide_amount);
        const int16x8_t high = vaddq_s16(vmovl_high_s8(signed_bytes), wide_amount);
        return vreinterpretq_u8_s8(vqmovn_high_s16(vqmovn_s16(low), high));
    }
    static std::uint32_t high_bits(Lane bytes) {
        static constexpr std::uint8_t weights[16] = {1, 2, 4, 8, 16, 32, 64, 128,
                                                     1, 2, 4, 8, 16, 32, 64, 128};
        const uint8x16_t bits = vandq_u8(vcltzq_s8(vreinterpretq_s8_u8(bytes)), vld1q_u8(weights));
        return static_cast<std::uint32_t>(vaddv_u8(vget_low_u8(bits))) |
               (static_cast<std::uint32_t>(vaddv_u8(vget_high_u8(bits))) << 8U);
    }
    static Lane words_moved_down(Lane words, Lane amounts, Lane /*factors*/) {
        // A shift by a negative amount moves down.
        const int16x8_t down =
            vnegq_s16(vreinterpretq_s16_u16(vshrq_n_u16(vreinterpretq_u16_u8(amounts), 8)));
        return vreinterpretq_u8_u16(vshlq_u16(vreinterpretq_u16_u8(words), down));
    }
    static bool any(Lane bytes) { return vmaxvq_u8(bytes) != 0; }
    static void store_picked(Lane table, std::uint64_t places, void* to) {
        vst1_u8(static_cast<std::uint8_t*>(to), vqtbl1_u8(table, vcreate_u8(places)));
    }
    static unsigned count(std::uint32_t bits) { return static_cast<unsigned>(std::popcount(bits)); }
};

using Layer = LanePair<Half>;

}  // namespace qvx::simd::neon
