// The encrypt command: a key and a line of text in, a row of binary numbers out.
#include "dialogue/encrypt_command.hpp"

#include <string_view>

#include "cipher/code_writer.hpp"
#include "cipher/shift_key.hpp"
#include "dialogue/key_entry.hpp"
#include "dialogue/lost_bytes.hpp"
#include "io/notes.hpp"

namespace qvx {

namespace {

constexpr std::string_view key_prompt =
    "Please enter the encryption key (type '-' or '+' followed by space and the number): ";
constexpr std::string_view text_prompt = "Please enter the encrypted text word: ";
constexpr std::string_view invalid_sign_message = "Invalid encryption key. Please use '+' or '-'.";

}  // namespace

CommandEnd encrypt_command(Conversation& conversation) {
    ConsoleInput& in = conversation.in;
    ConsoleOutput& out = conversation.out;
    out.write(key_prompt);
    ShiftKey key;
    if (const KeyRead got = read_shift_key(in, out, key); got != KeyRead::read) {
        return end_without_key(got);
    }
    out.write(text_prompt);
    // A key typed as "+ 5" leaves its line end unread; without this skip, read_line would take
    // that remainder as an empty text.
    if (!skip_rest_of_line(in)) {
        return CommandEnd::input_ended;
    }
    bool text_read = false;
    std::size_t lost = 0;
    if (is_shift_sign(key.sign)) {
        const CodeWriter writer(key);
        // Each piece is encoded as it arrives, so the text is not collected here first, and
        // numbers may already be written when the input turns out to have ended.
        text_read = read_line(in, [&](std::string_view piece) {
            write_codes(out, writer, piece);
            lost += writer.count_lost(piece);
        });
    } else {
        // The line is still read to its end, so its words are not mistaken for commands. The flag
        // limits the message to one however many pieces come, and an empty text gets none.
        bool reported = false;
        text_read = read_line(in, [&](std::string_view piece) {
            if (!reported && !piece.empty()) {
                write_line(out, invalid_sign_message);
                reported = true;
            }
        });
    }
    if (!text_read) {
        return CommandEnd::input_ended;
    }
    out.write_line_end();
    // The count stays 0 when the sign does not shift, so this note only follows a written row.
    if (lost != 0) {
        write_note(conversation, lost_bytes_note(key, lost));
    }
    return CommandEnd::completed;
}

}  // namespace qvx
