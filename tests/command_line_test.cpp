// Tests of the command line: the one-shot commands, --help, --version, and everything else
// refused.
#include "programs/command_line.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "streams.hpp"

namespace qvx::testing {
namespace {

// What one reading of a command line left behind. An empty status means the program is to go on
// and run something; a set one is the exit status it is to end with at once.
struct Answer {
    std::optional<int> status;
    std::optional<OneShot> one_shot;
    std::optional<GuessJob> guess;
    std::string output;
    std::string errors;
};

// Reads the arguments into sinks of its own and copies out everything they hold, so that each case
// starts with empty output and no case sees another's messages. The arguments come without the
// program's name: an empty vector is a bare start.
Answer answer(const std::vector<const char*>& arguments) {
    StringSink output;
    StringSink errors;
    Answer got;
    const Request request = read_arguments(arguments, output, errors);
    got.status = request.status;
    got.one_shot = request.one_shot;
    got.guess = request.guess;
    got.output = output.bytes;
    got.errors = errors.bytes;
    return got;
}

// The dialogue has no field of its own in the request: it shows as no exit status, no one-shot
// command and nothing written. A lone "--" ends options that were not there, so it must read the
// same as no arguments.
TEST(CommandLineTest, NoOptionsStartTheDialogue) {
    // The vector type is spelled out for each element because the range's type cannot be deduced
    // from nested braces.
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
// The help points to a different place on each platform, so the list of parts in the test below
// takes the name from here.
constexpr const char* where_the_rest_is = "man qvx";
#endif

// The help goes to standard output with status 0, since it was asked for, and nothing may reach
// the error stream. Its text from the plain call is then the measure for the other spellings,
// which must give it byte for byte.
TEST(CommandLineTest, HelpTellsWhatTheProgramDoesAndWhereTheRestIs) {
    const Answer got = answer({"--help"});
    EXPECT_EQ(got.status, 0);
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // checks that the text begins with the usage line.
    EXPECT_EQ(got.output.rfind("Usage: qvx", 0), 0U) << got.output;
    // Each part is looked for by itself, so the order and layout of the help may change freely,
    // but rewording one of these parts needs a change here too.
    for (const char* part :
         {"'encrypt'", "'decrypt'", "'exit'", "--version", where_the_rest_is,
          "qvx encrypt [-w COLS] KEY [FILE]", "qvx decrypt [-w COLS] KEY [FILE]",
          "qvx encrypt +3 notes.txt > notes.row", "qvx decrypt +3 notes.row", "env:NAME",
          "file:PATH", "fd:N", "Exit status: 0", "+ 128", "qvx guess [-n N] [--key-only] [FILE]",
          "qvx guess finds its key", "age or gpg"}) {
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
        // The rows include a key that would be refused, "x3", and a second option, "--version".
        // Neither may change the answer, so help has to win before the operands are checked.
        const Answer also = answer(same);
        EXPECT_EQ(also.status, 0) << same.size() << " " << same.back();
        EXPECT_EQ(also.output, got.output) << same.size() << " " << same.back();
        EXPECT_EQ(also.errors, "") << same.size() << " " << same.back();
    }
    // The same word has two meanings: a request for help on Windows, and an unknown word with a
    // usage error on other systems.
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
    // QVX_VERSION is a string literal joined to its neighbours at compile time, so the expected
    // line follows the version the build sets.
    const Answer got = answer({"--version"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.output, "qvx " QVX_VERSION "\n");
    EXPECT_EQ(got.errors, "");
}

// A refusal has one shape: status 2, nothing on standard output, no command to run, and on the
// error stream the reason followed by the hint about --help.
TEST(CommandLineTest, RefusesEveryOtherArgument) {
    const struct {
        std::vector<const char*> arguments;
        const char* why;
    } cases[] = {
        {{"-x"}, "invalid option -- 'x'"},
        {{"--versionx"}, "unrecognized option '--versionx'"},
        {{"--wrap=5"}, "unrecognized option '--wrap=5'"},
        {{"--help=x"}, "option '--help' doesn't allow an argument"},
        {{"---"}, "unrecognized option '---'"},
        {{"-"}, "missing command: '-' (standard input) goes after 'encrypt KEY' or 'decrypt KEY'"},
        {{"-x", "--help"}, "invalid option -- 'x'"},
        // A word is taken for a command.
        {{"foo"}, "unknown command 'foo'"},
        {{"file.txt"}, "unknown command 'file.txt'"},
        {{"Encrypt", "+3"}, "unknown command 'Encrypt'"},
        {{""}, "unknown command ''"},
        // Every name is shown on one line, with nothing that could act on a terminal.
        {{"\x1b[2Jfoo"}, "unknown command $'\\033''[2Jfoo'"},
        {{"no\nsuch"}, "unknown command 'no'$'\\n''such'"},
        // After a command word, an option it does not take.
        {{"encrypt", "+3", "-x"}, "invalid option -- 'x'"},
        {{"decrypt", "--verbose", "+3"}, "unrecognized option '--verbose'"},
        {{"encrypt", "-a3"}, "invalid option -- 'a'"},
        {{"encrypt", "-\x1b"}, "invalid option -- $'\\033'"},
    };
    for (const auto& c : cases) {
        const Answer got = answer(c.arguments);
        EXPECT_EQ(got.status, 2) << c.why;
        EXPECT_EQ(got.output, "") << c.why;
        EXPECT_FALSE(got.one_shot.has_value()) << c.why;
        // The whole error text is compared, so a second message or a missing hint fails as well as
        // a wrong reason.
        EXPECT_EQ(got.errors,
                  std::string("qvx: ") + c.why + "\nTry 'qvx --help' for more information.\n");
    }
}

// Without a command word before it, "--" leaves no place for operands. What follows is taken as a
// plain word, even when it looks like an option: "-h" gives no help here, and a second "--" is
// itself the extra operand.
TEST(CommandLineTest, NothingMayFollowTheEndOfOptions) {
    const struct {
        std::vector<const char*> arguments;
        const char* named;
    } cases[] = {
        {{"--", "file.txt"}, "file.txt"},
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

// A good command line leaves the status empty and fills one_shot with the command, the key, the
// input and the wrap. Where no file is given the input is "-", standard input.
TEST(CommandLineTest, OneShotCommandsTakeAKeyAndAFile) {
    const struct {
        std::vector<const char*> arguments;
        OneShotCommand command;
        ShiftKey key;
        const char* input;
        // Rows that leave this out expect a wrap of 0, which is also what the reader must give
        // when -w is absent.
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
        // Long options by any prefix that names one, as getopt_long takes them.
        {{"encrypt", "--wra=20", "+3"}, OneShotCommand::encrypt, {'+', 3}, "-", 20},
        {{"encrypt", "--w", "7", "+3"}, OneShotCommand::encrypt, {'+', 3}, "-", 7},
        // Decrypt takes -w and reads any wrapping, as base64 -d does.
        {{"decrypt", "-w", "76", "+3", "f"}, OneShotCommand::decrypt, {'+', 3}, "f", 0},
        {{"decrypt", "--wrap=0", "+3"}, OneShotCommand::decrypt, {'+', 3}, "-", 0},
    };
    for (const auto& c : cases) {
        const Answer got = answer(c.arguments);
        // The number of arguments and the second of them tell the rows apart in a failure message.
        // This needs at least two arguments in each row.
        const std::string named = std::to_string(c.arguments.size()) + " " + c.arguments[1];
        // This must stop the test on failure, because the lines below dereference the optional;
        // the message shows why the arguments were refused.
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

// These are usage errors found after a command word was accepted. They end with the same status
// and hint as an unknown command, and must leave no half-read command behind.
TEST(CommandLineTest, RefusesAOneShotCommandWithoutAKeyOrWithMore) {
    const std::string columns = "a number of columns from 0 to 2147483647";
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
        {{"encrypt", "+3", "-w", "x"}, "invalid wrap 'x': " + columns},
        {{"encrypt", "+3", "--wrap="}, "invalid wrap '': " + columns},
        {{"encrypt", "+3", "-w-1"}, "invalid wrap '-1': " + columns},
        {{"encrypt", "+3", "-w", "+5"}, "invalid wrap '+5': " + columns},
        {{"encrypt", "+3", "-w", "2147483648"}, "invalid wrap '2147483648': " + columns},
        {{"encrypt", "+3", "-w", "99999999999999999999999"},
         "invalid wrap '99999999999999999999999': " + columns},
        {{"decrypt", "+3", "-w", "x"}, "invalid wrap 'x': " + columns},
        // The key is named first, whatever follows it.
        {{"encrypt", "--", "-w", "5", "+3", "f"},
         "invalid key '-w': a key is '+' or '-' and a whole number from "
         "-2147483648 to 2147483647"},
        {{"encrypt", "+3\x1b[2J", "f"},
         "invalid key '+3'$'\\033''[2J': a key is '+' or '-' and a whole number from "
         "-2147483648 to 2147483647"},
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
        // Comparing everything written also shows that one mistake gives one message, even where
        // later arguments could be faulted too.
        EXPECT_EQ(got.errors, "qvx: " + c.why + "\nTry 'qvx --help' for more information.\n");
    }
}

// guess takes no key, so its first operand is the file, and "-" stands in when there is none. It
// lists 3 keys unless -n or --lines says otherwise, from 1 to 256.
TEST(CommandLineTest, GuessTakesAFileAndHowManyKeysToList) {
    const struct {
        std::vector<const char*> arguments;
        std::string input;
        std::size_t lines;
        bool key_only;
    } cases[] = {
        {{"guess"}, "-", 3, false},
        {{"guess", "notes.row"}, "notes.row", 3, false},
        {{"guess", "-n", "5", "notes.row"}, "notes.row", 5, false},
        {{"guess", "notes.row", "-n256"}, "notes.row", 256, false},
        {{"guess", "--lines=1", "--key-only"}, "-", 1, true},
        {{"guess", "--li", "7", "--k", "-"}, "-", 7, true},
        {{"guess", "--", "-n"}, "-n", 3, false},
    };
    for (const auto& c : cases) {
        const Answer got = answer(c.arguments);
        // The fields below are read through the optional, so an empty one has to end the test
        // here.
        ASSERT_TRUE(got.guess.has_value()) << c.arguments.size() << " " << got.errors;
        EXPECT_EQ(got.status, std::nullopt);
        EXPECT_EQ(got.guess->input, c.input);
        EXPECT_EQ(got.guess->lines, c.lines);
        EXPECT_EQ(got.guess->key_only, c.key_only);
    }
    const struct {
        std::vector<const char*> arguments;
        std::string why;
    } refused[] = {
        {{"guess", "-n", "0"}, "invalid number of keys '0': a whole number from 1 to 256"},
        {{"guess", "-n", "257"}, "invalid number of keys '257': a whole number from 1 to 256"},
        {{"guess", "-n"}, "option '-n' needs a number"},
        {{"guess", "a", "b"}, "extra operand 'b'"},
        {{"guess", "-w", "5"}, "invalid option -- 'w'"},
        {{"guess", "--key-only=1"}, "option '--key-only' doesn't allow an argument"},
        {{"guess", "--wrap=5"}, "unrecognized option '--wrap=5'"},
        {{"encrypt", "+3", "--key-only"}, "unrecognized option '--key-only'"},
        // A prefix that names more than one option names none: an empty one names them all.
        {{"guess", "--=5"}, "option '--=5' is ambiguous"},
        {{"encrypt", "+3", "--=5"}, "option '--=5' is ambiguous"},
    };
    for (const auto& c : refused) {
        const Answer got = answer(c.arguments);
        EXPECT_EQ(got.status, 2) << c.why;
        EXPECT_FALSE(got.guess.has_value()) << c.why;
        EXPECT_EQ(got.errors, "qvx: " + c.why + "\nTry 'qvx --help' for more information.\n");
    }
}

// The help and the version answer as soon as they are read, as getopt_long reads them: by any
// prefix that names them alone, bundled, before or after other words, alike after a command.
TEST(CommandLineTest, HelpAndVersionAnswerWhereverTheyStand) {
    const struct {
        std::vector<const char*> arguments;
        bool help;
    } cases[] = {
        {{"--he"}, true},
        {{"--h"}, true},
        {{"--vers"}, false},
        {{"-hw5"}, true},
        {{"-help"}, true},
        {{"--help", "extra"}, true},
        {{"extra", "--help"}, true},
        {{"--help", "--", "x"}, true},
        {{"--version", "--help"}, false},
        {{"encrypt", "--help", "extra"}, true},
        {{"encrypt", "-hw5"}, true},
        {{"decrypt", "+3", "--vers"}, false},
        {{"encrypt", "--help", "-x"}, true},
    };
    for (const auto& c : cases) {
        const Answer got = answer(c.arguments);
        const std::string named = c.arguments.back();
        EXPECT_EQ(got.status, 0) << named;
        EXPECT_EQ(got.errors, "") << named;
        // Each row checks both answers: the expected one must be there and the other must not. The
        // help is known by its first words, the version by its whole text.
        EXPECT_EQ(got.output.starts_with("Usage: qvx"), c.help) << named;
        EXPECT_EQ(got.output == "qvx " QVX_VERSION "\n", !c.help) << named;
    }
}

// A failed write gives status 1, which keeps it apart from the 2 of a usage error, and its message
// has no hint about --help, as the arguments were right.
TEST(CommandLineTest, AnAnswerThatCannotBeWrittenFails) {
    for (const char* option : {"--help", "--version"}) {
        // Both sinks are made anew for each option, so the second one's message is not added to
        // the first one's.
        FailingSink output(0, std::errc::no_space_on_device);
        StringSink errors;
        const std::vector<const char*> arguments = {option};
        EXPECT_EQ(read_arguments(arguments, output, errors).status, 1) << option;
        // The reason is taken from the standard library's own message for the error, since its
        // wording differs between systems.
        EXPECT_EQ(errors.bytes, "qvx: cannot write to standard output: " +
                                    std::make_error_code(std::errc::no_space_on_device).message() +
                                    "\n");
    }
}

}  // namespace
}  // namespace qvx::testing
