// What must hold for the dialogue on any input whatsoever.
#pragma once

#include <string>
#include <string_view>

namespace qvx::testing {

// Runs the dialogue on `input`, fed whole and fed a few bytes at a time, and returns what is
// wrong with the result, or an empty string when nothing is.
std::string dialogue_fault(std::string_view input);

}  // namespace qvx::testing
