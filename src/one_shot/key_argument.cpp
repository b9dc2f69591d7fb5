// A key given as one command-line argument.
#include "one_shot/key_argument.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <numeric>

#include "io/quote.hpp"

namespace qvx {

std::optional<ShiftKey> parse_key_argument(std::string_view argument) noexcept {
    if (argument.empty() || !is_shift_sign(argument.front())) {
        return std::nullopt;
    }
    const char sign = argument.front();
    std::string_view number = argument.substr(1);
    number.remove_prefix(std::min(number.find_first_not_of(" \t"), number.size()));
    const bool negative = number.starts_with('-');
    if (negative || number.starts_with('+')) {
        number.remove_prefix(1);
    }
    if (number.empty() ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const std::uint64_t magnitude =
        std::accumulate(number.begin(), number.end(), std::uint64_t{0}, add_amount_digit);
    if (const std::optional<std::int32_t> amount = amount_of(negative, magnitude)) {
        return ShiftKey{sign, *amount};
    }
    // "-2147483648" reads as a key as it would as a number: the shift by 2^31 that the other
    // sign gives with -2147483648.
    if (!negative && magnitude == std::uint64_t{1} << 31U) {
        return ShiftKey{sign == '-' ? '+' : '-', *amount_of(true, magnitude)};
    }
    return std::nullopt;
}

namespace {

// A key's line is short; a longer first line is no key, and reading stops there.
constexpr std::size_t longest_key_line = 4096;

constexpr std::string_view key_rule =
    "a key is '+' or '-' and a whole number from -2147483648 to 2147483647";

// The first line of `source` without its line end, read a byte at a time; why not in `why`.
std::optional<std::string> first_line(ByteSource& source, std::string& why) {
    std::string line;
    for (;;) {
        char byte = 0;
        const Transfer read = source.read(&byte, 1);
        if (read.error) {
            why = read.error.message();
            return std::nullopt;
        }
        if (read.count == 0 || byte == '\n') {
            break;
        }
        if (line.size() == longest_key_line) {
            why = "its first line is too long to be a key";
            return std::nullopt;
        }
        line += byte;
    }
    if (line.ends_with('\r')) {
        line.pop_back();
    }
    // Some editors start a file they save as UTF-8 with a byte order mark.
    if (line.starts_with("\xEF\xBB\xBF")) {
        line.erase(0, 3);
    }
    if (line.empty()) {
        why = "its first line is empty";
        return std::nullopt;
    }
    return line;
}

// A key's text with a blank after its sign.
bool is_spaced(std::string_view key) { return key.size() > 1 && (key[1] == ' ' || key[1] == '\t'); }

// The text that a place names, or nothing and why.
std::optional<std::string> text_at(std::string_view kind, const std::string& place,
                                   const KeySources& sources, std::string& why) {
    if ((kind == "env" && !sources.variable) || (kind == "file" && !sources.file) ||
        (kind == "fd" && !sources.descriptor)) {
        why = "no such place here";
        return std::nullopt;
    }
    if (kind == "env") {
        std::optional<std::string> value = sources.variable(place);
        if (!value) {
            why = "the variable is not set";
        } else if (value->empty()) {
            why = "the variable is empty";
            return std::nullopt;
        }
        return value;
    }
    std::unique_ptr<ByteSource> source;
    if (kind == "file") {
        std::error_code error;
        source = sources.file(place, error);
        if (!source) {
            why = error.message();
            return std::nullopt;
        }
    } else {
        int descriptor = -1;
        const char* const end = place.data() + place.size();
        const auto [stop, error] = std::from_chars(place.data(), end, descriptor);
        if (place.empty() || error != std::errc{} || stop != end || descriptor < 0) {
            why = "not a descriptor's number";
            return std::nullopt;
        }
        source = sources.descriptor(descriptor);
    }
    return first_line(*source, why);
}

}  // namespace

KeyReading read_key_argument(std::string_view argument, const KeySources& sources) {
    for (const std::string_view kind : {"env", "file", "fd"}) {
        if (argument.size() <= kind.size() || !argument.starts_with(kind) ||
            argument[kind.size()] != ':') {
            continue;
        }
        const std::string place(argument.substr(kind.size() + 1));
        std::string why;
        const std::optional<std::string> text = text_at(kind, place, sources, why);
        if (!text) {
            return {std::nullopt, "no key in " + shell_quoted_if_needed(argument) + ": " + why};
        }
        if (const std::optional<ShiftKey> key = parse_key_argument(*text)) {
            return {key, {}, is_spaced(*text)};
        }
        return {std::nullopt, "invalid key in " + shell_quoted_if_needed(argument) + ": " +
                                  std::string(key_rule)};
    }
    if (const std::optional<ShiftKey> key = parse_key_argument(argument)) {
        return {key, {}, is_spaced(argument)};
    }
    return {std::nullopt, "invalid key " + shell_quoted(argument) + ": " + std::string(key_rule)};
}

}  // namespace qvx
