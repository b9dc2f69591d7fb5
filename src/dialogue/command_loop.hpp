// The dialogue: banner, command words, the commands they start, and the farewell.
#pragma once

#include "dialogue/conversation.hpp"
#include "io/byte_stream.hpp"

namespace qvx {

// Runs the whole dialogue from `input` to `output` and returns the exit status: 0 after "exit"
// or when the input ends between commands; 1 when the input ends inside a command, a read fails
// or the output cannot be written, with one line on `errors` saying which. Notes on bytes that
// will not come back go to `errors` as well, and change no status.
int run_command_loop(ByteSource& input, ByteSink& output, ByteSink& errors,
                     const DialogueOptions& options = {});

}  // namespace qvx
