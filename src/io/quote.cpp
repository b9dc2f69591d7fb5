// Names and arguments as a message shows them.
#include "io/quote.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "io/utf8.hpp"

namespace qvx {

namespace {

NameCharacters name_characters = NameCharacters::utf8;

// The length of the printable character at the start of `text`: printable ASCII, or a valid
// UTF-8 character that is no C1 control, no line or paragraph separator and none of the
// characters that turn the text around; 0 where there is none.
std::size_t printable_at(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead >= 0x20 && lead < 0x7F) {
        return 1;
    }
    if (name_characters == NameCharacters::bytes) {
        return 0;
    }
    const std::size_t size = utf8_size(lead);
    if (size == 0 || text.size() < size) {
        return 0;
    }
    for (std::size_t at = 1; at < size; ++at) {
        if (!utf8_continues(lead, at, static_cast<unsigned char>(text[at]))) {
            return 0;
        }
    }
    char32_t code = lead & (0x7FU >> size);
    for (std::size_t at = 1; at < size; ++at) {
        code = (code << 6U) | (static_cast<unsigned char>(text[at]) & 0x3FU);
    }
    const bool hidden = code < 0xA0 || code == 0x061C || code == 0x200E || code == 0x200F ||
                        code == 0x2028 || code == 0x2029 || (code >= 0x202A && code <= 0x202E) ||
                        (code >= 0x2066 && code <= 0x2069);
    return hidden ? 0 : size;
}

// A byte as $'...' writes it: its own escape where it has one, else three octal digits.
void append_escaped(unsigned char byte, std::string& out) {
    static constexpr std::array<std::pair<unsigned char, char>, 7> named = {{{'\a', 'a'},
                                                                             {'\b', 'b'},
                                                                             {'\f', 'f'},
                                                                             {'\n', 'n'},
                                                                             {'\r', 'r'},
                                                                             {'\t', 't'},
                                                                             {'\v', 'v'}}};
    const auto* const found = std::find_if(named.begin(), named.end(),
                                           [byte](const auto& pair) { return pair.first == byte; });
    out += '\\';
    if (found != named.end()) {
        out += found->second;
        return;
    }
    out += static_cast<char>('0' + (byte >> 6U));
    out += static_cast<char>('0' + ((byte >> 3U) & 7U));
    out += static_cast<char>('0' + (byte & 7U));
}

bool needs_no_quotes(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("%+,-./:@_").find(c) != std::string_view::npos;
    });
}

}  // namespace

std::string shell_quoted(std::string_view text) {
    std::string out;
    bool in_quotes = false;   // a '...' is open
    bool in_escapes = false;  // a $'...' is open
    const auto enter = [&](bool quotes) {
        if (quotes ? in_quotes : in_escapes) {
            return;
        }
        if (in_quotes || in_escapes) {
            out += '\'';
        }
        out += quotes ? "'" : "$'";
        in_quotes = quotes;
        in_escapes = !quotes;
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t size = printable_at(text.substr(at));
        if (text[at] == '\'') {
            // Inside $'...' a quote is \'; inside '...' it closes, adds a quote, opens again.
            if (in_escapes) {
                out += "\\'";
            } else {
                enter(true);
                out += "'\\''";
            }
            ++at;
        } else if (size != 0) {
            enter(true);
            out.append(text.substr(at, size));
            at += size;
        } else {
            enter(false);
            append_escaped(static_cast<unsigned char>(text[at]), out);
            ++at;
        }
    }
    if (!in_quotes && !in_escapes) {
        return "''";
    }
    out += '\'';
    return out;
}

void show_names_in(NameCharacters characters) noexcept { name_characters = characters; }

std::string shell_quoted_if_needed(std::string_view text) {
    return needs_no_quotes(text) ? std::string(text) : shell_quoted(text);
}

}  // namespace qvx
