// The plain rules that every faster reader and writer of rows is checked against: typed binary
// digits read back one at a time, and a text's row written one code at a time.
#pragma once

#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>

#include "cipher/binary_digits.hpp"
#include "cipher/shift_key.hpp"

namespace qvx::testing {

// The value of typed binary digits, continuing from `earlier`, the value of the digits typed
// before them (so a number may arrive in pieces). A '1' is a one digit; every other character
// is a zero digit that still takes its place. The value is exact modulo 2^32, so a number of any
// length keeps its low bits. Neither throws nor allocates.
constexpr std::uint32_t from_binary_digits(std::string_view digits,
                                           std::uint32_t earlier = 0) noexcept {
    return std::accumulate(
        digits.begin(), digits.end(), earlier,
        [](std::uint32_t value, char digit) { return (value << 1U) | (digit == '1' ? 1U : 0U); });
}

// The row of `text` under `key`: the binary digits of every byte's code and a space.
inline std::string plain_row(std::string_view text, const ShiftKey& key) {
    std::string row;
    for (const char byte : text) {
        std::array<char, max_binary_digits> digits{};
        row.append(digits.data(),
                   to_binary_digits(code_of(static_cast<unsigned char>(byte), key), digits.data()));
        row += ' ';
    }
    return row;
}

}  // namespace qvx::testing
