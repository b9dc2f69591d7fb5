// A key given as one command-line argument, as a script writes it.
#pragma once

#include <optional>
#include <string_view>

#include "cipher/shift_key.hpp"

namespace qvx {

// Reads `argument` as a key: '+' or '-', optional blanks (spaces and tabs), then a whole number
// from -2147483648 to 2147483647 that may carry a sign of its own ("+3", "+ 3", "- -3", "+-3").
// A sign and 2147483648, as in "-2147483648", is the same shift as the other sign and
// -2147483648, and reads as that key. Nothing when it is anything else: another sign, no digits,
// anything after them, or a value out of range.
std::optional<ShiftKey> parse_key_argument(std::string_view argument) noexcept;

}  // namespace qvx
