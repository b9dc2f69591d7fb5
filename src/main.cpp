// The qvx program: an interactive console that encrypts and decrypts lines of text.
#include <span>

#include "command_line.hpp"
#include "dialogue/command_loop.hpp"

int main(int argc, char* argv[]) {
    const std::span<const char* const> arguments(argv + 1, argv + argc);
    if (const std::optional<int> status = qvx::answer_arguments(arguments)) {
        return *status;
    }
    return qvx::run_command_loop();
}
