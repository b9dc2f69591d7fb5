// Encrypt's code texts written 16 text bytes a step in the vector registers of 64-bit ARM (NEON).
#pragma once

#include <cstddef>

#include "cipher/kernel_table.hpp"

#if defined(__aarch64__) && defined(__ARM_NEON)
#define QVX_HAS_VECTOR_CODE_STEP 1

namespace qvx::code {

// As CodePass: 16 text bytes a step, while a step's codes all have 6 or 7 digits (32 to 127), as
// letters, digits, spaces and punctuation have under small keys.
CodeStep write_small_codes_neon(const SmallCodes& codes, const char* text, std::size_t size,
                                char* room);

}  // namespace qvx::code

#endif
