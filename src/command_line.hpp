// The command line: no arguments for the dialogue, a one-shot command, or --help and --version.
#pragma once

#include <optional>
#include <span>

#include "io/byte_stream.hpp"
#include "one_shot/one_shot.hpp"

namespace qvx {

// What the arguments ask for: an answer already given (`status`), a one-shot command to run, or,
// when neither is set, the dialogue.
struct Request {
    std::optional<int> status;
    std::optional<OneShot> one_shot;
};

// Reads the program's arguments. "encrypt KEY [FILE]" and "decrypt KEY [FILE]" are one-shot
// commands; KEY is always the key, even when it starts with '-'. Otherwise --help (or -h) and
// --version print to `output`, `--` ends the options and nothing may follow it, and anything
// else is refused. Refusals go to `errors` with status 2; an answer that cannot be written gives
// status 1. Reads no input.
Request read_arguments(std::span<const char* const> arguments, ByteSink& output, ByteSink& errors);

}  // namespace qvx
