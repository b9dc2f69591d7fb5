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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell_quoted(c.text), c.always) << c.name;
        EXPECT_EQ(shell_quoted_if_needed(c.text), c.if_needed) << c.name;
    }
}

}  // namespace
}  // namespace qvx
