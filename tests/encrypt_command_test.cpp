// Tests of the encrypt command as whole sessions: input bytes in, exact output bytes out.
#include <gtest/gtest.h>

#include <string>

#include "expect_session.hpp"
#include "session.hpp"

namespace qvx::testing {
namespace {

// Sessions that encrypt once; each answer is what follows the key prompt.
void expect_encrypts(std::initializer_list<CommandCase> cases) {
    // Runs encrypt as whole sessions: the key is read first, then one line of text, which comes
    // back as a row of binary codes. Cases that lose bytes also name the note expected beside the
    // output. The tests that need a certain way of feeding the input, or several commands in one
    // session, call run_session directly.
    expect_command_sessions("encrypt", key_prompt, cases);
}

TEST(EncryptCommandTest, WritesTheCodeOfEveryByte) {
    // A code is the byte as a signed value plus or minus the amount, in binary without leading
    // zeros and followed by a space; a value below 1 is written as 0. 'a' is 97, so + 926 gives
    // 1023 in ten digits and + 927 gives 1024 in eleven. E4 is -28, so + 300 gives 272. 7F with
    // the largest amount gives 2147483774, which no longer fits a signed 32-bit number.
    expect_encrypts({
        {"one letter", "\n+ 0\na", text_prompt + "1100001 \n"},
        {"two letters, sign '-'", "\n- 0\nhi", text_prompt + "1101000 1101001 \n"},
        {"a space", "\n+ 0\n ", text_prompt + "100000 \n"},
        {"punctuation and spaces", "\n+ 3\nhi, h",
         text_prompt + "1101011 1101100 101111 100011 1101011 \n"},
        {"sign '-' shifts down", "\n- 2\na", text_prompt + "1011111 \n"},
        {"codes below 1 are 0", "\n- 200\nabc", text_prompt + "0 0 0 \n", 0,
         lost_bytes_note(3, '-')},
        {"a code of 1023", "\n+ 926\na", text_prompt + "1111111111 \n"},
        {"a code of 1024 keeps all its digits", "\n+ 927\na", text_prompt + "10000000000 \n"},
        {"an empty text", "\n+ 5\n", text_prompt + "\n"},
        {"bytes from 0x80 up are negative", "\n+ 0\n\xE4\xFF", text_prompt + "0 0 \n", 0,
         lost_bytes_note(2, '+')},
        {"a high byte with a large amount", "\n+ 300\n\xE4", text_prompt + "100010000 \n"},
        {"the largest amount", "\n+ 2147483647\n\x7F",
         text_prompt + "10000000000000000000000001111110 \n"},
        {"the smallest amount, sign '-'", "\n- -2147483648\n\x7F",
         text_prompt + "10000000000000000000000001111111 \n"},
        {"the smallest amount, sign '+'", "\n+ -2147483648\nA\x80", text_prompt + "0 0 \n", 0,
         lost_bytes_note(2, '+')},
        {"the largest amount, sign '-'", "\n- 2147483647\n\x7F", text_prompt + "0 \n", 0,
         lost_bytes_note(1, '-')},
    });
}

TEST(EncryptCommandTest, NotesBytesThatWillNotComeBack) {
    // A code of 0 comes back (decrypt adds the amount to 0); only codes below 0 are lost.
    expect_encrypts({
        {"two bytes of a UTF-8 letter", "\n+ 3\ncaf\xC3\xA9",
         text_prompt + "1100110 1100100 1101001 0 0 \n", 0, lost_bytes_note(2, '+')},
        {"a large enough amount keeps them", "\n+ 200\ncaf\xC3\xA9",
         text_prompt + "100101011 100101001 100101110 10001011 1110001 \n"},
        {"+ 127 loses the byte 0x80", "\n+ 127\n\x80", text_prompt + "0 \n", 0,
         lost_bytes_note(1, '+')},
        {"+ 128 keeps it", "\n+ 128\n\x80", text_prompt + "0 \n"},
        {"- -127 loses it", "\n- -127\n\x80", text_prompt + "0 \n", 0, lost_bytes_note(1, '-')},
        {"- -128 keeps it", "\n- -128\n\x80", text_prompt + "0 \n"},
        {"a code of 0 comes back", "\n- 97\na", text_prompt + "0 \n"},
        {"counted over a text longer than the buffers", "\n- 98\n" + std::string(70000, 'a'),
         text_prompt +
             [] {
                 std::string row;
                 // 97 - 98 is -1 for each letter, so the row is 70000 zeros, and the note must
                 // count all of them and not just the last buffer's share.
                 for (int n = 0; n < 70000; ++n) {
                     row += "0 ";
                 }
                 return row;
             }() +
             "\n",
         0, lost_bytes_note(70000, '-')},
    });
}

TEST(EncryptCommandTest, TakesTheKeyInEveryForm) {
    // The first byte that is not whitespace is the sign; the amount may follow it directly or on a
    // later line, and may carry a sign of its own, so - -5 adds 5 and 'A' becomes 70. The digits
    // end at the first other byte, and the rest of that line is dropped. The colon and the slash
    // are the ASCII neighbours of '9' and '0', so they catch a digit test that is off by one.
    expect_encrypts({
        {"no space after the sign", "\n+5\nA", text_prompt + "1000110 \n"},
        {"a line end after the sign", "\n+\n\n5\nA", text_prompt + "1000110 \n"},
        {"a signed amount", "\n- -5\nA", text_prompt + "1000110 \n"},
        {"an amount with a plus", "\n+ +5\nA", text_prompt + "1000110 \n"},
        {"leading zeros", "\n+ " + std::string(5000, '0') + "5\nA", text_prompt + "1000110 \n"},
        {"the key on the command's line", " + 5\nA", text_prompt + "1000110 \n"},
        {"the key and more on the command's line", " + 5 extra words\nA",
         text_prompt + "1000110 \n"},
        {"words after the amount", "\n+ 5 and so on\nA", text_prompt + "1000110 \n"},
        {"letters right after the amount", "\n+ 5abc\nA", text_prompt + "1000110 \n"},
        {"a colon right after the amount", "\n+ 1:\nA", text_prompt + "1000010 \n"},
        {"a slash right after the amount", "\n+ 1/\nA", text_prompt + "1000010 \n"},
        {"tabs and CR line ends", "\r\n\t+\t5\r\nA\r", text_prompt + "1000110 \n"},
    });
}

TEST(EncryptCommandTest, ReportsAnInvalidSign) {
    // A wrong sign does not stop the command: the amount and the text are still read, and the
    // message takes the place of the codes. With an empty text there is nothing to encode, so no
    // message appears, and a CR before the line end does not make the text less empty.
    expect_encrypts({
        {"a letter", "\nx 3\nhi", text_prompt + invalid_sign + "\n"},
        {"a digit takes the place of the sign", "\n5 3\nhi", text_prompt + invalid_sign + "\n"},
        {"an empty text gets no message", "\nx 3\n", text_prompt + "\n"},
        {"a text of only CR is empty", "\nx 3\n\r", text_prompt + "\n"},
    });
}

TEST(EncryptCommandTest, ReportsAnInvalidAmount) {
    // The rest of the amount's line is discarded; the next word comes from the line after it.
    expect_encrypts({
        {"not a number", "\n+ abc exit\nhello", invalid_amount + reminder},
        {"a sign alone", "\n+ -\nhello", invalid_amount + reminder},
        {"past the largest", "\n+ 2147483648\nhello", invalid_amount + reminder},
        {"past the smallest", "\n- -2147483649\nhello", invalid_amount + reminder},
        {"very many digits", "\n+ " + std::string(100000, '9') + "\nhello",
         invalid_amount + reminder},
        {"a NUL byte where the amount starts", std::string("\n+ \0\nhello", 11),
         invalid_amount + reminder},
        {"a word after it on its line", "\n+ abc", invalid_amount},
    });
}

TEST(EncryptCommandTest, EndsWhenInputEndsInside) {
    // An amount cut off by the end of the input is still accepted, as the text prompt shows, but a
    // sign without digits is not yet an amount. A missing text differs from an empty line: the
    // command ends with status 1, and the wrong sign is not reported.
    expect_encrypts({
        {"before the key", "", "\n", 1},
        {"after the sign", "\n+", "\n", 1},
        {"after the sign of the amount", "\n+ -", "\n", 1},
        {"before the key's line end", "\n+ 3", text_prompt + "\n", 1},
        {"before the text", "\n+ 3\n", text_prompt + "\n", 1},
        {"before the text, invalid sign", "\nx 3\n", text_prompt + "\n", 1},
    });
}

TEST(EncryptCommandTest, TakesALastLineWithoutLineEnd) {
    for (const Feed feed : {Feed::whole, Feed::trickle}) {
        // The CR has no line feed after it, so it belongs to the text: 13 + 3 is 16, written as
        // 10000. With the trickle feed the end of the input shows only in a later read than the
        // CR.
        const Session session = run_session("encrypt\n+ 3\nhi\r", feed);
        EXPECT_EQ(session.output,
                  banner + key_prompt + text_prompt + "1101011 1101100 10000 \n" + reminder + bye);
        EXPECT_EQ(session.status, 0);
    }
}

TEST(EncryptCommandTest, DropsOnlyTheCrBeforeTheLineEnd) {
    // Of two CRs before the line feed only the second belongs to the line end; the first is
    // encrypted as 10000.
    expect_encrypts({
        {"CR inside the text", "\n+ 3\nh\ri\r\n", text_prompt + "1101011 10000 1101100 \n"},
        {"two CRs", "\n+ 3\nh\r\r\n", text_prompt + "1101011 10000 \n"},
    });
}

TEST(EncryptCommandTest, EncryptsTextsLongerThanTheBuffers) {
    // The text's CR is the last byte of the first read of a whole buffer.
    const std::string prefix = "encrypt\n+ 3\n";
    // The prefix and the CR take their share of the first buffer and the letters fill the rest, so
    // the byte that decides what the CR means comes only with the next read.
    const std::size_t letters = console_buffer_size - prefix.size() - 1;
    std::string expected_codes;
    for (std::size_t i = 0; i < letters; ++i) {
        expected_codes += "1101011 ";
    }
    const struct {
        const char* name;
        std::string ending;
        std::string codes;
    } endings[] = {
        {"CR LF across the edge", "\r\n", ""},
        {"CR then text across the edge", "\ri\n", "10000 1101100 "},
    };
    // With a line feed next, the CR must vanish from the row. With 'i' next, it must come out as
    // 10000, ahead of the 1101100 for 'i' and not after it.
    for (const auto& ending : endings) {
        const Session session =
            run_session(prefix + std::string(letters, 'h') + ending.ending + "exit\n");
        EXPECT_EQ(session.output, banner + key_prompt + text_prompt + expected_codes +
                                      ending.codes + "\n" + reminder + reminder + bye)
            << ending.name;
    }
}

TEST(EncryptCommandTest, UsesEachCommandsOwnKey) {
    // Neither sign nor amount may carry over between commands: 'h' is 104 and gives 107 with + 3,
    // then 101 with - 3. The third key must bring the message for a wrong sign and not fall back
    // on the one before.
    const Session session = run_session("encrypt\n+ 3\nh\nencrypt\n- 3\nh\nencrypt\nx 1\nh\n");
    EXPECT_EQ(session.output, banner + key_prompt + text_prompt + "1101011 \n" + reminder +
                                  key_prompt + text_prompt + "1100101 \n" + reminder + key_prompt +
                                  text_prompt + invalid_sign + "\n" + reminder + bye);
}

}  // namespace
}  // namespace qvx::testing
