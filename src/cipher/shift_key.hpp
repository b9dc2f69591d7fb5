// The key of both commands, and how a person enters it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "dialogue/command_end.hpp"
#include "io/console_input.hpp"
#include "io/console_output.hpp"

namespace qvx {

struct ShiftKey {
    char sign = '+';
    std::int32_t amount = 0;
};

inline constexpr std::string_view invalid_amount_message =
    "Invalid key amount. Please enter a whole number from -2147483648 to 2147483647.";

// Reads a sign byte and then a whole number, with or without whitespace between them, into
// `key`, and returns nothing. Without a key it returns how the command ends: completed when the
// amount is not a whole number in the signed 32-bit range (reported on `out`, and the rest of its
// line discarded), input_ended when the input ends first.
std::optional<CommandEnd> read_shift_key(ConsoleInput& in, ConsoleOutput& out, ShiftKey& key);

}  // namespace qvx
