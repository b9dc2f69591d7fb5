// The text model's tables, read once from the characters they are written in.
#include "cipher/text_model.hpp"

namespace qvx::text_model {

// Decodes the written level characters into arrays of small integers, each built on its table's
// first call and returned by reference from then on.
const std::array<std::uint8_t, 256>& byte_table() noexcept {
    static const std::array<std::uint8_t, 256> table = [] {
        std::array<std::uint8_t, 256> levels{};
        for (std::size_t byte = 0; byte < levels.size(); ++byte) {
            // Levels run from 0 for '#' to 126 - 35 - 2 = 89 for '~', so the narrowing loses
            // nothing.
            levels[byte] = static_cast<std::uint8_t>(level_of(byte_levels[byte]));
        }
        return levels;
    }();
    return table;
}

const std::array<std::uint8_t, pair_count>& pair_table() noexcept {
    static const std::array<std::uint8_t, pair_count> table = [] {
        std::array<std::uint8_t, pair_count> levels{};
        for (std::size_t before = 0; before < 256; ++before) {
            for (std::size_t byte = 0; byte < 256; ++byte) {
                // The preceding byte picks the row: 'b' after 'a' lands at 97 * 256 + 98 = 24930.
                levels[before * 256 + byte] =
                    static_cast<std::uint8_t>(level_of(pair_levels[before][byte]));
            }
        }
        return levels;
    }();
    return table;
}

}  // namespace qvx::text_model
