// What every command of the dialogue works with: the console, notes beside it, and how it shows
// the texts it writes back.
#pragma once

#include <cstddef>
#include <string_view>

#include "io/block_memory.hpp"
#include "io/byte_stream.hpp"
#include "io/console_input.hpp"
#include "io/console_output.hpp"
#include "io/visible_text.hpp"

namespace qvx {

// How the dialogue is to run, as the program finds its streams.
struct DialogueOptions {
    // The size of the console's input and output buffers.
    std::size_t buffer_size = console_buffer_size;
    // At a terminal, decrypted text shows its control characters visibly instead of letting
    // them act on the screen.
    TextDisplay display = TextDisplay::exact;
    // Where decrypt keeps the values of a row until its key arrives; it must outlive the dialogue.
    BlockMemory* value_memory = &plain_block_memory();
    // The dialogue's own line ends: after its lines, prompts and answers, never inside a
    // decrypted text, which is written as it is.
    std::string_view line_end = "\n";
};

struct Conversation {
    ConsoleInput& in;
    ConsoleOutput& out;
    // Standard error: notes a person should see that are no part of the dialogue's output, such
    // as bytes that will not come back. Each is one line starting "qvx: ".
    ByteSink& notes;
    const DialogueOptions& options;
};

// Writes one note line on conversation.notes, after everything the output holds so far, so the
// two appear in order on a screen that shows both.
void write_note(Conversation& conversation, std::string_view line);

}  // namespace qvx
