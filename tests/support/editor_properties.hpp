// What must hold for the page's line editor on any keys: what it keeps and what it draws.
#pragma once

#include <string>
#include <string_view>

namespace qvx::testing {

// Keys typed at the page's line editor, after the key filter: the first byte chooses the screen's
// width, each byte after it is a character, or from 0xE0 up one of the editing keys' sequences,
// and after them a wide character, a combining mark or a zero-width space. The line never holds
// a control character but the tab, its cursor stays within it, and on a screen that draws what
// the editor sends, after every key and once entered: any line shows as typing it straight shows
// it, with the cursor in the same place, and a line of ASCII text as its prompt and text on rows
// of that width, with the cursor at the line's cursor.
// Returns what is wrong, or an empty string.
std::string typed_line_fault(std::string_view case_bytes);

}  // namespace qvx::testing
