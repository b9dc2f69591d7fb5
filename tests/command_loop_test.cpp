// Tests of the dialogue around the commands: banner, command words, reminders and farewell.
#include "dialogue/command_loop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <system_error>

#include "expect_session.hpp"
#include "session.hpp"

namespace qvx::testing {
namespace {

// Feeds whole sessions to the command loop as input bytes and compares the exact output and exit
// status. Most tests are tables of rows whose expected output is joined from the shared dialogue
// pieces, so a reworded prompt needs no change here. The last two tests build the source and sinks
// themselves, because they need a read or a write that fails at a chosen place.
struct Case {
    const char* name;
    std::string input;
    std::string output;
    int status;
};

void expect_sessions(const Case& c) { expect_session(c.name, c.input, c.output, c.status); }

TEST(CommandLoopTest, AnswersCommandWords) {
    // Each word the loop takes is followed by one reminder, exit included, so the reminders count
    // the words. "foo bar", then "exit" gives three, while "exit encrypt" gives one, since nothing
    // after exit is read. The 200000-byte word counts once, however many reads it spans.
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
    // The status tells where the input stopped: 0 between commands, 1 when a command still waits
    // for its key or text. In the second case a line feed closes the open prompt before the
    // farewell, and no reminder is written.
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

TEST(CommandLoopTest, SkipsAByteOrderMarkOnlyAtTheVeryStart) {
    const std::string mark = "\xEF\xBB\xBF";
    // The mark is dropped once, before the first word; elsewhere its bytes are ordinary. Inside a
    // text with the key + 128 they are encrypted as signed values: EF is -17 and gives 111, BB is
    // -69 and gives 59, BF is -65 and gives 63. The literal for EF BB is split before "exit"
    // because the hex escape would otherwise take the 'e' as another digit.
    const Case cases[] = {
        {"a mark before the first command", mark + "encrypt\n+ 0\nhi\nexit\n",
         banner + key_prompt + text_prompt + "1101000 1101001 \n" + reminder + reminder + bye, 0},
        {"a mark alone", mark, banner + bye, 0},
        {"a mark and a line end", mark + "\r\nexit\r\n", banner + reminder + bye, 0},
        {"a second mark is part of the first word", mark + mark + "exit\n", banner + reminder + bye,
         0},
        {"EF BB without BF is a word",
         "\xEF\xBB"
         "exit\nexit\n",
         banner + reminder + reminder + bye, 0},
        {"a lone EF is a word", "\xEF exit\n", banner + reminder + reminder + bye, 0},
        {"a mark inside a line is text", "encrypt\n+ 128\nA" + mark + "\nexit\n",
         banner + key_prompt + text_prompt + "11000001 1101111 111011 111111 \n" + reminder +
             reminder + bye,
         0},
    };
    for (const Case& c : cases) {
        expect_sessions(c);
    }
}

// Each input is answered in full before the dialogue waits for more, even when the console
// hands over one byte a read.
TEST(CommandLoopTest, AnswersBeforeWaitingForMore) {
    // The expected answers stop before the farewell, since the input has not ended yet. In the row
    // with an empty text, the second line feed already completes the text, so its empty row and
    // the reminder must come without further input.
    const struct {
        const char* name;
        std::string input;
        std::string answer;
    } cases[] = {
        {"a word", "hello\n", banner + reminder},
        {"a text", "encrypt\n+ 3\nhi\n",
         banner + key_prompt + text_prompt + "1101011 1101100 \n" + reminder},
        {"an empty text after the key's line", "encrypt\n+ 3\n\n",
         banner + key_prompt + text_prompt + "\n" + reminder},
        {"a row and its key", "decrypt\n1 \n+ 0\n",
         banner + numbers_prompt + decrypt_key_prompt + "\x01\n" + reminder},
        {"an invalid amount", "encrypt\n+ x\n", banner + key_prompt + invalid_amount + reminder},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(output_before_waiting(c.input), c.answer) << c.name;
    }
}

TEST(CommandLoopTest, ReportsAFailedRead) {
    // The wording of the message belongs to the platform's library, so it is asked for here and
    // not spelled out.
    const std::string io_error = std::make_error_code(std::errc::io_error).message();
    // "hello" followed by a plain end of input gives status 0 in the test above; a failed read at
    // the same place must give 1, though the output is the same.
    const Case cases[] = {
        {"between commands", "hello\n", banner + reminder + bye, 1},
        {"inside a command", "encrypt\n+ 3\n", banner + key_prompt + text_prompt + "\n" + bye, 1},
    };
    for (const Case& c : cases) {
        PieceSource source(c.input, Feed::whole, std::make_error_code(std::errc::io_error));
        StringSink output;
        StringSink errors;
        EXPECT_EQ(run_command_loop(source, output, errors), c.status) << c.name;
        EXPECT_EQ(output.bytes, c.output) << c.name;
        EXPECT_EQ(errors.bytes, "qvx: cannot read standard input: " + io_error + "\n") << c.name;
        // A failure has to be remembered: a command that stops inside its key or text returns to
        // the loop, which must not ask the source again.
        EXPECT_EQ(source.reads_past_end(), 1) << c.name << ": read again after a failure";
    }
}

TEST(CommandLoopTest, ReportsAWriteRefusedPartWay) {
    const std::string no_space = std::make_error_code(std::errc::no_space_on_device).message();
    // Refused inside the banner, inside a prompt, and inside a row of codes longer than the
    // output buffer.
    for (const std::size_t accepted : {std::size_t{10}, banner.size() + 20, std::size_t{70000}}) {
        // Each 'h' becomes the eight bytes "1101011 ", so a quarter of a buffer of letters gives a
        // row of twice the buffer's size.
        PieceSource source("encrypt\n+ 3\n" + std::string(console_buffer_size / 4, 'h') +
                           "\nexit\n");
        FailingSink output(accepted, std::errc::no_space_on_device);
        StringSink errors;
        EXPECT_EQ(run_command_loop(source, output, errors), 1) << accepted;
        // The bytes accepted before the refusal stay written, and nothing is added after them, not
        // even the farewell.
        EXPECT_EQ(output.bytes.size(), accepted);
        EXPECT_EQ(errors.bytes, "qvx: cannot write to standard output: " + no_space + "\n")
            << accepted;
    }
}

}  // namespace
}  // namespace qvx::testing
