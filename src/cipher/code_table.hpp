// The encrypted form of every byte value under one key, prepared once per encrypt.
#pragma once

#include <array>
#include <cstdint>

#include "cipher/binary_digits.hpp"
#include "cipher/shift_key.hpp"

namespace qvx {

// The code of a text byte: the byte as a signed 8-bit value, shifted by the key. Exact for every
// 32-bit amount. Only the signs '-' and '+' have a code.
constexpr std::int64_t code_of(unsigned char byte, const ShiftKey& key) noexcept {
    const std::int64_t value = byte < 128 ? byte : byte - 256;
    return key.sign == '-' ? value - key.amount : key.amount + value;
}

// A code's binary digits and the space after them. The longest code under any 32-bit key,
// 2^31 + 127, has 32 digits; the fixed size lets a writer copy a whole slot and keep `size`.
struct CodeText {
    std::array<char, 39> text{};
    std::uint8_t size = 0;
};

using CodeTable = std::array<CodeText, 256>;

// Indexed by the byte's unsigned value. `key.sign` must be '-' or '+'.
CodeTable make_code_table(const ShiftKey& key) noexcept;

}  // namespace qvx
