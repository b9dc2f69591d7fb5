// The row and code steps for WebAssembly's 128-bit SIMD, in the page: the layered algorithms over
// this set's layer.
#include "cipher/steps/step_sets.hpp"

#if defined(QVX_HAS_WASM_STEPS)

#include "cipher/steps/code_step.hpp"
#include "cipher/steps/layer_wasm.hpp"
#include "cipher/steps/row_step.hpp"

namespace qvx::simd::wasm {

static_assert(StepLayer<Layer>);

std::size_t take_rows(row::RowState& state, const char* bytes, std::size_t size) {
    return simd::take_rows<Layer>(state, bytes, size);
}

CodeStep write_small_codes(const SmallCodes& codes, const char* text, std::size_t size,
                           char* room) {
    return simd::write_small_codes<Layer>(codes, text, size, room);
}

}  // namespace qvx::simd::wasm

#endif
