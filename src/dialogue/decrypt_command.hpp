// The decrypt command: a row of binary numbers and a key in, the text out.
#pragma once

#include "dialogue/command_end.hpp"
#include "dialogue/conversation.hpp"

namespace qvx {

// Writes the numbers prompt and reads one row of binary numbers (the first may follow empty
// lines); writes the key prompt, discards the rest of the row's line and reads a key. Writes one
// byte a number, its low byte shifted back by the key, then a line end. An amount that is not a
// whole number gets its message and no text. Holds one byte a number until the key arrives.
// Returns input_ended when the input ends before a number or the key, with the open prompt left
// unended; completed otherwise.
CommandEnd decrypt_command(Conversation& conversation);

}  // namespace qvx
