// The dialogue at a terminal, with standard input read a line at a time through a line editor.
#pragma once

#include <optional>

#include "io/byte_stream.hpp"

namespace qvx {

// When standard input and standard output are both terminals, runs the whole dialogue with
// standard input read through libedit and returns its exit status; nothing otherwise, having
// touched nothing. The terminal stays out of its canonical mode, where the kernel would cut a
// line at 4 KiB, until the dialogue ends, and is then left as it was found.
std::optional<int> run_command_loop_at_terminal(ByteSink& output, ByteSink& errors);

}  // namespace qvx
