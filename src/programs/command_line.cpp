// The command line: no arguments for the dialogue, a one-shot command, or --help and --version.
#include "programs/command_line.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "io/quote.hpp"
#include "one_shot/key_argument.hpp"

namespace qvx {

namespace {

constexpr std::string_view usage =
#if defined(_WIN32)
    "Usage: qvx [/? | -h | --help | --version]\n"
#else
    "Usage: qvx [-h | --help | --version]\n"
#endif
    "       qvx encrypt [-w COLS] KEY [FILE]\n"
    "       qvx decrypt [-w COLS] KEY [FILE]\n"
    "\n"
    "With no arguments, an interactive console: type 'encrypt' to turn a line of text into a row\n"
    "of binary numbers with a key (a sign and a whole number), 'decrypt' to turn such a row back\n"
    "into text with the same key, and 'exit' to leave.\n"
    "\n"
    "  encrypt KEY [FILE]  write the binary digits of every byte's code, each followed by a\n"
    "                      space, then one line feed\n"
    "  decrypt KEY [FILE]  write the byte of every binary number, and nothing else\n"
    "  -w, --wrap=COLS     encrypt: lines of at most COLS characters, broken only between\n"
    "                      numbers; 0 (the default) writes one row. Decrypt takes it and\n"
    "                      reads any wrapping, so both can be given the same options\n"
#if defined(_WIN32)
    "  /?, -h, --help      print this help and exit\n"
#else
    "  -h, --help          print this help and exit\n"
#endif
    "  --version           print the version and exit\n"
    "  --                  end of the options: what follows is KEY and FILE\n"
    "\n"
    "KEY is one argument: '+' or '-', then a whole number from -2147483648 to 2147483647, as in\n"
    "+3, '+ 3' or -3; or, to keep it out of the process list, env:NAME (the variable's value),\n"
    "file:PATH (the file's first line) or fd:N (the first line read from descriptor N). FILE is\n"
    "read instead of standard input; with none, or with -, standard input is read. Decrypt takes\n"
    "numbers of the digits 0 and 1 separated by spaces, tabs or line ends.\n"
    "\n"
    "A key below + 128 (or above - -128) loses the bytes from 0x80 up, such as UTF-8 letters:\n"
    "their codes are below 0 and are written as 0. Binary files want + 128 or more.\n"
    "\n"
    "Exit status: 0 when all went well; 1 when encrypt lost bytes, decrypt met a byte that is no\n"
    "digit or blank, a file could not be read or written, or an input was its own output; 2 for\n"
    "wrong arguments.\n"
    "\n"
    "Examples:\n"
    "  qvx encrypt +3 notes.txt > notes.row\n"
    "  qvx decrypt +3 notes.row\n"
    "  QVX_KEY=+200 qvx encrypt -w 76 env:QVX_KEY photo.jpg > photo.row\n"
    "\n"
#if defined(_WIN32)
    "README.md, beside qvx.exe, tells the rest.\n";
#else
    "The manual page tells the rest: man qvx\n";
#endif

// Windows's own form of help, /?, which its programs take.
bool is_windows_help([[maybe_unused]] std::string_view argument) {
#if defined(_WIN32)
    return argument == "/?";
#else
    return false;
#endif
}

constexpr std::string_view version_text = "qvx " QVX_VERSION "\n";

int answer(ByteSink& sink, ByteSink& errors, std::string_view text) {
    if (const std::error_code error = write_all(sink, text); error) {
        static_cast<void>(
            write_all(errors, "qvx: cannot write to standard output: " + error.message() + "\n"));
        return 1;
    }
    return 0;
}

int refuse(ByteSink& errors, const std::string& why) {
    static_cast<void>(
        write_all(errors, "qvx: " + why + "\nTry 'qvx --help' for more information.\n"));
    return 2;
}

// An argument that reads as a key, never as an option, though it starts with '-': a sign, then
// blanks, a digit, or a second sign and a digit ("-3", "- 3", "--3", "-+3").
bool looks_like_key(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-') {
        return false;
    }
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const char second = argument[1];
    return is_digit(second) || second == ' ' || second == '\t' ||
           ((second == '-' || second == '+') && argument.size() > 2 && is_digit(argument[2]));
}

// The most columns --wrap takes: a count that every build's size can hold.
constexpr std::size_t most_columns = 2147483647;

// The columns of --wrap: a whole number from 0 to most_columns, in decimal digits.
std::optional<std::size_t> wrap_columns(std::string_view text) {
    std::size_t columns = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, columns);
    if (text.empty() || text.front() == '-' || text.front() == '+' || error != std::errc{} ||
        stop != end || columns > most_columns) {
        return std::nullopt;
    }
    return columns;
}

// What an option asks for.
struct Option {
    enum class Kind { help, version, wrap };
    Kind kind = Kind::help;
    std::string_view value;  // --wrap's columns
};

// An option read, or why it is refused.
struct OptionReading {
    std::optional<Option> option;
    std::string refusal;
};

// The value of option `name` from the argument after `at`, which it then stands at.
OptionReading value_after(std::span<const char* const> arguments, std::size_t& at,
                          std::string_view name, Option option) {
    if (at + 1 == arguments.size()) {
        return {std::nullopt, "option " + shell_quoted(name) + " needs a number of columns"};
    }
    option.value = arguments[++at];
    return {option, {}};
}

// A long option by any prefix that names one alone ("--he", "--wra=20"), as getopt_long takes it.
OptionReading read_long_option(std::span<const char* const> arguments, std::size_t& at,
                               bool with_wrap) {
    const std::string_view argument = arguments[at];
    const std::size_t equals = argument.find('=');
    const std::string_view given = argument.substr(2, equals - 2);
    std::vector<std::pair<std::string_view, Option::Kind>> names = {
        {"help", Option::Kind::help}, {"version", Option::Kind::version}};
    if (with_wrap) {
        names.emplace_back("wrap", Option::Kind::wrap);
    }
    std::erase_if(names, [given](const auto& name) { return !name.first.starts_with(given); });
    if (names.size() != 1) {
        return {std::nullopt, names.empty() ? "unrecognized option " + shell_quoted(argument)
                                            : "option " + shell_quoted(argument) + " is ambiguous"};
    }
    const Option option{names.front().second, {}};
    const std::string long_name = "--" + std::string(names.front().first);
    if (equals == std::string_view::npos) {
        return option.kind == Option::Kind::wrap ? value_after(arguments, at, long_name, option)
                                                 : OptionReading{option, {}};
    }
    if (option.kind != Option::Kind::wrap) {
        return {std::nullopt, "option " + shell_quoted(long_name) + " doesn't allow an argument"};
    }
    return {Option{option.kind, argument.substr(equals + 1)}, {}};
}

// Short options, bundled as getopt takes them: -h answers at once, whatever follows it ("-hw5"
// is -h); -w takes the rest of the argument, or the next one, as its value.
OptionReading read_short_option(std::span<const char* const> arguments, std::size_t& at,
                                bool with_wrap) {
    const std::string_view argument = arguments[at];
    const char letter = argument[1];
    if (letter == 'h') {
        return {Option{Option::Kind::help, {}}, {}};
    }
    if (letter == 'w' && with_wrap) {
        const Option option{Option::Kind::wrap, argument.substr(2)};
        return option.value.empty() ? value_after(arguments, at, "-w", option)
                                    : OptionReading{option, {}};
    }
    return {std::nullopt, "invalid option -- " + shell_quoted(std::string_view(&letter, 1))};
}

// Reads the option argument at `at` (a '-' and more, no key), and the one after it where it
// holds the option's value; --wrap and -w only `with_wrap`.
OptionReading read_option(std::span<const char* const> arguments, std::size_t& at, bool with_wrap) {
    return std::string_view(arguments[at]).starts_with("--")
               ? read_long_option(arguments, at, with_wrap)
               : read_short_option(arguments, at, with_wrap);
}

// An argument that is an option's: '-' and more, and no key.
bool is_option(std::string_view argument) {
    return argument.size() >= 2 && argument.front() == '-' && !looks_like_key(argument);
}

// A one-shot command's arguments after its word, sorted: options before, between or after the
// operands, as GNU tools take them, until "--"; or the answer already given (help, version, a
// refusal).
struct OneShotArguments {
    std::vector<std::string_view> operands;
    std::optional<std::string_view> wrap;
    std::optional<int> status;
};

OneShotArguments sort_arguments(std::span<const char* const> arguments, ByteSink& output,
                                ByteSink& errors) {
    OneShotArguments sorted;
    bool options_ended = false;
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (!options_ended && is_windows_help(argument)) {
            sorted.status = answer(output, errors, usage);
            return sorted;
        }
        if (options_ended || !is_option(argument)) {
            sorted.operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            options_ended = true;
            continue;
        }
        const OptionReading read = read_option(arguments, at, true);
        if (!read.option) {
            sorted.status = refuse(errors, read.refusal);
            return sorted;
        }
        if (read.option->kind != Option::Kind::wrap) {
            sorted.status = answer(output, errors,
                                   read.option->kind == Option::Kind::help ? usage : version_text);
            return sorted;
        }
        sorted.wrap = read.option->value;
    }
    return sorted;
}

// The one-shot command of sorted arguments, or why there is none.
std::optional<OneShot> one_shot_of(OneShotCommand command, const OneShotArguments& sorted,
                                   const KeySources& sources, std::string& refusal) {
    OneShot job;
    job.command = command;
    if (sorted.wrap) {
        const std::optional<std::size_t> columns = wrap_columns(*sorted.wrap);
        if (!columns) {
            refusal = "invalid wrap " + shell_quoted(*sorted.wrap) +
                      ": a number of columns from 0 to " + std::to_string(most_columns);
            return std::nullopt;
        }
        // Decrypt reads numbers however they are wrapped: it takes -w, as base64 -d does, so
        // that a script can give both commands the same options.
        if (command == OneShotCommand::encrypt) {
            job.wrap = *columns;
        }
    }
    if (sorted.operands.empty()) {
        refusal = std::string("'") + (command == OneShotCommand::encrypt ? "encrypt" : "decrypt") +
                  "' needs a key, such as +3";
        return std::nullopt;
    }
    const KeyReading key = read_key_argument(sorted.operands[0], sources);
    if (!key.key) {
        refusal = key.refusal;
        return std::nullopt;
    }
    if (sorted.operands.size() > 2) {
        refusal = "extra operand " + shell_quoted(sorted.operands[2]);
        return std::nullopt;
    }
    job.key = *key.key;
    job.key_spaced = key.spaced;
    if (sorted.operands.size() == 2) {
        job.input = sorted.operands[1];
    }
    return job;
}

// "encrypt KEY [FILE]" or "decrypt KEY [FILE]", the command word already known: the help, or
// the command.
Request read_one_shot(OneShotCommand command, std::span<const char* const> arguments,
                      ByteSink& output, ByteSink& errors, const KeySources& sources) {
    const OneShotArguments sorted = sort_arguments(arguments, output, errors);
    if (sorted.status) {
        return {sorted.status, std::nullopt};
    }
    std::string refusal;
    std::optional<OneShot> job = one_shot_of(command, sorted, sources, refusal);
    if (!job) {
        return {refuse(errors, refusal), std::nullopt};
    }
    return {std::nullopt, job};
}

}  // namespace

Request read_arguments(std::span<const char* const> arguments, ByteSink& output, ByteSink& errors,
                       const KeySources& sources) {
    if (!arguments.empty()) {
        const std::string_view first = arguments.front();
        if (first == "encrypt") {
            return read_one_shot(OneShotCommand::encrypt, arguments, output, errors, sources);
        }
        if (first == "decrypt") {
            return read_one_shot(OneShotCommand::decrypt, arguments, output, errors, sources);
        }
    }
    // Options in turn, as getopt_long reads them: the first that answers or is refused decides;
    // then a word where a command was wanted is refused.
    std::optional<std::string_view> word;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (argument == "--") {
            if (at + 1 < arguments.size()) {
                return {refuse(errors, "extra operand " + shell_quoted(arguments[at + 1])),
                        std::nullopt};
            }
            break;
        }
        if (is_windows_help(argument)) {
            return {answer(output, errors, usage), std::nullopt};
        }
        if (argument.size() < 2 || argument.front() != '-') {
            word = word.value_or(argument);
            continue;
        }
        const OptionReading read = read_option(arguments, at, false);
        if (!read.option) {
            return {refuse(errors, read.refusal), std::nullopt};
        }
        return {
            answer(output, errors, read.option->kind == Option::Kind::help ? usage : version_text),
            std::nullopt};
    }
    if (word == "-") {
        return {refuse(errors,
                       "missing command: '-' (standard input) goes after "
                       "'encrypt KEY' or 'decrypt KEY'"),
                std::nullopt};
    }
    if (word) {
        return {refuse(errors, "unknown command " + shell_quoted(*word)), std::nullopt};
    }
    return {};
}

}  // namespace qvx
