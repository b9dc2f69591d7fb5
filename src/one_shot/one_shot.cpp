// The one-shot commands for scripts and files.
#include "one_shot/one_shot.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "cipher/code_writer.hpp"
#include "cipher/lost_bytes.hpp"
#include "cipher/number_row.hpp"
#include "io/byte_order_mark.hpp"
#include "io/console_input.hpp"
#include "io/notes.hpp"
#include "io/visible_text.hpp"

namespace qvx {

namespace {

// Writes the code texts of `text` in lines of at most `columns` characters, broken only between
// numbers, which one space separates; `column` is how many the open line holds, kept between
// calls. A number wider than `columns` stands alone on its line.
void write_wrapped(ConsoleOutput& out, const CodeWriter& writer, std::string_view text,
                   std::size_t columns, std::string_view line_end, std::size_t& column) {
    constexpr std::size_t room = CodeWriter::min_room + 3;
    static_assert(room <= ConsoleOutput::min_capacity);
    for (const char byte : text) {
        const CodeText& code = writer.code_text(byte);
        const std::size_t width = code.size - 1U;  // without its space
        const std::span<char> free = out.reserve(room);
        char* next = free.data();
        if (column != 0) {
            if (column + 1 + width <= columns) {
                *next++ = ' ';
                ++column;
            } else {
                next = std::copy(line_end.begin(), line_end.end(), next);
                column = 0;
            }
        }
        std::memcpy(next, code.text.data(), code.text.size());
        column += width;
        out.commit(static_cast<std::size_t>(next + width - free.data()));
    }
}

// Encrypts everything the input holds, piece by piece as it comes; returns the bytes lost. The
// row's line end follows only a whole input: a row cut short by a read error must not look whole.
std::size_t encrypt_all(ConsoleInput& in, ConsoleOutput& out, const OneShot& job) {
    const CodeWriter writer(job.key);
    std::size_t lost = 0;
    std::size_t column = 0;
    for (std::string_view at_hand = in.available(); !at_hand.empty() && !out.failed();
         at_hand = in.available()) {
        if (job.wrap == 0) {
            write_codes(out, writer, at_hand);
        } else {
            write_wrapped(out, writer, at_hand, job.wrap, job.line_end, column);
        }
        lost += writer.count_lost(at_hand);
        in.consume(at_hand.size());
    }
    if (in.error()) {
        out.flush();
    } else {
        out.write_line_end();
    }
    return lost;
}

// Decrypts every number the input holds, as it comes, until the output fails; the stream (a
// NumberStream or a FileNumberStream) keeps any stray byte.
template <class Numbers>
void decrypt_all(Numbers& numbers, ConsoleOutput& out, TextDisplay display) {
    VisibleText visible(display == TextDisplay::visible_utf8, true);
    while (!numbers.ended() && !out.failed()) {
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
    std::size_t lost = 0;
    if (job.command == OneShotCommand::encrypt) {
        lost = encrypt_all(in, out, job);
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
    // Reading stops once the output fails, so a read error is the first failure.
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
        // Bytes lost to the key have been told; a script must not take the row for the text.
        return lost == 0 ? 0 : 1;
    }
    // What the output holds goes out before the error that follows it. Nothing is left to tell
    // if standard error cannot be written either.
    out.flush();
    static_cast<void>(write_all(errors, "qvx: " + why + "\n"));
    return 1;
}

}  // namespace qvx
