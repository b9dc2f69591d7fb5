// Output for a line editor, which shows the program's prompt itself.
#include "platform/prompt_sink.hpp"

#include <string_view>
#include <utility>

namespace qvx {

// Splits what is written after its last line feed: the first part goes out behind any held text,
// the rest is held or, once too long, passed on.
Transfer PromptSink::write(const char* bytes, std::size_t size) {
    std::string_view text(bytes, size);
    std::error_code error;
    if (const std::size_t line_end = text.rfind('\n'); line_end != std::string_view::npos) {
        passing_ = false;
        error = send(text.substr(0, line_end + 1));
        text.remove_prefix(line_end + 1);
    }
    // With 4090 bytes held, 6 more are held too; 7 would make 4097, so everything goes out.
    if (!error && (passing_ || open_line_.size() + text.size() > longest_prompt)) {
        passing_ = true;
        error = send(text);
    } else if (!error) {
        open_line_.append(text);
    }
    return error ? Transfer{0, error} : Transfer{size, {}};
}

std::string PromptSink::take_open_line() { return std::exchange(open_line_, {}); }

std::error_code PromptSink::send(std::string_view text) {
    // The hold is emptied before the write, so a failure here loses that text.
    if (std::error_code error = write_all(screen_, take_open_line()); error) {
        return error;
    }
    return write_all(screen_, text);
}

}  // namespace qvx
