// Tests of the text between UTF-8 bytes and a console's UTF-16, with every input cut at every
// place, as reads and writes may cut it.
#include "io/console_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qvx {
namespace {

// Checks two converters that keep state between calls: one turns typed UTF-16 into UTF-8, the
// other turns UTF-8 into UTF-16 to show. The helpers pass one input in pieces, then call finish,
// which writes what was held back waiting for more. Each table row is repeated for every cut, and
// the result must not depend on where the cut falls. For typed text the record also keeps whether
// Ctrl-Z ended the input.
struct Typed {
    std::string bytes;
    bool ended = false;
};

Typed typed_in_two(std::u16string_view units, std::size_t cut) {
    ConsoleTypedText text;
    Typed typed;
    // convert returns false once the input has ended. The short circuit then leaves the second
    // piece unconverted, as a reader would stop there.
    typed.ended = !text.convert(units.substr(0, cut), typed.bytes) ||
                  !text.convert(units.substr(cut), typed.bytes);
    text.finish(typed.bytes);
    return typed;
}

TEST(ConsoleTypedTextTest, GivesUtf8WithLineFeedLineEnds) {
    // Ctrl-Z (1A) ends the input only as the very first unit or right after a CR LF; a lone CR
    // before it does not start a new line. Surrogates without a partner become U+FFFD, EF BF BD in
    // UTF-8. In D83D D83D DE00 the first unit is replaced and the second still pairs with DE00,
    // giving U+1F600. Strings holding a NUL are given their length, since the literal alone would
    // stop at it.
    const struct {
        const char* name;
        std::u16string units;
        std::string bytes;
        bool ended;
    } cases[] = {
        {"ASCII and CR LF", u"abc\r\n", "abc\n", false},
        {"a CR alone stays", u"a\rb\r", "a\rb\r", false},
        {"two-, three- and four-byte characters", u"\u00e9\u4e2d\U0001F600",
         "\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80", false},
        {"the last code point", u"\U0010FFFF", "\xf4\x8f\xbf\xbf", false},
        {"a lone first surrogate at the end", u"a\xD83D", "a\xef\xbf\xbd", false},
        {"a lone first surrogate before text", u"\xD83Dx", "\xef\xbf\xbdx", false},
        {"a lone second surrogate", u"\xDE00x", "\xef\xbf\xbdx", false},
        {"two first surrogates, then a pair", u"\xD83D\xD83D\xDE00", "\xef\xbf\xbd\xf0\x9f\x98\x80",
         false},
        {"Ctrl-Z on a line of its own ends the input", u"ab\r\n\x1a\r\nmore", "ab\n", true},
        {"Ctrl-Z first ends it", u"\x1a\r\n", "", true},
        {"Ctrl-Z first, with text after it", u"\x1axyz\r\n", "", true},
        {"Ctrl-Z inside a line is a byte", u"a\x1a b\r\n", "a\x1a b\n", false},
        {"Ctrl-Z after a lone CR is a byte", u"a\r\x1a", "a\r\x1a", false},
        {"NUL is a byte", std::u16string(u"a\0b", 3), std::string("a\0b", 3), false},
        {"the plane edges: U+FFFF and U+10000", u"\uFFFF\U00010000", "\xef\xbf\xbf\xf0\x90\x80\x80",
         false},
        {"the first second surrogate alone", u"\xDC00z", "\xef\xbf\xbdz", false},
        {"the last first surrogate before the first second one", u"\xDBFF\xDC00",
         "\xf4\x8f\xb0\x80", false},
    };
    for (const auto& c : cases) {
        // The cuts include 0 and the full length, so one piece is empty there and must change
        // nothing. Others fall between CR and LF or inside a surrogate pair, which must still
        // join.
        for (std::size_t cut = 0; cut <= c.units.size(); ++cut) {
            const Typed typed = typed_in_two(c.units, cut);
            EXPECT_EQ(typed.bytes, c.bytes) << c.name << ", cut at " << cut;
            EXPECT_EQ(typed.ended, c.ended) << c.name << ", cut at " << cut;
        }
    }
}

std::u16string shown_in_two(std::string_view bytes, std::size_t cut) {
    ConsoleShownText text;
    std::u16string units;
    text.convert(bytes.substr(0, cut), units);
    text.convert(bytes.substr(cut), units);
    // Only here is it certain that a sequence left open by the last bytes will not be completed,
    // as with "a" and a lone C3, which gives one U+FFFD.
    text.finish(units);
    return units;
}

std::u16string shown_byte_by_byte(std::string_view bytes) {
    ConsoleShownText text;
    std::u16string units;
    // Spreads a four-byte character over four calls, which a single cut cannot do.
    for (const char byte : bytes) {
        text.convert({&byte, 1}, units);
    }
    text.finish(units);
    return units;
}

TEST(ConsoleShownTextTest, ShowsEveryValidCharacterAndOneReplacementAnInvalidRun) {
    // Neighbouring invalid bytes share one U+FFFD, even when a cut parts them: 80 FF FE C0 gives
    // one, while a valid character between two bad bytes gives two. A lead byte that breaks a
    // sequence starts the next, so E4 B8 E4 B8 AD is one replacement and then U+4E2D. F4 90 80 80
    // would be U+110000, just past the last code point, and ED A0 80 would be the surrogate
    // U+D800.
    const struct {
        const char* name;
        std::string bytes;
        std::u16string units;
    } cases[] = {
        {"ASCII and line feeds", "ab\ncd\n", u"ab\ncd\n"},
        {"characters of every length", "\xc3\xa9\xe4\xb8\xad \xf0\x9f\x98\x80",
         u"\u00e9\u4e2d \U0001F600"},
        {"the last code point", "\xf4\x8f\xbf\xbf", u"\U0010FFFF"},
        {"a replacement character typed", "\xef\xbf\xbd", u"\uFFFD"},
        {"a lone continuation byte", "\x80", u"\uFFFD"},
        {"a lead byte at the end", "a\xc3", u"a\uFFFD"},
        {"two of three bytes at the end", "\xe4\xb8", u"\uFFFD"},
        {"a sequence broken by ASCII", "\xe4\xb8z", u"\uFFFDz"},
        {"a broken sequence, then a whole one", "\xe4\xb8\xe4\xb8\xad", u"\uFFFD\u4e2d"},
        {"a surrogate's bytes", "\xed\xa0\x80", u"\uFFFD"},
        {"an overlong NUL", "\xc0\x80", u"\uFFFD"},
        {"past the last code point", "\xf4\x90\x80\x80", u"\uFFFD"},
        {"a run of invalid bytes", "a\x80\xff\xfe\xc0z", u"a\uFFFDz"},
        {"invalid runs parted by a character", "\x80\xc3\xa9\x80", u"\uFFFD\u00e9\uFFFD"},
        {"the plane edges: U+FFFF and U+10000", "\xef\xbf\xbf\xf0\x90\x80\x80",
         u"\uFFFF\U00010000"},
        {"U+DC00's bytes are no character", "\xed\xb0\x80", u"\uFFFD"},
    };
    for (const auto& c : cases) {
        for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
            EXPECT_EQ(shown_in_two(c.bytes, cut), c.units) << c.name << ", cut at " << cut;
        }
        EXPECT_EQ(shown_byte_by_byte(c.bytes), c.units) << c.name << ", byte by byte";
    }
}

}  // namespace
}  // namespace qvx
