// The dialogue: banner, command words, the commands they start, and the farewell.
#include "dialogue/command_loop.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "dialogue/conversation.hpp"
#include "dialogue/decrypt_command.hpp"
#include "dialogue/encrypt_command.hpp"
#include "io/byte_order_mark.hpp"
#include "io/console_input.hpp"
#include "io/console_output.hpp"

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

// Says goodbye, and why the dialogue ended early when it did.
int finish(ConsoleInput& in, ConsoleOutput& out, ByteSink& errors, bool inside_command) {
    write_line(out, farewell);
    // Reading stops once the output fails, so a read error is always the first failure.
    std::string why;
    if (in.error()) {
        why = "qvx: cannot read standard input: " + in.error().message();
    } else if (out.failed()) {
        why = "qvx: cannot write to standard output: " + out.error().message();
    } else if (inside_command) {
        why = "qvx: input ended inside a command";
    } else {
        return 0;
    }
    why += '\n';
    // Nothing is left to tell if standard error cannot be written either.
    static_cast<void>(write_all(errors, why));
    return 1;
}

}  // namespace

int run_command_loop(ByteSource& input, ByteSink& output, ByteSink& errors,
                     const DialogueOptions& options) {
    ConsoleOutput out(output, options.buffer_size, options.line_end);
    // A file saved by a Windows editor may start with a byte order mark, which is no command.
    ByteOrderMarkSkipper text(input);
    ConsoleInput in(text, out, options.buffer_size);
    Conversation conversation{in, out, errors, options};
    for (const std::string_view line : banner) {
        write_line(out, line);
    }
    std::string word;
    word.reserve(command_word_limit);
    while (word != "exit") {
        if (!read_command_word(in, word)) {
            return finish(in, out, errors, false);
        }
        CommandEnd end = CommandEnd::completed;
        if (word == "encrypt") {
            end = encrypt_command(conversation);
        } else if (word == "decrypt") {
            end = decrypt_command(conversation);
        }
        if (end == CommandEnd::input_ended) {
            // Close the prompt's line before saying goodbye.
            out.write_line_end();
            return finish(in, out, errors, true);
        }
        write_line(out, reminder);
    }
    return finish(in, out, errors, false);
}

}  // namespace qvx
