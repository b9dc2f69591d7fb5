// A key given as one command-line argument.
#include "one_shot/key_argument.hpp"

#include <algorithm>
#include <cstdint>

namespace qvx {

std::optional<ShiftKey> parse_key_argument(std::string_view argument) noexcept {
    if (argument.empty() || !is_shift_sign(argument.front())) {
        return std::nullopt;
    }
    const char sign = argument.front();
    argument.remove_prefix(1);
    argument.remove_prefix(std::min(argument.find_first_not_of(" \t"), argument.size()));
    const bool negative = !argument.empty() && argument.front() == '-';
    if (!argument.empty() && (argument.front() == '-' || argument.front() == '+')) {
        argument.remove_prefix(1);
    }
    if (argument.empty() || !std::all_of(argument.begin(), argument.end(),
                                         [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    for (const char digit : argument) {
        magnitude = add_amount_digit(magnitude, digit);
    }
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
