// The encrypt command: a key and a line of text in, a row of binary numbers out.
#pragma once

#include "dialogue/command_end.hpp"
#include "dialogue/conversation.hpp"

namespace qvx {

// Writes the key prompt and reads a key; writes the text prompt, discards the rest of the key's
// line and reads one line of text. Writes, for every byte of the text, the binary digits of its
// code and a space, then a line end. A key whose sign does not shift gets a message line instead
// of the numbers (none for an empty text), an amount that is not a whole number gets its message
// and no text is read. Returns input_ended when the input ends before the key or the text, with
// the open prompt left unended; completed otherwise.
CommandEnd encrypt_command(Conversation& conversation);

}  // namespace qvx
