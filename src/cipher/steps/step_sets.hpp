// The steps wider than a byte that this build holds: the plain word step, and one namespace for
// each instruction set's steps. steps.cpp picks among them for the processor it runs on.
#pragma once

#include <cstddef>

#include "cipher/steps/kernel_table.hpp"
#include "cipher/steps/row_state.hpp"

// x86-64 builds with g++ or clang++ hold the AVX2 and AVX-512 steps, each in a file compiled for
// its own instruction set, and run them only where the processor has it.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QVX_HAS_X86_64_STEPS 1
#endif
// Every x86-64 processor has SSE2, every 64-bit ARM one NEON; the page's build asks for
// WebAssembly's 128-bit SIMD, which every browser that runs the page has.
#if defined(__SSE2__)
#define QVX_HAS_SSE2_STEP 1
#endif
#if defined(__aarch64__) && defined(__ARM_NEON)
#define QVX_HAS_NEON_STEPS 1
#endif
#if defined(__wasm_simd128__)
#define QVX_HAS_WASM_STEPS 1
#endif

namespace qvx {

namespace row {

// As RowPass: 8 bytes a step in a 64-bit word. Needs a little-endian machine.
std::size_t take_words(RowState& state, const char* bytes, std::size_t size);

}  // namespace row

// Each instruction set's steps, as RowPass and CodePass. The AVX2, NEON and WebAssembly steps
// are one algorithm each (row_step.hpp, code_step.hpp) over that set's layer: 32 bytes a step,
// in one register or two. A row pass may write up to row_spill bytes past the values it adds.
namespace simd {

#if defined(QVX_HAS_X86_64_STEPS)
namespace avx2 {  // with BMI1, BMI2 and POPCNT
std::size_t take_rows(row::RowState& state, const char* bytes, std::size_t size);
CodeStep write_small_codes(const SmallCodes& codes, const char* text, std::size_t size, char* room);
}  // namespace avx2

// 64 bytes a step, with an algorithm of their own (row_step_avx512.cpp, code_step_avx512.cpp).
namespace avx512 {  // F, BW, VBMI, VBMI2 and POPCNT; the row step GFNI too
std::size_t take_rows(row::RowState& state, const char* bytes, std::size_t size);
CodeStep write_small_codes(const SmallCodes& codes, const char* text, std::size_t size, char* room);
}  // namespace avx512
#endif

#if defined(QVX_HAS_SSE2_STEP)
// 32 bytes a step, classified with SSE2 and taken as RowState::take takes masks: x86-64's
// baseline, for processors without AVX2.
namespace sse2 {
std::size_t take_rows(row::RowState& state, const char* bytes, std::size_t size);
}  // namespace sse2
#endif

#if defined(QVX_HAS_NEON_STEPS)
namespace neon {
std::size_t take_rows(row::RowState& state, const char* bytes, std::size_t size);
CodeStep write_small_codes(const SmallCodes& codes, const char* text, std::size_t size, char* room);
}  // namespace neon
#endif

#if defined(QVX_HAS_WASM_STEPS)
namespace wasm {
std::size_t take_rows(row::RowState& state, const char* bytes, std::size_t size);
CodeStep write_small_codes(const SmallCodes& codes, const char* text, std::size_t size, char* room);
}  // namespace wasm
#endif

}  // namespace simd

}  // namespace qvx
