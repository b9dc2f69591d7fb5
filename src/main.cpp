// The qvx program: the options, then the dialogue over the terminal's line editor or the
// standard descriptors.
#include <optional>
#include <span>

#include "command_line.hpp"
#include "dialogue/command_loop.hpp"
#include "platform/huge_page_memory.hpp"
#include "platform/descriptor_stream.hpp"

#if defined(QVX_LINE_EDITING)
#include "platform/line_editor.hpp"
#endif

int main(int argc, char* argv[]) {
    const qvx::StandardStreams streams = qvx::open_standard_streams();
    qvx::ByteSink& output = *streams.output;
    qvx::ByteSink& errors = *streams.errors;
    const std::span<const char* const> arguments(argv + 1, argv + argc);
    if (const std::optional<int> status = qvx::answer_arguments(arguments, output, errors)) {
        return *status;
    }
    // Decided once, as `ls` does: a terminal is shown text it cannot act on; a pipe or a file
    // gets every byte as it is.
    const qvx::DialogueOptions options{.shows_controls = streams.output_is_terminal,
                                       .value_memory = &qvx::huge_page_memory()};
    const auto dialogue = [&](qvx::ByteSource& input, qvx::ByteSink& screen) {
        return qvx::run_command_loop(input, screen, errors, options);
    };
#if defined(QVX_LINE_EDITING)
    if (const std::optional<int> status = qvx::run_at_terminal(output, dialogue)) {
        return *status;
    }
#endif
    return dialogue(*streams.input, output);
}
