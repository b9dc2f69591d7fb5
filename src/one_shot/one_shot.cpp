// The one-shot commands for scripts and files.
#include "one_shot/one_shot.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "cipher/code_writer.hpp"
#include "cipher/number_row.hpp"
#include "dialogue/lost_bytes.hpp"
#include "io/byte_order_mark.hpp"
#include "io/console_input.hpp"
#include "io/notes.hpp"
#include "io/quote.hpp"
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

struct OneShotRun::State {
    State(const OneShot& the_job, ByteSource& input, ByteSink& output, ByteSink& the_errors)
        : job(the_job),
          errors(the_errors),
          out(output, the_job.buffer_size, the_job.line_end),
          without_mark(input),
          // Every byte is text to encrypt, a byte order mark too; for decrypt it is no number.
          in(job.command == OneShotCommand::decrypt ? static_cast<ByteSource&>(without_mark)
                                                    : input,
             out, job.buffer_size),
          visible(job.display == TextDisplay::visible_utf8, true) {
        if (job.command == OneShotCommand::encrypt) {
            writer.emplace(job.key);
            return;
        }
        PositionedSource* const file = job.threads > 1 ? input.positioned() : nullptr;
        if (file != nullptr) {
            pieces = FileNumberStream::start(*file, shift_of(job.key), job.threads, job.piece_size,
                                             fastest_step(Kernel::row_reader),
                                             job.byte_counts != nullptr);
        }
        if (!pieces) {
            numbers.emplace(in, shift_of(job.key));
        }
    }

    // Encrypts the next piece of the input as it comes; false at its end or the output's.
    bool encrypt_step() {
        const std::string_view at_hand = in.available();
        if (at_hand.empty() || out.failed()) {
            return false;
        }
        if (job.wrap == 0) {
            write_codes(out, *writer, at_hand);
        } else {
            write_wrapped(out, *writer, at_hand, job.wrap, job.line_end, column);
        }
        lost += writer->count_lost(at_hand);
        in.consume(at_hand.size());
        any_text = true;
        return true;
    }

    // Decrypts the numbers that end in the next piece of the input (a NumberStream or a
    // FileNumberStream's), until a stray byte or the output's failure.
    template <class Numbers>
    bool decrypt_step(Numbers& stream) {
        if (stream.ended() || out.failed()) {
            return false;
        }
        const std::span<const char> text = stream.next();
        const std::string_view bytes(text.data(), text.size());
        if (job.byte_counts != nullptr && !bytes.empty()) {
            if constexpr (std::is_same_v<Numbers, FileNumberStream>) {
                const ByteCounts& counts = stream.counts();
                std::transform(counts.begin(), counts.end(), job.byte_counts->begin(),
                               job.byte_counts->begin(), std::plus<>());
            } else {
                count_bytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                            *job.byte_counts);
            }
        }
        if (job.display != TextDisplay::exact) {
            visible.write(out, bytes);
        } else {
            out.write(bytes);
        }
        return true;
    }

    const OneShot& job;
    ByteSink& errors;
    ConsoleOutput out;
    ByteOrderMarkSkipper without_mark;
    ConsoleInput in;
    std::optional<CodeWriter> writer;
    bool any_text = false;   // encrypt has read a byte
    std::size_t lost = 0;    // bytes whose codes will not come back
    std::size_t column = 0;  // of the open line of a wrapped row
    std::unique_ptr<FileNumberStream> pieces;
    std::optional<NumberStream> numbers;
    VisibleText visible;
    bool whole = false;
};

OneShotRun::OneShotRun(const OneShot& job, ByteSource& input, ByteSink& output, ByteSink& errors)
    : state_(std::make_unique<State>(job, input, output, errors)) {}

OneShotRun::~OneShotRun() = default;

bool OneShotRun::step() {
    State& s = *state_;
    if (s.writer) {
        return s.encrypt_step();
    }
    return s.pieces ? s.decrypt_step(*s.pieces) : s.decrypt_step(*s.numbers);
}

bool OneShotRun::needs_input() const noexcept { return state_->in.buffered() == 0; }

bool OneShotRun::whole() const noexcept { return state_->whole; }

int OneShotRun::finish() {
    State& s = *state_;
    ConsoleOutput& out = s.out;
    std::string why;
    std::error_code read_error;
    bool stray_byte = false;
    if (s.writer) {
        // The row's line end follows only a whole input: a row cut short by a read error must
        // not look whole. An empty input gives an empty output, as base64 gives.
        if (s.in.error() || !s.any_text) {
            out.flush();
        } else {
            out.write_line_end();
        }
        if (s.lost != 0 && !s.in.error() && !out.failed()) {
            write_note(out, s.errors, lost_bytes_note(s.job.key, s.lost, s.job.key_spaced));
        }
    } else {
        s.visible.finish(out);
        out.flush();
        const std::optional<StrayByte>& stray = s.pieces ? s.pieces->stray() : s.numbers->stray();
        if (stray && !out.failed()) {
            stray_byte = true;
            why = shell_quoted_if_needed(s.job.input) + ":" + std::to_string(stray->line) + ":" +
                  std::to_string(stray->column) + ": " + describe(stray->byte) +
                  " is not a binary digit or a blank";
        }
        if (s.pieces) {
            read_error = s.pieces->error();
        }
    }
    // Reading stops once the output fails, so a read error is the first failure.
    if (s.in.error()) {
        read_error = s.in.error();
    }
    if (read_error) {
        why = "cannot read " +
              (s.job.input == "-" ? std::string("standard input") : shell_quoted(s.job.input)) +
              ": " + read_error.message();
    } else if (out.failed()) {
        why = "cannot write to standard output: " + out.error().message();
    }
    s.whole = !stray_byte && !read_error && !out.failed();
    if (why.empty()) {
        // Bytes lost to the key have been told; a script must not take the row for the text.
        return s.lost == 0 ? 0 : 1;
    }
    // What the output holds goes out before the error that follows it. Nothing is left to tell
    // if standard error cannot be written either.
    out.flush();
    static_cast<void>(write_all(s.errors, "qvx: " + why + "\n"));
    return 1;
}

int run_one_shot(const OneShot& job, ByteSource& input, ByteSink& output, ByteSink& errors) {
    OneShotRun run(job, input, output, errors);
    while (run.step()) {
    }
    return run.finish();
}

}  // namespace qvx
