// Tests of the binary digit form of codes and of typed binary numbers.
#include "cipher/binary_digits.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "binary_digits_reference.hpp"

namespace qvx {
namespace {

using testing::from_binary_digits;

// The string is built from the buffer and what to_binary_digits returns, so the digits need no
// terminating zero.
std::string digits_of(std::int64_t code) {
    std::array<char, max_binary_digits> digits{};
    return {digits.data(), to_binary_digits(code, digits.data())};
}

TEST(BinaryDigitsTest, WritesCodes) {
    struct Case {
        std::int64_t code;
        const char* digits;
    };
    constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();
    // Codes at or below zero come out as a single "0", never with a sign. The row of 2^31 + 127
    // sets bit 31 and the low seven bits, giving 32 digits, and the largest code gives 63 ones.
    const Case cases[] = {
        {1, "1"},
        {2, "10"},
        {5, "101"},
        {32, "100000"},
        {97, "1100001"},
        {98, "1100010"},
        {1023, "1111111111"},
        {1024, "10000000000"},
        {5097, "1001111101001"},
        {(std::int64_t{1} << 31) + 127, "10000000000000000000000001111111"},
        {int64_max, "111111111111111111111111111111111111111111111111111111111111111"},
        {0, "0"},
        {-5, "0"},
        {std::numeric_limits<std::int64_t>::min(), "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(digits_of(c.code), c.digits) << "code " << c.code;
    }
}

TEST(BinaryDigitsTest, ReadsTypedNumbers) {
    struct Case {
        std::string typed;
        std::uint32_t value;
    };
    // A character that is not a digit counts as a 0 rather than being skipped: "1x1" goes 1, 2, 5,
    // and the sign in "-1" adds nothing.
    const Case cases[] = {
        {"1100001", 97},
        {"0001", 1},
        {"1000", 8},
        {"", 0},
        {"0", 0},
        {"1x1", 5},
        {"-1", 1},
        {"100000001", 257},
        {std::string(32, '1'), 0xFFFFFFFFU},
        // Longer numbers keep their value modulo 2^32.
        {"1" + std::string(32, '0'), 0},
        {std::string(1000, '1') + "0", 0xFFFFFFFEU},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(from_binary_digits(c.typed), c.value) << "typed \"" << c.typed << '"';
    }
}

TEST(BinaryDigitsTest, ReadsANumberInPieces) {
    // The second argument is the value read so far: "110" is 6, and four more digits make 6 * 16 +
    // 1 = 97.
    EXPECT_EQ(from_binary_digits("0001", from_binary_digits("110")), 97U);
    EXPECT_EQ(from_binary_digits("", from_binary_digits("1100001")), 97U);
    EXPECT_EQ(from_binary_digits("1", from_binary_digits(std::string(40, '1'))), 0xFFFFFFFFU);
}

TEST(BinaryDigitsTest, ReadsBackWhatItWrites) {
    for (std::int64_t code = 1; code <= 4096; ++code) {
        ASSERT_EQ(from_binary_digits(digits_of(code)), static_cast<std::uint32_t>(code)) << code;
    }
    // Codes past 32 bits are written in full but read back modulo 2^32, so 2^32 + 97, with 33
    // digits, returns as 97.
    for (const std::int64_t code :
         {std::int64_t{1} << 31, (std::int64_t{1} << 32) - 1, (std::int64_t{1} << 32) + 97}) {
        EXPECT_EQ(from_binary_digits(digits_of(code)), static_cast<std::uint32_t>(code)) << code;
    }
}

}  // namespace
}  // namespace qvx
