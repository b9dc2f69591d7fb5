// The dialogue: banner, command words, the commands they start, and the farewell.
#pragma once

#include <cstddef>

#include "io/block_memory.hpp"
#include "io/byte_stream.hpp"
#include "io/console_output.hpp"

namespace qvx {

struct DialogueOptions {
    // The size of the console's input and output buffers.
    std::size_t buffer_size = console_buffer_size;
    // The output is a terminal, where decrypted text shows its control characters visibly.
    bool shows_controls = false;
    // Where decrypt keeps the values of a row until its key arrives; it must outlive the loop.
    BlockMemory* value_memory = &plain_block_memory();
};

// Runs the whole dialogue from `input` to `output` and returns the exit status: 0 after "exit"
// or when the input ends between commands; 1 when the input ends inside a command, a read fails
// or the output cannot be written, with one line on `errors` saying which. Notes on bytes that
// will not come back go to `errors` as well, and change no status.
int run_command_loop(ByteSource& input, ByteSink& output, ByteSink& errors,
                     const DialogueOptions& options = {});

}  // namespace qvx
