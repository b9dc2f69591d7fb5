// The encrypt command: a key and a line of text in, a row of binary numbers out.
#include "dialogue/encrypt_command.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <span>
#include <string>
#include <string_view>

#include "cipher/code_steps_x86.hpp"
#include "cipher/code_table.hpp"
#include "cipher/number_row.hpp"
#include "cipher/shift_key.hpp"
#include "dialogue/key_entry.hpp"

namespace qvx {

namespace {

constexpr std::string_view key_prompt =
    "Please enter the encryption key (type '-' or '+' followed by space and the number): ";
constexpr std::string_view text_prompt = "Please enter the encrypted text word: ";
constexpr std::string_view invalid_sign_message = "Invalid encryption key. Please use '+' or '-'.";

// Writes the code text of every byte of `text`, copying `copied` bytes of each table slot (at
// least the longest code text in the table) in blocks so that the loop over the bytes checks
// for room once per block, not once per byte. Where `small` is given, a wide step writes what
// it can first, and the table only the bytes it leaves.
template <std::size_t copied>
void write_codes(ConsoleOutput& out, const CodeTable& table, std::string_view text,
                 [[maybe_unused]] const SmallCodes* small) {
    static_assert(copied <= sizeof(CodeText::text));
    while (!text.empty()) {
        const std::span<char> room = out.reserve(copied);
        char* next = room.data();
        std::size_t most = room.size() / copied;
#if defined(QVX_HAS_X86_ROW_STEPS)
        if (small != nullptr && room.size() >= 1024) {
            const CodeStep step = write_small_codes_avx512(
                *small, text.data(), std::min(text.size(), (room.size() - 64) / 8), next);
            text.remove_prefix(step.taken);
            next += step.written;
            // The table writes the step it left, then the wide step goes on.
            most = std::min<std::size_t>(64, (room.size() - step.written) / copied);
        }
#endif
        const std::size_t count = std::min(text.size(), most);
        for (const char byte : text.substr(0, count)) {
            const CodeText& code = table[static_cast<unsigned char>(byte)];
            std::memcpy(next, code.text.data(), copied);
            next += code.size;
        }
        out.commit(static_cast<std::size_t>(next - room.data()));
        text.remove_prefix(count);
    }
}

// How many bytes of `text` are below `lowest_kept`, taken as signed 8-bit values. Counted in
// runs of 255 in a byte, so that the compiler adds many bytes at once.
std::size_t count_below(std::string_view text, int lowest_kept) {
    std::size_t below = 0;
    while (!text.empty()) {
        const std::size_t run = std::min<std::size_t>(text.size(), 255);
        const std::string_view in_run = text.substr(0, run);
        below +=
            std::accumulate(in_run.begin(), in_run.end(), std::uint8_t{0},
                            [lowest_kept](std::uint8_t count, char c) {
                                return static_cast<std::uint8_t>(
                                    count + (static_cast<signed char>(c) < lowest_kept ? 1 : 0));
                            });
        text.remove_prefix(run);
    }
    return below;
}

// Says how many bytes of the text will not come back from its row, and which key keeps them.
void note_lost_bytes(Conversation& conversation, const ShiftKey& key, std::size_t lost) {
    const std::string count = std::to_string(lost);
    const std::string_view keeper = key.sign == '-' ? "- -128 or less" : "+ 128 or more";
    write_note(conversation,
               count +
                   (lost == 1 ? " byte of the text will not come back: its code is below 0 "
                                "and was written as 0"
                              : " bytes of the text will not come back: their codes are below "
                                "0 and were written as 0") +
                   "; a key of " + std::string(keeper) + " keeps every byte");
}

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
    if (!skip_rest_of_line(in)) {
        return CommandEnd::input_ended;
    }
    bool text_read = false;
    std::size_t lost = 0;
    if (is_shift_sign(key.sign)) {
        const CodeTable table = make_code_table(key);
        const int lowest_kept = lowest_kept_byte(key);
        // With every code text in 16 bytes, as with any amount below 2^15 - 128, a byte costs
        // one copy of 16 bytes instead of three.
        const bool short_codes = std::all_of(table.begin(), table.end(),
                                             [](const CodeText& code) { return code.size <= 16; });
        // Where the processor has AVX-512, codes of up to 7 digits go 64 text bytes a step.
        const SmallCodes small = small_codes_of(table);
        const SmallCodes* const wide = short_codes && runs_here(RowStep::avx512) ? &small : nullptr;
        text_read = read_line(in, [&](std::string_view piece) {
            if (short_codes) {
                write_codes<16>(out, table, piece, wide);
            } else {
                write_codes<sizeof(CodeText::text)>(out, table, piece, nullptr);
            }
            lost += count_below(piece, lowest_kept);
        });
    } else {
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
    if (lost != 0) {
        note_lost_bytes(conversation, key, lost);
    }
    return CommandEnd::completed;
}

}  // namespace qvx
