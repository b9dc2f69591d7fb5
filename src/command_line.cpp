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

// One text serves both help paths, read_one_shot's and read_arguments', and the platform branches
// differ only in the help options they list and in the closing line. What sort_arguments,
// looks_like_key and wrap_columns accept is told here by hand, so a change in them needs a change
// here too.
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

// Returns the exit status: 0 once the text is written, 1 when the sink reports an error. The
// message about that error is itself sent without a check, since the status already tells the
// failure.
int answer(ByteSink& sink, ByteSink& errors, std::string_view text) {
    if (const std::error_code error = write_all(sink, text); error) {
        static_cast<void>(
            write_all(errors, "qvx: cannot write to standard output: " + error.message() + "\n"));
        return 1;
    }
    return 0;
}

// Wrong arguments end with status 2, apart from the 1 that answer gives for a failed write, and
// nothing goes to the output sink.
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
    // "--3" passes through its third character, while "--" is too short and stays the
    // end-of-options mark; "-w" fails because 'w' is neither digit, blank nor sign.
    return is_digit(second) || second == ' ' || second == '\t' ||
           ((second == '-' || second == '+') && argument.size() > 2 && is_digit(argument[2]));
}

// The columns of --wrap: a whole number from 0 up, in decimal digits.
std::optional<std::size_t> wrap_columns(std::string_view text) {
    std::size_t columns = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, columns);
    // The stop position must be the end of the text, so "76x" is refused although 76 was read from
    // it. A number too large for size_t comes back as an error, and one above half of that range
    // is refused as well; "0" passes.
    if (text.empty() || text.front() == '-' || text.front() == '+' || error != std::errc{} ||
        stop != end || columns > std::numeric_limits<std::size_t>::max() / 2) {
        return std::nullopt;
    }
    return columns;
}

// A one-shot command's arguments after its word, sorted: options before, between or after the
// operands, as GNU tools take them, until "--"; or why they cannot be.
struct OneShotArguments {
    // Views into the argument strings, not copies, so those strings must outlive this struct. The
    // first is KEY, the second FILE.
    std::vector<std::string_view> operands;
    // Still unchecked text, and the last one given wins. "--wrap=" leaves it set but empty, which
    // wrap_columns then refuses.
    std::optional<std::string_view> wrap;
    bool help = false;
    // Empty means that the arguments could be sorted; otherwise sorting stopped at the argument it
    // names.
    std::string refusal;
};

OneShotArguments sort_arguments(std::span<const char* const> arguments) {
    OneShotArguments sorted;
    bool options_ended = false;
    // Starts at 1 because arguments[0] is the command word.
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        // A lone "-" is shorter than two characters and so an operand, the one that stands for
        // standard input. After "--" even "--help" is an operand.
        const bool operand = options_ended || argument.size() < 2 || argument.front() != '-' ||
                             looks_like_key(argument);
        // Tested before the operand branch, since "/?" has no leading '-' and would be taken for
        // KEY or FILE. The loop goes on after it, so a bad option further along is still found.
        if (!options_ended && is_help(argument)) {
            sorted.help = true;  // "/?" on Windows too
        } else if (operand) {
            sorted.operands.push_back(argument);
        } else if (argument == "--") {
            options_ended = true;
        } else if (argument == "-w" || argument == "--wrap") {
            if (at + 1 == arguments.size()) {
                sorted.refusal = "option '" + std::string(argument) + "' needs a number of columns";
                return sorted;
            }
            // Takes the next argument whatever it looks like and steps over it: in "-w -3" the
            // "-3" becomes the width, not the key, and is refused later by wrap_columns.
            sorted.wrap = arguments[++at];
        } else if (argument.starts_with("--wrap=")) {
            sorted.wrap = argument.substr(7);
        } else if (argument.starts_with("-w")) {
            // The attached form, "-w76" giving "76"; a bare "-w" was caught above.
            sorted.wrap = argument.substr(2);
        } else {
            sorted.refusal = "unrecognized option '" + std::string(argument) + "'";
            return sorted;
        }
    }
    return sorted;
}

// The one-shot command of sorted arguments, or why there is none.
std::optional<OneShot> one_shot_of(OneShotCommand command, const OneShotArguments& sorted,
                                   const KeySources& sources, std::string& refusal) {
    // Each return of nullopt sets `refusal` first, and read_one_shot relies on that for its
    // message.
    OneShot job;
    job.command = command;
    if (sorted.wrap) {
        const std::optional<std::size_t> columns = wrap_columns(*sorted.wrap);
        // Comes before the check of the number, so decrypt with "-w x" is told that it takes no
        // wrap rather than that "x" is invalid.
        if (command == OneShotCommand::decrypt) {
            refusal = "decrypt takes no --wrap: it reads numbers however they are wrapped";
            return std::nullopt;
        }
        if (!columns) {
            refusal =
                "invalid wrap '" + std::string(*sorted.wrap) + "': a number of columns from 0 up";
            return std::nullopt;
        }
        job.wrap = *columns;
    }
    if (sorted.operands.empty()) {
        refusal = std::string("'") + (command == OneShotCommand::encrypt ? "encrypt" : "decrypt") +
                  "' needs a key, such as +3";
        return std::nullopt;
    }
    if (sorted.operands.size() > 2) {
        refusal = "extra operand '" + std::string(sorted.operands[2]) + "'";
        return std::nullopt;
    }
    // Read only once the wrap and the operand count have passed, so a command refused for those
    // never reads a key from its variable, file or descriptor.
    const KeyReading key = read_key_argument(sorted.operands[0], sources);
    if (!key.key) {
        refusal = key.refusal;
        return std::nullopt;
    }
    job.key = *key.key;
    // Without a second operand the input keeps its default; a "-" is handed on as it stands.
    if (sorted.operands.size() == 2) {
        job.input = sorted.operands[1];
    }
    return job;
}

// "encrypt KEY [FILE]" or "decrypt KEY [FILE]", the command word already known: the help, or
// the command.
Request read_one_shot(OneShotCommand command, std::span<const char* const> arguments,
                      ByteSink& output, ByteSink& errors, const KeySources& sources) {
    const OneShotArguments sorted = sort_arguments(arguments);
    // A refusal goes before help: "encrypt --help --bad" ends with status 2 and prints no usage.
    if (!sorted.refusal.empty()) {
        return {refuse(errors, sorted.refusal), std::nullopt};
    }
    // Answered before the operands are looked at, so "encrypt --help" needs no key.
    if (sorted.help) {
        return {answer(output, errors, usage), std::nullopt};
    }
    std::string refusal;
    std::optional<OneShot> job = one_shot_of(command, sorted, sources, refusal);
    if (!job) {
        return {refuse(errors, refusal), std::nullopt};
    }
    return {std::nullopt, job};
}

}  // namespace

// Gives back either an exit status, when the arguments have been answered or refused here, or a
// one-shot job to run, or neither, which means the dialogue. A command word counts only as the
// first argument, so the program's own name must not be in `arguments`.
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
    // Nothing may follow "--" here, not even a command word: "-- encrypt" is refused, while "--"
    // alone leaves no options and starts the dialogue.
    if (end_of_options != arguments.end() && end_of_options + 1 != arguments.end()) {
        return {refuse(errors, "extra operand '" + std::string(*(end_of_options + 1)) + "'"),
                std::nullopt};
    }
    const std::span<const char* const> options(arguments.begin(), end_of_options);
    if (options.empty()) {
        return {};
    }
    // The whole list is checked before any option is answered, so "--help notes" is refused
    // instead of printing the help.
    const auto unknown = std::find_if(options.begin(), options.end(), [&](auto argument) {
        return !is_help(argument) && std::string_view(argument) != "--version";
    });
    if (unknown != options.end()) {
        const std::string named(*unknown);
        return {refuse(errors, named.starts_with('-') ? "unrecognized option '" + named + "'"
                                                      : "unknown command '" + named + "'"),
                std::nullopt};
    }
    // The first option decides: "--version --help" prints the version. Past this test it can only
    // be --version, as anything else was refused above.
    if (is_help(options.front())) {
        return {answer(output, errors, usage), std::nullopt};
    }
    return {answer(output, errors, "qvx " QVX_VERSION "\n"), std::nullopt};
}

}  // namespace qvx
