// The row reader's steps for the wider vector registers of x86-64 (AVX2, AVX-512), compiled
// into every x86-64 build and run only where the processor has them.
#pragma once

#include <cstddef>

#include "cipher/row_state.hpp"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QVX_HAS_X86_ROW_STEPS 1

namespace qvx::row {

// Whether this processor (and its operating system) runs the step of that name.
bool processor_has_avx2() noexcept;
bool processor_has_avx512() noexcept;

// Take the bytes of `bytes` in steps of 32 (AVX2) or 64 (AVX-512) bytes while no line feed is in
// a step; return how many bytes they took, a multiple of the step. The AVX-512 step may write
// up to 64 bytes at state.next, past the values it adds; the value list leaves room for that.
std::size_t take_avx2(RowState& state, const char* bytes, std::size_t size);
std::size_t take_avx512(RowState& state, const char* bytes, std::size_t size);

}  // namespace qvx::row

#endif
