// The one place that asks the processor what it has, and the table of kernels for each step.
#include "cipher/steps/steps.hpp"

#include <algorithm>
#include <bit>
#include <cassert>
#include <iterator>

#include "cipher/steps/kernel_table.hpp"
#include "cipher/steps/step_sets.hpp"

namespace qvx {

namespace {

// The instruction-set extensions beyond a build's baseline that some kernel needs.
struct Extensions {
    bool avx2 = false;    // with BMI1, BMI2 and POPCNT
    bool avx512 = false;  // F, BW, VBMI and VBMI2
    bool gfni = false;
};

#if defined(QVX_HAS_X86_64_STEPS)

// The built-in answers int with g++ and bool with clang++.
template <class Answer>
bool supports(Answer answer) noexcept {
    return static_cast<bool>(answer);
}

Extensions ask_processor() noexcept {
    Extensions has;
    // Every processor with AVX2 has these too, but a virtual machine may hide them.
    has.avx2 =
        supports(__builtin_cpu_supports("avx2")) && supports(__builtin_cpu_supports("bmi")) &&
        supports(__builtin_cpu_supports("bmi2")) && supports(__builtin_cpu_supports("popcnt"));
    has.avx512 = supports(__builtin_cpu_supports("avx512f")) &&
                 supports(__builtin_cpu_supports("avx512bw")) &&
                 supports(__builtin_cpu_supports("avx512vbmi")) &&
                 supports(__builtin_cpu_supports("avx512vbmi2"));
    has.gfni = supports(__builtin_cpu_supports("gfni"));
    return has;
}

#else

Extensions ask_processor() noexcept { return {}; }

#endif

const Extensions& processor() noexcept {
    static const Extensions asked = ask_processor();
    return asked;
}

// The 32-byte steps in registers that every processor of the build's kind has: the layered
// ones of NEON and WebAssembly for both kernels, SSE2's for the row reader alone.
#if defined(QVX_HAS_NEON_STEPS) || defined(QVX_HAS_WASM_STEPS)
constexpr bool has_vector_code_step = true;
#else
constexpr bool has_vector_code_step = false;
#endif
#if defined(QVX_HAS_SSE2_STEP) || defined(QVX_HAS_NEON_STEPS) || defined(QVX_HAS_WASM_STEPS)
constexpr bool has_vector_row_step = true;
#else
constexpr bool has_vector_row_step = false;
#endif

constexpr bool has_x86_steps =
#if defined(QVX_HAS_X86_64_STEPS)
    true;
#else
    false;
#endif

// A build may cap the steps, so that the narrower ones can be measured on a processor that has
// wider ones.
constexpr Step widest_built =
#if defined(QVX_WIDEST_STEP)
    static_cast<Step>(QVX_WIDEST_STEP);
#else
    Step::avx512;
#endif

}  // namespace

bool runs_here(Kernel kernel, Step step) noexcept {
    const Extensions& has = processor();
    if (step > widest_built) {
        return false;
    }
    switch (step) {
    case Step::byte:
        return true;
    case Step::word:
        return kernel == Kernel::row_reader && std::endian::native == std::endian::little;
    case Step::vector:
        if (kernel == Kernel::row_reader) {
            return has_vector_row_step;
        }
        return has_vector_code_step;
    case Step::avx2:
        return has_x86_steps && has.avx2;
    case Step::avx512:
        // Only the row reader's step turns bit order round with GFNI.
        return has_x86_steps && has.avx512 && (kernel == Kernel::code_writer || has.gfni);
    }
    return false;
}

Step fastest_step(Kernel kernel) noexcept {
    const auto widest = std::find_if(std::rbegin(all_steps), std::rend(all_steps),
                                     [kernel](Step step) { return runs_here(kernel, step); });
    return widest != std::rend(all_steps) ? *widest : Step::byte;
}

const char* name_of(Step step) noexcept {
    switch (step) {
    case Step::byte:
        return "byte";
    case Step::word:
        return "word";
    case Step::vector:
        return "vector";
    case Step::avx2:
        return "avx2";
    case Step::avx512:
        return "avx512";
    }
    return "?";
}

std::array<RowPass, 3> row_passes(Step widest) noexcept {
    assert(runs_here(Kernel::row_reader, widest));
    std::array<RowPass, 3> passes{};
    const auto allowed = [widest](Step step) {
        return step <= widest && runs_here(Kernel::row_reader, step);
    };
#if defined(QVX_HAS_X86_64_STEPS)
    if (allowed(Step::avx512)) {
        passes[0] = simd::avx512::take_rows;
    }
    // Of the 32-byte passes, the wider register.
    if (allowed(Step::avx2)) {
        passes[1] = simd::avx2::take_rows;
    }
#endif
    if (passes[1] == nullptr && allowed(Step::vector)) {
#if defined(QVX_HAS_SSE2_STEP)
        passes[1] = simd::sse2::take_rows;
#elif defined(QVX_HAS_NEON_STEPS)
        passes[1] = simd::neon::take_rows;
#elif defined(QVX_HAS_WASM_STEPS)
        passes[1] = simd::wasm::take_rows;
#endif
    }
    if (allowed(Step::word)) {
        passes[2] = row::take_words;
    }
    return passes;
}

CodePass code_pass([[maybe_unused]] Step widest) noexcept {
    assert(runs_here(Kernel::code_writer, widest));
#if defined(QVX_HAS_X86_64_STEPS)
    if (widest == Step::avx512) {
        return simd::avx512::write_small_codes;
    }
    if (widest == Step::avx2) {
        return simd::avx2::write_small_codes;
    }
#endif
#if defined(QVX_HAS_NEON_STEPS)
    if (widest == Step::vector) {
        return simd::neon::write_small_codes;
    }
#elif defined(QVX_HAS_WASM_STEPS)
    if (widest == Step::vector) {
        return simd::wasm::write_small_codes;
    }
#endif
    return nullptr;
}

}  // namespace qvx
