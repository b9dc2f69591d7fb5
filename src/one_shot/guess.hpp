// Finding the key of a row without it, for scripts and people who lost theirs: `qvx guess`.
#pragma once

#include <cstddef>
#include <string>

#include "io/byte_stream.hpp"
#include "io/visible_text.hpp"

namespace qvx {

struct GuessJob {
    std::string input = "-";  // a file's name, or "-" for standard input
    std::size_t lines = 3;    // keys listed, likeliest first
    bool key_only = false;    // the likeliest key alone, for `qvx decrypt "$(qvx guess ...)"`
    // Previews are always shown as a terminal may be shown them: in UTF-8, or a byte a character.
    bool utf8 = true;
    unsigned threads = 1;  // as decrypt reads a file's numbers
};

// Reads the row of `input` (opened from job.input) as `qvx decrypt` reads it, in one pass and
// constant memory, and writes to `output` the likeliest keys: each as decrypt takes it, with its
// share of the likelihood and the start of its text, made safe to show. A key is the very one
// whose codes the row holds where its numbers name one; otherwise one of its class modulo 256,
// and a last line says so. With job.key_only, only the likeliest key and a line end. A stray byte
// or a read error is told on `errors` as decrypt tells it, after the keys found in what came
// before. 0 when the likeliest text looks like text; 1 when none does, or after a stray byte or
// a read or write error, or for a row without numbers.
int run_guess(const GuessJob& job, ByteSource& input, ByteSink& output, ByteSink& errors);

}  // namespace qvx
