// The decrypt command: a row of binary numbers and a key in, the text out.
#pragma once

#include "console/command_end.hpp"
#include "console/console_input.hpp"
#include "console/console_output.hpp"

namespace qvx {

CommandEnd decrypt_command(ConsoleInput& in, ConsoleOutput& out);

}  // namespace qvx
