// A terminal's screen for tests.
#include "screen.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <numeric>

#include "terminal/character_width.hpp"

namespace qvx::testing {

namespace {

// The bytes of a UTF-8 character that starts with `lead`.
std::size_t utf8_length(unsigned char lead) {
    // A continuation byte (0x80 to 0xBF) that stands where a lead should counts as one byte, so it
    // is put alone.
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

char32_t decode(std::string_view character) {
    if (character.size() == 1) {
        return static_cast<unsigned char>(character[0]);
    }
    // The mask keeps the lead's payload bits and each later byte adds six: E4 B8 AD gives 4, then
    // 0x138, then 0x4E2D.
    return std::accumulate(
        character.begin() + 1, character.end(),
        char32_t{static_cast<unsigned char>(character[0]) & (0x7FU >> character.size())},
        [](char32_t value, char byte) {
            return (value << 6U) | (static_cast<unsigned char>(byte) & 0x3FU);
        });
}

}  // namespace

// Creates rows and blank cells only as the cursor reaches them. The reference is good until
// `rows_` next changes size, so move `row_` first and call this after.
std::vector<std::string>& Screen::current() {
    if (rows_.size() <= row_) {
        rows_.resize(row_ + 1);
    }
    std::vector<std::string>& cells = rows_[row_];
    if (cells.size() < columns_) {
        cells.resize(columns_, std::string(1, ' '));
    }
    return cells;
}

// An unfinished sequence or character waits in `sequence_` or `character_`, so output may be split
// between calls at any byte.
void Screen::take(std::string_view bytes) {
    for (const char c : bytes) {
        if (!sequence_.empty()) {
            sequence_ += c;
            if (sequence_.size() >= 2 && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
                // Drops the two leading bytes and the final letter: "\x1b[12C" leaves "12", and
                // "\x1b[C" leaves nothing, passed on as 0.
                const std::string digits = sequence_.substr(2, sequence_.size() - 3);
                sequence_.clear();
                control_sequence(digits.empty() ? 0 : std::stoul(digits), c);
            }
        } else if (!character_.empty()) {
            character_ += c;
            if (character_.size() == utf8_length(static_cast<unsigned char>(character_[0]))) {
                put(character_, decode(character_));
                character_.clear();
            }
        } else if (c == '\x1b') {
            sequence_.assign(1, c);
            // Once the cursor may have moved, a zero-width character has nothing to join and takes
            // a cell of its own.
            after_character_ = false;
        } else if (c == '\r') {
            column_ = 0;
            pending_wrap_ = false;
            after_character_ = false;
        } else if (c == '\n') {
            // A line feed also returns to the first column, as if CR came with it.
            ++row_;
            column_ = 0;
            pending_wrap_ = false;
            after_character_ = false;
        } else if (c == '\a') {
            after_character_ = false;
        } else if (utf8_length(static_cast<unsigned char>(c)) > 1) {
            character_.assign(1, c);
        } else {
            put(std::string_view(&c, 1), static_cast<unsigned char>(c));
        }
    }
}

void Screen::put(std::string_view character, char32_t code) {
    const std::size_t width = terminal_columns(code);
    if (width == 0 && after_character_) {
        // Joins the cell printed last: the one the cursor stands on while a wrap is pending,
        // else the one before it, or the first half of a wide character before that.
        std::vector<std::string>& cells = current();
        // `after_character_` without a pending wrap means `column_` is at least 1, so the
        // subtraction cannot wrap around.
        std::size_t cell = pending_wrap_ ? column_ : column_ - 1;
        if (cells[cell].empty() && cell > 0) {
            --cell;
        }
        cells[cell] += character;
        return;
    }
    // A wide character never splits across rows: on 10 columns with the cursor at 9, it goes to
    // the next row and cell 9 stays as it was.
    if (pending_wrap_ || (width == 2 && column_ + 1 == columns_)) {
        ++row_;
        column_ = 0;
        pending_wrap_ = false;
    }
    std::vector<std::string>& cells = current();
    cells[column_] = character;
    if (width == 2) {
        // The second half is an empty string, so `rows` shows the character once and `put` can
        // tell it from a blank.
        cells[column_ + 1].clear();
    }
    const std::size_t taken = std::max<std::size_t>(width, 1);
    // Filling the last cell keeps the cursor on it, and only the next printed character moves to a
    // new row. CR, LF or a control sequence cancels that wrap.
    if (column_ + taken == columns_) {
        column_ = columns_ - 1;
        pending_wrap_ = true;
    } else {
        column_ += taken;
    }
    after_character_ = true;
}

void Screen::control_sequence(std::size_t count, char final) {
    // A missing or zero count moves one step; 'J' reads the raw `count` instead.
    const std::size_t steps = std::max<std::size_t>(count, 1);
    pending_wrap_ = false;
    switch (final) {
    case 'A':
        row_ -= std::min(row_, steps);
        break;
    case 'B':
        row_ += steps;
        break;
    case 'C':
        column_ = std::min(column_ + steps, columns_ - 1);
        break;
    case 'D':
        column_ -= std::min(column_, steps);
        break;
    case 'H':
        row_ = 0;
        column_ = 0;
        break;
    case 'J':
        // Clearing the whole screen leaves the cursor where it is. Any other count blanks from the
        // cursor to the row's end and drops the rows below.
        if (count == 2) {
            rows_.clear();
            break;
        }
        for (std::size_t cell = column_; cell < columns_; ++cell) {
            current()[cell].assign(1, ' ');
        }
        rows_.resize(row_ + 1);
        break;
    default:
        std::abort();  // a sequence no test expects
    }
}

std::vector<std::string> Screen::rows() const {
    std::vector<std::string> shown;
    for (const std::vector<std::string>& cells : rows_) {
        std::string shown_row;
        for (const std::string& cell : cells) {
            shown_row += cell;
        }
        // For a row of blanks the search gives npos, and npos + 1 is 0, so the whole row is
        // erased.
        shown_row.erase(shown_row.find_last_not_of(' ') + 1);
        shown.push_back(shown_row);
    }
    // Empty rows at the bottom go, so moving the cursor down without printing does not change the
    // result; empty rows between others stay.
    while (!shown.empty() && shown.back().empty()) {
        shown.pop_back();
    }
    return shown;
}

}  // namespace qvx::testing
