// What must hold for the page's line editor on any keys.
#include "editor_properties.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "io/utf8.hpp"
#include "screen.hpp"
#include "terminal/character_width.hpp"
#include "terminal/typed_line.hpp"

namespace qvx::testing {

namespace {

// What a terminal sends for the editing keys, as bytes 0xE0 and up stand for them.
constexpr std::array<std::wstring_view, 13> key_sequences = {
    L"\x1b[A",
    L"\x1b[B",
    L"\x1b[C",
    L"\x1b[D",
    L"\x1b[H",
    L"\x1b[F",
    L"\x1b[3~",
    L"\x1b[1;5D",
    L"\x1b[1;5C",
    L"\x1b"
    L"d",
    L"\x1b\x7f",
    L"\x1bOH",
    L"\x1b[5~",
};

// Bytes after those stand for characters that take other widths than one: a wide one, a
// combining mark and a zero-width space.
constexpr std::array<wchar_t, 3> other_characters = {L'\u4e2d', L'\u0301', L'\u200b'};

constexpr std::string_view prompt = "> ";

// The rows that show `prompt` and `line` on a screen `columns` wide, as Screen reads them.
std::vector<std::string> rows_of(const std::string& line, std::size_t columns) {
    const std::string shown = std::string(prompt) + line;
    std::vector<std::string> rows;
    for (std::size_t at = 0; at < shown.size(); at += columns) {
        std::string row = shown.substr(at, columns);
        row.erase(row.find_last_not_of(' ') + 1);
        rows.push_back(row);
    }
    while (!rows.empty() && rows.back().empty()) {
        rows.pop_back();
    }
    return rows;
}

bool is_plain_ascii(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c < 0x7F; });
}

// The characters of the line's text, which the editor keeps as valid UTF-8.
std::wstring characters_of(const std::string& text) {
    std::wstring characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t size = std::max<std::size_t>(1, utf8_size(lead));
        char32_t c = size == 1 ? lead : lead & (0x7FU >> size);
        for (std::size_t k = 1; k < size; ++k) {
            c = (c << 6U) | (static_cast<unsigned char>(text[at + k]) & 0x3FU);
        }
        characters += static_cast<wchar_t>(c);
        at += size;
    }
    return characters;
}

// Lines up to this many characters are drawn again from scratch after every key, to compare.
constexpr std::size_t longest_redrawn = 256;

// Where the drawing after edits must be what typing the line straight draws: the same rows, the
// cursor in the same place. A line whose first character has no width is left out: xterm.js
// joins such a character to whatever stands before it once the cursor has moved, which the
// editor does not follow when an edit puts something in front of it.
std::string edited_drawing_fault(const TypedLine& line, const Screen& screen, std::size_t columns,
                                 bool entered) {
    const std::wstring characters = characters_of(line.text());
    if (characters.size() > longest_redrawn ||
        (!characters.empty() && terminal_columns(static_cast<char32_t>(characters[0])) == 0)) {
        return {};
    }
    TypedLine straight;
    Screen typed(columns);
    std::string drawn;
    straight.start(prompt, 0, columns, drawn);
    for (const wchar_t c : characters) {
        straight.type(c, drawn);
    }
    if (entered) {
        straight.type(L'\r', drawn);
    } else {
        for (std::size_t left = characters.size() - line.cursor(); left > 0; --left) {
            straight.take(L"\x1b[D", drawn);
        }
    }
    typed.take(drawn);
    if (screen.rows() != typed.rows()) {
        return "the screen after edits differs from the line typed straight";
    }
    if (screen.row() != typed.row() || screen.column() != typed.column()) {
        return "the cursor after edits is not where it is on the line typed straight";
    }
    return {};
}

// What is wrong with the line and its drawing as they stand; `entered` once Enter was taken.
// `drawable` stays true while the line has held only ASCII text without tabs, whose rows are
// known without the editor's help.
std::string line_fault(const TypedLine& line, const Screen& screen, std::size_t columns,
                       bool entered, bool& drawable) {
    const std::string text = line.text();
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool c1 =
            byte == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) < 0xA0;
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F || c1) {
            return "the line holds a control character";
        }
    }
    if (std::string fault = edited_drawing_fault(line, screen, columns, entered); !fault.empty()) {
        return fault;
    }
    drawable = drawable && is_plain_ascii(text);
    if (!drawable) {
        return {};
    }
    if (line.cursor() > text.size()) {
        return "the cursor is past the line's end";
    }
    if (screen.rows() != rows_of(text, columns)) {
        return "the screen does not show the prompt and the line";
    }
    const std::size_t cell = prompt.size() + (entered ? text.size() : line.cursor());
    // Enter leaves the cursor at the start of the row after the line's last, or after the empty
    // row that a line filling its last row exactly leaves.
    const std::size_t row = cell / columns + (entered ? 1 : 0);
    const std::size_t column = entered ? 0 : cell % columns;
    if (screen.row() != row || screen.column() != column) {
        return "the screen's cursor is not where the line's is";
    }
    return {};
}

}  // namespace

std::string typed_line_fault(std::string_view case_bytes) {
    if (case_bytes.empty()) {
        return {};
    }
    const std::size_t columns = 4 + static_cast<unsigned char>(case_bytes.front()) % 60;
    TypedLine line;
    auto screen = std::make_unique<Screen>(columns);
    std::string drawn;
    bool drawable = true;
    line.start(prompt, 0, columns, drawn);
    for (const char byte : case_bytes.substr(1)) {
        std::wstring typed;
        const auto value = static_cast<unsigned char>(byte);
        const std::size_t past_keys = 0xE0 + key_sequences.size();
        if (value >= 0xE0 && value < past_keys) {
            typed = key_sequences[value - 0xE0U];
        } else if (value >= past_keys && value < past_keys + other_characters.size()) {
            typed = other_characters[value - past_keys];
        } else {
            typed = static_cast<wchar_t>(value);
        }
        for (const wchar_t c : typed) {
            const TypedLine::Outcome outcome = line.type(c, drawn);
            screen->take(drawn);
            drawn.clear();
            if (outcome == TypedLine::Outcome::editing || outcome == TypedLine::Outcome::entered) {
                if (std::string fault = line_fault(
                        line, *screen, columns, outcome == TypedLine::Outcome::entered, drawable);
                    !fault.empty()) {
                    return fault;
                }
            }
            if (outcome != TypedLine::Outcome::editing) {
                screen = std::make_unique<Screen>(columns);
                drawable = true;
                line.start(prompt, 0, columns, drawn);
            }
        }
    }
    return {};
}

}  // namespace qvx::testing
