// The model of written text that the key finder ranks a row's texts by: how likely each byte is
// in text, and each byte after the one before it, as tables built from data by
// tools/text_model/build.py (its inputs and their licences are in tools/text_model/SOURCES.md).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qvx::text_model {

// The tables as written: a level a character, from '#' up to '~' without '?' and '\' (so that
// no two characters read as a trigraph or an escape), level L
// standing for -ln P = L * level_step; byte_levels holds 256, each row of pair_levels 256.
extern const std::string_view byte_levels;
extern const std::array<std::string_view, 256> pair_levels;
constexpr double level_step = 0.2;

// The level a table's character stands for.
constexpr unsigned level_of(char written) noexcept {
    const auto code = static_cast<unsigned>(static_cast<unsigned char>(written));
    return code - 0x23U - (code > '?' ? 1U : 0U) - (code > '\\' ? 1U : 0U);
}

// The levels of -ln P of `byte` in text, and of `byte` after `before` (at before * 256 + byte),
// read from the tables once.
constexpr std::size_t pair_count = std::size_t{256} * 256;
const std::array<std::uint8_t, 256>& byte_table() noexcept;
const std::array<std::uint8_t, pair_count>& pair_table() noexcept;

}  // namespace qvx::text_model
