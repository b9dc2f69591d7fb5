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
                             "qvx encrypt [-w COLS] KEY [FILE]", "qvx decrypt KEY [FILE]",
                             "qvx encrypt +3 notes.txt > notes.row", "qvx decrypt +3 notes.row",
                             "env:NAME", "file:PATH", "fd:N", "Exit status: 0", "+ 128"}) {
        EXPECT_NE(got.output.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(got.errors, "");
    // After a command word too, anywhere before "--", whatever else is there.
    for (const auto& same :
         {std::vector<const char*>{"-h"}, std::vector<const char*>{"-h", "--"},
          std::vector<const char*>{"--help", "--version", "--"},
          std::vector<const char*>{"encrypt", "--help"}, std::vector<const char*>{"decrypt", "-h"},
          std::vector<const char*>{"encrypt", "-3", "notes.txt", "-h"},
          std::vector<const char*>{"decrypt", "x3", "--help"}}) {
        const Answer also = answer(same);
        EXPECT_EQ(also.status, 0) << same.size() << " " << same.back();
        EXPECT_EQ(also.output, got.output) << same.size() << " " << same.back();
        EXPECT_EQ(also.errors, "") << same.size() << " " << same.back();
    }
    const Answer slash_question = answer({"/?"});
#if defined(_WIN32)
    EXPECT_EQ(slash_question.status, 0);
    EXPECT_EQ(slash_question.output, got.output);
    EXPECT_EQ(answer({"encrypt", "+3", "/?"}).output, got.output);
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
        const char* why;
    } cases[] = {
        {{"-x"}, "unrecognized option '-x'"},
        {{"--versio"}, "unrecognized option '--versio'"},
        {{"-help"}, "unrecognized option '-help'"},
        {{"-hh"}, "unrecognized option '-hh'"},
        {{"---"}, "unrecognized option '---'"},
        {{"--version", "--help", "-"}, "unrecognized option '-'"},
        // A word is taken for a command.
        {{"foo"}, "unknown command 'foo'"},
        {{"file.txt"}, "unknown command 'file.txt'"},
        {{"Encrypt", "+3"}, "unknown command 'Encrypt'"},
        {{""}, "unknown command ''"},
        {{"--help", "extra"}, "unknown command 'extra'"},
        // After a command word, an option it does not take.
        {{"encrypt", "+3", "-x"}, "unrecognized option '-x'"},
        {{"decrypt", "--verbose", "+3"}, "unrecognized option '--verbose'"},
        {{"encrypt", "-a3"}, "unrecognized option '-a3'"},
    };
    for (const auto& c : cases) {
        const Answer got = answer(c.arguments);
        EXPECT_EQ(got.status, 2) << c.why;
        EXPECT_EQ(got.output, "") << c.why;
        EXPECT_FALSE(got.one_shot.has_value()) << c.why;
        EXPECT_EQ(got.errors,
                  std::string("qvx: ") + c.why + "\nTry 'qvx --help' for more information.\n");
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
        std::size_t wrap = 0;
    } cases[] = {
        {{"encrypt", "+3"}, OneShotCommand::encrypt, {'+', 3}, "-"},
        {{"decrypt", "- -3", "notes.row"}, OneShotCommand::decrypt, {'-', -3}, "notes.row"},
        // A key that is a sign and digits is a key, never an option.
        {{"encrypt", "-3", "-"}, OneShotCommand::encrypt, {'-', 3}, "-"},
        {{"encrypt", "--3", "f"}, OneShotCommand::encrypt, {'-', -3}, "f"},
        {{"encrypt", "-+3"}, OneShotCommand::encrypt, {'-', 3}, "-"},
        {{"encrypt", "- 3"}, OneShotCommand::encrypt, {'-', 3}, "-"},
        // "--" ends the options anywhere after the command word.
        {{"decrypt", "-3", "--", "--help"}, OneShotCommand::decrypt, {'-', 3}, "--help"},
        {{"encrypt", "--", "-3", "f"}, OneShotCommand::encrypt, {'-', 3}, "f"},
        {{"encrypt", "-3", "--", "f"}, OneShotCommand::encrypt, {'-', 3}, "f"},
        {{"encrypt", "-3", "--"}, OneShotCommand::encrypt, {'-', 3}, "-"},
        {{"encrypt", "+3", "--", "-w"}, OneShotCommand::encrypt, {'+', 3}, "-w"},
        {{"encrypt", "+3", "--", "-"}, OneShotCommand::encrypt, {'+', 3}, "-"},
        // Options before, between or after the operands, as GNU tools take them.
        {{"encrypt", "-w", "76", "+3", "f"}, OneShotCommand::encrypt, {'+', 3}, "f", 76},
        {{"encrypt", "+3", "f", "-w", "76"}, OneShotCommand::encrypt, {'+', 3}, "f", 76},
        {{"encrypt", "+3", "-w76", "f"}, OneShotCommand::encrypt, {'+', 3}, "f", 76},
        {{"encrypt", "--wrap=9", "-3"}, OneShotCommand::encrypt, {'-', 3}, "-", 9},
        {{"encrypt", "--wrap", "0", "-3"}, OneShotCommand::encrypt, {'-', 3}, "-", 0},
        {{"encrypt", "-w", "1", "-w", "20", "+0"}, OneShotCommand::encrypt, {'+', 0}, "-", 20},
    };
    for (const auto& c : cases) {
        const Answer got = answer(c.arguments);
        const std::string named = std::to_string(c.arguments.size()) + " " + c.arguments[1];
        ASSERT_TRUE(got.one_shot.has_value()) << named << ": " << got.errors;
        EXPECT_EQ(got.status, std::nullopt);
        EXPECT_EQ(got.one_shot->command, c.command);
        EXPECT_EQ(got.one_shot->key.sign, c.key.sign) << named;
        EXPECT_EQ(got.one_shot->key.amount, c.key.amount) << named;
        EXPECT_EQ(got.one_shot->input, c.input) << named;
        EXPECT_EQ(got.one_shot->wrap, c.wrap) << named;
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
        {{"encrypt", "+3", "--", "a", "b"}, "extra operand 'b'"},
        {{"encrypt", "--", "+3", "a", "--"}, "extra operand '--'"},
        {{"encrypt", "-w", "76"}, "'encrypt' needs a key, such as +3"},
        {{"encrypt", "+3", "-w"}, "option '-w' needs a number of columns"},
        {{"encrypt", "+3", "--wrap"}, "option '--wrap' needs a number of columns"},
        {{"encrypt", "+3", "-w", "x"}, "invalid wrap 'x': a number of columns from 0 up"},
        {{"encrypt", "+3", "--wrap="}, "invalid wrap '': a number of columns from 0 up"},
        {{"encrypt", "+3", "-w-1"}, "invalid wrap '-1': a number of columns from 0 up"},
        {{"encrypt", "+3", "-w", "+5"}, "invalid wrap '+5': a number of columns from 0 up"},
        {{"encrypt", "+3", "-w", "99999999999999999999999"},
         "invalid wrap '99999999999999999999999': a number of columns from 0 up"},
        {{"decrypt", "+3", "-w", "76"},
         "decrypt takes no --wrap: it reads numbers however they are wrapped"},
        // A sign and digits out of range is a key, and refused as one.
        {{"encrypt", "-2147483649"},
         "invalid key '-2147483649': a key is '+' or '-' and a whole number from "
         "-2147483648 to 2147483647"},
        {{"encrypt", "-3x"},
         "invalid key '-3x': a key is '+' or '-' and a whole number from "
         "-2147483648 to 2147483647"},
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
