// The one-shot commands for scripts and files.
#include "one_shot/one_shot.hpp"

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "cipher/code_writer.hpp"
#include "cipher/number_row.hpp"
#include "dialogue/notes.hpp"
#include "io/byte_order_mark.hpp"
#include "io/console_input.hpp"
#include "io/visible_text.hpp"

namespace qvx {

namespace {

// Encrypts everything the input holds, piece by piece as it comes; returns the bytes lost.
std::size_t encrypt_all(ConsoleInput& in, ConsoleOutput& out, const ShiftKey& key) {
    const CodeWriter writer(key);
    std::size_t lost = 0;
    for (std::string_view at_hand = in.available(); !at_hand.empty(); at_hand = in.available()) {
        write_codes(out, writer, at_hand);
        lost += writer.count_lost(at_hand);
        in.consume(at_hand.size());
    }
    out.write_line_end();
    return lost;
}

// Decrypts every number the input holds, as it comes; the stream (a NumberStream or a
// FileNumberStream) keeps any stray byte.
template <class Numbers>
void decrypt_all(Numbers& numbers, ConsoleOutput& out, TextDisplay display) {
    VisibleText visible(display == TextDisplay::visible_utf8);
    while (!numbers.ended()) {
        const std::span<const char> text = numbers.next();
        const std::string_view bytes(text.data(), text.size());
        if (display != TextDisplay::exact) {
            visible.write(out, bytes);
        } else {
            out.write(bytes);
        }
    }
    visible.finish(out);
    out.flush();
}

// A stray byte as a person can read it: a printable one in quotes, any other by its value.
std::string describe(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    if (value > 0x20 && value < 0x7F) {
        return std::string("'") + byte + "'";
    }
    std::array<char, 16> shown{};
    std::snprintf(shown.data(), shown.size(), "byte 0x%02X", value);
    return shown.data();
}

}  // namespace

int run_one_shot(const OneShot& job, ByteSource& input, ByteSink& output, ByteSink& errors) {
    ConsoleOutput out(output, job.buffer_size, job.line_end);
    // Every byte is text to encrypt, a byte order mark too; for decrypt it is no number.
    ByteOrderMarkSkipper without_mark(input);
    ByteSource* const source =
        job.command == OneShotCommand::decrypt ? static_cast<ByteSource*>(&without_mark) : &input;
    ConsoleInput in(*source, out, job.buffer_size);
    std::string why;
    std::error_code read_error;
    if (job.command == OneShotCommand::encrypt) {
        const std::size_t lost = encrypt_all(in, out, job.key);
        if (lost != 0 && !in.error() && !out.failed()) {
            write_note(out, errors, lost_bytes_note(job.key, lost));
        }
    } else {
        const auto decrypt = [&](auto& numbers) {
            decrypt_all(numbers, out, job.display);
            if (const std::optional<StrayByte>& stray = numbers.stray(); stray && !out.failed()) {
                why = job.input + ":" + std::to_string(stray->line) + ":" +
                      std::to_string(stray->column) + ": " + describe(stray->byte) +
                      " is not a binary digit or a blank";
            }
        };
        PositionedSource* const file = job.threads > 1 ? input.positioned() : nullptr;
        std::unique_ptr<FileNumberStream> pieces;
        if (file != nullptr) {
            pieces = FileNumberStream::start(*file, shift_of(job.key), job.threads, job.piece_size);
        }
        if (pieces) {
            decrypt(*pieces);
            read_error = pieces->error();
        } else {
            NumberStream numbers(in, shift_of(job.key));
            decrypt(numbers);
        }
    }
    // Reading stops once the output fails, so a read error is always the first failure.
    if (in.error()) {
        read_error = in.error();
    }
    if (read_error) {
        why = "cannot read " + (job.input == "-" ? "standard input" : "'" + job.input + "'") +
              ": " + read_error.message();
    } else if (out.failed()) {
        why = "cannot write to standard output: " + out.error().message();
    }
    if (why.empty()) {
        return 0;
    }
    // Nothing is left to tell if standard error cannot be written either.
    static_cast<void>(write_all(errors, "qvx: " + why + "\n"));
    return 1;
}

}  // namespace qvx
