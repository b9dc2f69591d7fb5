// What every command of the dialogue works with: the console, notes beside it, and how it shows
// the texts it writes back.
#pragma once

#include "io/block_memory.hpp"
#include "io/byte_stream.hpp"
#include "io/console_input.hpp"
#include "io/console_output.hpp"

namespace qvx {

struct Conversation {
    ConsoleInput& in;
    ConsoleOutput& out;
    // Standard error: notes a person should see that are no part of the dialogue's output, such
    // as bytes that will not come back. Each is one line starting "qvx: ".
    ByteSink& notes;
    // The output is a terminal: decrypted text shows its control characters visibly instead of
    // letting them act on the screen.
    bool shows_controls = false;
    // Where decrypt keeps the values of a row until its key arrives.
    BlockMemory& value_memory = plain_block_memory();
};

// Writes one note line on conversation.notes, after everything the output holds so far, so the
// two appear in order on a screen that shows both.
void write_note(Conversation& conversation, std::string_view line);

}  // namespace qvx
