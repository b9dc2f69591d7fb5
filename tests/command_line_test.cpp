// Tests of the command line: the one-shot commands, --help, --version, and everything else
// refused.
#include "command_line.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "streams.hpp"

namespace qvx::testing {
namespace {

struct Answer {
    std::optional<int> status;
    std::optional<OneShot> one_shot;
    std::string output;
    std::string errors;
};

Answer answer(const std::vector<const char*>& arguments) {
    StringSink output;
    StringSink errors;
    Answer got;
    const Request request = read_arguments(arguments, output, errors);
    got.status = request.status;
    got.one_shot = request.one_shot;
    got.output = output.bytes;
    got.errors = errors.bytes;
    return got;
}

TEST(CommandLineTest, NoOptionsStartTheDialogue) {
    for (const auto& arguments : {std::vector<const char*>{}, std::vector<const char*>{"--"}}) {
        const Answer got = answer(arguments);
        EXPECT_EQ(got.status, std::nullopt) << arguments.size();
        EXPECT_EQ(got.one_shot.has_value(), false) << arguments.size();
        EXPECT_EQ(got.output + got.errors, "") << arguments.size();
    }
}

#if defined(_WIN32)
// Windows has no manual pages; its programs take /? for their help.
constexpr const char* where_the_rest_is = "README.md";
#else
constexpr const char* where_the_rest_is = "man qvx";
#endif

TEST(CommandLineTest, HelpTellsWhatTheProgramDoesAndWhereTheRestIs) {
    const Answer got = answer({"--help"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.output.rfind("Usage: qvx", 0), 0U) << got.output;
    for (const char* part : {"'encrypt'", "'decrypt'", "'exit'", "--version", where_the_rest_is,
                             "qvx encrypt KEY [FILE]", "qvx decrypt KEY [FILE]",
                             "qvx encrypt +3 notes.txt > notes.row", "qvx decrypt +3 notes.row"}) {
        EXPECT_NE(got.output.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(got.errors, "");
    for (const auto& same : {std::vector<const char*>{"-h"}, std::vector<const char*>{"-h", "--"},
                             std::vector<const char*>{"--help", "--version", "--"}}) {
        const Answer also = answer(same);
        EXPECT_EQ(also.status, 0) << same.front();
        EXPECT_EQ(also.output, got.output) << same.front();
    }
    const Answer slash_question = answer({"/?"});
#if defined(_WIN32)
    EXPECT_EQ(slash_question.status, 0);
    EXPECT_EQ(slash_question.output, got.output);
#else
    // A file name elsewhere, which the dialogue does not take.
    EXPECT_EQ(slash_question.status, 2);
#endif
}

TEST(CommandLineTest, VersionIsTheProjects) {
    const Answer got = answer({"--version"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.output, "qvx " QVX_VERSION "\n");
    EXPECT_EQ(got.errors, "");
}

TEST(CommandLineTest, RefusesEveryOtherArgument) {
    const struct {
        std::vector<const char*> arguments;
        const char* named;
    } cases[] = {
        {{"-x"}, "-x"},
        {{"--versio"}, "--versio"},
        {{"-help"}, "-help"},
        {{"-hh"}, "-hh"},
        {{"---"}, "---"},
        {{"file.txt"}, "file.txt"},
        {{""}, ""},
        {{"--help", "extra"}, "extra"},
        {{"--version", "--help", "-"}, "-"},
    };
    for (const auto& c : cases) {
        const Answer got = answer(c.arguments);
        EXPECT_EQ(got.status, 2) << c.named;
        EXPECT_EQ(got.output, "") << c.named;
        EXPECT_EQ(got.errors, std::string("qvx: unrecognized option '") + c.named +
                                  "'\nTry 'qvx --help' for more information.\n");
    }
}

TEST(CommandLineTest, NothingMayFollowTheEndOfOptions) {
    const struct {
        std::vector<const char*> arguments;
        const char* named;
    } cases[] = {
        {{"--", "file.txt"}, "file.txt"},
        {{"--help", "--", "x"}, "x"},
        {{"--", "--"}, "--"},
        {{"--", "-h"}, "-h"},
    };
    for (const auto& c : cases) {
        const Answer got = answer(c.arguments);
        EXPECT_EQ(got.status, 2) << c.named;
        EXPECT_EQ(got.output, "") << c.named;
        EXPECT_EQ(got.errors, std::string("qvx: extra operand '") + c.named +
                                  "'\nTry 'qvx --help' for more information.\n");
    }
}

TEST(CommandLineTest, OneShotCommandsTakeAKeyAndAFile) {
    const struct {
        std::vector<const char*> arguments;
        OneShotCommand command;
        ShiftKey key;
        const char* input;
    } cases[] = {
        {{"encrypt", "+3"}, OneShotCommand::encrypt, {'+', 3}, "-"},
        {{"decrypt", "- -3", "notes.row"}, OneShotCommand::decrypt, {'-', -3}, "notes.row"},
        // A key that starts with '-' is a key, and what follows it is the file, whatever it is.
        {{"encrypt", "-3", "-"}, OneShotCommand::encrypt, {'-', 3}, "-"},
        {{"decrypt", "-3", "--help"}, OneShotCommand::decrypt, {'-', 3}, "--help"},
    };
    for (const auto& c : cases) {
        const Answer got = answer(c.arguments);
        ASSERT_TRUE(got.one_shot.has_value()) << c.arguments[1];
        EXPECT_EQ(got.status, std::nullopt);
        EXPECT_EQ(got.one_shot->command, c.command);
        EXPECT_EQ(got.one_shot->key.sign, c.key.sign);
        EXPECT_EQ(got.one_shot->key.amount, c.key.amount);
        EXPECT_EQ(got.one_shot->input, c.input);
        EXPECT_EQ(got.output + got.errors, "");
    }
}

TEST(CommandLineTest, RefusesAOneShotCommandWithoutAKeyOrWithMore) {
    const struct {
        std::vector<const char*> arguments;
        std::string why;
    } cases[] = {
        {{"encrypt"}, "'encrypt' needs a key, such as +3"},
        {{"decrypt"}, "'decrypt' needs a key, such as +3"},
        {{"decrypt", "x3"},
         "invalid key 'x3': a key is '+' or '-' and a whole number from "
         "-2147483648 to 2147483647"},
        {{"encrypt", "+3x", "notes.txt"},
         "invalid key '+3x': a key is '+' or '-' and a whole "
         "number from -2147483648 to 2147483647"},
        {{"encrypt", "+3", "a", "b"}, "extra operand 'b'"},
    };
    for (const auto& c : cases) {
        const Answer got = answer(c.arguments);
        EXPECT_EQ(got.status, 2) << c.why;
        EXPECT_FALSE(got.one_shot.has_value()) << c.why;
        EXPECT_EQ(got.output, "") << c.why;
        EXPECT_EQ(got.errors, "qvx: " + c.why + "\nTry 'qvx --help' for more information.\n");
    }
}

TEST(CommandLineTest, AnAnswerThatCannotBeWrittenFails) {
    for (const char* option : {"--help", "--version"}) {
        FailingSink output(0, std::errc::no_space_on_device);
        StringSink errors;
        const std::vector<const char*> arguments = {option};
        EXPECT_EQ(read_arguments(arguments, output, errors).status, 1) << option;
        EXPECT_EQ(errors.bytes, "qvx: cannot write to standard output: " +
                                    std::make_error_code(std::errc::no_space_on_device).message() +
                                    "\n");
    }
}

}  // namespace
}  // namespace qvx::testing
