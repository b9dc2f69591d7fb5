// How many of each byte value a text holds: what the key finder weighs a row's values by.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace qvx {

using ByteCounts = std::array<std::uint64_t, 256>;

// Adds to `counts` how many of each value `bytes` holds.
void count_bytes(std::span<const std::uint8_t> bytes, ByteCounts& counts) noexcept;

}  // namespace qvx
