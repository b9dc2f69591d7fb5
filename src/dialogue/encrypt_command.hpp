// The encrypt command: a key and a line of text in, a row of binary numbers out.
#pragma once

#include "dialogue/command_end.hpp"
#include "io/console_input.hpp"
#include "io/console_output.hpp"

namespace qvx {

CommandEnd encrypt_command(ConsoleInput& in, ConsoleOutput& out);

}  // namespace qvx
