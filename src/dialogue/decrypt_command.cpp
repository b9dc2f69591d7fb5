// The decrypt command: a row of binary numbers and a key in, the text out.
#include "dialogue/decrypt_command.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "cipher/number_row.hpp"
#include "cipher/shift_key.hpp"
#include "cipher/value_list.hpp"
#include "dialogue/key_entry.hpp"
#include "io/visible_text.hpp"

namespace qvx {

namespace {

constexpr std::string_view numbers_prompt =
    "Please enter the encrypted binary numbers separated by spaces:";
constexpr std::string_view key_prompt =
    "Please enter the decrypt key (type '-' or '+' followed by space and the number): ";

// Shifts every value back to its text byte into `text` (no larger than `values`).
std::span<char> shift_back(std::span<const std::uint8_t> values, std::uint8_t shift,
                           std::span<char> text) {
    // The caller must give `text` at least as many bytes as `values` has, since nothing here
    // checks the room.
    std::transform(values.begin(), values.end(), text.begin(), [shift](std::uint8_t value) {
        // The sum is computed as an int and cut back to its low byte, so it wraps modulo 256:
        // value 200 with shift 100 gives 300, which becomes 44.
        return static_cast<char>(static_cast<std::uint8_t>(value + shift));
    });
    return text.first(values.size());
}

// Writes the text bytes of the values, straight into the output's buffer.
void write_text(ConsoleOutput& out, const ValueList& values, std::uint8_t shift) {
    values.for_each_stretch([&](std::span<const std::uint8_t> stretch) {
        while (!stretch.empty()) {
            // Asking for one byte is enough: whatever room comes back is filled as far as the
            // stretch reaches, and the next round asks again for the rest.
            const std::span<char> room = out.reserve(1);
            const std::size_t count = std::min(room.size(), stretch.size());
            out.commit(shift_back(stretch.first(count), shift, room).size());
            stretch = stretch.subspan(count);
        }
    });
}

// Writes the text bytes of the values as a terminal should show them.
void write_visible_text(ConsoleOutput& out, const ValueList& values, std::uint8_t shift,
                        bool utf8) {
    // One object serves all stretches and is finished once after the last, because pieces are cut
    // by size and a cut can fall inside a multi-byte character.
    VisibleText visible(utf8);
    std::array<char, 4096> text{};
    values.for_each_stretch([&](std::span<const std::uint8_t> stretch) {
        while (!stretch.empty()) {
            // A stretch of 10000 values passes through the array as 4096, 4096 and 1808 bytes.
            const std::size_t count = std::min(text.size(), stretch.size());
            const std::span<char> shifted = shift_back(stretch.first(count), shift, text);
            visible.write(out, {shifted.data(), shifted.size()});
            stretch = stretch.subspan(count);
        }
    });
    visible.finish(out);
}

}  // namespace

CommandEnd decrypt_command(Conversation& conversation) {
    ConsoleInput& in = conversation.in;
    ConsoleOutput& out = conversation.out;
    out.write(numbers_prompt);
    ValueList values(*conversation.options.value_memory);
    if (!read_number_row(in, values)) {
        return CommandEnd::input_ended;
    }
    out.write(key_prompt);
    // The sign may be any byte, so anything left on the row's line would otherwise be taken as the
    // start of the key.
    if (!skip_rest_of_line(in)) {
        return CommandEnd::input_ended;
    }
    ShiftKey key;
    // An invalid amount was already answered by read_shift_key, so the values are dropped and the
    // command still counts as completed.
    if (const KeyRead got = read_shift_key(in, out, key); got != KeyRead::read) {
        return end_without_key(got);
    }
    if (const TextDisplay display = conversation.options.display; display != TextDisplay::exact) {
        write_visible_text(out, values, shift_of(key), display == TextDisplay::visible_utf8);
    } else {
        write_text(out, values, shift_of(key));
    }
    out.write_line_end();
    // An odd sign does not stop the text. The note waits until the text's line is ended, so it
    // does not land in the middle of that line.
    if (!is_shift_sign(key.sign)) {
        write_note(conversation,
                   "the key's sign is neither '+' nor '-', so the numbers were written unshifted");
    }
    return CommandEnd::completed;
}

}  // namespace qvx
