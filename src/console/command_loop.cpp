// The dialogue: banner, command words, the commands they start, and the farewell.
#include "console/command_loop.hpp"

#include <algorithm>
#include <array>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "cipher/decrypt_command.hpp"
#include "cipher/encrypt_command.hpp"
#include "console/console_input.hpp"
#include "console/console_output.hpp"

namespace qvx {

namespace {

constexpr std::array<std::string_view, 3> banner = {
    "Welcome to QVX.",
    "Due to voice recognition reasons, this product cannot use Chinese.",
    "So, may I ask if you need to encrypt or decrypt?",
};
constexpr std::string_view reminder = "You can type 'encrypt' or 'decrypt' or 'exit'";
constexpr std::string_view farewell = "Bye~";

// A word longer than every command can match none of them, so only this much of it is kept.
constexpr std::size_t command_word_limit = 8;

// Reads the next word, keeping at most command_word_limit bytes of it.
bool read_command_word(ConsoleInput& in, std::string& word) {
    word.clear();
    return read_word(in, [&](std::string_view piece) {
        word.append(
            piece.substr(0, command_word_limit - std::min(word.size(), command_word_limit)));
    });
}

int finish(ConsoleOutput& out, std::ostream& errors, int status) {
    write_line(out, farewell);
    if (out.failed()) {
        errors << "qvx: cannot write to standard output\n";
        return 1;
    }
    if (status != 0) {
        errors << "qvx: input ended inside a command\n";
    }
    return status;
}

}  // namespace

int run_command_loop(std::istream& input, std::ostream& output, std::ostream& errors) {
    ConsoleOutput out(*output.rdbuf());
    ConsoleInput in(*input.rdbuf(), out);
    for (const std::string_view line : banner) {
        write_line(out, line);
    }
    std::string word;
    word.reserve(command_word_limit);
    while (word != "exit") {
        if (!read_command_word(in, word)) {
            return finish(out, errors, 0);
        }
        CommandEnd end = CommandEnd::completed;
        if (word == "encrypt") {
            end = encrypt_command(in, out);
        } else if (word == "decrypt") {
            end = decrypt_command(in, out);
        }
        if (end == CommandEnd::input_ended) {
            // Close the prompt's line before saying goodbye.
            out.write_line_end();
            return finish(out, errors, 1);
        }
        write_line(out, reminder);
    }
    return finish(out, errors, 0);
}

}  // namespace qvx
