// The encrypted form of every byte value under one key, prepared once per encrypt.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cipher/binary_digits.hpp"
#include "cipher/shift_key.hpp"

namespace qvx {

// The longest code under any 32-bit key, 2^31 + 127, has 32 digits; with its space that is 33
// bytes, and a slot of 39 and its size byte fill 40.
inline constexpr std::size_t code_text_room = 39;

// A code's binary digits and the space after them. The fixed size lets a writer copy a whole
// slot and keep `size`.
struct CodeText {
    std::array<char, code_text_room> text{};
    std::uint8_t size = 0;
};

using CodeTable = std::array<CodeText, 256>;

// Indexed by the byte's unsigned value. Needs is_shift_sign(key.sign).
CodeTable make_code_table(const ShiftKey& key) noexcept;

}  // namespace qvx
