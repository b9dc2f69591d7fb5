// How many columns a character takes on the page's terminal.
#pragma once

#include <cstddef>

namespace qvx {

// The columns that xterm.js (the page's terminal) gives `c`: 0 for controls and for the
// combining, zero-width and format characters it joins to the character before them; 2 for the
// East Asian wide and full-width ranges it draws wide; 1 for every other character, emoji
// included.
std::size_t terminal_columns(char32_t c);

}  // namespace qvx
