// The dialogue: banner, command words, the commands they start, and the farewell.
#pragma once

#include <cstddef>

#include "io/byte_stream.hpp"
#include "io/console_output.hpp"

namespace qvx {

// Runs the whole dialogue from `input` to `output` and returns the exit status: 0 after "exit"
// or when the input ends between commands; 1 when the input ends inside a command, a read fails
// or the output cannot be written, with one line on `errors` saying which. The console's input
// and output buffers hold `buffer_size` bytes each.
int run_command_loop(ByteSource& input, ByteSink& output, ByteSink& errors,
                     std::size_t buffer_size = console_buffer_size);

}  // namespace qvx
