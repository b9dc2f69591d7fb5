// What must hold for every step of the codec's kernels on any input: the same results as the
// byte step, the plain rule, and the dialogue.
#pragma once

#include <string>
#include <string_view>

namespace qvx::testing {

// The first bytes of `case_bytes` choose a key and the sizes of reads and room; the rest is the
// input. Checks that at every step that runs here the row reader gives the byte step's values,
// the same end of row and the same bytes left unread; the number stream the byte step's bytes
// and stray byte; the code writer the plain row; and that a one-shot decrypt of a row gives what
// the dialogue's decrypt gives. Returns what is wrong, or an empty string when nothing is.
std::string steps_fault(std::string_view case_bytes);

}  // namespace qvx::testing
