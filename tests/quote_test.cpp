// Tests of names and arguments as messages show them: one line, every byte shown, and read back
// by a shell as the same name.
#include "io/quote.hpp"

#include <gtest/gtest.h>

#include <string>

namespace qvx {
namespace {

TEST(QuoteTest, QuotesAsTheShellReadsItBack) {
    const struct {
        const char* name;
        std::string text;
        std::string always;
        std::string if_needed;
    } cases[] = {
        {"a plain name", "notes.txt", "'notes.txt'", "notes.txt"},
        {"nothing", "", "''", "''"},
        {"a space", "my notes", "'my notes'", "'my notes'"},
        {"a quote", "it's", "'it'\\''s'", "'it'\\''s'"},
        {"a line feed", "no\nsuch", "'no'$'\\n''such'", "'no'$'\\n''such'"},
        {"an escape sequence", "\x1b]0;pwned\a", "$'\\033'']0;pwned'$'\\a'",
         "$'\\033'']0;pwned'$'\\a'"},
        {"a key with a clear-screen", "+3\x1b[2J", "'+3'$'\\033''[2J'", "'+3'$'\\033''[2J'"},
        {"a byte of no character", "caf\xe9", "'caf'$'\\351'", "'caf'$'\\351'"},
        {"UTF-8 letters", "caf\xc3\xa9", "'caf\xc3\xa9'", "'caf\xc3\xa9'"},
        {"a C1 control",
         "a\xc2\x9b"
         "b",
         "'a'$'\\302\\233''b'", "'a'$'\\302\\233''b'"},
        {"a right-to-left override",
         "abc\xe2\x80\xae"
         "fdp.exe",
         "'abc'$'\\342\\200\\256''fdp.exe'", "'abc'$'\\342\\200\\256''fdp.exe'"},
        {"a quote among escapes", "\n'\n", "$'\\n\\'\\n'", "$'\\n\\'\\n'"},
        {"a tab and DEL", "a\tb\x7f", "'a'$'\\t''b'$'\\177'", "'a'$'\\t''b'$'\\177'"},
        {"an isolate's end", "a\xe2\x81\xa9", "'a'$'\\342\\201\\251'", "'a'$'\\342\\201\\251'"},
        {"an Arabic letter mark",
         "\xd8\x9c"
         "b",
         "$'\\330\\234''b'", "$'\\330\\234''b'"},
        // Characters a shell treats specially are quoted.
        {"history's !", "a!b", "'a!b'", "'a!b'"},
        {"zsh's =", "=ls", "'=ls'", "'=ls'"},
        {"an old shell's ^", "a^b", "'a^b'", "'a^b'"},
        {"a glob", "*.txt", "'*.txt'", "'*.txt'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell_quoted(c.text), c.always) << c.name;
        EXPECT_EQ(shell_quoted_if_needed(c.text), c.if_needed) << c.name;
    }
}

// Where the locale's character set is a byte a character, as in the C locale, a terminal takes
// bytes 0x80 to 0x9F for controls (0x9B is CSI): every byte from 0x80 up is escaped, as coreutils
// quotes there, valid UTF-8 too.
TEST(QuoteTest, EscapesEveryHighByteWhereCharactersAreBytes) {
    show_names_in(NameCharacters::bytes);
    EXPECT_EQ(shell_quoted("\xc4\x9b"
                           "2J"),
              "$'\\304\\233''2J'");
    EXPECT_EQ(shell_quoted("caf\xc3\xa9"), "'caf'$'\\303\\251'");
    EXPECT_EQ(shell_quoted_if_needed("plain.txt"), "plain.txt");
    show_names_in(NameCharacters::utf8);
    EXPECT_EQ(shell_quoted("caf\xc3\xa9"), "'caf\xc3\xa9'");
}

}  // namespace
}  // namespace qvx
