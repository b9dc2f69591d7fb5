// The cipher's number form: a code written in binary digits.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qvx {

// Room that to_binary_digits may need: a positive 64-bit code has at most 63 binary digits.
inline constexpr std::size_t max_binary_digits = 63;

// Writes the binary digits of `code`, most significant first, at `first` and returns the end.
// A code below 1 is written as the single digit 0. `first` must have room for
// max_binary_digits characters. Neither throws nor allocates.
constexpr char* to_binary_digits(std::int64_t code, char* first) noexcept {
    if (code < 1) {
        *first = '0';
        return first + 1;
    }
    const auto bits = static_cast<std::uint64_t>(code);
    int top = 63;
    while (((bits >> top) & 1U) == 0) {
        --top;
    }
    for (int bit = top; bit >= 0; --bit) {
        *first++ = ((bits >> bit) & 1U) != 0 ? '1' : '0';
    }
    return first;
}

}  // namespace qvx
