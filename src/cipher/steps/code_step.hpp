// Encrypt's code step of 32 text bytes, written once over a layer (layer.hpp) and compiled for
// each instruction set in that set's own file: AVX2, NEON and WebAssembly SIMD. Every function
// here is a template of the layer, so no code compiled for one set can stand in for another's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cipher/steps/kernel_table.hpp"
#include "cipher/steps/layer.hpp"

namespace qvx::simd {

// Two 8-byte fields in each 16-byte lane, each the 7 digits of a code and a space; where a code
// has 6 digits, the first byte of its field goes. For the 4 fields' 6-digit codes (bit k for field
// k), the places that keep the rest at the front of each lane, and how many bytes each lane keeps.
struct CodeFieldShuffle {
    std::array<std::uint8_t, 32> places{};
    std::uint8_t low_size = 0;
    std::uint8_t high_size = 0;
};

constexpr std::array<CodeFieldShuffle, 16> make_field_shuffles() {
    std::array<CodeFieldShuffle, 16> shuffles{};
    for (unsigned dropped = 0; dropped < 16; ++dropped) {
        CodeFieldShuffle& shuffle = shuffles[dropped];
        for (unsigned lane = 0; lane < 2; ++lane) {
            unsigned kept = 0;
            for (unsigned place = 0; place < 16; ++place) {
                const unsigned field = 2 * lane + place / 8;
                if (place % 8 == 0 && ((dropped >> field) & 1U) != 0) {
                    continue;
                }
                shuffle.places[16 * lane + kept++] = static_cast<std::uint8_t>(place);
            }
            for (unsigned rest = kept; rest < 16; ++rest) {
                shuffle.places[16 * lane + rest] = 0x80;  // a zero byte
            }
            (lane == 0 ? shuffle.low_size : shuffle.high_size) = static_cast<std::uint8_t>(kept);
        }
    }
    return shuffles;
}

inline constexpr std::array<CodeFieldShuffle, 16> field_shuffles = make_field_shuffles();

// The places that spread group g (0 to 3) of a lane's 16 codes over 4 fields of 8 bytes, with
// the lane in both lanes: codes 4g and 4g + 1 in the first lane, 4g + 2 and 4g + 3 in the second.
constexpr std::array<std::array<std::uint8_t, 32>, 4> make_spreads() {
    std::array<std::array<std::uint8_t, 32>, 4> spreads{};
    for (unsigned group = 0; group < spreads.size(); ++group) {
        for (unsigned byte = 0; byte < 32; ++byte) {
            spreads[group][byte] = static_cast<std::uint8_t>(4 * group + byte / 8);
        }
    }
    return spreads;
}
inline constexpr std::array<std::array<std::uint8_t, 32>, 4> code_spreads = make_spreads();

// The 4 fields that `spread` picks from `codes`, as their digits and spaces.
template <StepLayer L>
typename L::Bytes shown_fields(typename L::Bytes codes, typename L::Bytes spread) {
    // Byte j of a field tests bit 6 - j of the code; the last byte, bit 7, is never set.
    const typename L::Bytes digit_bits = L::repeat_word(0x8001020408102040U);
    // '0' ^ 0x10 is the space.
    const typename L::Bytes space_at_end = L::repeat_word(0x1000000000000000U);
    const typename L::Bytes fields = L::look_up(codes, spread);
    const typename L::Bytes digits = L::equal(L::both(fields, digit_bits), digit_bits);
    return L::differ(L::subtract(L::splat('0'), digits), space_at_end);
}

// As CodePass: 32 text bytes a step, while a step's codes all have 6 or 7 digits (32 to 127), as
// letters, digits, spaces and punctuation have under small keys. Each group of 4 codes becomes 4
// fields of 8 bytes: the 7 binary digits of the code, most significant first, and a space. A code
// from 32 to 63 has 6 digits, and the first byte of its field goes; the shuffle that drops them
// is picked by the 2 codes of each lane.
template <StepLayer L>
CodeStep write_small_codes(const SmallCodes& codes, const char* text, std::size_t size,
                           char* room) {
    CodeStep step;
    if (!codes.shifts) {
        return step;
    }
    const auto shift_past_32 = static_cast<std::int16_t>(codes.shift - 32);
    const typename L::Bytes highest = L::splat(95);  // 127 - 32
    const typename L::Bytes spreads[4] = {
        L::load(code_spreads[0].data()), L::load(code_spreads[1].data()),
        L::load(code_spreads[2].data()), L::load(code_spreads[3].data())};
    char* next = room;
    while (size - step.taken >= 32) {
        // The codes less 32, saturated at either end.
        const typename L::Bytes past_32 =
            L::add_widened_saturated(L::load(text + step.taken), shift_past_32);
        // Every code from 32 to 127: from 0 to 95 as unsigned bytes.
        if (L::any(L::subtract_saturated(past_32, highest))) {
            break;
        }
        const typename L::Bytes code = L::add(past_32, L::splat(32));
        // Bit 6 of each code, moved to bit 7: set where it has 7 digits.
        const std::uint32_t long_codes = L::high_bits(L::add(code, code));
        const typename L::Bytes lanes[2] = {L::template repeat_lane<0>(code),
                                            L::template repeat_lane<1>(code)};
        if (long_codes == 0xFFFFFFFFU) {
            // Every code has 7 digits, as letters have: every field is kept whole.
            for (unsigned group = 0; group < 8; ++group) {
                L::store(shown_fields<L>(lanes[group >> 2U], spreads[group & 3U]), next);
                next += 32;
            }
            step.taken += 32;
            continue;
        }
        for (unsigned group = 0; group < 8; ++group) {
            const typename L::Bytes shown =
                shown_fields<L>(lanes[group >> 2U], spreads[group & 3U]);
            const unsigned dropped = (~long_codes >> (4 * group)) & 0xFU;
            const CodeFieldShuffle& shuffle = field_shuffles[dropped];
            const typename L::Bytes kept = L::look_up(shown, L::load(shuffle.places.data()));
            L::template store_lane<0>(kept, next);
            next += shuffle.low_size;
            L::template store_lane<1>(kept, next);
            next += shuffle.high_size;
        }
        step.taken += 32;
    }
    step.written = static_cast<std::size_t>(next - room);
    return step;
}

}  // namespace qvx::simd
