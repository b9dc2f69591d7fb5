// The command-line options: the program takes none but --help (-h) and --version.
#include "command_line.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace qvx {

namespace {

constexpr std::string_view usage =
    "Usage: qvx [-h | --help | --version]\n"
    "\n"
    "An interactive console: type 'encrypt' to turn a line of text into a row of binary\n"
    "numbers with a key (a sign and a whole number), 'decrypt' to turn such a row back into\n"
    "text with the same key, and 'exit' to leave. It reads standard input and writes standard\n"
    "output, and takes no arguments but these:\n"
    "\n"
    "  -h, --help print this help and exit\n"
    "  --version  print the version and exit\n"
    "  --         end of the options; nothing may follow it\n"
    "\n"
    "The manual page tells the rest: man qvx\n";

int answer(ByteSink& sink, ByteSink& errors, std::string_view text) {
    if (const std::error_code error = write_all(sink, text); error) {
        static_cast<void>(
            write_all(errors, "qvx: cannot write to standard output: " + error.message() + "\n"));
        return 1;
    }
    return 0;
}

}  // namespace

std::optional<int> answer_arguments(std::span<const char* const> arguments, ByteSink& output,
                                    ByteSink& errors) {
    const auto end_of_options = std::find_if(arguments.begin(), arguments.end(), [](auto argument) {
        return std::string_view(argument) == "--";
    });
    const auto refuse = [&errors](const std::string& why) {
        static_cast<void>(
            write_all(errors, "qvx: " + why + "\nTry 'qvx --help' for more information.\n"));
        return 2;
    };
    if (end_of_options != arguments.end() && end_of_options + 1 != arguments.end()) {
        return refuse("extra operand '" + std::string(*(end_of_options + 1)) + "'");
    }
    const std::span<const char* const> options(arguments.begin(), end_of_options);
    if (options.empty()) {
        return std::nullopt;
    }
    const auto is_help = [](std::string_view argument) {
        return argument == "--help" || argument == "-h";
    };
    const auto unknown = std::find_if(options.begin(), options.end(), [&](auto argument) {
        return !is_help(argument) && std::string_view(argument) != "--version";
    });
    if (unknown != options.end()) {
        return refuse("unrecognized option '" + std::string(*unknown) + "'");
    }
    if (is_help(options.front())) {
        return answer(output, errors, usage);
    }
    return answer(output, errors, "qvx " QVX_VERSION "\n");
}

}  // namespace qvx
