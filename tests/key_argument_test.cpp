// Tests of a key given as one command-line argument: the forms a script may write, and every
// other form refused.
#include "one_shot/key_argument.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "streams.hpp"

namespace qvx {
namespace {

using testing::PieceSource;

// Covers a key argument at two levels. parse_key_argument turns a sign, blanks and a number into a
// ShiftKey, or nothing; read_key_argument also follows env:, file: and fd: to a key held elsewhere
// and explains a refusal. Places stands in for the environment, files and descriptors through the
// callbacks of KeySources, so no test touches the real system. Expected amounts are written
// -2147483647 - 1 because 2147483648 does not fit a 32-bit int.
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

// Blanks may stand only between the sign and the number, and a line end is not one of them.
// "+2147483649" is one past the largest size that changing the sign can express, and
// "-2147483648x" shows that this change does not let a trailing byte through.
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

// The places a key may be named by, as a script's system would have them.
class Places {
public:
    // The callbacks hold a pointer to this object, so it must outlive the KeySources and any
    // source made for descriptor 3.
    KeySources sources() {
        return {.variable = [this](const std::string& name) -> std::optional<std::string> {
                    // A variable that is set but empty gives an empty string, not nullopt, because
                    // the two are refused in different words.
                    const auto found = variables_.find(name);
                    return found == variables_.end() ? std::nullopt
                                                     : std::optional<std::string>(found->second);
                },
                .file = [this](const std::string& path,
                               std::error_code& error) -> std::unique_ptr<ByteSource> {
                    const auto found = files_.find(path);
                    if (found == files_.end()) {
                        error = std::make_error_code(std::errc::no_such_file_or_directory);
                        return nullptr;
                    }
                    return std::make_unique<PieceSource>(found->second);
                },
                .descriptor = [this](int descriptor) -> std::unique_ptr<ByteSource> {
                    if (descriptor == 3) {
                        // The caller owns and destroys the wrapper, while the bytes come from the
                        // shared member; what a key reading leaves unread can therefore be read
                        // afterwards.
                        return std::make_unique<Forward>(descriptor_three);
                    }
                    // Any other descriptor opens but fails on reading, so its error arrives
                    // through the read rather than as a null source.
                    return std::make_unique<PieceSource>(
                        "", Feed::whole, std::make_error_code(std::errc::bad_file_descriptor));
                }};
    }

    // Descriptor 3: a key's line, then data for whoever reads on.
    PieceSource descriptor_three{std::string("-12\nthe data"), Feed::whole};

private:
    using Feed = testing::Feed;

    // Reads another source, which stays open.
    class Forward final : public ByteSource {
    public:
        explicit Forward(ByteSource& source) : source_(source) {}
        Transfer read(char* bytes, std::size_t capacity) override {
            return source_.read(bytes, capacity);
        }

    private:
        ByteSource& source_;
    };

    // BAD is a valid key with one byte too many, so a refusal that quoted the value would be
    // noticed.
    std::map<std::string, std::string> variables_ = {
        {"QVX_KEY", "+3"}, {"EMPTY", ""}, {"SPACED", "- -7"}, {"BAD", "+3x"}};
    // blank.txt has a good key on its second line, which must not be used. long.txt would be +1 by
    // its value, as leading zeros are allowed, so only the length of its line can refuse it.
    std::map<std::string, std::string> files_ = {
        {"key.txt", "+ 200\nnot the key\n"},
        {"crlf.txt", "-5\r\n"},
        {"bare.txt", "+9"},
        {"marked.txt", "\xEF\xBB\xBF+ 4\r\n"},
        {"empty.txt", ""},
        {"blank.txt", "\n+3\n"},
        {"wrong.txt", "3\n"},
        {"long.txt", "+" + std::string(5000, '0') + "1\n"}};
};

TEST(KeyArgumentTest, ReadsAKeyFromTheEnvironmentAFileOrADescriptor) {
    // The last member tells whether blanks stood between sign and number, wherever the key was
    // found: "+ 200" in a file sets it, "+9" does not.
    const struct {
        const char* argument;
        char sign;
        std::int32_t amount;
        bool spaced;
    } cases[] = {
        {"env:QVX_KEY", '+', 3, false},
        {"env:SPACED", '-', -7, true},
        {"file:key.txt", '+', 200, true},
        {"file:crlf.txt", '-', 5, false},
        {"file:bare.txt", '+', 9, false},
        // A byte order mark that an editor put before the key is no part of it.
        {"file:marked.txt", '+', 4, true},
        {"fd:3", '-', 12, false},
        {"+3", '+', 3, false},
        {"-\t3", '-', 3, true},
    };
    for (const auto& c : cases) {
        // Made anew for each case, since reading fd:3 uses up part of descriptor_three.
        Places places;
        const KeyReading read = read_key_argument(c.argument, places.sources());
        ASSERT_TRUE(read.key.has_value()) << c.argument << ": " << read.refusal;
        EXPECT_EQ(read.key->sign, c.sign) << c.argument;
        EXPECT_EQ(read.key->amount, c.amount) << c.argument;
        EXPECT_EQ(read.refusal, "") << c.argument;
        EXPECT_EQ(read.spaced, c.spaced) << c.argument;
    }
    // The key's line alone is read from a descriptor: the rest is there for the input.
    Places places;
    // "-12" and its line end must be consumed and nothing more; a reader that fetched a larger
    // block would swallow the start of the data.
    ASSERT_TRUE(read_key_argument("fd:3", places.sources()).key.has_value());
    // Sixteen bytes leave room beyond the eight expected, so extra bytes would show; the string is
    // then cut to the count read.
    std::string rest(16, '\0');
    rest.resize(places.descriptor_three.read(rest.data(), rest.size()).count);
    EXPECT_EQ(rest, "the data");
}

TEST(KeyArgumentTest, RefusesAPlaceWithNoKeyWithoutShowingWhatItHolds) {
    const std::string rule =
        "a key is '+' or '-' and a whole number from -2147483648 to 2147483647";
    // A place is named in the refusal but its content is not: env:BAD is refused without "+3x". An
    // argument that names no place, such as "*3", is itself quoted. 'fd:3 ' gets quotes too, which
    // make its trailing blank visible.
    const struct {
        const char* argument;
        std::string refusal;
    } cases[] = {
        {"env:UNSET", "no key in env:UNSET: the variable is not set"},
        {"env:", "no key in env:: the variable is not set"},
        {"env:EMPTY", "no key in env:EMPTY: the variable is empty"},
        {"env:BAD", "invalid key in env:BAD: " + rule},
        {"file:missing.txt",
         "no key in file:missing.txt: " +
             std::make_error_code(std::errc::no_such_file_or_directory).message()},
        {"file:empty.txt", "no key in file:empty.txt: its first line is empty"},
        {"file:blank.txt", "no key in file:blank.txt: its first line is empty"},
        {"file:wrong.txt", "invalid key in file:wrong.txt: " + rule},
        {"file:long.txt", "no key in file:long.txt: its first line is too long to be a key"},
        {"fd:9",
         "no key in fd:9: " + std::make_error_code(std::errc::bad_file_descriptor).message()},
        {"fd:x", "no key in fd:x: not a descriptor's number"},
        {"fd:", "no key in fd:: not a descriptor's number"},
        {"fd:-1", "no key in fd:-1: not a descriptor's number"},
        {"fd:3 ", "no key in 'fd:3 ': not a descriptor's number"},
        {"*3", "invalid key '*3': " + rule},
        {"env", "invalid key 'env': " + rule},
    };
    for (const auto& c : cases) {
        Places places;
        const KeyReading read = read_key_argument(c.argument, places.sources());
        EXPECT_FALSE(read.key.has_value()) << c.argument;
        // Comparing the whole text, not a part of it, is what proves that nothing held in the
        // place slips into the message.
        EXPECT_EQ(read.refusal, c.refusal) << c.argument;
    }
}

}  // namespace
}  // namespace qvx
