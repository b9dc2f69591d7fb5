// Encrypt's code texts written 16 text bytes a step with NEON.
#include "cipher/code_steps.hpp"

#if defined(QVX_HAS_VECTOR_CODE_STEP)

#include <arm_neon.h>

#include <array>
#include <cstdint>

#include "cipher/code_fields.hpp"

namespace qvx::code {

namespace {

// The 2 fields of codes 2p and 2p + 1, each spread over 8 bytes.
uint8x16_t spread_of(unsigned pair) {
    std::array<std::uint8_t, 16> places{};
    for (unsigned byte = 0; byte < 16; ++byte) {
        places[byte] = static_cast<std::uint8_t>(2 * pair + byte / 8);
    }
    return vld1q_u8(places.data());
}

// The 2 fields that `spread` picks from `codes`, as their digits and spaces.
uint8x16_t shown_fields(uint8x16_t codes, uint8x16_t spread) {
    // Byte j of a field tests bit 6 - j of the code; the last byte, bit 7, is never set.
    const uint8x16_t digit_bits = vreinterpretq_u8_u64(vdupq_n_u64(0x8001020408102040ULL));
    // '0' ^ 0x10 is the space.
    const uint8x16_t space_at_end = vreinterpretq_u8_u64(vdupq_n_u64(0x1000000000000000ULL));
    const uint8x16_t digits = vtstq_u8(vqtbl1q_u8(codes, spread), digit_bits);
    return veorq_u8(vsubq_u8(vdupq_n_u8('0'), digits), space_at_end);
}

}  // namespace

// As the AVX2 step: each pair of codes becomes 2 fields of 8 bytes, the 7 binary digits of the
// code, most significant first, and a space; a code from 32 to 63 has 6 digits, and the first
// byte of its field goes.
CodeStep write_small_codes_neon(const SmallCodes& codes, const char* text, std::size_t size,
                                char* room) {
    CodeStep step;
    const std::optional<int> shift = shift_of_codes(codes);
    if (!shift) {
        return step;  // no code of any byte is below 128
    }
    const int16x8_t shift_past_32 = vdupq_n_s16(static_cast<std::int16_t>(*shift - 32));
    std::array<uint8x16_t, 8> spreads{};
    for (unsigned pair = 0; pair < spreads.size(); ++pair) {
        spreads[pair] = spread_of(pair);
    }
    const uint8x16_t bit_of_place = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    char* next = room;
    while (size - step.taken >= 16) {
        const int8x16_t bytes = vld1q_s8(reinterpret_cast<const std::int8_t*>(text + step.taken));
        // The codes less 32, as 16-bit numbers and then bytes, saturated at either end.
        const int16x8_t low = vaddq_s16(vmovl_s8(vget_low_s8(bytes)), shift_past_32);
        const int16x8_t high = vaddq_s16(vmovl_high_s8(bytes), shift_past_32);
        const uint8x16_t past_32 = vreinterpretq_u8_s8(vqmovn_high_s16(vqmovn_s16(low), high));
        // Every code from 32 to 127: from 0 to 95 as unsigned bytes.
        if (vmaxvq_u8(past_32) > 95) {
            break;
        }
        const uint8x16_t code = vaddq_u8(past_32, vdupq_n_u8(32));
        auto* const out = reinterpret_cast<std::uint8_t*>(next);
        if (vminvq_u8(code) >= 64) {
            // Every code has 7 digits, as letters have: every field is kept whole.
            for (unsigned pair = 0; pair < 8; ++pair) {
                vst1q_u8(out + 16 * pair, shown_fields(code, spreads[pair]));
            }
            next += 128;
            step.taken += 16;
            continue;
        }
        // A bit for each code of 6 digits, code k at bit k.
        const uint8x16_t short_codes = vandq_u8(vcltq_u8(code, vdupq_n_u8(64)), bit_of_place);
        const unsigned dropped = static_cast<unsigned>(vaddv_u8(vget_low_u8(short_codes))) |
                                 (static_cast<unsigned>(vaddv_u8(vget_high_u8(short_codes))) << 8U);
        for (unsigned pair = 0; pair < 8; ++pair) {
            const CodeFieldShuffle& shuffle = field_shuffles[(dropped >> (2 * pair)) & 3U];
            const uint8x16_t kept =
                vqtbl1q_u8(shown_fields(code, spreads[pair]), vld1q_u8(shuffle.places.data()));
            vst1q_u8(reinterpret_cast<std::uint8_t*>(next), kept);
            next += shuffle.low_size;
        }
        step.taken += 16;
    }
    step.written = static_cast<std::size_t>(next - room);
    return step;
}

}  // namespace qvx::code

#endif
