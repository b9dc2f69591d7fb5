// The dialogue at a terminal, with standard input read a line at a time through a line editor.
#pragma once

#include <functional>
#include <optional>

#include "io/byte_stream.hpp"

namespace qvx {

// A whole dialogue over a source of input and sinks for its output and its errors; returns the
// exit status.
using Dialogue = std::function<int(ByteSource& input, ByteSink& output, ByteSink& errors)>;

// Whether what the program writes before it reads a line is a prompt for that line.
enum class Prompts { shown, none };

// When standard input is a terminal, runs `dialogue` with standard input read through libedit
// (line_editor.cpp) or, in a build without it, through the program's own TypedLine
// (typed_terminal.cpp),
// its output on `output` (standard output) and its errors on `errors`, and returns what it
// returns; nothing otherwise, having touched nothing. Where standard output is that terminal
// too, the editor shows the dialogue's prompts (Prompts::shown) as its own, and whatever it holds
// back for that goes out before any error. Elsewhere it draws the line being edited on the
// terminal (/dev/tty), with the prompts, which reach the screen with the output, counted but not
// drawn; with Prompts::none, nothing that the output carries is ever drawn there. The terminal
// stays out of its canonical mode, where the kernel would cut a line at 4 KiB, until the dialogue
// ends, and is then left as it was found.
std::optional<int> run_at_terminal(ByteSink& output, ByteSink& errors, const Dialogue& dialogue,
                                   Prompts prompts = Prompts::shown);

}  // namespace qvx
