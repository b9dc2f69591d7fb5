// Output for a line editor, which shows the program's prompt itself.
#pragma once

#include <cstddef>
#include <string>
#include <system_error>

#include "io/byte_stream.hpp"

namespace qvx {

// A prompt is written without a line end. A line editor shows it, and shows it again whenever it
// redraws the line, so the open line of the output (what follows its last line end) is held back
// here until the editor takes it as its prompt, or until more output comes. Only a short one is
// held: a longer open line is output on its way to a line end, not a prompt, and goes out as it
// comes until that line end.
class PromptSink final : public ByteSink {
public:
    static constexpr std::size_t longest_prompt = 4096;

    explicit PromptSink(ByteSink& screen) : screen_(screen) {}

    Transfer write(const char* bytes, std::size_t size) override;

    // The open line held back, which the caller now shows; it is no longer held.
    std::string take_open_line();

    // Sends the open line held back, then `text`.
    std::error_code send(std::string_view text = {});

private:
    ByteSink& screen_;
    std::string open_line_;
    bool passing_ = false;  // the open line is not a prompt
};

}  // namespace qvx
