// The rule of valid UTF-8, byte by byte, for every filter that reads characters.
#pragma once

#include <cstddef>

namespace qvx {

// How many bytes a valid character that starts with `lead` has; 0 when no character of more than
// one byte starts with it (an ASCII byte, a continuation byte, or one no valid character has).
constexpr std::size_t utf8_size(unsigned char lead) noexcept {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// Whether `byte` may stand at `position` (1 for the second byte) of a character that starts with
// `lead`. The second byte rules out overlong forms, surrogates and code points past U+10FFFF.
constexpr bool utf8_continues(unsigned char lead, std::size_t position,
                              unsigned char byte) noexcept {
    if (position == 1) {
        switch (lead) {
        case 0xE0:
            return byte >= 0xA0 && byte <= 0xBF;
        case 0xED:
            return byte >= 0x80 && byte <= 0x9F;
        case 0xF0:
            return byte >= 0x90 && byte <= 0xBF;
        case 0xF4:
            return byte >= 0x80 && byte <= 0x8F;
        default:
            break;
        }
    }
    return byte >= 0x80 && byte <= 0xBF;
}

}  // namespace qvx
