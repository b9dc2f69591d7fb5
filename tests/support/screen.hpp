// A terminal's screen for tests: what it shows after the bytes a program sent it, for the few
// sequences a line editor draws with.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qvx::testing {

// Rows `columns` wide, growing downward without end (no scrolling). Takes printable ASCII, CR,
// LF (a new row, as the terminal's driver turns it into CR LF), and ESC [ n A, B, C, D, H, J and
// 2J; wraps at the last column as xterm does: the cursor stays there until the next character.
class Screen {
public:
    explicit Screen(std::size_t columns) : columns_(columns) {}

    void take(std::string_view bytes);

    // The rows, trailing blanks cut, without the blank rows at the bottom.
    [[nodiscard]] std::vector<std::string> rows() const;
    [[nodiscard]] std::size_t row() const noexcept { return row_; }
    [[nodiscard]] std::size_t column() const noexcept { return column_; }

private:
    void put(char c);
    void control_sequence(std::size_t count, char final);
    std::string& current();

    std::size_t columns_;
    std::vector<std::string> rows_;
    std::size_t row_ = 0;
    std::size_t column_ = 0;
    bool pending_wrap_ = false;
    std::string sequence_;  // an escape sequence begun
};

}  // namespace qvx::testing
