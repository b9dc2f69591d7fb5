// Tests that rows of binary numbers of every shape read back as the codec reads each number,
// whichever step the row reader takes.
#include "cipher/number_row.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "binary_digits_reference.hpp"
#include "number_reads.hpp"
#include "session.hpp"

namespace qvx::testing {
namespace {

// A row of random numbers between runs of blanks, and the low byte of each number's value.
struct Row {
    std::string typed;
    std::string bytes;
};

// Any byte that is not whitespace is a digit. Half of these are '0' and '1'; the rest are drawn
// from every other byte, so a random row meets only some of them, at positions left to chance:
// EveryStepMeetsEveryByteAtEveryPosition meets each of them at every position of every step.
std::vector<char> digit_bytes() {
    std::vector<char> digits;
    for (int value = 0; value < 256; ++value) {
        const auto c = static_cast<char>(value);
        if (!is_space(c)) {
            digits.push_back(c);
        }
    }
    digits.insert(digits.end(), digits.size(), '1');
    digits.insert(digits.end(), digits.size() / 2, '0');
    return digits;
}

Row random_row(std::mt19937& random, std::size_t numbers) {
    static const std::vector<char> digits = digit_bytes();
    static constexpr char blanks[] = {' ', ' ', ' ', '\t', '\r', '\v', '\f'};
    auto pick = [&](const auto& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, std::size(from) - 1)(random)];
    };
    std::uniform_int_distribution<int> length(1, 12);
    std::uniform_int_distribution<int> blank_run(1, 3);
    Row row;
    for (std::size_t n = 0; n < numbers; ++n) {
        std::string number;
        for (int digit = n % 37 == 5 ? 70 : length(random); digit > 0; --digit) {
            number += pick(digits);
        }
        row.typed += number;
        row.bytes += static_cast<char>(from_binary_digits(number) & 0xFFU);
        if (n + 1 < numbers || blank_run(random) == 1) {
            for (int blank = blank_run(random); blank > 0; --blank) {
                row.typed += pick(blanks);
            }
        }
    }
    return row;
}

struct RowRead {
    std::string bytes;  // one a number
    std::string rest;   // the input left unread
};

RowRead read_row(std::string_view typed, Step step, Feed feed, std::size_t buffer_size) {
    PieceSource source(std::string(typed), feed);
    StringSink screen;
    ConsoleOutput out(screen);
    ConsoleInput in(source, out, buffer_size);
    ValueList values;
    RowRead read;
    if (!read_number_row(in, values, step)) {
        read.rest = "(no row)";
        return read;
    }
    values.for_each_stretch([&](std::span<const std::uint8_t> stretch) {
        read.bytes.append(stretch.begin(), stretch.end());
    });
    for (std::string_view at_hand = in.available(); !at_hand.empty(); at_hand = in.available()) {
        read.rest += at_hand;
        in.consume(at_hand.size());
    }
    return read;
}

// Every step this build has that this processor runs; the others are named by the test below.
std::vector<Step> compiled_steps() {
    std::vector<Step> steps;
    std::copy_if(std::begin(all_steps), std::end(all_steps), std::back_inserter(steps),
                 [](Step step) { return runs_here(Kernel::row_reader, step); });
    return steps;
}

// Says which steps the tests below compare with the byte step here, and skips, naming them,
// when some cannot run on this build or processor, so a run shows what it did not check.
TEST(NumberRowTest, NamesTheStepsThisProcessorRuns) {
    std::string ran;
    std::string missing;
    for (const Step step : all_steps) {
        (runs_here(Kernel::row_reader, step) ? ran : missing) += std::string(" ") + name_of(step);
    }
    std::cout << "row steps tested here:" << ran << "; the program reads with "
              << name_of(fastest_step(Kernel::row_reader)) << "\n";
    EXPECT_TRUE(runs_here(Kernel::row_reader, fastest_step(Kernel::row_reader)));
    if (!missing.empty()) {
        GTEST_SKIP() << "not run on this build or processor:" << missing;
    }
}

TEST(NumberRowTest, EveryStepReadsEveryNumberAsTheCodecDoes) {
    std::mt19937 random(20261215);
    const struct {
        Feed feed;
        std::size_t buffer_size;
    } reads[] = {{Feed::whole, 1}, {Feed::whole, 61}, {Feed::whole, 4096}, {Feed::trickle, 4096}};
    for (const std::size_t numbers : {1U, 3U, 40U, 300U}) {
        const Row row = random_row(random, numbers);
        // A first number of 0 to 64 zero digits moves the rest to every place of a 16-, 32- and
        // 64-byte step, so its numbers, blanks and line feed meet every edge.
        for (std::size_t shift = 0; shift <= 64; ++shift) {
            const std::string lead = shift == 0 ? "" : std::string(shift, '0') + " ";
            const std::string bytes = (shift == 0 ? "" : std::string(1, '\0')) + row.bytes;
            for (const Step step : compiled_steps()) {
                for (const auto& read : reads) {
                    const RowRead line =
                        read_row(lead + row.typed + "\n+ 0\n", step, read.feed, read.buffer_size);
                    ASSERT_EQ(line.bytes, bytes)
                        << name_of(step) << ", " << numbers << " numbers, shift " << shift
                        << ", buffer " << read.buffer_size;
                    ASSERT_EQ(line.rest, "\n+ 0\n") << name_of(step);
                    const RowRead last =
                        read_row(lead + row.typed, step, read.feed, read.buffer_size);
                    ASSERT_EQ(last.bytes, bytes) << name_of(step) << " at the end of input";
                }
            }
        }
    }
}

TEST(NumberRowTest, EveryStepMeetsEveryByteAtEveryPosition) {
    // Every byte that is not whitespace, as the middle digit of a number between two '1's, so
    // a byte taken for a blank splits its number; the numbers end with each blank in turn. The
    // neighbours of the blanks (0x08, 0x0E), NUL, and high bytes whose low seven bits look like
    // '1' or a blank (0xB1, 0x89, 0xA0) are among them.
    constexpr char blanks[] = {' ', '\t', '\v', '\f', '\r'};
    std::string typed;
    std::string bytes;
    std::size_t blank = 0;
    for (int value = 0; value < 256; ++value) {
        const auto digit = static_cast<char>(value);
        if (is_space(digit)) {
            continue;
        }
        typed += {'1', digit, '1', blanks[blank++ % std::size(blanks)]};
        bytes += static_cast<char>(digit == '1' ? 0b111 : 0b101);
    }
    // More input after the row's line feed than a 64-byte step takes, with no line feed of its
    // own within reach: it must be left unread.
    const std::string tail = "\n+ 0" + std::string(72, ' ') + "\nexit\n";
    // A first number of 0 to 64 zeros moves every byte, blank and the line feed to every place
    // of an 8-, 16-, 32- and 64-byte step.
    for (std::size_t shift = 0; shift <= 64; ++shift) {
        const std::string lead = shift == 0 ? "" : std::string(shift, '0') + " ";
        const std::string expected = (shift == 0 ? "" : std::string(1, '\0')) + bytes;
        for (const Step step : compiled_steps()) {
            for (const std::size_t buffer_size : {console_buffer_size, std::size_t{61}}) {
                const RowRead read = read_row(lead + typed + tail, step, Feed::whole, buffer_size);
                ASSERT_EQ(read.bytes, expected)
                    << name_of(step) << ", shift " << shift << ", buffer " << buffer_size;
                ASSERT_EQ(read.rest, tail)
                    << name_of(step) << ", shift " << shift << ", buffer " << buffer_size;
            }
        }
    }
    // The first step of a read is the one that meets a short row's line feed, so rows of one
    // number of 1 to 72 digits put it at every place of the first two 32-byte steps and of the
    // first 64-byte step.
    for (std::size_t digits = 1; digits <= 72; ++digits) {
        const std::string number(digits, '1');
        const std::string expected(1, static_cast<char>(from_binary_digits(number) & 0xFFU));
        for (const Step step : compiled_steps()) {
            const RowRead read = read_row(number + tail, step, Feed::whole, console_buffer_size);
            ASSERT_EQ(read.bytes, expected) << name_of(step) << ", " << digits << " digits";
            ASSERT_EQ(read.rest, tail) << name_of(step) << ", " << digits << " digits";
        }
    }
}

TEST(NumberRowTest, EveryStepEndsARowAtTheEndOfInputInTheLastByteOfAValueBlock) {
    // A piece of n bytes asks for room for n / 2 + 1 values. The first ends 2047 numbers in its
    // 4095 bytes and leaves the first block room for 2049; the second, 2048 pairs of a blank
    // and a '1', asks for exactly that and ends 2048 numbers. The input then ends, and the last
    // number goes into the last byte of the block.
    constexpr std::size_t block = ValueList::first_block_size;
    std::string first = "1";
    for (std::size_t n = 1; n < block / 2; ++n) {
        first += " 1";
    }
    std::string second;
    for (std::size_t n = 0; n < block / 2; ++n) {
        second += " 1";
    }
    for (const Step step : compiled_steps()) {
        PieceSource source(std::vector<std::string>{first, second});
        StringSink screen;
        ConsoleOutput out(screen);
        ConsoleInput in(source, out);
        ValueList values;
        ASSERT_TRUE(read_number_row(in, values, step));
        std::vector<std::size_t> stretches;
        std::string read;
        values.for_each_stretch([&](std::span<const std::uint8_t> stretch) {
            stretches.push_back(stretch.size());
            read.append(stretch.begin(), stretch.end());
        });
        EXPECT_EQ(stretches, std::vector<std::size_t>{block}) << name_of(step);
        EXPECT_EQ(read, std::string(block, '\x01')) << name_of(step);
    }
}

TEST(NumberRowTest, EveryStepReadsTheDensestRow) {
    // One-digit numbers, two bytes each: the most numbers a read can hold, over many reads and
    // several blocks of the value list.
    constexpr std::size_t numbers = 3 * ValueList::max_block_size / 2;
    std::string typed;
    for (std::size_t n = 0; n < numbers; ++n) {
        typed += "1 ";
    }
    typed += "\nrest";
    for (const Step step : compiled_steps()) {
        const RowRead read = read_row(typed, step, Feed::whole, console_buffer_size);
        EXPECT_EQ(read.bytes, std::string(numbers, '\x01')) << name_of(step);
        EXPECT_EQ(read.rest, "\nrest") << name_of(step);
    }
}

StreamRead read_stream(std::string_view typed, Step step, std::size_t buffer_size) {
    PieceSource source{std::string(typed)};
    StringSink screen;
    ConsoleOutput out(screen);
    ConsoleInput in(source, out, buffer_size);
    NumberStream numbers(in, 3, step);
    return read_numbers(numbers);
}

TEST(NumberRowTest, EveryStepReadsAStreamAsTheByteStepDoes) {
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> any_byte(0, 255);
    constexpr char stream_bytes[] = {'0', '1', '1', '0', ' ', '\n', '\t', '\r', '\v', '\f', ' '};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(stream_bytes) - 1);
    for (int row = 0; row < 12; ++row) {
        std::string typed;
        for (int n = 0; n < 400; ++n) {
            typed += stream_bytes[pick(random)];
        }
        // Clean, then with a stray byte at each of the first 140 places, every step at each.
        for (std::size_t place = 0; place <= 140; ++place) {
            std::string with_stray = typed;
            if (place < 140) {
                char stray = '1';
                while (!row::stops_row(row::RowSyntax::stream, stray)) {
                    stray = static_cast<char>(any_byte(random));
                }
                with_stray[place] = stray;
            }
            const StreamRead expected = read_stream(with_stray, Step::byte, 4096);
            for (const Step step : compiled_steps()) {
                for (const std::size_t buffer_size : {std::size_t{61}, std::size_t{4096}}) {
                    const StreamRead read = read_stream(with_stray, step, buffer_size);
                    ASSERT_EQ(read.bytes, expected.bytes)
                        << name_of(step) << ", row " << row << ", place " << place;
                    ASSERT_EQ(read.stray, expected.stray)
                        << name_of(step) << ", row " << row << ", place " << place;
                }
            }
        }
    }
}

TEST(NumberRowTest, EveryStepPlacesAStrayByteWhereverTheFirstLineFeedComes) {
    // A stream is read to its first line feed without counting lines, and counted from there:
    // the stray byte's line and column, counted here a byte at a time, whether the first line
    // feed comes at once, inside a wide step, at its edges or after many, and with more after it.
    const std::string numbers = "1101 0 111111 10 ";
    for (const std::size_t first :
         {0U, 1U, 7U, 31U, 32U, 33U, 63U, 64U, 65U, 127U, 128U, 200U, 5000U, 9000U}) {
        for (const std::string& after : {std::string("1 x"), std::string("1 1\r\n\n10 \v1\n 1x"),
                                         std::string(300, '1') + "\n" + numbers + "2"}) {
            std::string typed;
            while (typed.size() < first) {
                typed += numbers;
            }
            typed.resize(first);
            typed += '\n' + numbers + after;
            const std::size_t stray = typed.find_first_not_of("01 \t\n\v\f\r");
            const auto line = static_cast<std::size_t>(std::count(
                typed.begin(), typed.begin() + static_cast<std::ptrdiff_t>(stray), '\n'));
            const std::size_t column = stray - typed.rfind('\n', stray);
            const std::string place = std::to_string(static_cast<unsigned char>(typed[stray])) +
                                      " " + std::to_string(line + 1) + ":" + std::to_string(column);
            for (const Step step : compiled_steps()) {
                for (const std::size_t buffer_size : {std::size_t{61}, std::size_t{4096}}) {
                    EXPECT_EQ(read_stream(typed, step, buffer_size).stray, place)
                        << name_of(step) << ", first line feed at " << first << ", buffer "
                        << buffer_size;
                }
            }
        }
    }
}

TEST(NumberRowTest, EveryStepReadsRowsOfEachShapeAsTheByteStepDoes) {
    // Rows whose numbers all have the same few lengths, as rows of one kind of text have: every
    // step meets them at every place of its width, between single spaces and runs of blanks.
    const struct {
        int shortest;
        int longest;
    } shapes[] = {{1, 1}, {1, 3}, {6, 7}, {8, 8}, {9, 16}, {32, 32}};
    const std::string separators[] = {" ", "  \t", "\r\n ", "\f"};
    std::mt19937 random(20270103);
    for (const auto& shape : shapes) {
        std::uniform_int_distribution<int> length(shape.shortest, shape.longest);
        std::bernoulli_distribution one(0.5);
        for (const std::string& separator : separators) {
            std::string typed;
            while (typed.size() < 600) {
                for (int digit = length(random); digit > 0; --digit) {
                    typed += one(random) ? '1' : '0';
                }
                typed += separator;
            }
            for (std::size_t shift = 0; shift < 64; ++shift) {
                const std::string shifted = std::string(shift, ' ') + typed;
                const StreamRead expected = read_stream(shifted, Step::byte, 4096);
                for (const Step step : compiled_steps()) {
                    const StreamRead read = read_stream(shifted, step, 4096);
                    ASSERT_EQ(read.bytes, expected.bytes)
                        << name_of(step) << ", " << shape.shortest << " to " << shape.longest
                        << " digits, shift " << shift;
                    ASSERT_EQ(read.stray, expected.stray) << name_of(step);
                }
            }
        }
    }
}

TEST(NumberRowTest, DecryptReadsRandomRows) {
    std::mt19937 random(20261216);
    for (const std::size_t numbers : {1U, 2U, 7U, 100U, 30000U}) {
        const Row row = random_row(random, numbers);
        for (const Feed feed : {Feed::whole, Feed::trickle}) {
            const Session session = run_session("decrypt\n" + row.typed + "\n+ 0\n", feed);
            EXPECT_EQ(session.output, banner + numbers_prompt + decrypt_key_prompt + row.bytes +
                                          "\n" + reminder + bye)
                << numbers << " numbers";
        }
    }
}

}  // namespace
}  // namespace qvx::testing
