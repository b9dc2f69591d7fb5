// The command line: no arguments for the dialogue, a one-shot command, or --help and --version.
#include "command_line.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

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
    "       qvx decrypt KEY [FILE]\n"
    "\n"
    "With no arguments, an interactive console: type 'encrypt' to turn a line of text into a row\n"
    "of binary numbers with a key (a sign and a whole number), 'decrypt' to turn such a row back\n"
    "into text with the same key, and 'exit' to leave.\n"
    "\n"
    "  encrypt KEY [FILE]  write the binary digits of every byte's code, each followed by a\n"
    "                      space, then one line feed\n"
    "  decrypt KEY [FILE]  write the byte of every binary number, and nothing else\n"
    "  -w, --wrap=COLS     encrypt: lines of at most COLS characters, broken only between\n"
    "                      numbers; 0 (the default) writes one row\n"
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
    "digit or blank, or a file could not be read or written; 2 for wrong arguments.\n"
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

// The help options: -h and --help, and on Windows /? as its own programs take it.
bool is_help(std::string_view argument) {
#if defined(_WIN32)
    if (argument == "/?") {
        return true;
    }
#endif
    return argument == "--help" || argument == "-h";
}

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

// The columns of --wrap: a whole number from 0 up, in decimal digits.
std::optional<std::size_t> wrap_columns(std::string_view text) {
    std::size_t columns = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, columns);
    if (text.empty() || text.front() == '-' || text.front() == '+' || error != std::errc{} ||
        stop != end || columns > std::numeric_limits<std::size_t>::max() / 2) {
        return std::nullopt;
    }
    return columns;
}

// "encrypt KEY [FILE]" or "decrypt KEY [FILE]", the command word already known, with options
// before, between or after them, as GNU tools take them, until "--".
Request read_one_shot(OneShotCommand command, std::span<const char* const> arguments,
                      ByteSink& output, ByteSink& errors, const KeySources& sources) {
    const std::string word = command == OneShotCommand::encrypt ? "encrypt" : "decrypt";
    std::vector<std::string_view> operands;
    std::optional<std::string_view> wrap;
    bool help = false;
    bool options_ended = false;
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (options_ended || argument.size() < 2 || argument.front() != '-' ||
            looks_like_key(argument)) {
            if (!options_ended && is_help(argument)) {
                help = true;  // "/?" on Windows
            } else {
                operands.push_back(argument);
            }
        } else if (argument == "--") {
            options_ended = true;
        } else if (is_help(argument)) {
            help = true;
        } else if (argument == "-w" || argument == "--wrap") {
            if (at + 1 == arguments.size()) {
                return {refuse(errors, "option '" + std::string(argument) +
                                           "' needs a number of "
                                           "columns"),
                        std::nullopt};
            }
            wrap = arguments[++at];
        } else if (argument.starts_with("--wrap=")) {
            wrap = argument.substr(7);
        } else if (argument.starts_with("-w")) {
            wrap = argument.substr(2);
        } else {
            return {refuse(errors, "unrecognized option '" + std::string(argument) + "'"),
                    std::nullopt};
        }
    }
    if (help) {
        return {answer(output, errors, usage), std::nullopt};
    }
    OneShot job;
    job.command = command;
    if (wrap) {
        if (command == OneShotCommand::decrypt) {
            return {refuse(errors,
                           "decrypt takes no --wrap: it reads numbers however they are "
                           "wrapped"),
                    std::nullopt};
        }
        const std::optional<std::size_t> columns = wrap_columns(*wrap);
        if (!columns) {
            return {refuse(errors, "invalid wrap '" + std::string(*wrap) +
                                       "': a number of columns from 0 up"),
                    std::nullopt};
        }
        job.wrap = *columns;
    }
    if (operands.empty()) {
        return {refuse(errors, "'" + word + "' needs a key, such as +3"), std::nullopt};
    }
    if (operands.size() > 2) {
        return {refuse(errors, "extra operand '" + std::string(operands[2]) + "'"), std::nullopt};
    }
    const KeyReading key = read_key_argument(operands[0], sources);
    if (!key.key) {
        return {refuse(errors, key.refusal), std::nullopt};
    }
    job.key = *key.key;
    if (operands.size() == 2) {
        job.input = operands[1];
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
    const auto end_of_options = std::find_if(arguments.begin(), arguments.end(), [](auto argument) {
        return std::string_view(argument) == "--";
    });
    if (end_of_options != arguments.end() && end_of_options + 1 != arguments.end()) {
        return {refuse(errors, "extra operand '" + std::string(*(end_of_options + 1)) + "'"),
                std::nullopt};
    }
    const std::span<const char* const> options(arguments.begin(), end_of_options);
    if (options.empty()) {
        return {};
    }
    const auto unknown = std::find_if(options.begin(), options.end(), [&](auto argument) {
        return !is_help(argument) && std::string_view(argument) != "--version";
    });
    if (unknown != options.end()) {
        const std::string named(*unknown);
        return {refuse(errors, named.starts_with('-') ? "unrecognized option '" + named + "'"
                                                      : "unknown command '" + named + "'"),
                std::nullopt};
    }
    if (is_help(options.front())) {
        return {answer(output, errors, usage), std::nullopt};
    }
    return {answer(output, errors, "qvx " QVX_VERSION "\n"), std::nullopt};
}

}  // namespace qvx
