// The command-line options: the program takes none but --help (-h) and --version.
#pragma once

#include <optional>
#include <span>

#include "io/byte_stream.hpp"

namespace qvx {

// Answers the program's arguments: --help (or -h) and --version print to `output`; `--` ends the
// options, and nothing may follow it; anything else is reported on `errors`. Returns the exit
// status (0, 1 when the answer could not be written, 2 for an argument it does not know or one
// after `--`), or nothing when there are no options and the dialogue should start.
std::optional<int> answer_arguments(std::span<const char* const> arguments, ByteSink& output,
                                    ByteSink& errors);

}  // namespace qvx
