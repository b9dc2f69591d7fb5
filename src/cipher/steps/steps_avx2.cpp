// The row and code steps for AVX2 (with BMI1, BMI2 and POPCNT): the layered algorithms over this
// set's layer. This file alone is compiled for that set (CMakeLists.txt); steps.cpp runs its steps
// only where the processor has it.
#include "cipher/steps/step_sets.hpp"

#if defined(QVX_HAS_X86_64_STEPS)

#include "cipher/steps/code_step.hpp"
#include "cipher/steps/layer_avx2.hpp"
#include "cipher/steps/row_step.hpp"

namespace qvx::simd::avx2 {

static_assert(StepLayer<Layer>);

std::size_t take_rows(row::RowState& state, const char* bytes, std::size_t size) {
    return simd::take_rows<Layer>(state, bytes, size);
}

CodeStep write_small_codes(const SmallCodes& codes, const char* text, std::size_t size,
                           char* room) {
    return simd::write_small_codes<Layer>(codes, text, size, room);
}

}  // namespace qvx::simd::avx2

#endif
