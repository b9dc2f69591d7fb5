// The decrypt command: a row of binary numbers and a key in, the text out.
#include "dialogue/decrypt_command.hpp"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "cipher/number_row.hpp"
#include "cipher/shift_key.hpp"
#include "dialogue/key_entry.hpp"

namespace qvx {

namespace {

constexpr std::string_view numbers_prompt =
    "Please enter the encrypted binary numbers separated by spaces:";
constexpr std::string_view key_prompt =
    "Please enter the decrypt key (type '-' or '+' followed by space and the number): ";

void write_text(ConsoleOutput& out, const ValueList& values, std::uint8_t shift) {
    values.for_each_stretch([&](std::span<const std::uint8_t> stretch) {
        while (!stretch.empty()) {
            const std::span<char> room = out.reserve(1);
            const std::size_t count = std::min(room.size(), stretch.size());
            std::transform(stretch.begin(), stretch.begin() + static_cast<std::ptrdiff_t>(count),
                           room.begin(), [shift](std::uint8_t value) {
                               return static_cast<char>(static_cast<std::uint8_t>(value + shift));
                           });
            out.commit(count);
            stretch = stretch.subspan(count);
        }
    });
}

}  // namespace

CommandEnd decrypt_command(ConsoleInput& in, ConsoleOutput& out) {
    out.write(numbers_prompt);
    ValueList values;
    if (!read_number_row(in, values)) {
        return CommandEnd::input_ended;
    }
    out.write(key_prompt);
    if (!skip_rest_of_line(in)) {
        return CommandEnd::input_ended;
    }
    ShiftKey key;
    if (const KeyRead got = read_shift_key(in, out, key); got != KeyRead::read) {
        return end_without_key(got);
    }
    write_text(out, values, shift_of(key));
    out.write_line_end();
    return CommandEnd::completed;
}

}  // namespace qvx
