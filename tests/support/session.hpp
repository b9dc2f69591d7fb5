// Runs the whole dialogue in-process on given input bytes and collects what it writes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "dialogue_text.hpp"
#include "io/console_output.hpp"
#include "one_shot/one_shot.hpp"
#include "streams.hpp"

namespace qvx::testing {

struct Session {
    std::string output;
    std::string errors;
    int status = -1;
    int reads_past_end = 0;  // reads the dialogue made after the input had ended
};

Session run_session(std::string_view input, Feed feed = Feed::whole,
                    std::size_t buffer_size = console_buffer_size);

// Runs a one-shot command in-process on `source` and collects what it writes; a PieceSource
// also says how often it was read past its end.
Session run_one_shot_session(const OneShot& job, ByteSource& source);
Session run_one_shot_session(const OneShot& job, PieceSource& source);

// What the dialogue had written when it first asked for more input than `input` holds, fed
// one byte a read: everything that input is answered with must be on the screen by then.
std::string output_before_waiting(std::string_view input);

}  // namespace qvx::testing
