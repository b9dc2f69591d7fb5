// Runs the whole dialogue in-process on given input bytes and collects what it writes.
#include "session.hpp"

#include "dialogue/command_loop.hpp"

namespace qvx::testing {

// Runs the dialogue or a one-shot command on in-memory streams and gathers the result in a
// Session. Each run writes to fresh sinks, whose bytes are moved out once it has returned, while
// output_before_waiting copies them in the middle of a run.
Session run_session(std::string_view input, Feed feed, std::size_t buffer_size) {
    PieceSource source(std::string(input), feed);
    StringSink output;
    StringSink errors;
    Session session;
    session.status = run_command_loop(source, output, errors, {.buffer_size = buffer_size});
    session.output = std::move(output.bytes);
    session.errors = std::move(errors.bytes);
    session.reads_past_end = source.reads_past_end();
    return session;
}

Session run_one_shot_session(const OneShot& job, ByteSource& source) {
    StringSink output;
    StringSink errors;
    Session session;
    session.status = run_one_shot(job, source, output, errors);
    session.output = std::move(output.bytes);
    session.errors = std::move(errors.bytes);
    return session;
}

Session run_one_shot_session(const OneShot& job, PieceSource& source) {
    // The cast picks the ByteSource overload; without it this function would call itself without
    // end.
    Session session = run_one_shot_session(job, static_cast<ByteSource&>(source));
    session.reads_past_end = source.reads_past_end();
    return session;
}

std::string output_before_waiting(std::string_view input) {
    PieceSource source(std::string(input), Feed::byte);
    StringSink output;
    StringSink errors;
    std::string seen;
    // The copy is made inside the first read past the end, so later output is left out.
    source.on_end([&] { seen = output.bytes; });
    run_command_loop(source, output, errors);
    return seen;
}

}  // namespace qvx::testing
