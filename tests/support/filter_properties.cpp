// What must hold for the text filters on any input.
#include "filter_properties.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "io/console_output.hpp"
#include "io/console_text.hpp"
#include "io/visible_text.hpp"
#include "streams.hpp"
#include "terminal/terminal_keys.hpp"
#include "utf8_reference.hpp"

namespace qvx::testing {

namespace {

// Up to two places to cut `input`, taken from the first two bytes of `case_bytes`.
struct CutCase {
    std::string_view input;
    std::array<std::size_t, 2> cuts{};
};

CutCase cut_case(std::string_view case_bytes) {
    CutCase c;
    if (case_bytes.size() < 2) {
        return c;
    }
    c.input = case_bytes.substr(2);
    for (std::size_t n = 0; n < 2; ++n) {
        c.cuts[n] = static_cast<unsigned char>(case_bytes[n]) % (c.input.size() + 1);
    }
    std::sort(c.cuts.begin(), c.cuts.end());
    return c;
}

// The input in the three pieces that the cuts make.
template <class Text>
std::vector<Text> pieces_of(Text input, const std::array<std::size_t, 2>& cuts) {
    return {input.substr(0, cuts[0]), input.substr(cuts[0], cuts[1] - cuts[0]),
            input.substr(cuts[1])};
}

std::u16string shown_units(const std::vector<std::string_view>& pieces) {
    ConsoleShownText text;
    std::u16string units;
    for (const std::string_view piece : pieces) {
        text.convert(piece, units);
    }
    text.finish(units);
    return units;
}

std::string typed_bytes(const std::vector<std::u16string_view>& pieces) {
    ConsoleTypedText text;
    std::string bytes;
    const bool ended = std::any_of(pieces.begin(), pieces.end(), [&](std::u16string_view piece) {
        return !text.convert(piece, bytes);
    });
    if (!ended) {
        text.finish(bytes);
    }
    return bytes;
}

std::size_t count_of(std::u16string_view units, char16_t unit) {
    return static_cast<std::size_t>(std::count(units.begin(), units.end(), unit));
}

// Valid characters of U+FFFD in UTF-8 text.
std::size_t replacements_in(std::string_view bytes) {
    std::size_t count = 0;
    while (!bytes.empty()) {
        char32_t code_point = 0;
        const std::size_t size = character_at(bytes, code_point);
        count += size != 0 && code_point == 0xFFFD ? 1 : 0;
        bytes.remove_prefix(std::max<std::size_t>(size, 1));
    }
    return count;
}

}  // namespace

std::string console_text_fault(std::string_view case_bytes) {
    const CutCase c = cut_case(case_bytes);
    // The bytes as UTF-8 for the console to show.
    const std::u16string whole = shown_units({c.input});
    if (shown_units(pieces_of(c.input, c.cuts)) != whole) {
        return "what the console shows depends on where the output is cut";
    }
    std::string back;
    if (!utf16_to_utf8(whole, back)) {
        return "the console is given a lone surrogate";
    }
    if (is_valid_utf8(c.input)) {
        if (back != c.input) {
            return "valid UTF-8 does not come back unchanged from the console's UTF-16";
        }
    } else if (count_of(whole, u'\xFFFD') <= replacements_in(c.input)) {
        return "an invalid run of UTF-8 reached the console unreplaced";
    }
    // The bytes as UTF-16 units typed at the console.
    std::u16string units;
    for (std::size_t n = 0; n + 1 < c.input.size(); n += 2) {
        units += static_cast<char16_t>(static_cast<unsigned char>(c.input[n]) |
                                       (static_cast<unsigned char>(c.input[n + 1]) << 8U));
    }
    const std::array<std::size_t, 2> unit_cuts = {c.cuts[0] / 2, c.cuts[1] / 2};
    const std::string typed = typed_bytes({units});
    if (typed_bytes(pieces_of(std::u16string_view(units), unit_cuts)) != typed) {
        return "what is typed depends on where the console's reads are cut";
    }
    if (!is_valid_utf8(typed)) {
        return "typed text gave invalid UTF-8";
    }
    // Without the console's own conventions (CR LF and Ctrl-Z), valid UTF-16 is the same text.
    std::string expected;
    if (units.find_first_of(u"\r\x1A") == std::u16string::npos && utf16_to_utf8(units, expected) &&
        typed != expected) {
        return "valid UTF-16 typed at the console does not give its UTF-8";
    }
    return {};
}

namespace {

// A piece of what a terminal sends and what the editor must see of it, alone: a token.
struct KeyToken {
    std::wstring_view typed;
    std::wstring_view seen;
};

// Known keys in their forms, sequences and strings to drop, and text.
constexpr std::array<KeyToken, 34> key_tokens = {{
    {L"\x1b[A", editor_keys::up},
    {L"\x1bOA", editor_keys::up},
    {L"\x1b[1;2B", editor_keys::down},
    {L"\x1b[C", editor_keys::right},
    {L"\x1b[1;5D", editor_keys::word_left},
    {L"\x1b\x1b[D", editor_keys::word_left},
    {L"\x1b"
     L"f",
     editor_keys::word_right},
    {L"\x1b[7~", editor_keys::home},
    {L"\x1b[F", editor_keys::end},
    {L"\x1b[3~", editor_keys::delete_next},
    {L"\x1b"
     L"d",
     editor_keys::delete_word},
    {L"\x1b\x7f", editor_keys::delete_previous_word},
    {L"\x1b[5~", L""},
    {L"\x1b[24;2~", L""},
    {L"\x1bOP", L""},
    {L"\x1b[[A", L""},
    {L"\x1bx", L""},
    {L"\x1b[?1;2;3$p", L""},
    {L"\x1b]11;rgb:0000/0000/0000\a", L""},
    {L"\x1b]0;title\x1b\\", L""},
    {L"\x1bP1+r544e\x1b\\", L""},
    {L"\x1b_Gf=24;AAAA\x1b\\", L""},
    {L"\x1b^pm\x9c", L""},
    {L"\x1b[M !!", L""},
    {L"\x1b[<0;10;20M", L""},
    {L"a", L"a"},
    {L"[", L"["},
    {L"O", L"O"},
    {L" ", L" "},
    {L"\t", L"\t"},
    {L"\x01", L"\x01"},
    {L"\x00e9\x4e2d", L"\x00e9\x4e2d"},
    {L"\r", L"\r"},
    {L"\n", L"\n"},
}};

std::wstring editor_sees(std::wstring_view typed) {
    TerminalKeys keys;
    std::wstring seen;
    for (const wchar_t c : typed) {
        keys.take(c, seen);
    }
    return seen;
}

// The editor keys that a sequence of `seen` may start with.
bool starts_with_bound_key(std::wstring_view seen) {
    const std::wstring_view bound[] = {editor_keys::up,
                                       editor_keys::down,
                                       editor_keys::right,
                                       editor_keys::left,
                                       editor_keys::home,
                                       editor_keys::end,
                                       editor_keys::delete_next,
                                       editor_keys::word_left,
                                       editor_keys::word_right,
                                       editor_keys::delete_word,
                                       editor_keys::delete_previous_word};
    return std::any_of(std::begin(bound), std::end(bound),
                       [seen](std::wstring_view key) { return seen.starts_with(key); });
}

}  // namespace

std::string terminal_keys_fault(std::string_view case_bytes) {
    if (case_bytes.empty()) {
        return {};
    }
    // Any characters: whatever the editor sees of an ESC is a key it binds.
    std::wstring typed;
    for (const char byte : case_bytes) {
        typed += static_cast<wchar_t>(static_cast<unsigned char>(byte));
    }
    const std::wstring seen_any = editor_sees(typed);
    for (std::size_t at = seen_any.find(L'\x1b'); at != std::wstring_view::npos;
         at = seen_any.find(L'\x1b', at + 1)) {
        if (!starts_with_bound_key(seen_any.substr(at))) {
            return "an escape that is no bound key reached the editor";
        }
    }
    // Known tokens: exactly their keys and text, and a line feed right after a CR is nothing.
    std::wstring from_tokens;
    std::wstring expected;
    bool after_cr = false;
    for (const char byte : case_bytes) {
        const KeyToken& token = key_tokens[static_cast<unsigned char>(byte) % key_tokens.size()];
        from_tokens += token.typed;
        if (!(after_cr && token.typed == L"\n")) {
            expected += token.seen;
        }
        after_cr = token.typed == L"\r";
    }
    if (editor_sees(from_tokens) != expected) {
        return "known keys, sequences, strings and text did not reach the editor as they should";
    }
    return {};
}

namespace {

std::string shown(const std::vector<std::string_view>& pieces, bool utf8) {
    StringSink screen;
    {
        ConsoleOutput out(screen);
        VisibleText visible(utf8);
        for (const std::string_view piece : pieces) {
            visible.write(out, piece);
        }
        visible.finish(out);
        out.flush();
    }
    return screen.bytes;
}

bool is_control(char32_t c) { return (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F); }

// The characters that reorder the text around them.
bool changes_direction(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string visible_text_fault(std::string_view case_bytes) {
    const CutCase c = cut_case(case_bytes);
    // With a character a byte, no byte from 0x80 to 0x9F may reach the terminal at all.
    const std::string bytes = shown({c.input}, false);
    if (shown(pieces_of(c.input, c.cuts), false) != bytes) {
        return "what is shown a byte a character depends on where the text is cut";
    }
    if (std::any_of(bytes.begin(), bytes.end(),
                    [](char byte) { return is_control(static_cast<unsigned char>(byte)); })) {
        return "a control byte reached a terminal of a character a byte";
    }
    const std::string whole = shown({c.input}, true);
    if (shown(pieces_of(c.input, c.cuts), true) != whole) {
        return "what is shown depends on where the text is cut";
    }
    // As a terminal reads it: valid characters whole, any other byte alone.
    for (std::string_view rest = whole; !rest.empty();) {
        char32_t code_point = 0;
        std::size_t size = character_at(rest, code_point);
        if (size == 0) {
            code_point = static_cast<unsigned char>(rest[0]);
            size = 1;
        }
        if (is_control(code_point) || changes_direction(code_point)) {
            return "a control character reached the terminal";
        }
        rest.remove_prefix(size);
    }
    bool plain = is_valid_utf8(c.input);
    for (std::string_view rest = c.input; plain && !rest.empty();) {
        char32_t code_point = 0;
        const std::size_t size = character_at(rest, code_point);
        plain = !is_control(code_point) && !changes_direction(code_point);
        rest.remove_prefix(size);
    }
    if (plain && whole != c.input) {
        return "valid text without controls did not pass unchanged";
    }
    return {};
}

}  // namespace qvx::testing
