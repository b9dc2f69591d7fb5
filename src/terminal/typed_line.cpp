// A line typed at a terminal that only shows what it is sent: its keys and its drawing.
#include "terminal/typed_line.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "terminal/character_width.hpp"

namespace qvx {

namespace {

constexpr wchar_t control(char letter) { return static_cast<wchar_t>(letter & 0x1F); }

void append_utf8(char32_t c, std::string& out) {
    const auto byte = [&out](char32_t value) { out.push_back(static_cast<char>(value)); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6U));
        byte(0x80 | (c & 0x3FU));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12U));
        byte(0x80 | ((c >> 6U) & 0x3FU));
        byte(0x80 | (c & 0x3FU));
    } else {
        byte(0xF0 | (c >> 18U));
        byte(0x80 | ((c >> 12U) & 0x3FU));
        byte(0x80 | ((c >> 6U) & 0x3FU));
        byte(0x80 | (c & 0x3FU));
    }
}

// The cell after character `c` drawn from `cell`, on rows `columns` wide. A tab is spaces to the
// next multiple of 8, or to the row's end; a wide character that does not fit on the row starts
// the next one. A character of no width joins the cell of the character drawn right before it
// (`after_character`); with none to join, the terminal gives it a cell of its own.
std::size_t advance(std::size_t cell, wchar_t c, std::size_t columns, bool after_character) {
    const std::size_t column = cell % columns;
    if (c == L'\t') {
        return cell + std::min(8 - column % 8, columns - column);
    }
    const std::size_t width = terminal_columns(static_cast<char32_t>(c));
    if (width == 2 && columns > 1) {
        return (column + 1 == columns ? cell + 1 : cell) + 2;
    }
    return cell + (width == 0 && after_character ? 0 : 1);
}

bool has_no_width(wchar_t c) { return terminal_columns(static_cast<char32_t>(c)) == 0; }

// A character of a word, for the word keys: letters, digits, "*?_-.[]~=", and every character
// beyond ASCII.
bool is_word(wchar_t c) {
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') ||
           std::wstring_view(L"*?_-.[]~=").find(c) != std::wstring_view::npos || c >= 0x80;
}

}  // namespace

void TypedLine::start(std::string_view prompt, std::size_t column, std::size_t columns,
                      std::string& drawn) {
    text_.clear();
    cursor_ = 0;
    last_base_ = no_base;
    history_.restart();
    draw_prompt(prompt, column, columns, drawn);
}

void TypedLine::redraw(std::size_t columns, bool resized, std::string& drawn) {
    std::size_t column = 0;
    if (resized) {
        // Back to where the prompt starts, as the old width drew it.
        move_screen_cursor(origin_, drawn, true);
        column = origin_;
    } else {
        drawn += '\r';
    }
    drawn += "\x1b[J";
    draw_prompt(std::string(prompt_), column, columns, drawn);
    redraw_from(0, drawn);
}

void TypedLine::draw_prompt(std::string_view prompt, std::size_t column, std::size_t columns,
                            std::string& drawn) {
    columns_ = std::max<std::size_t>(columns, 1);
    origin_ = column % columns_;
    prompt_ = prompt;
    shown_ = origin_;
    drawn += prompt_;
    joins_ = false;  // a character of no width that starts the line joins nothing
    // A column a character: every byte but those that continue a UTF-8 character.
    shown_ += static_cast<std::size_t>(std::count_if(prompt_.begin(), prompt_.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
    text_origin_ = shown_;
    end_cell_ = shown_;
    if (shown_ != origin_ && shown_ % columns_ == 0) {
        drawn += "\r\n";
    }
}

std::string TypedLine::text() const {
    std::string line;
    line.reserve(text_.size());
    for (const wchar_t c : text_) {
        append_utf8(static_cast<char32_t>(c), line);
    }
    return line;
}

TypedLine::Outcome TypedLine::type(wchar_t typed, std::string& drawn) {
    keys_.clear();
    terminal_keys_.take(typed, keys_);
    if (keys_.empty()) {
        return Outcome::editing;
    }
    // A sequence comes whole; anything else is a character a key.
    const std::size_t key_size = keys_.front() == L'\x1b' ? keys_.size() : 1;
    for (std::size_t at = 0; at < keys_.size(); at += key_size) {
        const Outcome outcome = take(std::wstring_view(keys_).substr(at, key_size), drawn);
        if (outcome != Outcome::editing) {
            return outcome;
        }
    }
    return Outcome::editing;
}

TypedLine::Outcome TypedLine::take(std::wstring_view key, std::string& drawn) {
    if (key.size() > 1) {
        take_sequence(key, drawn);
        return Outcome::editing;
    }
    if (key.empty()) {
        return Outcome::editing;
    }
    const wchar_t c = key.front();
    if (c == L'\t' || (c >= L' ' && c != 0x7F && (c < 0x80 || c > 0x9F))) {
        insert(key, drawn);
        return Outcome::editing;
    }
    return take_control(c, drawn);
}

TypedLine::Outcome TypedLine::take_control(wchar_t key, std::string& drawn) {
    switch (key) {
    case L'\r':
    case L'\n':
        move_screen_cursor(end_cell_, drawn);
        drawn += "\r\n";
        history_.remember(text_);
        return Outcome::entered;
    case control('C'):
        move_screen_cursor(end_cell_, drawn);
        drawn += "^C\r\n";
        text_.clear();
        return Outcome::interrupted;
    case control('D'):
        if (text_.empty()) {
            return Outcome::ended;
        }
        if (cursor_ < text_.size()) {
            erase(cursor_, cursor_ + 1, false, drawn);
        }
        break;
    case control('A'):
        move_to(0, drawn);
        break;
    case control('E'):
        move_to(text_.size(), drawn);
        break;
    case control('B'):
        move_to(cursor_ == 0 ? 0 : cursor_ - 1, drawn);
        break;
    case control('F'):
        move_to(std::min(cursor_ + 1, text_.size()), drawn);
        break;
    case control('H'):
    case 0x7F:
        if (cursor_ > 0) {
            erase(cursor_ - 1, cursor_, false, drawn);
        }
        break;
    case control('K'):
        erase(cursor_, text_.size(), true, drawn);
        break;
    case control('U'):
        erase(0, cursor_, true, drawn);
        break;
    case control('W'):
        erase(index_of_previous_word(), cursor_, true, drawn);
        break;
    case control('Y'):
        insert(std::wstring(killed_), drawn);
        break;
    case control('T'):
        if (text_.size() >= 2 && cursor_ > 0) {
            const std::size_t at = cursor_ < text_.size() ? cursor_ + 1 : cursor_;
            std::swap(text_[at - 2], text_[at - 1]);
            cursor_ = at;
            redraw_from(at - 2, drawn);
        }
        break;
    case control('L'): {
        // The line, drawn again at the top of a cleared screen.
        drawn += "\x1b[H\x1b[2J";
        draw_prompt(std::string(prompt_), 0, columns_, drawn);
        redraw_from(0, drawn);
        break;
    }
    default:
        break;
    }
    return Outcome::editing;
}

bool TypedLine::take_sequence(std::wstring_view key, std::string& drawn) {
    if (key == editor_keys::left) {
        move_to(cursor_ == 0 ? 0 : cursor_ - 1, drawn);
    } else if (key == editor_keys::right) {
        move_to(std::min(cursor_ + 1, text_.size()), drawn);
    } else if (key == editor_keys::home) {
        move_to(0, drawn);
    } else if (key == editor_keys::end) {
        move_to(text_.size(), drawn);
    } else if (key == editor_keys::up || key == editor_keys::down) {
        recall(key == editor_keys::up, drawn);
    } else if (key == editor_keys::delete_next) {
        if (cursor_ < text_.size()) {
            erase(cursor_, cursor_ + 1, false, drawn);
        }
    } else if (key == editor_keys::word_left) {
        move_to(index_of_previous_word(), drawn);
    } else if (key == editor_keys::word_right) {
        move_to(index_of_next_word_end(), drawn);
    } else if (key == editor_keys::delete_word) {
        erase(cursor_, index_of_next_word_end(), true, drawn);
    } else if (key == editor_keys::delete_previous_word) {
        erase(index_of_previous_word(), cursor_, true, drawn);
    } else {
        return false;
    }
    return true;
}

void TypedLine::insert(std::wstring_view characters, std::string& drawn) {
    if (text_.size() + characters.size() > max_characters) {
        // The bell says that the rest was not typed.
        characters = characters.substr(0, max_characters - text_.size());
        drawn += '\a';
        joins_ = false;
    }
    if (characters.empty()) {
        return;
    }
    const std::size_t at = cursor_;
    text_.insert(at, characters);
    cursor_ += characters.size();
    if (cursor_ == text_.size()) {
        // Typing at the end, as a paste does, draws only what is new, and costs the same
        // however long the line and whatever it holds. A character of no width is drawn right
        // after the one it joins, which the terminal then joins it to; where anything else was
        // sent since that one was drawn (the cursor moved to the next row after a full one, or
        // put in place after an edit), the terminal joins it to nothing, and the character it
        // joins is drawn again, from its cell.
        if (at > 0 && has_no_width(characters.front()) && !joins_ && last_base_ != no_base) {
            move_screen_cursor(last_base_cell_, drawn, last_base_ == 0 && has_no_width(text_[0]));
            draw(last_base_, drawn);
        } else {
            // One that starts the line joins nothing: the cursor is put in place, which the
            // terminal takes as the end of what it would join.
            move_screen_cursor(end_cell_, drawn, at == 0 && has_no_width(characters.front()));
            draw(at, drawn);
        }
        end_cell_ = shown_;
        return;
    }
    redraw_from(at, drawn);
}

void TypedLine::erase(std::size_t from, std::size_t to, bool kill, std::string& drawn) {
    if (from >= to) {
        return;
    }
    if (kill) {
        killed_ = text_.substr(from, to - from);
    }
    text_.erase(from, to - from);
    cursor_ = from;
    redraw_from(from, drawn);
}

void TypedLine::move_to(std::size_t index, std::string& drawn) {
    cursor_ = index;
    move_screen_cursor(cell_of(index), drawn);
}

void TypedLine::replace_all(std::wstring text, std::string& drawn) {
    text_ = std::move(text);
    cursor_ = text_.size();
    redraw_from(0, drawn);
}

void TypedLine::recall(bool older, std::string& drawn) {
    if (const std::wstring* recalled = history_.recall(older, text_)) {
        replace_all(*recalled, drawn);
    }
}

std::size_t TypedLine::cell_of(std::size_t index) const {
    std::size_t cell = text_origin_;
    for (std::size_t i = 0; i < index; ++i) {
        cell = advance(cell, text_[i], columns_, i > 0);
    }
    return cell;
}

void TypedLine::redraw_from(std::size_t index, std::string& drawn) {
    // A character of no width is drawn into the cell of the character before it, which may have
    // gained or lost one: that cell is drawn again from its first character, which a terminal
    // draws afresh, without what was joined to it.
    if (index > 0) {
        --index;
        while (index > 0 && has_no_width(text_[index])) {
            --index;
        }
    }
    // One that starts the line joins nothing: the cursor is put in place, which the terminal
    // takes as the end of what it would join.
    const bool lone = index == 0 && !text_.empty() && has_no_width(text_.front());
    move_screen_cursor(cell_of(index), drawn, lone);
    if (text_.empty()) {
        last_base_ = no_base;
    }
    draw(index, drawn);
    end_cell_ = shown_;
    drawn += "\x1b[J";
    joins_ = false;
    move_screen_cursor(cell_of(cursor_), drawn);
}

void TypedLine::move_screen_cursor(std::size_t cell, std::string& drawn, bool always) {
    if (cell == shown_ && !always) {
        return;
    }
    joins_ = false;
    const std::size_t from_row = shown_ / columns_;
    const std::size_t to_row = cell / columns_;
    if (to_row < from_row) {
        drawn += "\x1b[" + std::to_string(from_row - to_row) + "A";
    } else if (to_row > from_row) {
        drawn += "\x1b[" + std::to_string(to_row - from_row) + "B";
    }
    drawn += '\r';
    if (const std::size_t column = cell % columns_; column > 0) {
        drawn += "\x1b[" + std::to_string(column) + "C";
    }
    shown_ = cell;
}

void TypedLine::draw(std::size_t index, std::string& drawn) {
    const std::wstring_view characters = std::wstring_view(text_).substr(index);
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const wchar_t c = characters[at];
        const std::size_t next = advance(shown_, c, columns_, index + at > 0);
        if (next != shown_) {
            // The last character that takes a cell, and the cell it starts at (a wide one at
            // the last column starts on the next row).
            last_base_ = index + at;
            last_base_cell_ = next - shown_ == 3 ? shown_ + 1 : shown_;
        }
        if (c == L'\t') {
            drawn.append(next - shown_, ' ');
        } else if (next - shown_ == 3) {
            // A wide character at the last column starts the next row. The cell it leaves is
            // drawn blank first, so that it never shows what an earlier drawing put there,
            // whatever the terminal does with a cell it skips.
            drawn += ' ';
            append_utf8(static_cast<char32_t>(c), drawn);
        } else {
            append_utf8(static_cast<char32_t>(c), drawn);
        }
        shown_ = next;
    }
    // A terminal leaves its cursor on the last column after filling a row, until the next
    // character: it is moved to the next row here, so that it stands where it is counted.
    if (!characters.empty() && shown_ % columns_ == 0) {
        drawn += "\r\n";
    }
    joins_ = !characters.empty() && shown_ % columns_ != 0;
}

std::size_t TypedLine::index_of_previous_word() const {
    std::size_t at = cursor_;
    while (at > 0 && !is_word(text_[at - 1])) {
        --at;
    }
    while (at > 0 && is_word(text_[at - 1])) {
        --at;
    }
    return at;
}

std::size_t TypedLine::index_of_next_word_end() const {
    std::size_t at = cursor_;
    while (at < text_.size() && !is_word(text_[at])) {
        ++at;
    }
    while (at < text_.size() && is_word(text_[at])) {
        ++at;
    }
    return at;
}

}  // namespace qvx
