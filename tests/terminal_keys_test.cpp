// Tests of how the keys a terminal sends reach the line editor: known keys in one form each,
// everything else of an escape sequence as nothing, and CR LF as one line end.
#include "terminal/terminal_keys.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qvx {
namespace {

// Types characters one by one into TerminalKeys and compares all it passed on with what the editor
// should get. Each case starts with a fresh TerminalKeys, so a sequence left unfinished cannot
// spoil the next one. Most tests are tables of typed and expected text, where ordinary letters
// around a sequence show that it was dropped whole and nothing beside it was lost.
std::wstring editor_sees(std::wstring_view typed) {
    TerminalKeys keys;
    std::wstring seen;
    for (const wchar_t c : typed) {
        keys.take(c, seen);
    }
    return seen;
}

TEST(TerminalKeysTest, GivesTheEditorOneFormOfEachKnownKey) {
    using namespace editor_keys;
    // Several forms are typed in a row, and the key must come out once for each. Modifier 2 leaves
    // an arrow plain, while 3, 5 and 9 turn Left into a word move. Literals are split after \x1b
    // where b, d or f follows, since a hex escape would take that letter as another digit. Joining
    // through data() needs each key constant to end in a null character.
    const struct {
        const wchar_t* typed;
        std::wstring seen;
    } cases[] = {
        {L"\x1b[A\x1bOA\x1b[1;2A\x1b[a\x1bOa",
         std::wstring(up) + up.data() + up.data() + up.data() + up.data()},
        {L"\x1b[D\x1b[1;2D\x1b[d", std::wstring(left) + left.data() + left.data()},
        {L"\x1b[1;5D\x1b[1;3D\x1b[1;9D\x1bOd\x1b\x1b[D\x1bO5D\x1b"
         L"b",
         std::wstring(word_left) + word_left.data() + word_left.data() + word_left.data() +
             word_left.data() + word_left.data() + word_left.data()},
        {L"\x1b[1;5C\x1bOc\x1b"
         L"f",
         std::wstring(word_right) + word_right.data() + word_right.data()},
        {L"\x1b[H\x1bOH\x1b[1~\x1b[7~\x1b[1;5H\x1b[7^",
         std::wstring(home) + home.data() + home.data() + home.data() + home.data() + home.data()},
        {L"\x1b[F\x1b[4~\x1b[8~\x1b[8$", std::wstring(end) + end.data() + end.data() + end.data()},
        {L"\x1b[3~\x1b[3;5~", std::wstring(delete_next) + delete_next.data()},
        {L"\x1b"
         L"d\x1b\x7f",
         std::wstring(delete_word) + delete_previous_word.data()},
        {L"\x1bOM", L"\r"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor_sees(c.typed), c.seen);
    }
}

TEST(TerminalKeysTest, DropsEverySequenceItDoesNotKnowWhole) {
    // The overlong parameters end in ";5D", which would pass for a word move if the excess were
    // merely cut off. In the last case h is the final character, so only "ello" is text.
    const struct {
        const char* name;
        const wchar_t* typed;
        const wchar_t* seen;
    } cases[] = {
        {"PageUp, PageDown, Insert", L"a\x1b[5~\x1b[6~\x1b[2~z", L"az"},
        {"function keys", L"a\x1bOP\x1b[15~\x1b[24;2~\x1b[1;5Q\x1b[[A\x1b[25~z", L"az"},
        {"Alt with a letter", L"a\x1bxz", L"az"},
        {"a sequence no key sends", L"a\x1b[?1;2;3$pz", L"az"},
        {"parameters too long to be a key", L"a\x1b[1111111111111111111111111111111111111;5Dz",
         L"az"},
        {"a control character ends a sequence and counts", L"a\x1b[1\x01z", L"a\x01z"},
        {"Enter after a lone ESC", L"a\x1b\rz", L"a\rz"},
        {"a sequence split from the text around it", L"\x1b[15;2~", L""},
        {"text after an unknown final", L"\x1b[hello", L"ello"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor_sees(c.typed), c.seen) << c.name;
    }
}

TEST(TerminalKeysTest, DropsTheStringsATerminalSendsWhole) {
    using namespace editor_keys;
    // After ESC [ M, an X10 report has three more characters, which may lie beyond ASCII; they
    // must not reach the editor as text. An SGR report ends at its M or m, so the z right after it
    // is kept. A string may also be cut short, and then the character or sequence that cut it
    // still counts.
    const struct {
        const char* name;
        const wchar_t* typed;
        std::wstring seen;
    } cases[] = {
        {"a colour query's answer, ended by BEL", L"a\x1b]11;rgb:0000/0000/0000\az", L"az"},
        {"an OSC string ended by ST", L"a\x1b]0;title\x1b\\z", L"az"},
        {"a DCS answer", L"a\x1bP1+r544e=787465726d\x1b\\z", L"az"},
        {"an APC string", L"a\x1b_Gf=24;AAAA\x1b\\z", L"az"},
        {"PM and SOS strings", L"a\x1b^private\x1b\\\x1bXstart of string\x1b\\z", L"az"},
        {"ST as one character", L"a\x1b]2;t\x9cz", L"az"},
        {"a string cut off by a control character, which counts", L"a\x1b]0;ti\rz", L"a\rz"},
        {"a string cut off by a sequence, which is taken", L"a\x1b]0;ti\x1b[Az",
         L"a" + std::wstring(up) + L"z"},
        {"an X10 mouse report", L"a\x1b[M !!z", L"az"},
        {"an X10 mouse report far out", L"a\x1b[M#\x00e9\x0101z", L"az"},
        {"an SGR mouse report", L"a\x1b[<0;10;20Mz\x1b[<0;10;20mz", L"azz"},
        {"a mouse report cut off by a control character", L"a\x1b[M \rz", L"a\rz"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor_sees(c.typed), c.seen) << c.name;
    }
}

TEST(TerminalKeysTest, AltAppliesToOneKeyOnly) {
    // rxvt's Alt-Left, then a plain Left and a plain y.
    EXPECT_EQ(editor_sees(L"\x1b\x1b[D\x1b[Dy"),
              std::wstring(editor_keys::word_left) + editor_keys::left.data() + L"y");
    // ESC takes only the x with it; the y is typed as usual.
    EXPECT_EQ(editor_sees(L"\x1bxy"), L"y");
}

TEST(TerminalKeysTest, TakesTheLongestParametersAKeyMayHaveAndNoMore) {
    // A key's parameters hold at most 32 characters.
    const std::wstring longest = L"1;" + std::wstring(28, L'0') + L"05";
    ASSERT_EQ(longest.size(), 32U);
    EXPECT_EQ(editor_sees(L"\x1b[" + longest + L"D"), editor_keys::word_left);
    // One more zero makes 33: the sequence is dropped up to and including its D, and z comes
    // through.
    EXPECT_EQ(editor_sees(L"\x1b[0" + longest + L"Dz"), L"z");
}

TEST(TerminalKeysTest, TakesCrLfAsOneLineEnd) {
    EXPECT_EQ(editor_sees(L"a\r\nb\r\n"), L"a\rb\r");
    // Only an LF straight after a CR is swallowed; a lone LF stays an LF, and two of either stay
    // two.
    EXPECT_EQ(editor_sees(L"a\rb\nc\n\n\r\r"), L"a\rb\nc\n\n\r\r");
    EXPECT_EQ(editor_sees(L"a\r\x1b[5~\nb"), L"a\r\nb") << "a key between them parts them";
}

// A paste that the terminal brackets is text: its keys are none, its line ends and tabs stay.
TEST(TerminalKeysTest, TakesABracketedPasteAsText) {
    // Inside the brackets, control characters other than tabs and line ends are dropped, and CR LF
    // still becomes one CR. ESC b loses just its ESC there, so the b stays as text, though outside
    // a paste the pair is a word move. The last case checks that the closing bracket ends this:
    // \x01 and Left are passed on as keys again.
    const struct {
        const char* name;
        const wchar_t* typed;
        const wchar_t* seen;
    } cases[] = {
        {"text", L"\x1b[200~hello world\x1b[201~", L"hello world"},
        {"line ends and tabs", L"\x1b[200~a\tb\r\nc\nd\x1b[201~", L"a\tb\rc\nd"},
        {"control keys are no keys", L"\x1b[200~a\x01\x0b\x19\x19\x7f\x03\x04z\x1b[201~", L"az"},
        {"nor are sequences",
         L"\x1b[200~a\x1b[D\x1b[3~\x1b"
         L"b\x1b[5~z\x1b[201~",
         L"abz"},
        {"keys again after it", L"\x1b[200~a\x1b[201~\x01\x1b[D", L"a\x01\x1b[D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor_sees(c.typed), c.seen) << c.name;
    }
}

}  // namespace
}  // namespace qvx
