// A terminal's screen for tests.
#include "screen.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace qvx::testing {

std::string& Screen::current() {
    if (rows_.size() <= row_) {
        rows_.resize(row_ + 1);
    }
    std::string& current_row = rows_[row_];
    if (current_row.size() < columns_) {
        current_row.resize(columns_, ' ');
    }
    return current_row;
}

void Screen::take(std::string_view bytes) {
    for (const char c : bytes) {
        if (!sequence_.empty()) {
            sequence_ += c;
            if (sequence_.size() >= 2 && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
                const std::string digits = sequence_.substr(2, sequence_.size() - 3);
                sequence_.clear();
                control_sequence(digits.empty() ? 0 : std::stoul(digits), c);
            }
        } else if (c == '\x1b') {
            sequence_.assign(1, c);
        } else if (c == '\r') {
            column_ = 0;
            pending_wrap_ = false;
        } else if (c == '\n') {
            ++row_;
            column_ = 0;
            pending_wrap_ = false;
        } else {
            put(c);
        }
    }
}

void Screen::put(char c) {
    if (pending_wrap_) {
        ++row_;
        column_ = 0;
        pending_wrap_ = false;
    }
    current()[column_] = c;
    if (column_ + 1 == columns_) {
        pending_wrap_ = true;
    } else {
        ++column_;
    }
}

void Screen::control_sequence(std::size_t count, char final) {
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
        if (count == 2) {
            rows_.clear();
            break;
        }
        std::fill(current().begin() + static_cast<std::ptrdiff_t>(column_), current().end(), ' ');
        rows_.resize(row_ + 1);
        break;
    default:
        std::abort();  // a sequence no test expects
    }
}

std::vector<std::string> Screen::rows() const {
    std::vector<std::string> shown;
    for (std::string shown_row : rows_) {
        shown_row.erase(shown_row.find_last_not_of(' ') + 1);
        shown.push_back(shown_row);
    }
    while (!shown.empty() && shown.back().empty()) {
        shown.pop_back();
    }
    return shown;
}

}  // namespace qvx::testing
