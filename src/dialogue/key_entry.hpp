// How a person types a key: a sign character, then a whole number.
#pragma once

#include <string_view>

#include "cipher/shift_key.hpp"
#include "dialogue/command_end.hpp"
#include "io/console_input.hpp"
#include "io/console_output.hpp"

namespace qvx {

inline constexpr std::string_view invalid_amount_message =
    "Invalid key amount. Please enter a whole number from -2147483648 to 2147483647.";

enum class KeyRead {
    read,            // `key` holds the sign and the amount; the rest of the line is unread
    invalid_amount,  // reported on `out`, and the rest of the amount's line discarded
    input_ended,     // before the key was whole
};

// Reads a sign byte and then a whole number, with or without whitespace (line ends included)
// between them, into `key`. The sign may be any byte; whether it shifts is the command's
// business. `key` is changed only when the result is KeyRead::read.
KeyRead read_shift_key(ConsoleInput& in, ConsoleOutput& out, ShiftKey& key);

// How a command ends when it got no key: an invalid amount has been answered, so the command
// is complete; an ended input ends it early.
constexpr CommandEnd end_without_key(KeyRead got) noexcept {
    return got == KeyRead::input_ended ? CommandEnd::input_ended : CommandEnd::completed;
}

}  // namespace qvx
