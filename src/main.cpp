// The qvx program: the arguments, then the dialogue or a one-shot command over the terminal's
// line editor, a file, or the standard descriptors.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "command_line.hpp"
#include "dialogue/command_loop.hpp"
#include "one_shot/file_numbers.hpp"
#include "one_shot/one_shot.hpp"
#include "platform/character_set.hpp"
#include "platform/descriptor_stream.hpp"
#include "platform/huge_page_memory.hpp"

#if defined(QVX_LINE_EDITING)
#include "platform/line_editor.hpp"
#endif

namespace {

// The dialogue or a one-shot command, over an input and an output; returns the exit status.
using Job = std::function<int(qvx::ByteSource& input, qvx::ByteSink& output)>;

// Runs `job` on standard input, through the terminal's line editor where there is one.
int run_on_standard_input(const Job& job, qvx::ByteSource& input, qvx::ByteSink& output) {
#if defined(QVX_LINE_EDITING)
    if (const std::optional<int> status = qvx::run_at_terminal(output, job)) {
        return *status;
    }
#endif
    return job(input, output);
}

}  // namespace

int main(int argc, char* argv[]) {
    const qvx::StandardStreams streams = qvx::open_standard_streams();
    qvx::ByteSink& output = *streams.output;
    qvx::ByteSink& errors = *streams.errors;
    const std::span<const char* const> arguments(argv + 1, argv + argc);
    const qvx::Request request = qvx::read_arguments(arguments, output, errors);
    if (request.status) {
        return *request.status;
    }
    // Decided once, as `ls` does: a terminal is shown text it cannot act on; a pipe or a file
    // gets every byte as it is.
    const qvx::TextDisplay display = !streams.output_is_terminal ? qvx::TextDisplay::exact
                                     : qvx::has_byte_character_set()
                                         ? qvx::TextDisplay::visible_bytes
                                         : qvx::TextDisplay::visible_utf8;
    if (request.one_shot) {
        qvx::OneShot job = *request.one_shot;
        job.display = display;
        job.line_end = streams.output_line_end;
        job.threads = qvx::file_reading_threads();
        const auto run = [&](qvx::ByteSource& input, qvx::ByteSink& screen) {
            return qvx::run_one_shot(job, input, screen, errors);
        };
        if (job.input == "-") {
            return run_on_standard_input(run, *streams.input, output);
        }
        std::error_code error;
        const auto file = qvx::open_file(job.input, error);
        if (!file) {
            static_cast<void>(qvx::write_all(
                errors, "qvx: cannot open '" + job.input + "': " + error.message() + "\n"));
            return 1;
        }
        return run(*file, output);
    }
    const qvx::DialogueOptions options{.display = display,
                                       .value_memory = &qvx::huge_page_memory(),
                                       .line_end = streams.output_line_end};
    return run_on_standard_input(
        [&](qvx::ByteSource& input, qvx::ByteSink& screen) {
            return qvx::run_command_loop(input, screen, errors, options);
        },
        *streams.input, output);
}
