// The row reader's portable passes: eight bytes in a 64-bit word, and 32 bytes in the vector
// registers that every x86-64 (SSE2) and 64-bit ARM (NEON) processor has.
#pragma once

#include <cstddef>

#include "cipher/row_state.hpp"

#if defined(__SSE2__) || (defined(__aarch64__) && defined(__ARM_NEON))
#define QVX_HAS_VECTOR_STEP 1
#endif

namespace qvx::row {

// As RowPass: 8 bytes a step. Needs a little-endian machine.
std::size_t take_words(RowState& state, const char* bytes, std::size_t size);

#if defined(QVX_HAS_VECTOR_STEP)
// As RowPass: 32 bytes a step. NEON's forms the values of many numbers that end in a step at
// once, as the AVX2 step does, and may write up to 8 bytes at state.next past the values it
// adds.
std::size_t take_vectors(RowState& state, const char* bytes, std::size_t size);
#endif

}  // namespace qvx::row
