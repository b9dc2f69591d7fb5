// Encrypt's code texts written a whole step at a time with AVX2 or AVX-512, compiled into every
// x86-64 build and run only where the processor has them.
#pragma once

#include <cstddef>

#include "cipher/kernel_table.hpp"
#include "cipher/row_steps_x86.hpp"

#if defined(QVX_HAS_X86_ROW_STEPS)

namespace qvx::code {

// As CodePass, with AVX-512 (F, BW, VBMI, VBMI2): 64 text bytes a step.
CodeStep write_small_codes_avx512(const SmallCodes& codes, const char* text, std::size_t size,
                                  char* room);

// As CodePass, with AVX2 (and BMI1, BMI2, POPCNT): 32 text bytes a step, while a step's codes
// all have 6 or 7 digits (32 to 127), as letters, digits, spaces and punctuation have under small
// keys.
CodeStep write_small_codes_avx2(const SmallCodes& codes, const char* text, std::size_t size,
                                char* room);

}  // namespace qvx::code

#endif
