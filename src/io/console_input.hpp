// Buffered input from any byte source, and the readers over it: words, lines, skips.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <system_error>

#include "io/byte_stream.hpp"
#include "io/console_output.hpp"

namespace qvx {

// Buffered input over any ByteSource: standard input, a terminal's line editor, a test's bytes.
// Bytes come from the source in bulk, and only as many as it already has, so a read never waits
// for more than the console has sent. `tied` is flushed before every wait, so a prompt is on the
// screen before the program needs an answer. Once the source has reported its end or an error,
// it is never read again: every later reader meets the end. The source and `tied` must outlive
// the ConsoleInput.
class ConsoleInput {
public:
    ConsoleInput(ByteSource& source, ConsoleOutput& tied,
                 std::size_t capacity = console_buffer_size);
    ConsoleInput(const ConsoleInput&) = delete;
    ConsoleInput& operator=(const ConsoleInput&) = delete;
    ~ConsoleInput() = default;

    // The unread bytes at hand, fetching more when none are left; empty at the end of input.
    std::string_view available() {
        if (next_ == end_) {
            refill();
        }
        return {next_, static_cast<std::size_t>(end_ - next_)};
    }

    // How many bytes read from the source are left unread: none means the next available()
    // reads the source.
    [[nodiscard]] std::size_t buffered() const noexcept {
        return static_cast<std::size_t>(end_ - next_);
    }

    // Marks `count` bytes of the last available() as read.
    void consume(std::size_t count) noexcept { next_ += count; }

    // Why the input ended early, when a read failed.
    [[nodiscard]] const std::error_code& error() const noexcept { return error_; }

private:
    void refill();

    ByteSource& source_;
    ConsoleOutput& tied_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    bool ended_ = false;
    std::error_code error_;
};

// Whitespace as the classic locale has it.
constexpr bool is_space(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Skips whitespace, line ends included; false when the input ends first.
bool skip_whitespace(ConsoleInput& in);

// Discards everything up to and including the next line feed; false when the input ends first.
bool skip_rest_of_line(ConsoleInput& in);

// Skips whitespace and reads one word, up to the next whitespace byte, which stays unread. The
// word is handed to `on_piece` in one or more string_views, so a word of any length costs no
// memory. False when the input ends before a word starts.
template <class OnPiece>
bool read_word(ConsoleInput& in, OnPiece&& on_piece) {
    if (!skip_whitespace(in)) {
        return false;
    }
    for (;;) {
        const std::string_view at_hand = in.available();
        std::size_t length = 0;
        while (length < at_hand.size() && !is_space(at_hand[length])) {
            ++length;
        }
        on_piece(at_hand.substr(0, length));
        in.consume(length);
        if (length < at_hand.size() || at_hand.empty()) {
            return true;
        }
    }
}

// Reads the rest of the current line and consumes its line feed, handing the text to `on_piece`
// in one or more string_views. A CR right before the line feed is not part of the text, so a
// CRLF line reads as it would in text mode on Windows. The last line may lack a line feed.
// False when the input has already ended.
template <class OnPiece>
bool read_line(ConsoleInput& in, OnPiece&& on_piece) {
    // A CR at the end of what is at hand may turn out to precede the line feed.
    bool held_cr = false;
    bool got_any = false;
    for (;;) {
        const std::string_view at_hand = in.available();
        if (at_hand.empty()) {
            if (held_cr) {
                on_piece(std::string_view{"\r"});
            }
            return got_any;
        }
        got_any = true;
        const std::size_t line_feed = at_hand.find('\n');
        std::string_view piece = at_hand.substr(0, line_feed);
        const bool line_ends = line_feed != std::string_view::npos;
        in.consume(line_ends ? line_feed + 1 : at_hand.size());
        if (held_cr && !(line_ends && piece.empty())) {
            on_piece(std::string_view{"\r"});
        }
        held_cr = !piece.empty() && piece.back() == '\r';
        if (held_cr) {
            piece.remove_suffix(1);
        }
        if (!piece.empty()) {
            on_piece(piece);
        }
        if (line_ends) {
            return true;
        }
    }
}

}  // namespace qvx
