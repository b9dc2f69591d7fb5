// The row reader's steps for the wider vector registers of x86-64 (AVX2, AVX-512), compiled
// into every x86-64 build and run only where the processor has them.
#pragma once

#include <cstddef>

#include "cipher/row_state.hpp"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QVX_HAS_X86_ROW_STEPS 1

namespace qvx::row {

// As RowPass: 32 bytes a step with AVX2 (and BMI1, BMI2, POPCNT), 64 with AVX-512 (F, BW, VBMI,
// VBMI2) and GFNI. The AVX2 pass may write up to 8 bytes at state.next past the values it adds,
// the AVX-512 pass up to 64. Run each only where steps.cpp finds what it needs.
std::size_t take_avx2(RowState& state, const char* bytes, std::size_t size);
std::size_t take_avx512(RowState& state, const char* bytes, std::size_t size);

}  // namespace qvx::row

#endif
