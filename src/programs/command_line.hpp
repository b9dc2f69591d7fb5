// The command line: no arguments for the dialogue, a one-shot command, or --help and --version.
#pragma once

#include <optional>
#include <span>

#include "io/byte_stream.hpp"
#include "one_shot/guess.hpp"
#include "one_shot/key_argument.hpp"
#include "one_shot/one_shot.hpp"

namespace qvx {

// What the arguments ask for: an answer already given (`status`), a one-shot command or a key to
// guess, or, when none is set, the dialogue.
struct Request {
    std::optional<int> status;
    std::optional<OneShot> one_shot;
    std::optional<GuessJob> guess = std::nullopt;
};

// Reads the program's arguments. "encrypt KEY [FILE]" and "decrypt KEY [FILE]" are one-shot
// commands, "guess [-n N] [--key-only] [FILE]" finds a row's key, with their options (-w COLS and
// --wrap=COLS for encrypt, --help) anywhere after the command word until "--"; a KEY that is a sign
// and digits, such as -3, is a key even where it starts with '-', and a KEY that names a place
// (env:, file:, fd:) is read from `sources`. Without a command word, --help (or -h) and --version
// print to `output`, `--` ends the options and nothing may follow it, and anything else is refused:
// an unrecognized option, or an unknown command. Refusals go to `errors` with status 2; an answer
// that cannot be written gives status
// 1. Reads no input but what a KEY names.
Request read_arguments(std::span<const char* const> arguments, ByteSink& output, ByteSink& errors,
                       const KeySources& sources = {});

}  // namespace qvx
