// How many of each byte value a text holds.
#include "cipher/byte_counts.hpp"

#include <algorithm>
#include <cstddef>

namespace qvx {

void count_bytes(std::span<const std::uint8_t> bytes, ByteCounts& counts) noexcept {
    // Four counts a value, so that a run of one value does not wait on its own last count; of 32
    // bits, added up before they could overflow.
    std::array<std::array<std::uint32_t, 256>, 4> tallies{};
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = at + std::min<std::size_t>(bytes.size() - at, 0xFFFFFFFCU);
        for (; at + 4 <= end; at += 4) {
            ++tallies[0][bytes[at]];
            ++tallies[1][bytes[at + 1]];
            ++tallies[2][bytes[at + 2]];
            ++tallies[3][bytes[at + 3]];
        }
        for (; at < end; ++at) {
            ++tallies[0][bytes[at]];
        }
        for (std::size_t value = 0; value < counts.size(); ++value) {
            counts[value] += static_cast<std::uint64_t>(tallies[0][value]) + tallies[1][value] +
                             tallies[2][value] + tallies[3][value];
        }
        tallies = {};
    }
}

}  // namespace qvx
