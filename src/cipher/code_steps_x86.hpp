// Encrypt's code texts written 64 text bytes a step with AVX-512, compiled into every x86-64
// build and run only where the processor has it.
#pragma once

#include <cstddef>

#include "cipher/kernel_table.hpp"
#include "cipher/row_steps_x86.hpp"

#if defined(QVX_HAS_X86_ROW_STEPS)

namespace qvx::code {

// As CodePass, with AVX-512 (F, BW, VBMI, VBMI2): 64 text bytes a step.
CodeStep write_small_codes_avx512(const SmallCodes& codes, const char* text, std::size_t size,
                                  char* room);

}  // namespace qvx::code

#endif
