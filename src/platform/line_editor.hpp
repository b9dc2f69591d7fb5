// The dialogue at a terminal, with standard input read a line at a time through a line editor.
#pragma once

#include <functional>
#include <optional>

#include "io/byte_stream.hpp"

namespace qvx {

// A whole dialogue over a source of input and a sink for its output; returns the exit status.
using Dialogue = std::function<int(ByteSource& input, ByteSink& output)>;

// When standard input is a terminal, runs `dialogue` with standard input read through libedit
// and its output on `output` (standard output), and returns what it returns; nothing otherwise,
// having touched nothing. Where standard output is that terminal too, the editor shows the
// dialogue's prompts as its own; elsewhere it draws the line being edited on the terminal
// (/dev/tty) and the prompts reach the screen with the output. The terminal stays out of its
// canonical mode, where the kernel would cut a line at 4 KiB, until the dialogue ends, and is
// then left as it was found.
std::optional<int> run_at_terminal(ByteSink& output, const Dialogue& dialogue);

}  // namespace qvx
