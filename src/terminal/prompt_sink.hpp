// Output for a line editor, which shows the program's prompt itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "io/byte_stream.hpp"

namespace qvx {

// A prompt is at most this long; a longer open line is output on its way to a line end.
inline constexpr std::size_t longest_prompt = 4096;

// The open line of an output (what follows its last line end) while it is short enough to be a
// prompt, followed through everything written.
class OpenLine {
public:
    // Follows `text`, written after everything before it; returns where in `text` the open line
    // starts: after its last line end, or 0 when it has none.
    std::size_t follow(std::string_view text);

    // The open line; empty once it is too long to be a prompt.
    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    [[nodiscard]] bool too_long() const noexcept { return too_long_; }

    // Forgets what is kept of the line, which has been shown; what follows it is kept afresh.
    std::string take() { return std::exchange(text_, {}); }

private:
    std::string text_;
    bool too_long_ = false;
};

// A prompt is written without a line end. A line editor shows it, and shows it again whenever it
// redraws the line, so the open line of the output (what follows its last line end) is held back
// here until the editor takes it as its prompt, or until more output comes. Only a short one is
// held: a longer open line is output on its way to a line end, not a prompt, and goes out as it
// comes until that line end.
class PromptSink final : public ByteSink {
public:
    explicit PromptSink(ByteSink& screen) : screen_(screen) {}

    Transfer write(const char* bytes, std::size_t size) override;

    // The open line held back, which the caller now shows; it is no longer held.
    std::string take_open_line();

    // Sends the open line held back, then `text`.
    std::error_code send(std::string_view text = {});

private:
    ByteSink& screen_;
    OpenLine open_line_;  // held back, unless too long
};

// Errors, written after the output that a PromptSink holds back as a prompt: on a screen that
// shows both, an error comes after the text it follows.
class HeldOutputFirst final : public ByteSink {
public:
    HeldOutputFirst(PromptSink& output, ByteSink& errors) : output_(output), errors_(errors) {}

    Transfer write(const char* bytes, std::size_t size) override {
        // Output that cannot be written has been told already, or will be.
        static_cast<void>(output_.send());
        return errors_.write(bytes, size);
    }

private:
    PromptSink& output_;
    ByteSink& errors_;
};

}  // namespace qvx
