// The widths at which the codec's kernels take their bytes, and which of them this processor
// runs: the one place that asks the processor what it has.
#pragma once

namespace qvx {

// How many bytes a kernel takes in one step, narrowest first. Every step of a kernel gives the
// same results as its byte step; the wider ones exist only for speed.
enum class Step {
    byte,    // one byte at a time
    word,    // eight bytes in a 64-bit word, on little-endian machines
    vector,  // 32 bytes in two 16-byte registers: SSE2 on x86-64 (the row reader only), NEON on
             // 64-bit ARM, WebAssembly SIMD in the page
    avx2,    // 32 bytes in one AVX2 register, on x86-64 processors that have it
    avx512,  // 64 bytes with AVX-512 (F, BW, VBMI, VBMI2), on x86-64 processors that have it
};

inline constexpr Step all_steps[] = {Step::byte, Step::word, Step::vector, Step::avx2,
                                     Step::avx512};

// The codec's two kernels, each with steps of its own.
enum class Kernel {
    row_reader,   // typed binary numbers into their values: every step (avx512 also needs GFNI)
    code_writer,  // text bytes into the binary digits of their codes: byte, vector (NEON and
                  // WebAssembly), avx2 and avx512
};

// Whether this build has `kernel` at `step` and this processor (and its operating system) runs
// it. The processor is asked once, at the first call. A build configured with QVX_WIDEST_STEP
// runs no step wider than that one.
bool runs_here(Kernel kernel, Step step) noexcept;

// The widest step of `kernel` that runs here; the program works with it, so one build runs on
// every processor of its kind at the speed of each.
Step fastest_step(Kernel kernel) noexcept;

// The step's name as the benchmarks and tests print it: "byte", "word", "vector", "avx2",
// "avx512".
const char* name_of(Step step) noexcept;

}  // namespace qvx
