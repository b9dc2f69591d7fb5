// The dialogue: banner, command words, the commands they start, and the farewell.
#pragma once

#include <iosfwd>

namespace qvx {

// Runs the whole dialogue over the given streams and returns the exit status: 0 after "exit" or
// when the input ends between commands, 1 when the input ends inside a command or the output
// cannot be written (with one line on `errors` saying which).
int run_command_loop(std::istream& input, std::ostream& output, std::ostream& errors);

// The same over the process's standard streams.
int run_command_loop();

}  // namespace qvx
