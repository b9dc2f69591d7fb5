// Tests of the dialogue around the commands: banner, command words, reminders and farewell.
#include <gtest/gtest.h>

#include <string>

#include "expect_session.hpp"
#include "session.hpp"

namespace qvx::testing {
namespace {

struct Case {
    const char* name;
    std::string input;
    std::string output;
    int status;
};

void expect_sessions(const Case& c) { expect_session(c.name, c.input, c.output, c.status); }

TEST(CommandLoopTest, AnswersCommandWords) {
    const Case cases[] = {
        {"exit first", "exit\n", banner + reminder + bye, 0},
        {"exit without a line end", "exit", banner + reminder + bye, 0},
        {"capitals are an ordinary word", "EXIT\nexit\n", banner + reminder + reminder + bye, 0},
        {"trailing punctuation is an ordinary word", "exit.\nexit\n",
         banner + reminder + reminder + bye, 0},
        {"empty lines are skipped", "\n\n \t\r\n\v\fexit\n", banner + reminder + bye, 0},
        {"two words on a line", "foo bar\nexit\n", banner + reminder + reminder + reminder + bye,
         0},
        {"words after exit are not read", "exit encrypt\n", banner + reminder + bye, 0},
        {"a command word is whole", "encrypted decryp exitexit\nexit\n",
         banner + reminder + reminder + reminder + reminder + bye, 0},
        {"a very long word", std::string(200000, 'e') + " exit", banner + reminder + reminder + bye,
         0},
        {"bytes from 0x80 up are not whitespace", "\xA0\x85 exit\n",
         banner + reminder + reminder + bye, 0},
    };
    for (const Case& c : cases) {
        expect_sessions(c);
    }
}

TEST(CommandLoopTest, EndsWhenInputEnds) {
    const Case cases[] = {
        {"no input at all", "", banner + bye, 0},
        {"after whitespace", " \n\n", banner + bye, 0},
        {"after an ordinary word", "hello\n", banner + reminder + bye, 0},
        {"inside a command, before its key", "encrypt\n", banner + key_prompt + "\n" + bye, 1},
        {"inside a command, before its text", "encrypt\n+ 3\n",
         banner + key_prompt + text_prompt + "\n" + bye, 1},
    };
    for (const Case& c : cases) {
        expect_sessions(c);
    }
}

}  // namespace
}  // namespace qvx::testing
