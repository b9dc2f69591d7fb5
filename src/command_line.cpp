// The command line: no arguments for the dialogue, a one-shot command, or --help and --version.
#include "command_line.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "one_shot/key_argument.hpp"

namespace qvx {

namespace {

constexpr std::string_view usage =
#if defined(_WIN32)
    "Usage: qvx [/? | -h | --help | --version]\n"
#else
    "Usage: qvx [-h | --help | --version]\n"
#endif
    "       qvx encrypt KEY [FILE]\n"
    "       qvx decrypt KEY [FILE]\n"
    "\n"
    "With no arguments, an interactive console: type 'encrypt' to turn a line of text into a row\n"
    "of binary numbers with a key (a sign and a whole number), 'decrypt' to turn such a row back\n"
    "into text with the same key, and 'exit' to leave.\n"
    "\n"
    "  encrypt KEY [FILE]  write the binary digits of every byte's code, each followed by a\n"
    "                      space, then one line feed\n"
    "  decrypt KEY [FILE]  write the byte of every binary number, and nothing else\n"
#if defined(_WIN32)
    "  /?, -h, --help      print this help and exit\n"
#else
    "  -h, --help          print this help and exit\n"
#endif
    "  --version           print the version and exit\n"
    "  --                  end of the options; nothing may follow it\n"
    "\n"
    "KEY is one argument: '+' or '-', then a whole number from -2147483648 to 2147483647, as in\n"
    "+3, '+ 3' or -3. FILE is read instead of standard input; with none, or with -, standard\n"
    "input is read. Decrypt takes numbers of the digits 0 and 1 separated by spaces, tabs or\n"
    "line ends.\n"
    "\n"
    "Examples:\n"
    "  qvx encrypt +3 notes.txt > notes.row\n"
    "  qvx decrypt +3 notes.row\n"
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

// "encrypt KEY [FILE]" or "decrypt KEY [FILE]", the command word already known.
Request read_one_shot(OneShotCommand command, std::span<const char* const> arguments,
                      ByteSink& errors) {
    const std::string word = command == OneShotCommand::encrypt ? "encrypt" : "decrypt";
    if (arguments.size() < 2) {
        return {refuse(errors, "'" + word + "' needs a key, such as +3"), std::nullopt};
    }
    const std::optional<ShiftKey> key = parse_key_argument(arguments[1]);
    if (!key) {
        return {refuse(errors, "invalid key '" + std::string(arguments[1]) +
                                   "': a key is '+' or '-' and a whole number from "
                                   "-2147483648 to 2147483647"),
                std::nullopt};
    }
    if (arguments.size() > 3) {
        return {refuse(errors, "extra operand '" + std::string(arguments[3]) + "'"), std::nullopt};
    }
    OneShot job;
    job.command = command;
    job.key = *key;
    if (arguments.size() == 3) {
        job.input = arguments[2];
    }
    return {std::nullopt, job};
}

}  // namespace

Request read_arguments(std::span<const char* const> arguments, ByteSink& output, ByteSink& errors) {
    if (!arguments.empty()) {
        const std::string_view first = arguments.front();
        if (first == "encrypt") {
            return read_one_shot(OneShotCommand::encrypt, arguments, errors);
        }
        if (first == "decrypt") {
            return read_one_shot(OneShotCommand::decrypt, arguments, errors);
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
        return {refuse(errors, "unrecognized option '" + std::string(*unknown) + "'"),
                std::nullopt};
    }
    if (is_help(options.front())) {
        return {answer(output, errors, usage), std::nullopt};
    }
    return {answer(output, errors, "qvx " QVX_VERSION "\n"), std::nullopt};
}

}  // namespace qvx
