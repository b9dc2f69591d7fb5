// The qvx program: the arguments, then the dialogue or a one-shot command over the terminal's
// line editor, a file, or the standard descriptors.
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "dialogue/command_loop.hpp"
#include "io/quote.hpp"
#include "one_shot/file_numbers.hpp"
#include "one_shot/guess.hpp"
#include "one_shot/key_argument.hpp"
#include "one_shot/one_shot.hpp"
#include "programs/command_line.hpp"
#include "system/character_set.hpp"
#include "system/descriptor_stream.hpp"
#include "system/huge_page_memory.hpp"
#include "system/processors.hpp"

#if defined(QVX_LINE_EDITING) || defined(QVX_TYPED_TERMINAL)
#include "system/line_editor.hpp"
#endif

namespace {

// The dialogue or a one-shot command, over an input, an output and errors; returns the exit
// status.
using Job =
    std::function<int(qvx::ByteSource& input, qvx::ByteSink& output, qvx::ByteSink& errors)>;

// Runs `job` on standard input, through the terminal's line editor where there is one; with
// `prompts`, what the job writes before it reads is a prompt for what it reads.
int run_on_standard_input(const Job& job, bool prompts, qvx::ByteSource& input,
                          qvx::ByteSink& output, qvx::ByteSink& errors) {
#if defined(QVX_LINE_EDITING) || defined(QVX_TYPED_TERMINAL)
    if (const std::optional<int> status = qvx::run_at_terminal(
            output, errors, job, prompts ? qvx::Prompts::shown : qvx::Prompts::none)) {
        return *status;
    }
#else
    static_cast<void>(prompts);
#endif
    return job(input, output, errors);
}

// The places a key may be named by: the environment, files and open descriptors.
qvx::KeySources system_key_sources() {
    return {
        .variable = [](const std::string& name) -> std::optional<std::string> {
            // Read once, before any thread starts.
            const char* value = std::getenv(name.c_str());  // NOLINT(concurrency-mt-unsafe)
            if (value == nullptr) {
                return std::nullopt;
            }
            return std::string(value);
        },
        .file = [](const std::string& path,
                   std::error_code& error) { return qvx::open_file(path, error); },
        .descriptor = [](int descriptor) -> std::unique_ptr<qvx::ByteSource> {
            return std::make_unique<qvx::DescriptorSource>(descriptor);
        },
    };
}

int refuse(qvx::ByteSink& errors, const std::string& why) {
    static_cast<void>(qvx::write_all(errors, "qvx: " + why + "\n"));
    return 1;
}

// A one-shot command, or a key to guess, on its file or standard input; the exit status.
int run_without_dialogue(const qvx::Request& request, qvx::TextDisplay display,
                         const qvx::StandardStreams& streams) {
    qvx::ByteSink& output = *streams.output;
    qvx::ByteSink& errors = *streams.errors;
    qvx::OneShot job = request.one_shot.value_or(qvx::OneShot{});
    job.display = display;
    job.line_end = streams.output_line_end;
    job.threads = qvx::file_reading_threads(qvx::usable_processors());
    std::optional<qvx::GuessJob> guess = request.guess;
    if (guess) {
        // As names in messages: outside UTF-8, plain ASCII included, every byte from 0x80 up
        // may be a control to the terminal.
        guess->utf8 = qvx::has_utf8_character_set();
        guess->threads = job.threads;
        job.input = guess->input;
    }
    const auto run = [&job, &guess](qvx::ByteSource& input, qvx::ByteSink& screen,
                                    qvx::ByteSink& shown_errors) {
        return guess ? qvx::run_guess(*guess, input, screen, shown_errors)
                     : qvx::run_one_shot(job, input, screen, shown_errors);
    };
    std::unique_ptr<qvx::ByteSource> file;
    if (job.input != "-") {
        std::error_code error;
        file = qvx::open_file(job.input, error);
        if (!file) {
            return refuse(errors,
                          "cannot open " + qvx::shell_quoted(job.input) + ": " + error.message());
        }
    }
    qvx::ByteSource& input = file ? *file : *streams.input;
    if (qvx::reads_own_output(input, 1)) {
        return refuse(errors, qvx::shell_quoted_if_needed(file ? job.input : "-") +
                                  ": input file is output file");
    }
    if (file) {
        return run(*file, output, errors);
    }
    return run_on_standard_input(run, /*prompts=*/false, input, output, errors);
}

// What the arguments ask for, on the standard streams; the exit status.
int run_program(std::span<const char* const> arguments, const qvx::StandardStreams& streams) {
    qvx::ByteSink& output = *streams.output;
    qvx::ByteSink& errors = *streams.errors;
    const qvx::Request request =
        qvx::read_arguments(arguments, output, errors, system_key_sources());
    if (request.status) {
        return *request.status;
    }
    // Before anything is opened, which would take its place, as `cat` says.
    if (!qvx::standard_output_is_open()) {
        return refuse(errors, "cannot write to standard output: " +
                                  std::make_error_code(std::errc::bad_file_descriptor).message());
    }
    // Decided once, as `ls` does: a terminal is shown text it cannot act on; a pipe or a file
    // gets every byte as it is.
    const qvx::TextDisplay display = !streams.output_is_terminal ? qvx::TextDisplay::exact
                                     : qvx::has_byte_character_set()
                                         ? qvx::TextDisplay::visible_bytes
                                         : qvx::TextDisplay::visible_utf8;
    if (request.one_shot || request.guess) {
        return run_without_dialogue(request, display, streams);
    }
    // Every word the dialogue does not know is answered with words it does not know either: an
    // input that is its own output would grow until the disk is full.
    if (qvx::reads_own_output(*streams.input, 1)) {
        return refuse(errors, "-: input file is output file");
    }
    const qvx::DialogueOptions options{.display = display,
                                       .value_memory = &qvx::huge_page_memory(),
                                       .line_end = streams.output_line_end};
    return run_on_standard_input(
        [&options](qvx::ByteSource& input, qvx::ByteSink& screen, qvx::ByteSink& shown_errors) {
            return qvx::run_command_loop(input, screen, shown_errors, options);
        },
        /*prompts=*/true, *streams.input, output, errors);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Names in messages are shown in the locale's character set: outside UTF-8, every byte from
    // 0x80 up escaped, as coreutils quotes them.
    if (!qvx::has_utf8_character_set()) {
        qvx::show_names_in(qvx::NameCharacters::bytes);
    }
    const qvx::StandardStreams streams = qvx::open_standard_streams();
    // Memory that runs out ends the program with a message and status 1, as a failed write
    // does, not with an abort.
    try {
        return run_program({argv + 1, argv + argc}, streams);
    } catch (const std::bad_alloc&) {
        static_cast<void>(qvx::write_all(*streams.errors, "qvx: out of memory\n"));
        return 1;
    }
}
