// Buffered output to any byte sink, which remembers why anything written was lost.
#include "io/console_output.hpp"

#include <algorithm>
#include <cstring>

namespace qvx {

ConsoleOutput::ConsoleOutput(ByteSink& sink, std::size_t capacity, std::string_view line_end)
    : sink_(sink),
      capacity_(std::max(capacity, min_capacity)),
      line_end_(line_end),
      // Left uninitialised: every byte is written before it is handed on.
      buffer_(new char[capacity_]) {}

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
    write(line_end_);
    flush();
}

void ConsoleOutput::flush() {
    // After a failure the bytes are dropped, so a lost console never makes memory grow.
    if (used_ != 0 && !failed()) {
        error_ = write_all(sink_, {buffer_.get(), used_});
    }
    used_ = 0;
}

std::span<char> ConsoleOutput::reserve(std::size_t count) {
    if (capacity_ - used_ < count) {
        flush();
    }
    return {buffer_.get() + used_, capacity_ - used_};
}

void write_line(ConsoleOutput& out, std::string_view text) {
    out.write(text);
    out.write_line_end();
}

}  // namespace qvx
