// The kernels that each step has, as the row reader and the code writer call them; steps.cpp
// picks them for the widest step a caller allows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cipher/steps/row_state.hpp"
#include "cipher/steps/steps.hpp"

namespace qvx {

// Takes bytes of a row in steps of the pass's width while no step holds a byte that stops it
// (RowState::syntax says which); returns how many it took, a multiple of the width. A pass may
// write up to row_spill bytes at state.next past the values it adds.
using RowPass = std::size_t (*)(row::RowState& state, const char* bytes, std::size_t size);

// Bytes past a row's values that a pass may overwrite.
inline constexpr std::size_t row_spill = 64;

// The row reader's passes for `widest`, widest first, one for each width narrower than a
// whole line (64, 32 and 8 bytes) that a step at or below `widest` has; unused ones are null.
// After them, whatever is left goes a byte at a time. Needs runs_here(Kernel::row_reader, widest).
std::array<RowPass, 3> row_passes(Step widest) noexcept;

// A key's codes as the wide code steps take them.
struct SmallCodes {
    // Each text byte's code where it is below 128 (a code below 0 counts as 0, whose text is also
    // "0"), and 128 where the code's text would need 8 digits or more.
    std::array<std::uint8_t, 256> codes{};
    // Where some code lies from 1 to 127: the number that every text byte, taken as a signed
    // 8-bit value, adds to make its code (the shift of the key's sign and amount). Where none
    // does, every code is below 1 or 128 or more, and a step can take none.
    bool shifts = false;
    int shift = 0;
};

struct CodeStep {
    std::size_t taken = 0;    // text bytes whose code texts were written
    std::size_t written = 0;  // bytes written
};

// Writes the code texts of the text's bytes, a whole step at a time, while a step's codes are
// all below 128; `room` must hold 8 bytes for every text byte plus code_spill, which a step may
// overwrite. Whatever it does not take is for the table to write.
using CodePass = CodeStep (*)(const SmallCodes& codes, const char* text, std::size_t size,
                              char* room);

inline constexpr std::size_t code_spill = 64;

// The code writer's wide pass for `widest`, or null where it has none. Needs
// runs_here(Kernel::code_writer, widest).
CodePass code_pass(Step widest) noexcept;

}  // namespace qvx
