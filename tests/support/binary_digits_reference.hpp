// Typed binary digits read back one at a time: the plain rule that every faster reader of rows
// is checked against.
#pragma once

#include <cstdint>
#include <numeric>
#include <string_view>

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

}  // namespace qvx::testing
