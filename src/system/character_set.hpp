// The character set of the terminal, as the environment's locale names it when first asked.
#pragma once

namespace qvx {

// Whether the environment's locale (LC_ALL, LC_CTYPE, LANG) names a character set of one byte a
// character, such as ISO-8859-1, where every byte from 0x80 up is a character of its own. False
// for UTF-8, and for plain ASCII (C, POSIX or none set), which qvx reads and shows as UTF-8, and
// on Windows, whose console is spoken to in UTF-16. Leaves the program's locale as it was.
bool has_byte_character_set();

// Whether the environment's locale names UTF-8, or, on Windows, always: where it does not (plain
// ASCII included, or a locale that cannot be set), a name is shown a byte a character, every byte
// from 0x80 up escaped. Leaves the program's locale as it was.
bool has_utf8_character_set();

}  // namespace qvx
