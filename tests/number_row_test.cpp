// Tests that rows of binary numbers of every shape read back as the codec reads each number.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "cipher/binary_digits.hpp"
#include "session.hpp"

namespace qvx::testing {
namespace {

// A row of random numbers made of digits and other bytes, between runs of blanks, and what
// decrypt with an amount of 0 must write for it: the low byte of each number's value.
struct Row {
    std::string typed;
    std::string bytes;
};

Row random_row(std::mt19937& random, std::size_t numbers) {
    static constexpr char digits[] = {'0', '1', '1', '0', '1', '0', 'x', '2', '\x80', '\xB1', '\0'};
    static constexpr char blanks[] = {' ', ' ', ' ', '\t', '\r', '\v', '\f'};
    auto pick = [&](const auto& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, std::size(from) - 1)(random)];
    };
    std::uniform_int_distribution<int> length(1, 12);
    std::uniform_int_distribution<int> blank_run(1, 3);
    Row row;
    for (int blank = blank_run(random) - 1; blank > 0; --blank) {
        row.typed += pick(blanks);
    }
    for (std::size_t n = 0; n < numbers; ++n) {
        std::string number;
        for (int digit = n % 97 == 0 ? 70 : length(random); digit > 0; --digit) {
            number += pick(digits);
        }
        row.typed += number;
        row.bytes += static_cast<char>(from_binary_digits(number) & 0xFFU);
        for (int blank = blank_run(random); blank > 0; --blank) {
            row.typed += pick(blanks);
        }
    }
    return row;
}

TEST(NumberRowTest, ReadsEveryNumberAsTheCodecDoes) {
    std::mt19937 random(20261215);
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
