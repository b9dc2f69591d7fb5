// Buffered input from any byte source, and the readers over it: words, lines, key parts, skips.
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

// The next byte as 0..255 without reading it, or -1 at the end of input.
int peek_char(ConsoleInput& in) {
    const std::string_view at_hand = in.available();
    return at_hand.empty() ? -1 : static_cast<unsigned char>(at_hand.front());
}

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

std::optional<char> read_sign_char(ConsoleInput& in) {
    if (!skip_whitespace(in)) {
        return std::nullopt;
    }
    const char sign = in.available().front();
    in.consume(1);
    return sign;
}

NumberRead read_whole_number(ConsoleInput& in, std::int32_t& number) {
    if (!skip_whitespace(in)) {
        return NumberRead::input_ended;
    }
    const int first = peek_char(in);
    const bool negative = first == '-';
    if (first == '-' || first == '+') {
        in.consume(1);
    }
    // The magnitude saturates just past the largest one allowed, so any count of digits is read.
    constexpr std::uint64_t limit = std::uint64_t{1} << 31U;
    std::uint64_t magnitude = 0;
    bool any_digit = false;
    for (int next = peek_char(in); next >= '0' && next <= '9'; next = peek_char(in)) {
        magnitude = std::min(magnitude * 10 + static_cast<std::uint64_t>(next - '0'), limit + 1);
        any_digit = true;
        in.consume(1);
    }
    if (!any_digit) {
        return peek_char(in) < 0 ? NumberRead::input_ended : NumberRead::not_a_number;
    }
    if (magnitude > (negative ? limit : limit - 1)) {
        return NumberRead::not_a_number;
    }
    number = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                      : static_cast<std::int32_t>(magnitude);
    return NumberRead::whole_number;
}

}  // namespace qvx
