// A terminal's screen for tests: what it shows after the bytes a program sent it, for the few
// sequences a line editor draws with.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qvx::testing {

// Rows `columns` wide, growing downward without end (no scrolling). Takes UTF-8 characters, CR,
// LF (a new row, as the terminal's driver turns it into CR LF), BEL (nothing), and ESC [ n A, B,
// C, D, H, J and 2J; wraps at the last column as xterm does: the cursor stays there until the
// next character. Each character takes the columns the page's terminal gives it
// (terminal_columns): a wide one that does not fit on the row starts the next, and one of no
// width joins the cell of the character printed right before it, or takes a cell of its own
// after a control or a sequence, as xterm.js draws them.
class Screen {
public:
    explicit Screen(std::size_t columns) : columns_(columns) {}

    void take(std::string_view bytes);

    // The rows, trailing blanks cut, without the blank rows at the bottom.
    [[nodiscard]] std::vector<std::string> rows() const;
    [[nodiscard]] std::size_t row() const noexcept { return row_; }
    [[nodiscard]] std::size_t column() const noexcept { return column_; }

private:
    void put(std::string_view character, char32_t code);
    void control_sequence(std::size_t count, char final);
    // The cells of the cursor's row: each a character and those joined to it, " " where nothing
    // was drawn, empty where a wide character's second half stands.
    std::vector<std::string>& current();

    std::size_t columns_;
    std::vector<std::vector<std::string>> rows_;
    std::size_t row_ = 0;
    std::size_t column_ = 0;
    bool pending_wrap_ = false;
    bool after_character_ = false;  // a character was printed last, which one of no width joins
    std::string sequence_;          // an escape sequence begun
    std::string character_;         // a UTF-8 character begun
};

}  // namespace qvx::testing
