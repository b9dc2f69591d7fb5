// The command-line options: the program takes none but --help and --version.
#pragma once

#include <optional>
#include <span>

#include "io/byte_stream.hpp"

namespace qvx {

// Answers the program's arguments: --help and --version print to `output`, anything else is
// reported on `errors`. Returns the exit status (0, 1 when the answer could not be written,
// 2 for an argument it does not know), or nothing when there are no arguments and the dialogue
// should start.
std::optional<int> answer_arguments(std::span<const char* const> arguments, ByteSink& output,
                                    ByteSink& errors);

}  // namespace qvx
