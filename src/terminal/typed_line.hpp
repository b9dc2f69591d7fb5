// A line typed at a terminal that only shows what it is sent: the program's editing keys, what
// the screen must be sent to show the line, and the lines entered before.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "terminal/line_history.hpp"
#include "terminal/terminal_keys.hpp"

namespace qvx {

// Edits one line at a time with the keys of the program's terminal editor, for a terminal that
// has no editor of its own (a page's terminal): characters are inserted at the cursor; Left,
// Right, Home, End, Ctrl-A, Ctrl-B, Ctrl-E and Ctrl-F move; Backspace (and Ctrl-H), Delete and
// Ctrl-D delete a character; Ctrl-K kills to the end, Ctrl-U to the start, Ctrl-W and
// Alt-Backspace the word before the cursor, Alt-D the word after it, and Ctrl-Y puts back what
// was killed last; Alt-B and Alt-F move by words (a word: letters, digits and "*?_-.[]~="),
// Ctrl-T swaps two characters; Up and Down go through the lines entered before (at most 100,
// each once in a row; the line being typed is kept); Ctrl-L clears the screen. Any other control
// character types nothing.
//
// A line holds at most max_characters characters: what would go past them is not typed, and the
// bell rings (BEL is drawn).
//
// Drawing assumes a terminal that wraps at its last column (as xterm does), with the line
// starting at a known column; each character takes the columns xterm.js gives it
// (terminal_columns: none for combining and zero-width characters, which join the character
// before them, two for East Asian wide ones), a tab up to the next multiple of 8. Keys take the
// forms that TerminalKeys hands on.
class TypedLine {
public:
    static constexpr std::size_t max_characters = std::size_t{1} << 20U;

    // What a key did.
    enum class Outcome {
        editing,      // the line is still being typed
        entered,      // Enter: the line is done, and the cursor is at the start of the next row
        ended,        // Ctrl-D on an empty line: the end of input
        interrupted,  // Ctrl-C: "^C" is shown, and the line dropped, as a terminal's interrupt
    };

    // Begins an empty line on a screen `columns` wide (at least 1) whose cursor stands at
    // `column` of its row, and draws `prompt` (UTF-8, no control characters) there.
    void start(std::string_view prompt, std::size_t column, std::size_t columns,
               std::string& drawn);

    // Takes one character as the terminal sends it, through the program's key filter
    // (TerminalKeys), and the keys it makes of it. Appends to `drawn` what the screen is to be
    // sent; the outcome of the last key taken.
    Outcome type(wchar_t typed, std::string& drawn);

    // Takes one key: a character, or one of the editor_keys forms. Appends to `drawn` what the
    // screen is to be sent.
    Outcome take(std::wstring_view key, std::string& drawn);

    // Draws the prompt and the line again, the screen now `columns` wide: with `resized`, over
    // the old drawing, from the prompt's first cell; otherwise on the row the cursor stands on,
    // from its start (after a stop, when the terminal has shown other things).
    void redraw(std::size_t columns, bool resized, std::string& drawn);

    // The line as it stands, in UTF-8, without a line end: after `entered`, the line entered.
    [[nodiscard]] std::string text() const;

    // Where the cursor stands in the line, in characters.
    [[nodiscard]] std::size_t cursor() const noexcept { return cursor_; }

private:
    Outcome take_control(wchar_t key, std::string& drawn);
    bool take_sequence(std::wstring_view key, std::string& drawn);
    void insert(std::wstring_view characters, std::string& drawn);
    // Removes the characters from `from` to `to` (from <= to), keeping them to put back when
    // `kill`.
    void erase(std::size_t from, std::size_t to, bool kill, std::string& drawn);
    void move_to(std::size_t index, std::string& drawn);
    void replace_all(std::wstring text, std::string& drawn);
    // Draws `prompt` at `column` of a row of a screen `columns` wide, where the line starts.
    void draw_prompt(std::string_view prompt, std::size_t column, std::size_t columns,
                     std::string& drawn);
    void recall(bool older, std::string& drawn);

    // The screen cell (columns from the start of the row the prompt starts on) where the
    // character at `index` starts, or where the cursor stands after the last one.
    [[nodiscard]] std::size_t cell_of(std::size_t index) const;
    // Draws the characters from `index` to the end, clears what is left of an older, longer
    // line, and puts the screen's cursor back at the line's cursor.
    void redraw_from(std::size_t index, std::string& drawn);
    // Moves the screen's cursor from cell `shown_` to `cell`; with `always`, sends the move
    // even where it stands there.
    void move_screen_cursor(std::size_t cell, std::string& drawn, bool always = false);
    // Draws the characters from `index` to the end, which start at cell `shown_`, and follows
    // the cursor.
    void draw(std::size_t index, std::string& drawn);
    [[nodiscard]] std::size_t index_of_previous_word() const;
    [[nodiscard]] std::size_t index_of_next_word_end() const;

    std::wstring text_;
    std::size_t cursor_ = 0;
    std::wstring killed_;
    LineHistory<std::wstring> history_;
    TerminalKeys terminal_keys_;
    std::wstring keys_;  // what the filter made of the last character typed
    std::string prompt_;
    std::size_t origin_ = 0;       // the column the prompt starts at
    std::size_t text_origin_ = 0;  // the cell the text starts at
    std::size_t columns_ = 80;
    std::size_t shown_ = 0;     // the cell the screen's cursor stands at
    std::size_t end_cell_ = 0;  // cell_of(text_.size())
    // The last character that takes a cell (no_base where none does), and cell_of it: what a
    // character of no width typed at the end joins.
    static constexpr std::size_t no_base = static_cast<std::size_t>(-1);
    std::size_t last_base_ = no_base;
    std::size_t last_base_cell_ = 0;
    // The screen's cursor stands right after the last character drawn, and nothing was sent
    // since: a character of no width sent now is joined to it.
    bool joins_ = false;
};

}  // namespace qvx
