// Names and arguments as a message shows them: one line, no byte that could act on a terminal.
#pragma once

#include <string>
#include <string_view>

namespace qvx {

// `text` in the shell's quoting, as coreutils quotes a name in a message: between single quotes,
// a quote inside as '\'', and any byte that is not printable text ($'\n' for a line feed,
// $'\033' for ESC, $'\303' for a byte of no valid UTF-8 character, a control character or one
// that turns the text around, such as U+202E) outside the quotes in $'...' form, so that the
// message stays one line, shows every byte, and reads back as the same name in a shell.
// Printable UTF-8 characters stay as they are, where names are shown in UTF-8 (show_names_in).
std::string shell_quoted(std::string_view text);

// As shell_quoted(), but a name of only the characters no shell treats specially (letters, digits
// and "%+,-./:@_", not empty: zsh expands a leading '=', and old shells take '^' for '|') is shown
// as it is, as `cat` names a file in "cat: f: input file is output file".
std::string shell_quoted_if_needed(std::string_view text);

// The character set names are shown in, as the locale the program runs in has it: UTF-8 (as
// until told otherwise), or a byte a character, where every byte from 0x80 up is escaped, as
// coreutils quotes in the C locale, since such a terminal takes 0x80 to 0x9F for controls (0x9B
// is CSI). Set once, at the start, before any thread.
enum class NameCharacters { utf8, bytes };
void show_names_in(NameCharacters characters) noexcept;

}  // namespace qvx
