// The command line: no arguments for the dialogue, a one-shot command, or --help and --version.
#include "programs/command_line.hpp"

#include <algorithm>
#include <array>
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
    "       qvx guess [-n N] [--key-only] [FILE]\n"
    "\n"
    "With no arguments, an interactive console: type 'encrypt' to turn a line of text into a row\n"
    "of binary numbers with a key (a sign and a whole number), 'decrypt' to turn such a row back\n"
    "into text with the same key, and 'exit' to leave.\n"
    "\n"
    "  encrypt KEY [FILE]  write the binary digits of every byte's code, each followed by a\n"
    "                      space, then one line feed\n"
    "  decrypt KEY [FILE]  write the byte of every binary number, and nothing else\n"
    "  guess [FILE]        find the key of a row without it: the likeliest keys, each with\n"
    "                      its share of the likelihood and the start of its text\n"
    "  -w, --wrap=COLS     encrypt: lines of at most COLS characters, broken only between\n"
    "                      numbers; 0 (the default) writes one row. Decrypt takes it and\n"
    "                      reads any wrapping, so both can be given the same options\n"
#if defined(_WIN32)
    "  /?, -h, --help      print this help and exit\n"
#else
    "  -h, --help          print this help and exit\n"
#endif
    "  -n, --lines=N       guess: list N keys (3 by default)\n"
    "  --key-only          guess: print the likeliest key alone\n"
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
    "their codes are below 0 and are written as 0. A key of + 128 or more (- -128 or less)\n"
    "keeps every byte: binary files want one.\n"
    "\n"
    "qvx hides a text from a glance, not from anyone who tries: a row has only 256 possible\n"
    "texts, qvx guess finds its key, and the row shows the text's length. Use age or gpg for\n"
    "secrets.\n"
    "\n"
    "Exit status: 0 when all went well; 1 when encrypt lost bytes, decrypt met a byte that is no\n"
    "digit or blank, guess found no text, a file could not be read or written, or an input was\n"
    "its own output; 2 for wrong arguments.\n"
    "\n"
    "Examples:\n"
    "  qvx encrypt +3 notes.txt > notes.row\n"
    "  qvx decrypt +3 notes.row\n"
    "  qvx decrypt \"$(qvx guess --key-only notes.row)\" notes.row\n"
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
    enum class Kind { help, version, wrap, lines, key_only };
    Kind kind = Kind::help;
    std::string_view value;  // --wrap's columns, --lines's count
};

// An option a command takes beyond --help and --version: its long name, its short letter (or
// none), and whether it takes a value.
struct OptionName {
    std::string_view name;
    char letter;
    Option::Kind kind;
    bool takes_value;
};

constexpr std::array<OptionName, 1> one_shot_options = {{{"wrap", 'w', Option::Kind::wrap, true}}};
constexpr std::array<OptionName, 2> guess_options = {
    {{"lines", 'n', Option::Kind::lines, true}, {"key-only", '\0', Option::Kind::key_only, false}}};

// An option read, or why it is refused.
struct OptionReading {
    std::optional<Option> option;
    std::string refusal;
};

// The value of option `name` from the argument after `at`, which it then stands at.
OptionReading value_after(std::span<const char* const> arguments, std::size_t& at,
                          std::string_view name, Option option) {
    if (at + 1 == arguments.size()) {
        return {std::nullopt,
                "option " + shell_quoted(name) + " needs " +
                    (option.kind == Option::Kind::wrap ? "a number of columns" : "a number")};
    }
    option.value = arguments[++at];
    return {option, {}};
}

// A long option by any prefix that names one alone ("--he", "--wra=20"), as getopt_long takes it.
OptionReading read_long_option(std::span<const char* const> arguments, std::size_t& at,
                               std::span<const OptionName> extra) {
    const std::string_view argument = arguments[at];
    const std::size_t equals = argument.find('=');
    const std::string_view given = argument.substr(2, equals - 2);
    std::vector<OptionName> names = {{"help", 'h', Option::Kind::help, false},
                                     {"version", '\0', Option::Kind::version, false}};
    names.insert(names.end(), extra.begin(), extra.end());
    if (const auto exact = std::find_if(names.begin(), names.end(),
                                        [given](const auto& name) { return name.name == given; });
        exact != names.end()) {
        names = {*exact};
    }
    std::erase_if(names, [given](const auto& name) { return !name.name.starts_with(given); });
    if (names.size() != 1) {
        return {std::nullopt, names.empty() ? "unrecognized option " + shell_quoted(argument)
                                            : "option " + shell_quoted(argument) + " is ambiguous"};
    }
    const OptionName& named = names.front();
    const Option option{named.kind, {}};
    const std::string long_name = "--" + std::string(named.name);
    if (equals == std::string_view::npos) {
        return named.takes_value ? value_after(arguments, at, long_name, option)
                                 : OptionReading{option, {}};
    }
    if (!named.takes_value) {
        return {std::nullopt, "option " + shell_quoted(long_name) + " doesn't allow an argument"};
    }
    return {Option{option.kind, argument.substr(equals + 1)}, {}};
}

// Short options, bundled as getopt takes them: -h answers at once, whatever follows it ("-hw5"
// is -h); an option with a value (-w, -n) takes the rest of the argument, or the next one.
OptionReading read_short_option(std::span<const char* const> arguments, std::size_t& at,
                                std::span<const OptionName> extra) {
    const std::string_view argument = arguments[at];
    const char letter = argument[1];
    if (letter == 'h') {
        return {Option{Option::Kind::help, {}}, {}};
    }
    const auto named = std::find_if(extra.begin(), extra.end(), [letter](const OptionName& name) {
        return name.letter == letter && name.letter != '\0' && name.takes_value;
    });
    if (named != extra.end()) {
        const Option option{named->kind, argument.substr(2)};
        return option.value.empty() ? value_after(arguments, at, std::string("-") + letter, option)
                                    : OptionReading{option, {}};
    }
    return {std::nullopt, "invalid option -- " + shell_quoted(std::string_view(&letter, 1))};
}

// Reads the option argument at `at` (a '-' and more, no key), and the one after it where it
// holds the option's value; beyond --help and --version, only the `extra` options.
OptionReading read_option(std::span<const char* const> arguments, std::size_t& at,
                          std::span<const OptionName> extra) {
    return std::string_view(arguments[at]).starts_with("--")
               ? read_long_option(arguments, at, extra)
               : read_short_option(arguments, at, extra);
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
    std::optional<std::string_view> lines;
    bool key_only = false;
    std::optional<int> status;
};

OneShotArguments sort_arguments(std::span<const char* const> arguments, ByteSink& output,
                                ByteSink& errors, std::span<const OptionName> extra) {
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
        const OptionReading read = read_option(arguments, at, extra);
        if (!read.option) {
            sorted.status = refuse(errors, read.refusal);
            return sorted;
        }
        switch (read.option->kind) {
        case Option::Kind::help:
        case Option::Kind::version:
            sorted.status = answer(output, errors,
                                   read.option->kind == Option::Kind::help ? usage : version_text);
            return sorted;
        case Option::Kind::wrap:
            sorted.wrap = read.option->value;
            break;
        case Option::Kind::lines:
            sorted.lines = read.option->value;
            break;
        case Option::Kind::key_only:
            sorted.key_only = true;
            break;
        }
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
    const OneShotArguments sorted = sort_arguments(arguments, output, errors, one_shot_options);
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

// The most keys guess lists: all there are.
constexpr std::size_t most_lines = 256;

// "guess [-n N] [--key-only] [FILE]", the command word already known: the help, or the command.
Request read_guess(std::span<const char* const> arguments, ByteSink& output, ByteSink& errors) {
    const OneShotArguments sorted = sort_arguments(arguments, output, errors, guess_options);
    if (sorted.status) {
        return {sorted.status, std::nullopt};
    }
    GuessJob job;
    job.key_only = sorted.key_only;
    if (sorted.lines) {
        const std::optional<std::size_t> lines = wrap_columns(*sorted.lines);
        if (!lines || *lines == 0 || *lines > most_lines) {
            return {refuse(errors, "invalid number of keys " + shell_quoted(*sorted.lines) +
                                       ": a whole number from 1 to " + std::to_string(most_lines)),
                    std::nullopt};
        }
        job.lines = *lines;
    }
    if (sorted.operands.size() > 1) {
        return {refuse(errors, "extra operand " + shell_quoted(sorted.operands[1])), std::nullopt};
    }
    if (!sorted.operands.empty()) {
        job.input = sorted.operands[0];
    }
    Request request;
    request.guess = job;
    return request;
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
        if (first == "guess") {
            return read_guess(arguments, output, errors);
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
        const OptionReading read = read_option(arguments, at, {});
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
