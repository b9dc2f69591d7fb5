// Tests of guess: the exact key a row's codes name, or its class modulo 256; rows read as decrypt
// reads them; what it says of random bytes, an empty row and a stray byte; safe previews.
#include "one_shot/guess.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "one_shot/one_shot.hpp"
#include "session.hpp"
#include "streams.hpp"
#include "utf8_reference.hpp"

namespace qvx::testing {
namespace {

// Encrypts known text with the one-shot encrypt and gives the row to run_guess, all in memory, so
// each answer can be held against the key that made the row. The helpers build the row, run the
// guess and gather its output, errors and status in a Session. This sample is plain ASCII, so even
// under -5 its lowest byte, the blank 32, gives 27 and nothing is lost.
const std::string text = "Meet me at the old bridge at nine; bring the map and a lamp.";

// The row of `bytes` under `key`, as the one-shot encrypt writes it.
std::string row_of(const std::string& bytes, ShiftKey key, std::size_t wrap = 0,
                   std::string_view line_end = "\n") {
    OneShot job;
    job.key = key;
    job.wrap = wrap;
    job.line_end = line_end;
    PieceSource source{bytes};
    return run_one_shot_session(job, source).output;
}

Session guess(const std::string& row, const GuessJob& job = {}) {
    PieceSource source{row};
    StringSink output;
    StringSink errors;
    const int status = run_guess(job, source, output, errors);
    return {output.bytes, errors.bytes, status};
}

// With this job the output is the key and a line end alone, so tests can compare it whole.
GuessJob key_only() {
    GuessJob job;
    job.key_only = true;
    return job;
}

TEST(GuessTest, NamesTheVeryKeyTheCodesWereWrittenWith) {
    struct Case {
        ShiftKey key;
        std::string named;
    };
    // A key is named by its shift, not as it was typed: '-' with -300 adds 300, so it comes back
    // as +300. 2^31 does not fit an amount after '+', so that shift keeps the form --2147483648.
    for (const Case& each :
         {Case{{'+', 3}, "+3"}, Case{{'+', 1000}, "+1000"}, Case{{'-', -300}, "+300"},
          Case{{'+', 2147483520}, "+2147483520"}, Case{{'-', -2147483647 - 1}, "--2147483648"},
          Case{{'-', 5}, "-5"}, Case{{'-', -128}, "+128"}}) {
        const Session found = guess(row_of(text, each.key), key_only());
        EXPECT_EQ(found.output, each.named + "\n");
        EXPECT_EQ(found.status, 0) << each.named;
        EXPECT_EQ(found.errors, "") << each.named;
    }
}

TEST(GuessTest, GivesTheClassWhereNoNumberNamesTheAmount) {
    // Under '+' and -2147483648 every code is below 1 and written as 0: nothing names the amount.
    const Session found = guess(row_of(text, {'+', -2147483647 - 1}));
    EXPECT_NE(found.output.find("do not name one"), std::string::npos) << found.output;
}

TEST(GuessTest, ReadsWrappedAndCrLfRowsAndAByteOrderMarkAsDecryptDoes) {
    const std::string plain = row_of(text, {'+', 777});
    // The unwrapped row must name its key first, or the variants below would prove nothing.
    ASSERT_EQ(guess(plain, key_only()).output, "+777\n");
    for (const std::string& row : {row_of(text, {'+', 777}, 20),
                                   row_of(text, {'+', 777}, 30, "\r\n"), "\xEF\xBB\xBF" + plain}) {
        const Session found = guess(row, key_only());
        EXPECT_EQ(found.output, "+777\n") << row.substr(0, 40);
        EXPECT_EQ(found.status, 0);
    }
}

TEST(GuessTest, ListsTheLikeliestKeysWithTheirShareAndASafePreview) {
    GuessJob five;
    five.lines = 5;
    // Holds a screen-clearing escape sequence and a right-to-left override, which must reach the
    // preview only in visible form.
    const std::string tricky = "\x1b[2J hello \xE2\x80\xAE there, this line is plain text.";
    const Session found = guess(row_of(tricky, {'+', 200}), five);
    EXPECT_EQ(found.status, 0);
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = found.output.find('\n', at)) != std::string::npos; ++at) {
        ++lines;
    }
    EXPECT_EQ(lines, 5U) << found.output;
    // rfind from 0 tests the start alone, and the blank after the key keeps +2000 from passing.
    EXPECT_EQ(found.output.rfind("+200 ", 0), 0U) << found.output;
    EXPECT_NE(found.output.find("^[[2J hello <U+202E> there"), std::string::npos) << found.output;
    EXPECT_EQ(found.output.find('\x1b'), std::string::npos);
    EXPECT_EQ(found.output.find("\xE2\x80\xAE"), std::string::npos);
}

TEST(GuessTest, JudgesTheWholeRowNotItsStart) {
    // 2 KiB of Amharic, then far more English: the row's start alone would read best shifted into
    // Han characters.
    std::string text_of_two;
    for (std::size_t at = 0; text_of_two.size() < 2100; ++at) {
        const auto point = static_cast<char32_t>(0x1200 + (at * 37) % 0x150);
        if (at % 5 == 4) {
            text_of_two.push_back(' ');
            continue;
        }
        text_of_two.push_back(static_cast<char>(0xE0 | (point >> 12U)));
        text_of_two.push_back(static_cast<char>(0x80 | ((point >> 6U) & 0x3FU)));
        text_of_two.push_back(static_cast<char>(0x80 | (point & 0x3FU)));
    }
    while (text_of_two.size() < (std::size_t{256} << 10U)) {
        text_of_two.push_back(' ');
        text_of_two.append(text);
    }
    for (const auto& [key, named] :
         {std::pair{ShiftKey{'+', 1000}, "+1000\n"}, std::pair{ShiftKey{'+', 200}, "+200\n"}}) {
        const Session found = guess(row_of(text_of_two, key), key_only());
        EXPECT_EQ(found.output, named);
        EXPECT_EQ(found.status, 0);
    }
}

// The keys a listing names, a line each.
std::vector<std::string> keys_listed(const std::string& output) {
    std::vector<std::string> keys;
    for (std::size_t at = 0; at < output.size(); at = output.find('\n', at) + 1) {
        if (output[at] == '+' || output[at] == '-') {
            keys.push_back(output.substr(at, output.find(' ', at) - at));
        }
    }
    return keys;
}

TEST(GuessTest, ListsOnlyTextsAKeyCouldHaveWritten) {
    GuessJob every;
    every.lines = 256;
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    const std::string row = row_of(bytes, {'+', 1000});
    // Every byte value is there: any other shift moves one across the sign, and its code then
    // names another amount.
    const Session found = guess(row, every);
    EXPECT_EQ(keys_listed(found.output), std::vector<std::string>{"+1000"}) << found.output;
    EXPECT_EQ(found.output.find("do not name one"), std::string::npos);
    // Text whose bytes are all below 0x7B: only shifts that move none of them across the sign.
    const std::vector<std::string> texts =
        keys_listed(guess(row_of(text, {'+', 1000}), every).output);
    EXPECT_GT(texts.size(), 1U);
    EXPECT_LT(texts.size(), 256U);
    EXPECT_EQ(texts.front(), "+1000");
    // A number damaged above its low 8 bits names another amount under every shift: none is
    // ruled out, and none is exact.
    ASSERT_EQ(row.substr(0, 11), "1111101000 ");                 // byte 0's code, 1000
    const std::string damaged = "11111101000" + row.substr(10);  // 1000 + 1024
    const Session all = guess(damaged, every);
    EXPECT_EQ(keys_listed(all.output).size(), 256U);
    EXPECT_NE(all.output.find("do not name one"), std::string::npos);
}

// The start of the likeliest text, as its line shows it.
std::string first_preview(const std::string& output) {
    const std::string line = output.substr(0, output.find('\n'));
    return line.substr(line.find("%  ") + 3);
}

TEST(GuessTest, APreviewIsValidTextOfWholeCharactersWhateverTheBytes) {
    // A byte of no character, a C1 control written as UTF-8, a tab, a line separator, and a
    // character of two bytes across byte 48.
    const std::string letter =
        "Meet me \xE4 at \xC2\x85 the caf\xC3\xA9;\tbring the map\xE2\x80\xA8"
        "and \xC3\xA9t\xC3\xA9 "
        "and the rest of the letter, which is long enough to read.";
    const std::string row = row_of(letter, {'+', 200});
    GuessJob utf8;
    utf8.lines = 5;
    const Session shown = guess(row, utf8);
    ASSERT_EQ(shown.output.rfind("+200 ", 0), 0U) << shown.output;
    // 48 characters, each control and the byte of no character one of them, then "...".
    EXPECT_EQ(
        first_preview(shown.output),
        "Meet me \\xE4 at M-^E the caf\xC3\xA9;^Ibring the map<U+2028>and \xC3\xA9t\xC3\xA9 a...");
    // Every candidate's preview, the wrong ones' too, is valid UTF-8 with no control in it.
    EXPECT_TRUE(is_valid_utf8(shown.output)) << shown.output;
    for (const char byte : shown.output) {
        const auto value = static_cast<unsigned char>(byte);
        EXPECT_TRUE(value == '\n' || (value >= 0x20 && value != 0x7F)) << shown.output;
    }

    // Where the terminal's character set is not UTF-8, no byte from 0x80 up is written at all.
    GuessJob bytes = utf8;
    bytes.utf8 = false;
    const Session plain = guess(row, bytes);
    for (const char byte : plain.output) {
        EXPECT_LT(static_cast<unsigned char>(byte), 0x80U) << plain.output;
    }
    EXPECT_EQ(
        first_preview(plain.output).rfind("Meet me \\xE4 at \\xC2M-^E the caf\\xC3\\xA9;^I", 0), 0U)
        << plain.output;
}

TEST(GuessTest, SaysWhenNothingLooksLikeText) {
    std::mt19937 random(7);
    std::string noise;
    for (int at = 0; at < 4096; ++at) {
        noise += static_cast<char>(random() & 0xFFU);
    }
    const Session found = guess(row_of(noise, {'+', 200}));
    EXPECT_EQ(found.status, 1);
    EXPECT_NE(found.output, "");
    EXPECT_EQ(found.errors,
              "qvx: -: nothing reads as text under any key: the likeliest keys are given\n");
    const Session one = guess(row_of(noise, {'+', 200}), key_only());
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(one.errors,
              "qvx: -: nothing reads as text under any key: the likeliest key is given\n");

    // Numbers that all give one byte (all 0, as codes below 1 are written, or one letter over and
    // over) tell no key from another, whatever the likeliest text looks like.
    for (const std::string& row :
         {std::string("0 0 0 0 0 0 0 0\n"), row_of("aaaaaaaaaa", {'+', 3})}) {
        const Session same = guess(row, key_only());
        EXPECT_EQ(same.status, 1) << row;
        EXPECT_EQ(same.errors,
                  "qvx: -: every number gives the same byte: no key can be told from the others: "
                  "the likeliest key is given\n");
    }

    const Session empty = guess("");
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.output, "");
    EXPECT_EQ(empty.errors, "qvx: -: no binary numbers to find a key for\n");
}

TEST(GuessTest, AStrayByteIsToldAsDecryptTellsIt) {
    const std::string row = row_of(text, {'+', 9}) + "10x1\n";
    const Session found = guess(row, key_only());
    EXPECT_EQ(found.status, 1);
    EXPECT_EQ(found.output, "+9\n");
    EXPECT_EQ(found.errors, "qvx: -:2:3: 'x' is not a binary digit or a blank\n");
}

}  // namespace
}  // namespace qvx::testing
