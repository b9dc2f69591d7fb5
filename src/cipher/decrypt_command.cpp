// The decrypt command: a row of binary numbers and a key in, the text out.
#include "cipher/decrypt_command.hpp"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <span>
#include <string_view>

#include "cipher/binary_digits.hpp"
#include "console/shift_key.hpp"

namespace qvx {

namespace {

constexpr std::string_view numbers_prompt =
    "Please enter the encrypted binary numbers separated by spaces:";
constexpr std::string_view key_prompt =
    "Please enter the decrypt key (type '-' or '+' followed by space and the number): ";

// Only the low 8 bits of a number reach the output, so one byte a number is kept; a deque grows
// without copying what it holds, so the list never needs twice its size.
using ValueList = std::deque<std::uint8_t>;

// Reads the numbers of one line: the first may follow empty lines, and the list ends at the
// line feed (left unread) or the end of input after a number. False when no number comes.
bool read_values(ConsoleInput& in, ValueList& values) {
    for (;;) {
        std::uint32_t value = 0;
        const bool found = read_word(
            in, [&](std::string_view piece) { value = from_binary_digits(piece, value); });
        if (!found) {
            // Only the first number can be missing: later ones start right where a blank ended.
            return false;
        }
        values.push_back(static_cast<std::uint8_t>(value));
        skip_blanks(in);
        const int next = peek_char(in);
        if (next == '\n' || next < 0) {
            return true;
        }
    }
}

// The amount added to every value, modulo 256: the key applied against the sense of encrypt.
std::uint8_t shift_of(const ShiftKey& key) {
    const auto amount = static_cast<std::uint8_t>(static_cast<std::uint32_t>(key.amount));
    switch (key.sign) {
    case '-':
        return amount;
    case '+':
        return static_cast<std::uint8_t>(0U - amount);
    default:
        return 0;
    }
}

void write_text(ConsoleOutput& out, const ValueList& values, std::uint8_t shift) {
    auto next = values.begin();
    while (next != values.end()) {
        const std::span<char> room = out.reserve(1);
        const auto count = std::min(room.size(), static_cast<std::size_t>(values.end() - next));
        std::transform(next, next + static_cast<std::ptrdiff_t>(count), room.begin(),
                       [shift](std::uint8_t value) {
                           return static_cast<char>(static_cast<std::uint8_t>(value + shift));
                       });
        out.commit(count);
        next += static_cast<std::ptrdiff_t>(count);
    }
}

}  // namespace

CommandEnd decrypt_command(ConsoleInput& in, ConsoleOutput& out) {
    out.write(numbers_prompt);
    ValueList values;
    if (!read_values(in, values)) {
        return CommandEnd::input_ended;
    }
    out.write(key_prompt);
    if (!skip_rest_of_line(in)) {
        return CommandEnd::input_ended;
    }
    ShiftKey key;
    switch (read_shift_key(in, out, key)) {
    case KeyEntry::entered:
        break;
    case KeyEntry::invalid_amount:
        return CommandEnd::completed;
    case KeyEntry::input_ended:
        return CommandEnd::input_ended;
    }
    write_text(out, values, shift_of(key));
    out.write_line_end();
    return CommandEnd::completed;
}

}  // namespace qvx
