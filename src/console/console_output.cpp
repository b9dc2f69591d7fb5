// Buffered standard output that remembers whether anything written was lost.
#include "console/console_output.hpp"

#include <algorithm>
#include <cstring>

namespace qvx {

ConsoleOutput::ConsoleOutput(std::streambuf& sink)
    : sink_(sink), buffer_(std::make_unique<char[]>(capacity)) {}

void ConsoleOutput::write(std::string_view text) {
    while (!text.empty()) {
        const std::span<char> room = reserve(1);
        const std::size_t count = std::min(room.size(), text.size());
        std::memcpy(room.data(), text.data(), count);
        commit(count);
        text.remove_prefix(count);
    }
}

void ConsoleOutput::write_line_end() {
    write("\n");
    flush();
}

void ConsoleOutput::flush() {
    drain();
    if (!failed_ && sink_.pubsync() != 0) {
        failed_ = true;
    }
}

std::span<char> ConsoleOutput::reserve(std::size_t count) {
    if (capacity - used_ < count) {
        drain();
    }
    return {buffer_.get() + used_, capacity - used_};
}

void ConsoleOutput::drain() {
    if (used_ == 0) {
        return;
    }
    // After a failure the bytes are dropped, so a lost console never makes memory grow.
    if (!failed_) {
        const auto wanted = static_cast<std::streamsize>(used_);
        if (sink_.sputn(buffer_.get(), wanted) != wanted) {
            failed_ = true;
        }
    }
    used_ = 0;
}

void write_line(ConsoleOutput& out, std::string_view text) {
    out.write(text);
    out.write_line_end();
}

}  // namespace qvx
