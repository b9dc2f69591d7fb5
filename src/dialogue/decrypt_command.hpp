// The decrypt command: a row of binary numbers and a key in, the text out.
#pragma once

#include "dialogue/command_end.hpp"
#include "io/console_input.hpp"
#include "io/console_output.hpp"

namespace qvx {

CommandEnd decrypt_command(ConsoleInput& in, ConsoleOutput& out);

}  // namespace qvx
