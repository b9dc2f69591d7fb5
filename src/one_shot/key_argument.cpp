// A key given as one command-line argument.
#include "one_shot/key_argument.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace qvx {

std::optional<ShiftKey> parse_key_argument(std::string_view argument) noexcept {
    if (argument.empty() || !is_shift_sign(argument.front())) {
        return std::nullopt;
    }
    const char sign = argument.front();
    std::string_view number = argument.substr(1);
    number.remove_prefix(std::min(number.find_first_not_of(" \t"), number.size()));
    const bool negative = number.starts_with('-');
    if (negative || number.starts_with('+')) {
        number.remove_prefix(1);
    }
    if (number.empty() ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const std::uint64_t magnitude =
        std::accumulate(number.begin(), number.end(), std::uint64_t{0}, add_amount_digit);
    if (const std::optional<std::int32_t> amount = amount_of(negative, magnitude)) {
        return ShiftKey{sign, *amount};
    }
    // "-2147483648" reads as a key as it would as a number: the shift by 2^31 that the other
    // sign gives with -2147483648.
    if (!negative && magnitude == std::uint64_t{1} << 31U) {
        return ShiftKey{sign == '-' ? '+' : '-', *amount_of(true, magnitude)};
    }
    return std::nullopt;
}

}  // namespace qvx
