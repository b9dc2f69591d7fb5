// What the AVX2 and NEON code steps share: the shift that a key's small codes come from, and the
// shuffles that drop the first digit of 6-digit codes from their 16-byte lanes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "cipher/kernel_table.hpp"

namespace qvx::code {

// The codes of a key are its text bytes, taken as signed 8-bit values, plus one number: the shift
// of the key's sign and amount. That shift, read from the codes of bytes 0, 127 and 0x80 (-128),
// one of which lies from 1 to 127 where any code does; nothing where none does (every code is
// then below 1, or 128 or more, and a step can take none).
constexpr std::optional<int> shift_of_codes(const SmallCodes& codes) noexcept {
    for (const int byte : {0, 127, -128}) {
        const int code = codes[static_cast<std::uint8_t>(byte)];
        if (code >= 1 && code <= 127) {
            return code - byte;
        }
    }
    return std::nullopt;
}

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

}  // namespace qvx::code
