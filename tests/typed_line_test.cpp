// The page's line editor: what its keys do to the line, how it draws it, and its history.
#include "terminal/typed_line.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "dialogue/command_loop.hpp"
#include "screen.hpp"
#include "streams.hpp"
#include "terminal/terminal_keys.hpp"
#include "terminal/typed_input.hpp"

namespace qvx {
namespace {

using Outcome = TypedLine::Outcome;
using qvx::testing::Screen;

// One key a string: a character, or one of the editor's sequences.
using Keys = std::vector<std::wstring>;

std::wstring control(char letter) { return {static_cast<wchar_t>(letter & 0x1F)}; }
const std::wstring left(editor_keys::left);
const std::wstring right(editor_keys::right);
const std::wstring home(editor_keys::home);
const std::wstring end(editor_keys::end);
const std::wstring up(editor_keys::up);
const std::wstring down(editor_keys::down);
const std::wstring delete_next(editor_keys::delete_next);
const std::wstring backspace = L"\x7f";

Keys typed(std::wstring_view text) {
    Keys keys(text.size());
    std::transform(text.begin(), text.end(), keys.begin(),
                   [](wchar_t c) { return std::wstring(1, c); });
    return keys;
}

Keys operator+(Keys keys, const Keys& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// Draws a prompt on `screen`, then takes `keys`; the outcome of the last.
Outcome type(TypedLine& line, Screen& screen, std::size_t columns, const Keys& keys,
             std::string_view prompt = "> ") {
    std::string drawn;
    line.start(prompt, screen.column(), columns, drawn);
    const Outcome outcome =
        std::accumulate(keys.begin(), keys.end(), Outcome::editing,
                        [&](Outcome, const std::wstring& key) { return line.take(key, drawn); });
    screen.take(drawn);
    return outcome;
}

struct EditCase {
    const char* name;
    Keys keys;
    std::string line;
    std::size_t cursor;
};

TEST(TypedLineTest, EditingKeysLeaveTheLineAndTheCursor) {
    const EditCase cases[] = {

        EditCase{"Typed", typed(L"abc"), "abc", 3},
        EditCase{"LeftInserts", typed(L"abc") + Keys{left, left} + typed(L"X"), "aXbc", 2},
        EditCase{"HomeInserts", typed(L"abc") + Keys{home} + typed(L"X"), "Xabc", 1},
        EditCase{"CtrlAInserts", typed(L"abc") + Keys{control('A')} + typed(L"X"), "Xabc", 1},
        EditCase{"EndInserts", typed(L"abc") + Keys{home, end} + typed(L"X"), "abcX", 4},
        EditCase{"CtrlEAndCtrlB", typed(L"abc") + Keys{home, control('E'), control('B')}, "abc", 2},
        EditCase{"CtrlF", typed(L"abc") + Keys{home, control('F')}, "abc", 1},
        EditCase{"MovesStopAtTheEnds", typed(L"ab") + Keys{right, home, left, left}, "ab", 0},
        EditCase{"Backspace", typed(L"abc") + Keys{backspace}, "ab", 2},
        EditCase{"CtrlHInTheMiddle", typed(L"abc") + Keys{left, control('H')}, "ac", 1},
        EditCase{"BackspaceAtTheStart", typed(L"abc") + Keys{home, backspace}, "abc", 0},
        EditCase{"Delete", typed(L"abc") + Keys{home, delete_next}, "bc", 0},
        EditCase{"DeleteAtTheEnd", typed(L"abc") + Keys{delete_next}, "abc", 3},
        EditCase{"CtrlDDeletes", typed(L"abc") + Keys{left, control('D')}, "ab", 2},
        EditCase{"CtrlDAtTheEndOfText", typed(L"abc") + Keys{control('D')}, "abc", 3},
        EditCase{"CtrlK", typed(L"one two") + Keys{left, left, left, control('K')}, "one ", 4},
        EditCase{"CtrlKThenCtrlY",
                 typed(L"one two") + Keys{left, left, left, control('K'), home, control('Y')},
                 "twoone ", 3},
        EditCase{"CtrlU", typed(L"one two") + Keys{left, left, left, control('U')}, "two", 0},
        EditCase{"CtrlW", typed(L"one two three") + Keys{control('W')}, "one two ", 8},
        EditCase{"CtrlWInsideAWord", typed(L"aaa bbb") + Keys{left, left, control('W')}, "aaa bb",
                 4},
        EditCase{"CtrlWOverBlanks", typed(L"one  ") + Keys{control('W')}, "", 0},
        EditCase{"CtrlWKeepsPunctuationApart", typed(L"a,b") + Keys{control('W')}, "a,", 2},
        EditCase{"AltBackspace",
                 typed(L"one two") + Keys{std::wstring(editor_keys::delete_previous_word)}, "one ",
                 4},
        EditCase{"AltB",
                 typed(L"one two") + Keys{std::wstring(editor_keys::word_left)} + typed(L"X"),
                 "one Xtwo", 5},
        EditCase{
            "AltF",
            typed(L"one two") + Keys{home, std::wstring(editor_keys::word_right)} + typed(L"X"),
            "oneX two", 4},
        EditCase{"AltD", typed(L"one two") + Keys{home, std::wstring(editor_keys::delete_word)},
                 " two", 0},
        EditCase{"CtrlTAtTheEnd", typed(L"ab") + Keys{control('T')}, "ba", 2},
        EditCase{"CtrlTInside", typed(L"abc") + Keys{left, control('T')}, "acb", 3},
        EditCase{"MeaninglessControlsTypeNothing",
                 typed(L"a\x07\x0f"
                       L"b\x1a\x1c\x12\x18\x16\x10\x0e"
                       L"c"),
                 "abc", 3},
        EditCase{"C1ControlsTypeNothing",
                 typed(L"a\x85"
                       L"b\x9b"
                       L"c"),
                 "abc", 3},
        EditCase{"UnknownSequencesTypeNothing", typed(L"ab") + Keys{L"\x1b[5~"}, "ab", 2},
    };
    for (const EditCase& edit : cases) {
        SCOPED_TRACE(edit.name);
        TypedLine line;
        Screen screen(80);
        EXPECT_EQ(type(line, screen, 80, edit.keys), Outcome::editing);
        EXPECT_EQ(line.text(), edit.line);
        EXPECT_EQ(line.cursor(), edit.cursor);
        // What is drawn is the prompt and the line, with the cursor where the line has it.
        std::string shown = "> " + edit.line;
        shown.erase(shown.find_last_not_of(' ') + 1);  // as the screen's rows are read
        EXPECT_EQ(screen.rows(), std::vector<std::string>{shown});
        EXPECT_EQ(screen.column(), 2 + edit.cursor);
    }
}

TEST(TypedLineTest, EndsWithEnterCtrlDOrCtrlC) {
    struct Case {
        Keys keys;
        Outcome outcome;
        std::string line;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {typed(L"ab\r"), Outcome::entered, "ab", {"> ab"}},
        {typed(L"ab\n"), Outcome::entered, "ab", {"> ab"}},
        {typed(L"ab") + Keys{home} + typed(L"\r"), Outcome::entered, "ab", {"> ab"}},
        {Keys{control('D')}, Outcome::ended, "", {">"}},
        // On a line of one character or more, Ctrl-D deletes the character under the cursor,
        // and there is none at the end: the line stays.
        {typed(L"a") + Keys{control('D')} + typed(L"\r"), Outcome::entered, "a", {"> a"}},
        {typed(L"a") + Keys{home, control('D'), control('D')}, Outcome::ended, "", {">"}},
        {typed(L"ab") + Keys{control('C')}, Outcome::interrupted, "", {"> ab^C"}},
    };
    for (const Case& test : cases) {
        TypedLine line;
        Screen screen(80);
        EXPECT_EQ(type(line, screen, 80, test.keys), test.outcome);
        EXPECT_EQ(line.text(), test.line);
        EXPECT_EQ(screen.rows(), test.rows);
        if (test.outcome != Outcome::ended) {
            // The next row's start: where the program's answer goes.
            EXPECT_EQ(screen.row(), 1U);
            EXPECT_EQ(screen.column(), 0U);
        }
    }
}

TEST(TypedLineTest, DrawsALongLineOnRowsAndEditsIt) {
    struct Case {
        const char* name;
        Keys keys;
        std::vector<std::string> rows;
        std::size_t row;
        std::size_t column;
    };
    const Case cases[] = {
        {"wrapped", typed(L"abcdefghijklmnopqrst"), {"> abcdefgh", "ijklmnopqr", "st"}, 2, 2},
        // A row filled to its last column leaves the cursor on the next.
        {"filled", typed(L"abcdefghijklmnopqr"), {"> abcdefgh", "ijklmnopqr"}, 2, 0},
        {"filled and entered", typed(L"abcdefghijklmnopqr\r"), {"> abcdefgh", "ijklmnopqr"}, 3, 0},
        {"deleted at the start",
         typed(L"abcdefghijklmnopqrst") + Keys{home, delete_next},
         {"> bcdefghi", "jklmnopqrs", "t"},
         0,
         2},
        {"cut to a row",
         typed(L"abcdefghijklmnopqrst") + Keys{home, right, control('K')},
         {"> a"},
         0,
         3},
        {"inserted on the second row",
         typed(L"abcdefghijklmnopqrst") + Keys{left, left, left, left} + typed(L"XY"),
         {"> abcdefgh", "ijklmnopXY", "qrst"},
         2,
         0},
        {"moved to the start and back",
         typed(L"abcdefghijklmnopqrst") + Keys{home, end},
         {"> abcdefgh", "ijklmnopqr", "st"},
         2,
         2},
        {"a tab to the next stop", typed(L"ab\tc"), {"> ab    c"}, 0, 9},
        // As xterm.js draws them: a combining mark or a zero-width space joins the character
        // before it, and U+4DC0 and U+FE50 are wide.
        {"a combining mark, edited after",
         typed(L"e\u0301bcd") + Keys{end, left} + typed(L"X"),
         {"> e\xcc\x81"
          "bcXd"},
         0,
         6},
        {"a zero-width space, edited after",
         typed(L"a\u200b"
               L"bc") +
             Keys{left, left} + typed(L"X"),
         {"> a\xe2\x80\x8bXbc"},
         0,
         4},
        {"a mark typed inside the line",
         typed(L"ab") + Keys{left} + typed(L"\u0301"),
         {"> a\xcc\x81"
          "b"},
         0,
         3},
        {"a mark that starts the line has a cell of its own",
         typed(L"\u0301"
               L"ab"),
         {"> \xcc\x81"
          "ab"},
         0,
         5},
        {"and joins what is put before it",
         typed(L"\u0301"
               L"ab") +
             Keys{home} + typed(L"X"),
         {"> X\xcc\x81"
          "ab"},
         0,
         3},
        {"characters xterm.js draws wide",
         typed(L"\u4dc0\ufe50") + Keys{home} + typed(L"X"),
         {"> X\xe4\xb7\x80\xef\xb9\x90"},
         0,
         3},
        {"a wide character at the last column starts the next row",
         typed(L"abcdefg\u4e2d") + Keys{home} + typed(L"X"),
         {"> Xabcdefg", "\xe4\xb8\xad"},
         0,
         3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TypedLine line;
        Screen screen(10);
        type(line, screen, 10, test.keys);
        EXPECT_EQ(screen.rows(), test.rows);
        EXPECT_EQ(screen.row(), test.row);
        EXPECT_EQ(screen.column(), test.column);
    }
}

TEST(TypedLineTest, HoldsAtMostItsCapAndRingsTheBellPastIt) {
    TypedLine line;
    std::string drawn;
    line.start("> ", 0, 80, drawn);
    for (unsigned letter = 0; letter < 4096; ++letter) {
        line.take(std::wstring(1, static_cast<wchar_t>('a' + letter % 26U)), drawn);
    }
    line.take(control('A'), drawn);
    line.take(control('K'), drawn);
    EXPECT_EQ(line.text(), "");
    drawn.clear();
    for (int yank = 0; yank < 300; ++yank) {
        line.take(control('Y'), drawn);
    }
    EXPECT_EQ(line.text().size(), TypedLine::max_characters);
    EXPECT_EQ(line.cursor(), TypedLine::max_characters);
    EXPECT_NE(drawn.find('\a'), std::string::npos);
    // Below the cap, a key types again.
    line.take(backspace, drawn);
    line.take(L"z", drawn);
    EXPECT_EQ(line.text().back(), 'z');
    EXPECT_EQ(line.text().size(), TypedLine::max_characters);
}

TEST(TypedLineTest, TakesItsLastCharacterAtTheCapAndNoneAfter) {
    TypedLine line;
    std::string drawn;
    line.start("> ", 0, 80, drawn);
    const std::size_t chunk = 4096;
    for (std::size_t letter = 0; letter < chunk; ++letter) {
        line.take(L"k", drawn);
    }
    line.take(control('U'), drawn);
    std::size_t yanks = 0;
    for (; (yanks + 1) * chunk < TypedLine::max_characters; ++yanks) {
        line.take(control('Y'), drawn);
    }
    // Up to one short of the cap a character at a time, then the last one, then one too many.
    for (std::size_t length = yanks * chunk; length + 1 < TypedLine::max_characters; ++length) {
        line.take(L"a", drawn);
    }
    drawn.clear();
    line.take(L"b", drawn);
    EXPECT_EQ(line.text().size(), TypedLine::max_characters);
    EXPECT_EQ(line.text().back(), 'b');
    EXPECT_EQ(drawn, "b");
    drawn.clear();
    line.take(L"c", drawn);
    EXPECT_EQ(line.text().size(), TypedLine::max_characters);
    EXPECT_EQ(line.text().back(), 'b');
    EXPECT_EQ(drawn, "\a");
}

// Typing at the end of a line, as a paste does, draws only what is new: a character of no width
// is sent alone, for the terminal to join to the one before it, however long the line; where a
// full row has put the cursor on the next, the character it joins is drawn again with it.
TEST(TypedLineTest, DrawsOnlyWhatIsTypedAtTheEndEvenMarks) {
    TypedLine line;
    Screen screen(10);
    std::string drawn;
    line.start("> ", 0, 10, drawn);
    screen.take(drawn);
    for (int pair = 0; pair < 2000; ++pair) {
        drawn.clear();
        line.take(L"e", drawn);
        EXPECT_EQ(drawn.substr(0, 1), "e") << pair;
        screen.take(drawn);
        const bool row_full = screen.column() == 0;
        drawn.clear();
        line.take(L"\u0301", drawn);
        if (row_full) {
            // Back to the last row's last cell, then the letter and its mark, and the next row.
            EXPECT_EQ(drawn, "\x1b[1A\r\x1b[9Ce\xcc\x81\r\n") << pair;
        } else {
            EXPECT_EQ(drawn, "\xcc\x81") << pair;
        }
        screen.take(drawn);
    }
    // The screen shows the line the program will be given.
    const std::vector<std::string> rows = screen.rows();
    std::string first_row = "> ";
    for (int pair = 0; pair < 8; ++pair) {
        first_row += "e\xcc\x81";
    }
    EXPECT_EQ(rows.front(), first_row);
    EXPECT_EQ(line.text().size(), 2000U * 3U);
}

TEST(TypedLineTest, UpAndDownGoThroughTheLinesEntered) {
    TypedLine line;
    Screen screen(20);
    for (const wchar_t* entered : {L"one", L"two", L"two", L"", L"a longer third line"}) {
        ASSERT_EQ(type(line, screen, 20, typed(entered) + typed(L"\r")), Outcome::entered);
    }
    struct Step {
        std::wstring key;
        std::string line;
    };
    const Step steps[] = {
        {up, "a longer third line"},   {up, "two"},     {up, "one"},     {up, "one"}, {down, "two"},
        {down, "a longer third line"}, {down, "typed"}, {down, "typed"},
    };
    std::string drawn;
    line.start("> ", 0, 20, drawn);
    for (const wchar_t c : std::wstring(L"typed")) {
        line.take(std::wstring(1, c), drawn);
    }
    for (const Step& step : steps) {
        line.take(step.key, drawn);
        EXPECT_EQ(line.text(), step.line);
        EXPECT_EQ(line.cursor(), step.line.size());
    }
    // A shorter line recalled leaves nothing of a longer one on the screen.
    line.take(up, drawn);
    line.take(up, drawn);
    screen.take(drawn);
    EXPECT_EQ(screen.rows().back(), "> two");
}

TEST(TypedLineTest, KeepsAtMostAHundredLines) {
    TypedLine line;
    std::string drawn;
    for (int i = 0; i < 150; ++i) {
        line.start("", 0, 80, drawn);
        for (const char c : std::to_string(i)) {
            line.take(std::wstring(1, static_cast<wchar_t>(c)), drawn);
        }
        line.take(L"\r", drawn);
    }
    line.start("", 0, 80, drawn);
    for (int i = 0; i < 120; ++i) {
        line.take(up, drawn);
    }
    EXPECT_EQ(line.text(), "50");
}

// The dialogue itself, typed a chunk at a time through the editor.
std::string screen_of(const std::vector<std::string>& chunks, bool& interrupted, int& status) {
    testing::StringSink terminal;
    ColumnWatch screen(terminal);
    PromptSink output(screen);
    std::size_t next = 0;
    TypedInput input([&] { return Typing{next < chunks.size() ? chunks[next++] : std::string()}; },
                     [] { return 80; }, output, screen);
    HeldOutputFirst errors(output, screen);
    status = run_command_loop(input, output, errors);
    static_cast<void>(output.send());
    interrupted = input.interrupted();
    return terminal.bytes;
}

TEST(TypedInputTest, RunsTheDialogueOnTheKeysTyped) {
    bool interrupted = false;
    int status = -1;
    // "é" comes split between two chunks, and a paste of several lines in one.
    const std::string shown =
        screen_of({"encrypt\r+0\r\xc3", "\xa9\x1b[D\x7fx\r", "decrypt\r120 \r+0\rexit\r"},
                  interrupted, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(interrupted);
    Screen screen(80);
    screen.take(shown);
    const std::vector<std::string> rows = screen.rows();
    ASSERT_GE(rows.size(), 4U);
    EXPECT_EQ(rows[3], "encrypt");
    // The text is "xé": the screen stand-in keeps é as its two bytes.
    const std::string row_line = "Please enter the encrypted text word: x\xc3\xa9";
    EXPECT_NE(std::find(rows.begin(), rows.end(), row_line), rows.end());
}

TEST(TypedInputTest, EndsAtCtrlCAndAtTheEndOfTyping) {
    bool interrupted = false;
    int status = -1;
    screen_of({"encrypt\r+3\rab\x03"}, interrupted, status);
    EXPECT_TRUE(interrupted);
    screen_of({"encrypt\r"}, interrupted, status);
    EXPECT_FALSE(interrupted);
    EXPECT_EQ(status, 1);  // the input ended inside a command
    screen_of({"exit\r"}, interrupted, status);
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace qvx
