// Buffered input from any byte source, and the readers over it: words, lines, skips.
#include "io/console_input.hpp"

#include <algorithm>

namespace qvx {

ConsoleInput::ConsoleInput(ByteSource& source, ConsoleOutput& tied, std::size_t capacity)
    : source_(source),
      tied_(tied),
      capacity_(std::max<std::size_t>(capacity, 1)),
      // Left uninitialised: only bytes the source wrote are ever read.
      buffer_(new char[capacity_]) {}

void ConsoleInput::refill() {
    next_ = buffer_.get();
    end_ = next_;
    if (ended_) {
        return;
    }
    tied_.flush();
    // Once the console cannot be written, answering more input would only lose more output.
    if (tied_.failed()) {
        ended_ = true;
        return;
    }
    const Transfer got = source_.read(buffer_.get(), capacity_);
    if (got.count == 0) {
        ended_ = true;
        error_ = got.error;
        return;
    }
    end_ = next_ + std::min(got.count, capacity_);
}

namespace {

// Consumes the bytes for which `skip` holds; false when the input ends first.
template <class Predicate>
bool skip_while(ConsoleInput& in, Predicate skip) {
    for (;;) {
        const std::string_view at_hand = in.available();
        if (at_hand.empty()) {
            return false;
        }
        const auto stop = std::find_if_not(at_hand.begin(), at_hand.end(), skip);
        in.consume(static_cast<std::size_t>(stop - at_hand.begin()));
        if (stop != at_hand.end()) {
            return true;
        }
    }
}

}  // namespace

bool skip_whitespace(ConsoleInput& in) { return skip_while(in, is_space); }

bool skip_rest_of_line(ConsoleInput& in) {
    if (!skip_while(in, [](char c) { return c != '\n'; })) {
        return false;
    }
    in.consume(1);
    return true;
}

}  // namespace qvx
