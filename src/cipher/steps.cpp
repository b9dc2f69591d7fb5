// The one place that asks the processor what it has, and the table of kernels for each step.
#include "cipher/steps.hpp"

#include <algorithm>
#include <bit>
#include <cassert>
#include <iterator>

#include "cipher/code_steps.hpp"
#include "cipher/code_steps_x86.hpp"
#include "cipher/kernel_table.hpp"
#include "cipher/row_steps.hpp"
#include "cipher/row_steps_x86.hpp"

namespace qvx {

namespace {

// The instruction-set extensions beyond a build's baseline that some kernel needs.
struct Extensions {
    bool avx2 = false;    // with BMI1, BMI2 and POPCNT
    bool avx512 = false;  // F, BW, VBMI and VBMI2
    bool gfni = false;
};

#if defined(QVX_HAS_X86_ROW_STEPS)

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

constexpr bool has_vector_step =
#if defined(QVX_HAS_VECTOR_STEP)
    true;
#else
    false;
#endif

constexpr bool has_vector_code_step =
#if defined(QVX_HAS_VECTOR_CODE_STEP)
    true;
#else
    false;
#endif

constexpr bool has_x86_steps =
#if defined(QVX_HAS_X86_ROW_STEPS)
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
        return (kernel == Kernel::row_reader && has_vector_step) ||
               (kernel == Kernel::code_writer && has_vector_code_step);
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
#if defined(QVX_HAS_X86_ROW_STEPS)
    if (allowed(Step::avx512)) {
        passes[0] = row::take_avx512;
    }
    // Of the two 32-byte passes, the wider register.
    if (allowed(Step::avx2)) {
        passes[1] = row::take_avx2;
    }
#endif
#if defined(QVX_HAS_VECTOR_STEP)
    if (passes[1] == nullptr && allowed(Step::vector)) {
        passes[1] = row::take_vectors;
    }
#endif
    if (allowed(Step::word)) {
        passes[2] = row::take_words;
    }
    return passes;
}

CodePass code_pass([[maybe_unused]] Step widest) noexcept {
    assert(runs_here(Kernel::code_writer, widest));
#if defined(QVX_HAS_X86_ROW_STEPS)
    if (widest == Step::avx512) {
        return code::write_small_codes_avx512;
    }
    if (widest == Step::avx2) {
        return code::write_small_codes_avx2;
    }
#endif
#if defined(QVX_HAS_VECTOR_CODE_STEP)
    if (widest == Step::vector) {
        return code::write_small_codes_neon;
    }
#endif
    return nullptr;
}

}  // namespace qvx
