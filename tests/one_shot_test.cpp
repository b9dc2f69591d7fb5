// Tests of the one-shot commands in-process: the row and the text they write, the same however
// the input is cut into reads, the place of a stray byte, and failures of input and output.
#include "one_shot/one_shot.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "binary_digits_reference.hpp"
#include "session.hpp"

namespace qvx::testing {
namespace {

// Sets the command and the key and leaves the other fields at the defaults of OneShot. Tests that
// need another input name, wrap, line end, display, buffer size or thread count set it on the
// returned job before they run it.
OneShot job_of(OneShotCommand command, ShiftKey key) {
    OneShot job;
    job.command = command;
    job.key = key;
    return job;
}

// Runs encrypt over the input and returns output, errors and status together. Under the default
// key + 0 a byte from 0 to 127 is written as its own value, so 'h', 104, gives 1101000 and the
// expected rows can be worked out by hand.
Session encrypt(std::string_view input, ShiftKey key = {'+', 0}) {
    PieceSource source{std::string(input)};
    return run_one_shot_session(job_of(OneShotCommand::encrypt, key), source);
}

// The counterpart of encrypt above, taking the same key: decrypt undoes the shift, so under + 3
// the number 1101011, 107, comes back as 104, 'h'.
Session decrypt(std::string_view input, ShiftKey key = {'+', 0}) {
    PieceSource source{std::string(input)};
    return run_one_shot_session(job_of(OneShotCommand::decrypt, key), source);
}

// Puts byte n at index n, NUL and the line feed included. The counter is an int because a char
// cannot hold 256, and the loop would not end.
std::string every_byte() {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// Covers the shape of a row without wrapping: each number is followed by a blank, the last one
// too, and a single line feed closes the row. The input's own line feeds become the number 1010.
TEST(OneShotTest, EncryptWritesEveryByteOfTheInputAndOneLineFeed) {
    EXPECT_EQ(encrypt("hi").output, "1101000 1101001 \n");
    // Line feeds, CRs and the bytes of every later line are text like any other.
    EXPECT_EQ(encrypt("a\r\nb\n").output, "1100001 1101 1010 1100010 1010 \n");
    // Nothing in, nothing out, as base64 and basenc do.
    EXPECT_EQ(encrypt("").output, "");
    // The minus key takes 100 from each byte: 'h' is 104 and gives 4, written 100, and 'i' is 105
    // and gives 5, written 101. No leading zeros are written.
    const Session session = encrypt("hi", {'-', 100});
    EXPECT_EQ(session.output, "100 101 \n");
    EXPECT_EQ(session.status, 0);
    EXPECT_EQ(session.errors, "");
}

// Uses the dialogue as the reference for the one-shot command: both get the same text and key, and
// the row and the notes on standard error must agree byte for byte.
TEST(OneShotTest, EncryptWritesTheDialoguesRowForEveryByteAndKey) {
    // The dialogue reads one line, so its text is every byte but the line feed.
    std::string text = every_byte();
    // The count of 1 matters: without it, erase would drop everything from the line feed to the
    // end and leave 10 bytes instead of 255.
    text.erase(text.find('\n'), 1);
    // The keys run from no shift to both ends of a 32-bit int, where adding a byte to the amount,
    // or negating the lowest amount, no longer fits in 32 bits. The lowest is spelled -2147483647
    // - 1 because 2147483648 by itself is not an int literal.
    for (const ShiftKey key :
         {ShiftKey{'+', 0}, ShiftKey{'+', 3}, ShiftKey{'-', 7}, ShiftKey{'+', 128},
          ShiftKey{'-', -128}, ShiftKey{'+', 2147483647}, ShiftKey{'-', 2147483647},
          ShiftKey{'+', -2147483647 - 1}, ShiftKey{'-', -2147483647 - 1}}) {
        // The dialogue takes the key as text, a sign, a blank and the amount, so a minus key of
        // -128 is typed as "- -128".
        const std::string typed_key = std::string(1, key.sign) + " " + std::to_string(key.amount);
        const Session dialogue = run_session("encrypt\n" + typed_key + "\n" + text + "\nexit\n");
        const std::string before = banner + key_prompt + text_prompt;
        // Checks that the output starts with the prompts. It has to stop the test on failure,
        // since the next statement cuts at before.size() and substr throws when the output is
        // shorter than that.
        ASSERT_EQ(dialogue.output.rfind(before, 0), 0U) << typed_key;
        // Takes the row with its line feed. The search starts after the prompts, so line feeds
        // inside the banner do not count, and the + 1 keeps the line feed that the one-shot row
        // ends in as well.
        const std::string row = dialogue.output.substr(
            before.size(), dialogue.output.find('\n', before.size()) + 1 - before.size());
        const Session one_shot = encrypt(text, key);
        EXPECT_EQ(one_shot.output, row) << typed_key;
        // Several of these keys push codes below 0, so the note about lost bytes has to match too,
        // not just the row.
        EXPECT_EQ(one_shot.errors, dialogue.errors) << typed_key;
    }
}

// A byte counts as a signed value from -128 to 127, and a code below 0 is written as 0, which
// cannot be turned back. The limit in the advice follows from the lowest byte: -128 + 128 is 0,
// the smallest code that survives.
TEST(OneShotTest, EncryptThatLosesBytesSaysSoAndFails) {
    // The first case has two lost bytes: 0xC3 is -61 and 0xA9 is -87, and adding 3 leaves -58 and
    // -84. In the third, 'a' is 97 and 97 - 98 is -1, while under - 97 it gives 0 and is kept.
    const struct {
        const char* text;
        ShiftKey key;
        const char* note;  // empty: every byte comes back
    } cases[] = {
        {"h\xC3\xA9llo",
         {'+', 3},
         "qvx: 2 bytes of the text will not come back: their codes are below 0 and were "
         "written as 0; a key of + 128 or more keeps every byte\n"},
        {"\x80",
         {'-', 0},
         "qvx: 1 byte of the text will not come back: its code is below 0 and was written "
         "as 0; a key of - -128 or less keeps every byte\n"},
        {"a",
         {'-', 98},
         "qvx: 1 byte of the text will not come back: its code is below 0 and was written "
         "as 0; a key of - -128 or less keeps every byte\n"},
        {"\x80", {'+', 128}, ""},
        {"a", {'-', 97}, ""},  // code 0 comes back
        {"hello", {'+', 3}, ""},
        {"", {'+', 0}, ""},
    };
    for (const auto& c : cases) {
        const Session session = encrypt(c.text, c.key);
        EXPECT_EQ(session.errors, c.note) << c.text;
        // A key written without a blank after its sign is advised in that form.
        OneShot unspaced = job_of(OneShotCommand::encrypt, c.key);
        // Changes how the advised key is spelled and nothing about the shift, so the expected note
        // below differs from c.note in that one place.
        unspaced.key_spaced = false;
        PieceSource source{std::string(c.text)};
        std::string note = c.note;
        for (const auto& [spaced, bare] : {std::pair{"- -128", "--128"}, {"+ 128", "+128"}}) {
            // A note advises one of the two keys and an empty note advises neither, so a search
            // that finds nothing is normal here. It must be skipped, because replace throws at
            // npos.
            if (const std::size_t at = note.find(spaced); at != std::string::npos) {
                note.replace(at, std::string_view(spaced).size(), bare);
            }
        }
        EXPECT_EQ(run_one_shot_session(unspaced, source).errors, note) << c.text;
        // The row is written all the same; the status tells a script it is not the whole text.
        EXPECT_EQ(session.status, *c.note == '\0' ? 0 : 1) << c.text;
        // An empty input gives an empty row.
        EXPECT_EQ(session.output.empty(), *c.text == '\0') << c.text;
        // The emptiness test comes first because back() on an empty string is undefined.
        EXPECT_TRUE(session.output.empty() || session.output.back() == '\n') << c.text;
    }
}

// Shows that blanks of any kind and number separate numbers, at the start and end of the row as
// well, and that the output has no line feed of its own: "hi" comes back as two bytes.
TEST(OneShotTest, DecryptTakesNumbersBetweenAnyBlanksAndWritesOnlyTheirBytes) {
    // The result is cut to its low byte: 100000001 is 257 and gives 1, and 0 under + 1 gives -1,
    // which is 0xFF. Leading zeros change nothing. The last text is built with an explicit length
    // of 4 because it holds a NUL, at which a plain literal would end.
    const struct {
        const char* row;
        ShiftKey key;
        std::string text;
    } cases[] = {
        {"1101000 1101001 \n", {'+', 0}, "hi"},
        {"1101011 1101100", {'+', 3}, "hi"},
        {"  1101000\t1101001\r\n", {'-', 0}, "hi"},
        {"1101000\n1101001\n\n", {'+', 0}, "hi"},
        {"1101000\r\n\v\f1101001", {'+', 0}, "hi"},
        {"", {'+', 0}, ""},
        {" \n \r\n", {'+', 0}, ""},
        {"0", {'-', 65}, "A"},
        {"0", {'+', 1}, "\xFF"},
        {"100000001", {'+', 0}, "\x01"},
        {"0000000001100001", {'+', 0}, "a"},
        {"1010 1101 0 1111111", {'+', 0}, std::string("\n\r\0\x7F", 4)},
    };
    for (const auto& c : cases) {
        const Session session = decrypt(c.row, c.key);
        EXPECT_EQ(session.output, c.text) << '"' << c.row << '"';
        EXPECT_EQ(session.status, 0) << '"' << c.row << '"';
        EXPECT_EQ(session.errors, "") << '"' << c.row << '"';
    }
}

// The keys are chosen so that no code falls below 0, and so that number lengths vary. Under + 128
// the codes are 0 to 255, one to eight digits; under + 500 they are 372 to 627, which crosses from
// nine to ten digits at 512; under - -2000 they are 1872 to 2127, which crosses from eleven to
// twelve at 2048.
TEST(OneShotTest, DecryptOfEncryptGivesEveryByteBackUnderAKeyThatKeepsThem) {
    std::mt19937 random(24);
    std::uniform_int_distribution<int> any_byte(0, 255);
    std::string text = every_byte();
    for (int n = 0; n < 5000; ++n) {
        text += static_cast<char>(any_byte(random));
    }
    for (const ShiftKey key : {ShiftKey{'+', 128}, ShiftKey{'+', 500}, ShiftKey{'-', -128},
                               ShiftKey{'+', 767}, ShiftKey{'-', -2000}}) {
        // The row is fed back just as it was written, with its last blank and line feed, so this
        // also checks that decrypt accepts the exact form encrypt produces.
        const Session row = encrypt(text, key);
        EXPECT_EQ(decrypt(row.output, key).output, text) << key.sign << key.amount;
    }
}

TEST(OneShotTest, DecryptWritesWhatTheDialoguesDecryptWrites) {
    std::mt19937 random(2024);
    // Numbers of up to 40 digits go past what 32 bits can hold, so both readers have to agree on
    // values that are far wider than the byte they end up as.
    std::uniform_int_distribution<int> digits(1, 40);
    std::bernoulli_distribution one(0.5);
    std::string row;
    for (int n = 0; n < 3000; ++n) {
        for (int digit = digits(random); digit > 0; --digit) {
            row += one(random) ? '1' : '0';
        }
        // Every seventh number, starting with the first, is followed by a run of two blanks, a tab
        // and a space, so an empty stretch between two blanks must not be read as a number.
        row += n % 7 == 0 ? "\t " : " ";
    }
    for (const ShiftKey key :
         {ShiftKey{'+', 0}, ShiftKey{'-', 3}, ShiftKey{'+', -77}, ShiftKey{'-', 2147483647}}) {
        const std::string typed_key = std::string(1, key.sign) + " " + std::to_string(key.amount);
        // Decrypt asks for the numbers first and the key second, the reverse of encrypt's
        // dialogue, so the row is typed before the key.
        const Session dialogue = run_session("decrypt\n" + row + "\n" + typed_key + "\n");
        const std::string before = banner + numbers_prompt + decrypt_key_prompt;
        const std::string text = decrypt(row, key).output;
        // The decrypted bytes may include line feeds, so the row cannot be cut out at the first
        // one as in the encrypt test. The whole output is compared instead, with the line feed and
        // closing lines that the dialogue adds and the one-shot command does not.
        EXPECT_EQ(dialogue.output, before + text + "\n" + reminder + bye) << typed_key;
    }
}

// Every way of cutting `input` into two or three reads, and reads of one to three bytes.
std::vector<std::vector<std::string>> cuts_of(const std::string& input) {
    std::vector<std::vector<std::string>> cuts;
    for (std::size_t first = 0; first <= input.size(); ++first) {
        // The second cut starts at the first, so the middle piece may be empty, as may the outer
        // ones; that is how cuts into two pieces and the uncut input are included. An input of 3
        // bytes gives 10 of these splits.
        for (std::size_t second = first; second <= input.size(); ++second) {
            cuts.push_back({input.substr(0, first), input.substr(first, second - first),
                            input.substr(second)});
        }
    }
    std::vector<std::string> trickle;
    // The step and the piece length come from the same value of at, so the pieces join up again
    // without a gap or an overlap. The last may be shorter, as substr stops at the end of the
    // input.
    for (std::size_t at = 0; at < input.size(); at += 1 + at % 3) {
        trickle.push_back(input.substr(at, 1 + at % 3));
    }
    cuts.push_back(trickle);
    return cuts;
}

// The inputs put cuts where state has to survive from one read to the next: inside a number,
// between CR and LF, just before a stray byte, and after a line feed that moves the reported line
// and column.
TEST(OneShotTest, ResultsDoNotDependOnHowTheInputIsCut) {
    const struct {
        OneShotCommand command;
        std::string input;
    } cases[] = {
        {OneShotCommand::encrypt, "hi there\n\xE4"},
        {OneShotCommand::decrypt, "1101000 1101001\r\n 100000 1\n1"},
        {OneShotCommand::decrypt, "11\t0 1 x 1"},
        {OneShotCommand::decrypt, "0 11 \n 1 2"},
    };
    for (const auto& c : cases) {
        const OneShot job = job_of(c.command, {'+', 3});
        // A single read of the whole input gives the expected result, and output, errors and
        // status of every cut are held against it.
        PieceSource whole{c.input};
        const Session expected = run_one_shot_session(job, whole);
        for (const std::vector<std::string>& pieces : cuts_of(c.input)) {
            // An empty piece would be the end of input.
            std::vector<std::string> reads;
            std::copy_if(pieces.begin(), pieces.end(), std::back_inserter(reads),
                         [](const std::string& piece) { return !piece.empty(); });
            PieceSource source(reads);
            const Session cut = run_one_shot_session(job, source);
            ASSERT_EQ(cut.output, expected.output) << c.input << ", " << reads.size() << " reads";
            ASSERT_EQ(cut.errors, expected.errors) << c.input;
            ASSERT_EQ(cut.status, expected.status) << c.input;
            // A run may ask once more to learn that the input has ended. Asking again after that
            // would make a user at a terminal signal the end twice.
            ASSERT_LE(cut.reads_past_end, 1) << c.input;
        }
    }
}

// Lines and columns count from 1, and columns count bytes: in "101 1x1" the x is the sixth byte.
// The number it interrupts is dropped, so only 101, byte 5, is written.
TEST(OneShotTest, DecryptNamesThePlaceOfTheFirstStrayByte) {
    const struct {
        std::string row;
        const char* written;  // the bytes of the numbers before it
        const char* error;
    } cases[] = {
        {"101 1x1", "\x05", "-:1:6: 'x' is not a binary digit or a blank"},
        {"x", "", "-:1:1: 'x' is not a binary digit or a blank"},
        {"1\n10\n2", "\x01\x02", "-:3:1: '2' is not a binary digit or a blank"},
        // A line that ends in CR LF: the CR is a blank, and the next line starts after the LF.
        {"1\r\n1\r\n 11 ,", "\x01\x01\x03", "-:3:5: ',' is not a binary digit or a blank"},
        // The last line has no line end.
        {"1\n\n11 10 -1", "\x01\x03\x02", "-:3:7: '-' is not a binary digit or a blank"},
        {"1 \xE4", "\x01", "-:1:3: byte 0xE4 is not a binary digit or a blank"},
        {std::string("1\n\0", 3), "\x01", "-:2:1: byte 0x00 is not a binary digit or a blank"},
        {"1 ' '", "\x01", "-:1:3: ''' is not a binary digit or a blank"},
    };
    for (const auto& c : cases) {
        // Wide steps meet the stray byte too, after a lead of 0 to 70 blanks.
        for (std::size_t lead = 0; lead <= 70; ++lead) {
            // The blanks go in front of the whole row, so they move the first line's columns and
            // leave later lines where they were.
            const std::string row = std::string(lead, ' ') + c.row;
            const Session session = decrypt(row);
            std::string error = c.error;
            // The lead is on the first line.
            if (error.rfind("-:1:", 0) == 0) {
                // The search starts at index 4, just past "-:1:", and finds the colon that ends
                // the column. With a lead of 10, "-:1:6:" becomes "-:1:16:".
                const std::size_t colon = error.find(':', 4);
                error = "-:1:" + std::to_string(std::stoul(error.substr(4, colon - 4)) + lead) +
                        error.substr(colon);
            }
            ASSERT_EQ(session.errors, "qvx: " + error + "\n") << '"' << c.row << "\", " << lead;
            ASSERT_EQ(session.output, c.written) << '"' << c.row << "\", " << lead;
            ASSERT_EQ(session.status, 1) << c.row;
        }
    }
    // A file's name names it.
    OneShot job = job_of(OneShotCommand::decrypt, {'+', 0});
    job.input = "notes.row";
    PieceSource source{std::string("1\n\n  1 a")};
    EXPECT_EQ(run_one_shot_session(job, source).errors,
              "qvx: notes.row:3:5: 'a' is not a binary digit or a blank\n");
}

TEST(OneShotTest, DecryptFindsAStrayByteAtEveryPlaceOfAWideStep) {
    // The pattern is 7 bytes long, which shares no factor with a step of 8, 16, 32 or 64 bytes, so
    // numbers and blanks drift through the places of a step as the row goes on.
    std::string row;
    while (row.size() < 300) {
        row += "1101 0 ";
    }
    for (std::size_t at = 0; at < 300; ++at) {
        // Only digits are replaced, so the stray byte lands on a digit of a number each time, at
        // its start, inside it or at its end.
        if (row[at] == ' ') {
            continue;
        }
        std::string bad = row;
        bad[at] = '7';
        const Session session = decrypt(bad);
        EXPECT_EQ(session.errors,
                  "qvx: -:1:" + std::to_string(at + 1) + ": '7' is not a binary digit or a blank\n")
            << at;
        // The numbers that end before the stray byte, and not the one it cuts short.
        std::string_view before = std::string_view(bad).substr(0, at);
        // Keeps the text up to the last blank before the stray byte. In the first number there is
        // no such blank; npos + 1 is then 0, which leaves nothing, as no number has ended yet.
        before = before.substr(0, before.find_last_of(' ') + 1);
        std::string text;
        // Rebuilds the expected bytes with the reference conversion. With the stray byte at index
        // 5, before is "1101 " and the text is the single byte 13. Since before ends in a blank,
        // each number's end is found, and a start of npos ends the loop.
        for (std::size_t start = 0; start < before.size();) {
            const std::size_t end = before.find(' ', start);
            text +=
                static_cast<char>(from_binary_digits(before.substr(start, end - start)) & 0xFFU);
            start = before.find_first_not_of(' ', end);
        }
        EXPECT_EQ(session.output, text) << at;
    }
}

// The mark is accepted once and only whole. A second mark, or its first one or two bytes alone,
// fails with status 1, while numbers that ended before the stray byte are still written.
TEST(OneShotTest, DecryptSkipsAByteOrderMarkAtTheVeryStartAndEncryptKeepsIt) {
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        std::string row;
        std::string text;
        int status;
    } cases[] = {
        {mark + "1101000 1101001", "hi", 0},
        {mark, "", 0},
        {mark + "\r\n1\r\n", "\x01", 0},
        // Anywhere else, and any part of one, is a stray byte.
        {"1 " + mark, "\x01", 1},
        {mark + mark + "1", "", 1},
        {"\xEF\xBB 1", "", 1},
        {"\xEF", "", 1},
    };
    for (const auto& c : cases) {
        // The mark is three bytes long and may arrive split over several reads, so the decision to
        // skip it must not depend on having it all at hand in the first one.
        for (const Feed feed : {Feed::whole, Feed::byte}) {
            PieceSource source(c.row, feed);
            const Session session =
                run_one_shot_session(job_of(OneShotCommand::decrypt, {'+', 0}), source);
            EXPECT_EQ(session.output, c.text) << c.row.size() << " bytes";
            EXPECT_EQ(session.status, c.status) << c.row.size() << " bytes";
            EXPECT_LE(session.reads_past_end, 1);
        }
    }
    EXPECT_EQ(decrypt(mark + "\n1 1x").errors,
              "qvx: -:2:4: 'x' is not a binary digit or a blank\n");
    // Encrypt treats the mark as text: 0xEF is -17, and -17 + 128 is 111, written 1101111.
    EXPECT_EQ(encrypt(mark, {'+', 128}).output, "1101111 111011 111111 \n");
}

// The row spells 'a', an escape, a line feed, the bytes C2 9B, a CR LF, C3 A4, a line feed and
// 'b'. Taken as UTF-8, C2 9B is one control character and is shown as one; taken as bytes, C2
// stays and 9B alone is shown. C3 A4 is a printable letter and passes through in each mode, and
// exact changes nothing.
TEST(OneShotTest, DecryptShowsControlsAtATerminalAndItsLineFeedsAsLineBreaks) {
    const struct {
        TextDisplay display;
        const char* shown;
    } cases[] = {
        {TextDisplay::visible_utf8, "a^[\nM-^[^M\n\xC3\xA4\nb"},
        {TextDisplay::visible_bytes, "a^[\n\xC2M-^[^M\n\xC3\xA4\nb"},
        {TextDisplay::exact, "a\x1B\n\xC2\x9B\r\n\xC3\xA4\nb"},
    };
    for (const auto& c : cases) {
        OneShot job = job_of(OneShotCommand::decrypt, {'+', 0});
        job.display = c.display;
        PieceSource source{std::string(
            "1100001 11011 1010 11000010 10011011 1101 1010 11000011 10100100 1010 1100010")};
        EXPECT_EQ(run_one_shot_session(job, source).output, c.shown);
    }
}

TEST(OneShotTest, ReportsInputThatCannotBeRead) {
    for (const OneShotCommand command : {OneShotCommand::encrypt, OneShotCommand::decrypt}) {
        OneShot job = job_of(command, {'+', 0});
        // The source gives its four bytes and then reports the error. The blank at the end matters
        // for decrypt: it completes the second number, so both bytes are due before the failure.
        PieceSource source(std::string("1 1 "), Feed::whole,
                           std::make_error_code(std::errc::io_error));
        const Session session = run_one_shot_session(job, source);
        EXPECT_EQ(session.status, 1);
        EXPECT_EQ(session.errors, "qvx: cannot read standard input: " +
                                      std::make_error_code(std::errc::io_error).message() + "\n");
        // What was read is written, and nothing after it: a row cut short has no line end.
        EXPECT_EQ(session.output,
                  command == OneShotCommand::encrypt ? "110001 100000 110001 100000 " : "\x01\x01");
        job.input = "notes.txt";
        // Starts the same source over, so the second run meets the same bytes and the same error
        // under a file name, which the message puts in quotes.
        source.restart();
        EXPECT_EQ(run_one_shot_session(job, source).errors,
                  "qvx: cannot read 'notes.txt': " +
                      std::make_error_code(std::errc::io_error).message() + "\n");
    }
}

TEST(OneShotTest, ReportsOutputThatCannotBeWrittenAndStopsReading) {
    // Each "1100001 " is 8 bytes of input and one byte of decrypted text, so decrypt has the
    // smaller output of the two commands.
    std::string input;
    while (input.size() < 4 * console_buffer_size) {
        input += "1100001 ";
    }
    const std::string lost = "qvx: cannot write to standard output: " +
                             std::make_error_code(std::errc::no_space_on_device).message() + "\n";
    for (const OneShotCommand command : {OneShotCommand::encrypt, OneShotCommand::decrypt}) {
        PieceSource source(input, Feed::whole);
        FailingSink output(100, std::errc::no_space_on_device);
        StringSink errors;
        OneShot job = job_of(command, {'+', 0});
        // With 4096 bytes a read, even decrypt has 512 bytes to write after the first one, well
        // over the 100 given to the sink. The loss therefore shows early, with most of the input
        // still unread.
        job.buffer_size = 4096;
        EXPECT_EQ(run_one_shot(job, source, output, errors), 1);
        EXPECT_EQ(errors.bytes, lost);
        // Nothing more is read once the output is lost.
        EXPECT_EQ(source.reads_past_end(), 0);
    }
    // A file read at places on several threads stops as soon, with every wrap of encrypt too.
    for (const OneShotCommand command : {OneShotCommand::encrypt, OneShotCommand::decrypt}) {
        StringFile file(input);
        FailingSink output(100, std::errc::no_space_on_device);
        StringSink errors;
        OneShot job = job_of(command, {'+', 0});
        job.buffer_size = 4096;
        // Three threads on pieces of 4096 bytes may have read ahead when the write fails, so the
        // check below allows some reading, but less than an eighth of the input.
        job.threads = 3;
        job.piece_size = 4096;
        job.wrap = command == OneShotCommand::encrypt ? 76 : 0;
        EXPECT_EQ(run_one_shot(job, file, output, errors), 1);
        EXPECT_EQ(errors.bytes, lost);
        EXPECT_LT(file.bytes_read(), input.size() / 8);
        // The message belongs in the error sink; finding it here would mean it had been mixed into
        // the data.
        EXPECT_EQ(output.bytes.find("qvx"), std::string::npos);
    }
}

TEST(OneShotTest, AnErrorComesAfterTheOutputBeforeIt) {
    for (const OneShotCommand command : {OneShotCommand::encrypt, OneShotCommand::decrypt}) {
        // Standard output and errors on one screen.
        StringSink screen;
        PieceSource source(std::string("1 x"), Feed::whole,
                           std::make_error_code(std::errc::io_error));
        OneShot job = job_of(command, {'+', 0});
        // The status is dropped on purpose, because this test is about order alone: with one sink
        // for both streams, the message's position shows what was written before it.
        static_cast<void>(run_one_shot(job, source, screen, screen));
        // Encrypt writes 110001, 100000 and 1111000, each with a blank, 22 bytes, before it
        // reports the failed read. Decrypt writes the byte for 1 and then reports the x.
        EXPECT_EQ(screen.bytes.find("qvx: "), command == OneShotCommand::encrypt
                                                  ? std::string("110001 100000 1111000 ").size()
                                                  : 1U)
            << screen.bytes;
    }
}

// A wrapped line has no blank before its line end, unlike the single row that a wrap of 0 gives.
// "1101000 1101001" is 15 columns, so a wrap of 15 keeps it whole and 14 breaks it. The line end
// is not counted: with CR LF, "1101001 100001" still fits in 14.
TEST(OneShotTest, EncryptWrapsItsNumbersInLinesOfAtMostTheColumnsGiven) {
    const struct {
        const char* text;
        std::size_t wrap;
        std::string_view line_end;
        const char* row;
    } cases[] = {
        {"hi", 0, "\n", "1101000 1101001 \n"},
        {"hi", 15, "\n", "1101000 1101001\n"},
        {"hi", 14, "\n", "1101000\n1101001\n"},
        {"hi", 16, "\n", "1101000 1101001\n"},
        {"hi!", 15, "\n", "1101000 1101001\n100001\n"},
        {"hi!", 22, "\n", "1101000 1101001 100001\n"},
        {"hi!", 14, "\r\n", "1101000\r\n1101001 100001\r\n"},
        {"hi!", 13, "\r\n", "1101000\r\n1101001\r\n100001\r\n"},
        // A number wider than the lines stands alone on one.
        {"hi", 3, "\n", "1101000\n1101001\n"},
        {"hi", 1, "\n", "1101000\n1101001\n"},
        {"", 76, "\n", ""},
        {"\x01\x01\x01\x01", 3, "\n", "1 1\n1 1\n"},
        {"\x01\x01\x01\x01", 5, "\n", "1 1 1\n1\n"},
    };
    for (const auto& c : cases) {
        OneShot job = job_of(OneShotCommand::encrypt, {'+', 0});
        job.wrap = c.wrap;
        job.line_end = c.line_end;
        PieceSource source{std::string(c.text)};
        const Session session = run_one_shot_session(job, source);
        EXPECT_EQ(session.output, c.row) << c.text << ", " << c.wrap;
        EXPECT_EQ(session.status, 0);
    }
    // Any text, any key, any cut of the input: lines within their columns, broken between whole
    // numbers, that decrypt to the text.
    std::mt19937 random(31);
    std::uniform_int_distribution<int> any_byte(0, 255);
    std::string text;
    for (int n = 0; n < 3000; ++n) {
        text += static_cast<char>(any_byte(random));
    }
    for (const std::size_t wrap : {1U, 8U, 9U, 10U, 33U, 76U, 1000U}) {
        // Under + 300 the codes are 172 to 427, so every byte survives and the numbers have eight
        // or nine digits. The wraps of 8, 9 and 10 thus sit at the edge of a single number, and 1
        // is narrower than any.
        const ShiftKey key{'+', 300};
        OneShot job = job_of(OneShotCommand::encrypt, key);
        job.wrap = wrap;
        // Small reads of uneven length make lines run across buffers, so the column reached has to
        // be carried from one to the next.
        job.buffer_size = 97;
        PieceSource source(text, Feed::trickle);
        const Session session = run_one_shot_session(job, source);
        const std::string row = encrypt(text, key).output;
        std::string joined = session.output;
        // Each line feed stands where the unwrapped row has a blank, and the last one stands for
        // the blank before that row's end. Adding one line feed must therefore give the unwrapped
        // row again.
        std::replace(joined.begin(), joined.end(), '\n', ' ');
        EXPECT_TRUE(joined + "\n" == row) << wrap;
        std::size_t start = 0;
        for (std::size_t end = session.output.find('\n'); end != std::string::npos;
             start = end + 1, end = session.output.find('\n', start)) {
            const std::string_view line =
                std::string_view(session.output).substr(start, end - start);
            // A line may exceed the wrap only when it holds a single number, which cannot be
            // broken.
            EXPECT_TRUE(line.size() <= wrap || line.find(' ') == std::string_view::npos) << wrap;
            // Nothing more of the next line would have fitted.
            const std::size_t next = session.output.find_first_of(" \n", end + 1);
            if (next != std::string::npos) {
                // The next line's first number is next - end - 1 digits long, and it would have
                // needed one more column for a blank. With a wrap of 33, three numbers of eight
                // digits take 26 columns and a fourth would make 35, so the break is right.
                EXPECT_GT(line.size() + 1 + (next - end - 1), wrap) << wrap;
            }
        }
        EXPECT_EQ(decrypt(session.output, key).output, text) << wrap;
    }
}

// The input as a caller hands it over between steps: reads take only what has been handed, and
// the end only once it has been said.
class HandedSource final : public ByteSource {
public:
    // Adds to what is still unread, so bytes left from an earlier piece are read first.
    void hand(std::string_view piece) { pending_ += piece; }
    void end() { ended_ = true; }

    Transfer read(char* bytes, std::size_t capacity) override {
        // A read that returns 0 bytes and no error means the end of input. Before end() is called
        // that would be a false end, so such reads are counted for the test to check.
        if (pending_.empty() && !ended_) {
            ++reads_with_nothing_handed;
        }
        const std::size_t count = std::min(capacity, pending_.size());
        std::copy_n(pending_.data(), count, bytes);
        // Removes just what was copied; when the capacity is smaller than what is pending, the
        // rest waits for the next read.
        pending_.erase(0, count);
        return {count, {}};
    }

    [[nodiscard]] bool holds_any() const { return !pending_.empty(); }

    int reads_with_nothing_handed = 0;

private:
    std::string pending_;
    bool ended_ = false;
};

// A run stepped as the page steps it, a piece handed over at a time, writes, says and ends
// exactly as run_one_shot does, and says whether its output is whole.
TEST(OneShotTest, ARunSteppedAsPiecesArriveEndsAsAWholeRunDoes) {
    // The flag whole is not the same as a status of 0. Encrypt that loses bytes ends with status
    // 1, yet its row is complete; a stray byte stops decrypt partway, and its output is not whole.
    const struct {
        const char* name;
        OneShotCommand command;
        ShiftKey key;
        std::string input;
        std::size_t wrap;
        bool whole;
    } cases[] = {
        {"encrypt", OneShotCommand::encrypt, {'+', 128}, every_byte() + every_byte(), 0, true},
        {"encrypt, wrapped", OneShotCommand::encrypt, {'-', 3}, "hello, world\n", 20, true},
        {"encrypt that loses bytes", OneShotCommand::encrypt, {'+', 3}, "h\xc3\xa9llo", 0, true},
        {"encrypt of nothing", OneShotCommand::encrypt, {'+', 3}, "", 0, true},
        {"decrypt",
         OneShotCommand::decrypt,
         {'+', 1},
         "\xef\xbb\xbf"
         "1100111 1101000\r\n1 11 ",
         0,
         true},
        {"decrypt of a number across pieces",
         OneShotCommand::decrypt,
         {'+', 0},
         std::string(5000, '1') + " 1000001",
         0,
         true},
        {"decrypt stopped by a stray byte",
         OneShotCommand::decrypt,
         {'+', 0},
         "1000001 1000010\n10x1 11",
         0,
         false},
    };
    for (const auto& c : cases) {
        OneShot job = job_of(c.command, c.key);
        job.wrap = c.wrap;
        job.input = "piece";
        // A buffer of 64 bytes is smaller than the larger pieces, so one piece can take several
        // steps, while pieces of 4 and 7 bytes leave it partly filled.
        job.buffer_size = 64;
        PieceSource whole_source{c.input};
        const Session expected = run_one_shot_session(job, whole_source);
        for (const std::size_t piece : {4U, 7U, 100U, 5000U}) {
            HandedSource source;
            StringSink output;
            StringSink errors;
            OneShotRun run(job, source, output, errors);
            bool over = false;
            for (std::size_t at = 0; at < c.input.size() && !over; at += piece) {
                source.hand(std::string_view(c.input).substr(at, piece));
                // Steps as long as the run can go on without new input or the source still has
                // bytes for it. Stepping past that point would cause a read with nothing handed
                // over, which the run would take for the end.
                while (!over && (!run.needs_input() || source.holds_any())) {
                    over = !run.step();
                }
            }
            // Said after the last piece, and for the empty input before the first step. The loop
            // that follows then lets the run read the end and write what it still holds, such as a
            // last number with no blank after it.
            source.end();
            while (!over && run.step()) {
            }
            // Called once step() has returned false; the output, the errors and whole() are looked
            // at after it, when the run has nothing more to write.
            const int status = run.finish();
            const std::string where = std::string(c.name) + ", pieces of " + std::to_string(piece);
            EXPECT_EQ(output.bytes, expected.output) << where;
            EXPECT_EQ(errors.bytes, expected.errors) << where;
            EXPECT_EQ(status, expected.status) << where;
            EXPECT_EQ(run.whole(), c.whole) << where;
            EXPECT_EQ(source.reads_with_nothing_handed, 0) << where;
        }
    }
}

}  // namespace
}  // namespace qvx::testing
