// Output for a line editor, which shows the program's prompt itself.
#include "terminal/prompt_sink.hpp"

#include <string_view>

namespace qvx {

std::size_t OpenLine::follow(std::string_view text) {
    std::size_t start = 0;
    if (const std::size_t line_end = text.rfind('\n'); line_end != std::string_view::npos) {
        text_.clear();
        too_long_ = false;
        start = line_end + 1;
    }
    const std::string_view rest = text.substr(start);
    too_long_ = too_long_ || text_.size() + rest.size() > longest_prompt;
    if (too_long_) {
        text_.clear();
    } else {
        text_.append(rest);
    }
    return start;
}

Transfer PromptSink::write(const char* bytes, std::size_t size) {
    const std::string_view text(bytes, size);
    std::string held = open_line_.text();
    const std::size_t start = open_line_.follow(text);
    // What was held is no prompt once a line end or too much more follows it: it goes out with
    // all of `text` that is not held now.
    if (start != 0 || open_line_.too_long()) {
        std::error_code error = write_all(screen_, held);
        if (!error) {
            error = write_all(screen_, open_line_.too_long() ? text : text.substr(0, start));
        }
        if (error) {
            return {0, error};
        }
    }
    return {size, {}};
}

std::string PromptSink::take_open_line() { return open_line_.take(); }

std::error_code PromptSink::send(std::string_view text) {
    if (std::error_code error = write_all(screen_, take_open_line()); error) {
        return error;
    }
    return write_all(screen_, text);
}

}  // namespace qvx
