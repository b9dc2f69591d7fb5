// Tests of a key given as one command-line argument: the forms a script may write, and every
// other form refused.
#include "one_shot/key_argument.hpp"

#include <gtest/gtest.h>

namespace qvx {
namespace {

TEST(KeyArgumentTest, AcceptsASignBlanksAndAWholeNumber) {
    const struct {
        const char* argument;
        char sign;
        std::int32_t amount;
    } cases[] = {
        {"+3", '+', 3},
        {"+ 3", '+', 3},
        {"-3", '-', 3},
        {"- -3", '-', -3},
        {"+-3", '+', -3},
        {"-+3", '-', 3},
        {"+\t 07", '+', 7},
        {"+0", '+', 0},
        {"-0", '-', 0},
        {"+2147483647", '+', 2147483647},
        {"- -2147483648", '-', -2147483647 - 1},
        {"+-2147483648", '+', -2147483647 - 1},
        {"+00000000000000000000002147483647", '+', 2147483647},
        // The shift by 2^31 is the other sign's with -2147483648.
        {"-2147483648", '+', -2147483647 - 1},
        {"- 2147483648", '+', -2147483647 - 1},
        {"+2147483648", '-', -2147483647 - 1},
    };
    for (const auto& c : cases) {
        const std::optional<ShiftKey> key = parse_key_argument(c.argument);
        ASSERT_TRUE(key.has_value()) << c.argument;
        EXPECT_EQ(key->sign, c.sign) << c.argument;
        EXPECT_EQ(key->amount, c.amount) << c.argument;
    }
}

TEST(KeyArgumentTest, RefusesEveryOtherForm) {
    for (const char* argument : {"",
                                 "+",
                                 "-",
                                 "3",
                                 "x3",
                                 "*3",
                                 " +3",
                                 "+3 ",
                                 "+3x",
                                 "+ ",
                                 "+--3",
                                 "++-3",
                                 "+ - 3",
                                 "+3.0",
                                 "+0x10",
                                 "+1e3",
                                 "+2147483649",
                                 "- -2147483649",
                                 "-99999999999999999999",
                                 "+\n3",
                                 "--",
                                 "-2147483648x"}) {
        EXPECT_FALSE(parse_key_argument(argument).has_value()) << '"' << argument << '"';
    }
}

}  // namespace
}  // namespace qvx
