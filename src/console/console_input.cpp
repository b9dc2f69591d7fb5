// The console readers: words, lines, key parts and line skipping over buffered standard input.
#include "console/console_input.hpp"

#include <algorithm>
#include <limits>

namespace qvx {

ConsoleInput::ConsoleInput(std::streambuf& source, ConsoleOutput& tied)
    : source_(source), tied_(tied), buffer_(std::make_unique<char[]>(capacity)) {}

void ConsoleInput::refill() {
    next_ = buffer_.get();
    end_ = next_;
    tied_.flush();
    // Once the console cannot be written, answering more input would only lose more output.
    if (tied_.failed()) {
        return;
    }
    using Traits = std::streambuf::traits_type;
    if (Traits::eq_int_type(source_.sgetc(), Traits::eof())) {
        return;
    }
    // sgetc made the stream buffer hold at least one byte; take only what it holds, which
    // never blocks.
    const std::streamsize held = std::max<std::streamsize>(source_.in_avail(), 1);
    const std::streamsize wanted = std::min(held, static_cast<std::streamsize>(capacity));
    end_ = next_ + std::max<std::streamsize>(source_.sgetn(buffer_.get(), wanted), 0);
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
