// Notes on standard error beside a command's output: a line a person should see that is no part
// of the output itself, such as bytes that will not come back.
#pragma once

#include <string_view>

#include "io/byte_stream.hpp"
#include "io/console_output.hpp"

namespace qvx {

// Writes "qvx: ", `line` and a line feed on `notes`, after everything `out` holds so far, so the
// two appear in order on a screen that shows both. A note that cannot be written is dropped.
void write_note(ConsoleOutput& out, ByteSink& notes, std::string_view line);

}  // namespace qvx
