// The key of both commands and the rule it applies: a byte's code on the way to a row, and the
// shift that brings a number of the row back to its byte.
#pragma once

#include <cstdint>
#include <optional>

namespace qvx {

struct ShiftKey {
    char sign = '+';
    std::int32_t amount = 0;
};

// An amount is read a decimal digit at a time into its magnitude, which saturates just past the
// largest one allowed, so that any count of digits can be read.
constexpr std::uint64_t add_amount_digit(std::uint64_t magnitude, char digit) noexcept {
    constexpr std::uint64_t past_largest = (std::uint64_t{1} << 31U) + 1;
    const std::uint64_t grown = magnitude * 10 + static_cast<std::uint64_t>(digit - '0');
    return grown < past_largest ? grown : past_largest;
}

// The amount of a sign and a magnitude read that way, or nothing outside the signed 32-bit range.
constexpr std::optional<std::int32_t> amount_of(bool negative, std::uint64_t magnitude) noexcept {
    constexpr std::uint64_t limit = std::uint64_t{1} << 31U;
    if (magnitude > (negative ? limit : limit - 1)) {
        return std::nullopt;
    }
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<std::int32_t>(magnitude);
}

// Only these two signs shift; a key with any other sign character has no code.
constexpr bool is_shift_sign(char sign) noexcept { return sign == '+' || sign == '-'; }

// The code of a text byte: the byte as a signed 8-bit value, shifted by the key. Exact for every
// 32-bit amount. Needs is_shift_sign(key.sign).
constexpr std::int64_t code_of(unsigned char byte, const ShiftKey& key) noexcept {
    const std::int64_t value = byte < 128 ? byte : byte - 256;
    return key.sign == '-' ? value - key.amount : key.amount + value;
}

// The smallest text byte, taken as a signed 8-bit value (-128 to 127), whose code is 0 or more:
// every byte below it has a code below 0, which the row holds as 0 and which does not come back
// (128 when none is kept). Needs is_shift_sign(key.sign).
constexpr int lowest_kept_byte(const ShiftKey& key) noexcept {
    const std::int64_t lowest =
        key.sign == '-' ? std::int64_t{key.amount} : -std::int64_t{key.amount};
    return static_cast<int>(lowest < -128 ? -128 : lowest > 128 ? 128 : lowest);
}

// What is added, modulo 256, to the low byte of a row's number to give the text's byte: the key
// applied against the sense of code_of. A key whose sign does not shift adds nothing.
constexpr std::uint8_t shift_of(const ShiftKey& key) noexcept {
    const auto amount = static_cast<std::uint8_t>(static_cast<std::uint32_t>(key.amount));
    if (!is_shift_sign(key.sign)) {
        return 0;
    }
    return key.sign == '-' ? amount : static_cast<std::uint8_t>(0U - amount);
}

}  // namespace qvx
