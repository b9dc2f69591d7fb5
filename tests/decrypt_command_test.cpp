// Tests of the decrypt command as whole sessions, and of encrypt and decrypt together.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "dialogue/command_loop.hpp"
#include "expect_session.hpp"
#include "session.hpp"

namespace qvx::testing {
namespace {

// Sessions that decrypt once; each answer is what follows the numbers prompt.
void expect_decrypts(std::initializer_list<CommandCase> cases) {
    // Runs decrypt as whole sessions: a row of binary numbers is read, then the key, and the row
    // comes back as bytes. Each input starts right after the command word, hence the leading line
    // feed or space. Later tests call run_session or run_command_loop directly, where they need
    // long rows, a choice of display, or the output of encrypt as input.
    expect_command_sessions("decrypt", numbers_prompt, cases);
}

TEST(DecryptCommandTest, WritesTheByteOfEveryNumber) {
    const std::string k = decrypt_key_prompt;
    // The sign '+' subtracts the amount, '-' adds it, and the low 8 bits are the byte. So 107 with
    // + 3 is 104, 'h'; 4 with + 5 is -1, written as FF; 0 with - 321 is 321 - 256 = 65, 'A'. In
    // "1x1" the x counts as a zero digit, giving 5. The largest amount has the low byte 255, so 97
    // becomes 352 - 256 = 96.
    expect_decrypts({
        {"two letters", "\n1101000 1101001 \n+ 0", k + "hi\n"},
        {"one letter, sign '-'", "\n1100001\n- 0", k + "a\n"},
        {"sign '+' shifts down", "\n1101011 1101100 \n+ 3", k + "hi\n"},
        {"sign '-' shifts up", "\n1011111\n- 2", k + "a\n"},
        {"another sign leaves the value", "\n1100001\nx 77", k + "a\n", 0, unshifted_note},
        {"0 with sign '-' is the amount's low byte", "\n0\n- 321", k + "A\n"},
        {"the result wraps below zero", "\n100\n+ 5", k + "\xFF\n"},
        {"only the low 8 bits count", "\n100000001\n+ 0", k + "\x01\n"},
        {"any byte is written as it is", "\n0 1010\n+ 0", k + std::string("\0\n\n", 3)},
        {"other characters are zero digits", "\n1x1 -1\n+ 0", k + "\x05\x01\n"},
        {"a very long number", "\n" + std::string(100000, '1') + "01100001\n+ 0", k + "a\n"},
        {"the largest amount", "\n1100001\n- 2147483647", k + "`\n"},
        {"the smallest amount", "\n1100001\n+ -2147483648", k + "a\n"},
        {"words after the key are command words", "\n1100001\n+ 0 foo", k + "a\n" + reminder},
    });
}

TEST(DecryptCommandTest, ShowsControlsOnlyWhereTheOutputIsATerminal) {
    // ESC, BEL, CR, BS, DEL, U+009B in UTF-8, and "ok".
    const std::string input =
        "decrypt\n11011 111 1101 1000 1111111 11000010 10011011 1101111 1101011\n+ 0\n";
    const std::string before = banner + numbers_prompt + decrypt_key_prompt;
    for (const bool terminal : {false, true}) {
        PieceSource source(input);
        StringSink output;
        StringSink errors;
        // For a terminal, controls are written in caret form: ESC is 27, and 27 + 64 is '[', so it
        // shows as "^[". U+009B shows as "M-^[", being ESC's value plus 128. The line feed that
        // ends the answer stays a real one in both modes.
        EXPECT_EQ(run_command_loop(
                      source, output, errors,
                      {.display = terminal ? TextDisplay::visible_utf8 : TextDisplay::exact}),
                  0);
        EXPECT_EQ(output.bytes,
                  before + (terminal ? "^[^G^M^H^?M-^[ok" : "\x1b\x07\r\x08\x7f\xc2\x9bok") + "\n" +
                      reminder + bye)
            << (terminal ? "at a terminal" : "through a pipe");
    }
}

TEST(DecryptCommandTest, TakesTheNumbersOfOneLine) {
    const std::string ab = decrypt_key_prompt + "ab\n";
    // The row is the first line with a number on it, be it the rest of the command's own line or a
    // line after blank ones. Its line end closes it, and blank lines before the key are skipped
    // too.
    expect_decrypts({
        {"on the command's line", " 1100001 1100010\n+ 0", ab},
        {"on the next line", "\n1100001 1100010\n+ 0", ab},
        {"after empty lines", "\n\n \n\t\n1100001 1100010\n+ 0", ab},
        {"with a trailing space", "\n1100001 1100010 \n+ 0", ab},
        {"with tabs and CR LF", "\r\n1100001\t1100010 \r\n+ 0\r", ab},
        {"with the key on the next line after a blank one", "\n1100001 1100010\n\n+ 0", ab},
    });
}

TEST(DecryptCommandTest, ReportsAnInvalidAmount) {
    // The rest of the amount's line is dropped, so "exit" there is not obeyed and "hello" is the
    // next command word. 2147483648 is one more than a signed 32-bit amount can hold.
    expect_decrypts({
        {"not a number", "\n1100001\n+ abc exit\nhello",
         decrypt_key_prompt + invalid_amount + reminder},
        {"past the largest", "\n1100001\n- 2147483648\nhello",
         decrypt_key_prompt + invalid_amount + reminder},
    });
}

TEST(DecryptCommandTest, EndsWhenInputEndsInside) {
    // Without a number there is no row, so the key prompt is not written. A row cut off by the end
    // of the input still counts as complete: the key is asked for before the session ends with
    // status 1.
    expect_decrypts({
        {"before the first number", "\n\n", "\n", 1},
        {"after the numbers, without a line end", "\n1100001 ", decrypt_key_prompt + "\n", 1},
        {"before the key", "\n1100001\n", decrypt_key_prompt + "\n", 1},
        {"after the sign", "\n1100001\n-", decrypt_key_prompt + "\n", 1},
    });
}

TEST(DecryptCommandTest, KeepsRowsLongerThanItsBuffers) {
    // More numbers than one block of the value list holds, and more bytes than one output buffer.
    constexpr int pairs = 600000;
    std::string row;
    std::string text;
    for (int i = 0; i < pairs; ++i) {
        row += "1100001 1100010 ";
        text += "ab";
    }
    const Session session = run_session("decrypt\n" + row + "\n- 0\n");
    EXPECT_EQ(session.output,
              banner + numbers_prompt + decrypt_key_prompt + text + "\n" + reminder + bye);
}

// The code of a byte as encrypt forms it, for the expectation below.
std::int64_t code_of(unsigned char byte, char sign, std::int32_t amount) {
    // A byte from 128 up stands for a negative value, so 0xE9 is 233 - 256 = -23. The sum needs 64
    // bits: 127 minus the smallest amount is 2147483775.
    const std::int64_t value = byte < 128 ? byte : byte - 256;
    return sign == '-' ? value - amount : value + amount;
}

TEST(DecryptCommandTest, ReturnsWhatEncryptWrote) {
    std::string text;
    for (int byte = 0; byte < 256; ++byte) {
        // A line feed would end the text early. The CR can stay, because it is not the last byte
        // and so is not taken as part of the line end.
        if (byte != '\n') {
            text += static_cast<char>(byte);
        }
    }
    constexpr std::int32_t int32_max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t int32_min = std::numeric_limits<std::int32_t>::min();
    for (const char sign : {'+', '-'}) {
        for (const std::int32_t amount : {0, 1, 3, 127, 128, 255, 256, 1000, -1000, int32_max,
                                          int32_min, int32_max - 100, int32_min + 100}) {
            const std::string key = std::string(1, sign) + " " + std::to_string(amount) + "\n";
            const Session encrypted = run_session("encrypt\n" + key + text + "\n");
            // The row is cut out from behind the text prompt up to the next line feed; it holds
            // only digits and spaces, so that line feed is its end.
            const std::size_t row_start = encrypted.output.find(text_prompt) + text_prompt.size();
            const std::string row = encrypted.output.substr(
                row_start, encrypted.output.find('\n', row_start) - row_start);

            const Session decrypted = run_session("decrypt\n" + row + "\n" + key);
            std::string expected;
            for (const char byte : text) {
                // A code below 1 was written as 0, whose byte is the shift alone.
                const bool kept = code_of(static_cast<unsigned char>(byte), sign, amount) >= 1;
                // The amount modulo 256, also for negative ones: 1000 gives 232 and -1000 gives
                // 24. Decrypting 0 with '+' and 1000 then gives 256 - 232 = 24. For a code of
                // exactly 0 this shift equals the original byte, so nothing is lost there.
                const auto low = static_cast<std::uint8_t>(static_cast<std::uint32_t>(amount));
                const auto shift = sign == '-' ? low : static_cast<std::uint8_t>(256U - low);
                expected += kept ? byte : static_cast<char>(shift);
            }
            EXPECT_EQ(decrypted.output, banner + numbers_prompt + decrypt_key_prompt + expected +
                                            "\n" + reminder + bye)
                << sign << amount;
        }
    }
}

}  // namespace
}  // namespace qvx::testing
