// Tests of text as a terminal is shown it: every control character visible, everything else as
// it is, whatever the pieces the text arrives in.
#include "io/visible_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "streams.hpp"

namespace qvx::testing {
namespace {

// Shows `text` given in two pieces, cut at `cut`, in UTF-8 or with a character a byte.
std::string shown(std::string_view text, std::size_t cut, bool utf8 = true) {
    // Declared outside the inner block because it has to outlive the output that is built on it,
    // and its bytes are read after that output is gone.
    StringSink screen;
    {
        ConsoleOutput out(screen);
        // One object takes both pieces, so a character split by the cut can still be recognised
        // from what the first piece left behind.
        VisibleText visible(utf8);
        // A cut of 0 makes this piece empty, and a cut at the text's size makes the next one
        // empty; a larger cut would make `substr` throw.
        visible.write(out, text.substr(0, cut));
        visible.write(out, text.substr(cut));
        // The text may end inside a character, as "ab\xe4\xb8" does, and its bytes are expected on
        // the screen too. So this follows the last piece and precedes the flush.
        visible.finish(out);
        out.flush();
    }
    return screen.bytes;
}

// The caret form flips bit 0x40 of the byte: 0x1B gives `[` (0x5B) and DEL, 0x7F, gives `?`
// (0x3F). A C1 byte gets `M-` and then the form of the byte less 0x80, so 0x9B gives `M-^[`.
// Ill-formed sequences are judged byte by byte: 0xED cannot be followed by 0xA0, so both stay, and
// the 0x80 after them is a lone C1 byte.
TEST(VisibleTextTest, ShowsControlsInCaretNotation) {
    const struct {
        const char* name;
        // A `std::string`, so that the case with a NUL can give its length, 5; from a bare literal
        // the text would end at the NUL. Literals are split after `\xae` because the hex escape
        // would otherwise take in the letters `dcba`.
        std::string text;
        std::string shown;
    } cases[] = {
        {"printable ASCII and tabs", "hi there!\t~", "hi there!\t~"},
        {"NUL and the C0 controls", std::string("\0\x01\x07\x08\x1f", 5), "^@^A^G^H^_"},
        {"line feed and CR", "a\nb\rc", "a^Jb^Mc"},
        {"an escape sequence", "\x1b]2;evil\x07\x1b[31mRED", "^[]2;evil^G^[[31mRED"},
        {"DEL", "x\x7fy", "x^?y"},
        {"C1 controls as bytes", "\x80\x9b\x9f", "M-^@M-^[M-^_"},
        {"C1 controls as characters", "\xc2\x80\xc2\x9b\xc2\x9f", "M-^@M-^[M-^_"},
        {"a right-to-left override and an isolate",
         "abc\xe2\x80\xae"
         "dcba\xe2\x81\xa6x",
         "abc<U+202E>dcba<U+2066>x"},
        {"every direction control",
         "\xd8\x9c\xe2\x80\x8e\xe2\x80\x8f\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad"
         "\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9",
         "<U+061C><U+200E><U+200F><U+202A><U+202B><U+202C><U+202D><U+2067><U+2068><U+2069>"},
        {"the characters beside them stay as they are",
         "\xd8\x9b\xd8\x9d\xe2\x80\x8d\xe2\x80\x90\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa",
         "\xd8\x9b\xd8\x9d\xe2\x80\x8d\xe2\x80\x90\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81"
         "\xaa"},
        {"valid UTF-8 of every length", "\xc2\xa0\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80",
         "\xc2\xa0\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80"},
        {"the last code point", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
        {"a lone lead byte before ASCII", "\xc3z", "\xc3z"},
        {"a lead byte before a control", "\xc3\x1b", "\xc3^["},
        {"a character whose last byte is in 0x80 to 0x9F (U+4E1B)", "\xe4\xb8\x9bz",
         "\xe4\xb8\x9bz"},
        {"a lead byte cut short by a C1 byte", "\xe0\x9b", "\xe0M-^["},
        {"a surrogate is no character", "\xed\xa0\x80", "\xed\xa0M-^@"},
        {"a sequence cut short at the end", "\xed\x9b", "\xedM-^["},
        {"an overlong form", "\xc0\x9b", "\xc0M-^["},
        {"past the last code point", "\xf4\x90\x80\x80", "\xf4M-^PM-^@M-^@"},
        {"a lead byte at the end", "ab\xe4\xb8", "ab\xe4\xb8"},
        {"a lead byte and C1 bytes at the end", "\xf0\x9f\x98", "\xf0M-^_M-^X"},
        {"bytes from 0xA0 up alone", "\xa0\xff\xfe", "\xa0\xff\xfe"},
        {"two-byte characters led by 0xDF", "\xdf\x80\xdf\xbf", "\xdf\x80\xdf\xbf"},
        {"four-byte characters led by 0xF0", "\xf0\x90\x80\x80\xf0\x9f\x98\x80\xf0\xbf\xbf\xbf",
         "\xf0\x90\x80\x80\xf0\x9f\x98\x80\xf0\xbf\xbf\xbf"},
        {"DEL before a continuation byte", "\x7f\x9b\x7f\xa0", "^?M-^[^?\xa0"},
        {"a space within the text", "a b\xc3\xa9 c", "a b\xc3\xa9 c"},
    };
    for (const auto& c : cases) {
        // The bound is inclusive: the four bytes "\xe4\xb8\x9bz" are run with five cuts. At cut 2
        // the 0x9B opens the second piece and must still count as the character's end, not as a
        // control.
        for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
            EXPECT_EQ(shown(c.text, cut), c.shown) << c.name << ", cut at " << cut;
        }
    }
}

// Where the terminal's character set has a character a byte, such as ISO-8859-1, every byte from
// 0x80 to 0x9F is a C1 control, inside what would be UTF-8 too.
TEST(VisibleTextTest, ShowsEveryC1ByteWhereACharacterIsAByte) {
    // Here 0xE2 0x80 0x9B is three characters, so the last two are shown as controls, though in
    // UTF-8 they would belong to one printable character.
    const struct {
        const char* name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"a UTF-8 character ending in 0x9B", "\xe2\x80\x9bz", "\xe2M-^@M-^[z"},
        {"U+009B as UTF-8", "\xc2\x9b", "\xc2M-^["},
        {"letters of ISO-8859-1", "caf\xe9 \xfc\xa0", "caf\xe9 \xfc\xa0"},
        {"C0 controls and DEL as ever", "a\x1b[2J\x7f", "a^[[2J^?"},
    };
    for (const auto& c : cases) {
        for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
            // `false` selects a character a byte. The result must again be the same at every cut,
            // and a mismatch does not stop the remaining cuts.
            EXPECT_EQ(shown(c.text, cut, false), c.shown) << c.name << ", cut at " << cut;
        }
    }
}

}  // namespace
}  // namespace qvx::testing
