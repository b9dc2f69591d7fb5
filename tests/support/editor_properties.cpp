// What must hold for the page's line editor on any keys.
#include "editor_properties.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "terminal/typed_line.hpp"
#include "screen.hpp"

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

// What is wrong with the line and its drawing as they stand; `entered` once Enter was taken.
// `drawable` stays true while the line has held only ASCII text without tabs, whose columns
// Screen counts as the editor does.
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
    drawable = drawable && is_plain_ascii(text);
    if (!drawable) {
        return {};  // tabs and characters of several bytes take other widths than Screen's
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
        if (value >= 0xE0 && value - 0xE0U < key_sequences.size()) {
            typed = key_sequences[value - 0xE0U];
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
