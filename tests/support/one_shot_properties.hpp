// What must hold for the one-shot commands on any input and any key.
#pragma once

#include <string>
#include <string_view>

namespace qvx::testing {

// Runs a one-shot command chosen by the first bytes of `case_bytes` (the command, the key's
// sign and its amount), on the rest as its input, fed whole, fed a few bytes at a time, and as a
// regular file that decrypt reads in small pieces on several threads. Returns
// what is wrong with the result, or an empty string when nothing is: the status is 0 or 1; the
// output is what the plain rule gives, byte by byte (a byte order mark that starts a decrypt's
// input dropped), and so is the place of a stray byte; an encrypt that loses no byte decrypts to
// its input.
std::string one_shot_fault(std::string_view case_bytes);

}  // namespace qvx::testing
