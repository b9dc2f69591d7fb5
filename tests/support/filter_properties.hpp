// What must hold for the text filters on any input: the console converters, the key filter and
// the safe display. Each returns what is wrong with the result, or an empty string when nothing
// is; the first bytes of `case_bytes` choose where the input is cut, the rest are the input.
#pragma once

#include <string>
#include <string_view>

namespace qvx::testing {

// UTF-8 to the console's UTF-16 and UTF-16 typed at it to UTF-8: the output is valid, valid
// text comes back unchanged, every invalid run is replaced (never dropped, never passed on),
// and no cut between reads changes the output.
std::string console_text_fault(std::string_view case_bytes);

// The keys a terminal sends: what reaches the editor is only the keys it binds and text, every
// sequence and string is dropped whole, CR LF is one line end; exact for inputs made of known
// tokens, and sound for any characters.
std::string terminal_keys_fault(std::string_view case_bytes);

// Decrypted text as a terminal shows it, in UTF-8 and with a character a byte: no C0 control but
// the tab, no DEL and no C1 control reaches the terminal, valid text without controls passes
// unchanged in UTF-8, and no cut changes it.
std::string visible_text_fault(std::string_view case_bytes);

}  // namespace qvx::testing
