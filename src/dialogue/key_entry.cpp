// How a person types a key: a sign character, then a whole number.
#include "dialogue/key_entry.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace qvx {

namespace {

enum class NumberRead { whole_number, not_a_number, input_ended };

// The next byte as 0..255 without reading it, or -1 at the end of input.
int peek_char(ConsoleInput& in) {
    const std::string_view at_hand = in.available();
    return at_hand.empty() ? -1 : static_cast<unsigned char>(at_hand.front());
}

// Skips whitespace and takes one byte, whatever it is; nothing at the end of input.
std::optional<char> read_sign_char(ConsoleInput& in) {
    if (!skip_whitespace(in)) {
        return std::nullopt;
    }
    const char sign = in.available().front();
    in.consume(1);
    return sign;
}

// Skips whitespace and reads a decimal integer with an optional sign, stopping before the first
// byte that cannot continue it. not_a_number when no digit comes or the value lies outside the
// signed 32-bit range (its digits are read all the same); input_ended when the input ends before
// a digit.
NumberRead read_whole_number(ConsoleInput& in, std::int32_t& number) {
    if (!skip_whitespace(in)) {
        return NumberRead::input_ended;
    }
    const int first = peek_char(in);
    const bool negative = first == '-';
    if (first == '-' || first == '+') {
        in.consume(1);
    }
    std::uint64_t magnitude = 0;
    bool any_digit = false;
    for (int next = peek_char(in); next >= '0' && next <= '9'; next = peek_char(in)) {
        magnitude = add_amount_digit(magnitude, static_cast<char>(next));
        any_digit = true;
        in.consume(1);
    }
    if (!any_digit) {
        return peek_char(in) < 0 ? NumberRead::input_ended : NumberRead::not_a_number;
    }
    const std::optional<std::int32_t> amount = amount_of(negative, magnitude);
    if (!amount) {
        return NumberRead::not_a_number;
    }
    number = *amount;
    return NumberRead::whole_number;
}

}  // namespace

KeyRead read_shift_key(ConsoleInput& in, ConsoleOutput& out, ShiftKey& key) {
    const std::optional<char> sign = read_sign_char(in);
    if (!sign) {
        return KeyRead::input_ended;
    }
    std::int32_t amount = 0;
    switch (read_whole_number(in, amount)) {
    case NumberRead::whole_number:
        key = {*sign, amount};
        return KeyRead::read;
    case NumberRead::input_ended:
        return KeyRead::input_ended;
    case NumberRead::not_a_number:
        break;
    }
    write_line(out, invalid_amount_message);
    skip_rest_of_line(in);
    return KeyRead::invalid_amount;
}

}  // namespace qvx
