// Encrypt's code texts written 64 text bytes a step with AVX-512, on x86-64 processors that have
// it, for keys under which the text's codes are below 128.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cipher/code_table.hpp"
#include "cipher/row_steps_x86.hpp"

namespace qvx {

// Each byte's code where it is below 128 (a code below 0 is 0, whose text is also "0"), and 128
// where its text would need 8 digits or more.
using SmallCodes = std::array<std::uint8_t, 256>;
SmallCodes small_codes_of(const CodeTable& table) noexcept;

#if defined(QVX_HAS_X86_ROW_STEPS)

struct CodeStep {
    std::size_t taken = 0;    // text bytes whose code texts were written
    std::size_t written = 0;  // bytes written
};

// Writes the code texts of the text's bytes, 64 at a time, while a step's codes are all below
// 128 and at least 64 bytes are left; `room` must hold 8 bytes for every text byte plus 64,
// which the step may overwrite. Whatever a step does not take is for the table to write.
CodeStep write_small_codes_avx512(const SmallCodes& codes, const char* text, std::size_t size,
                                  char* room);

#endif

}  // namespace qvx
