// The encrypted form of every byte value under one key, prepared once per encrypt.
#include "cipher/code_table.hpp"

#include <algorithm>

namespace qvx {

CodeTable make_code_table(const ShiftKey& key) noexcept {
    CodeTable table;
    for (unsigned value = 0; value < table.size(); ++value) {
        CodeText& slot = table[value];
        std::array<char, max_binary_digits> digits{};
        const char* end =
            to_binary_digits(code_of(static_cast<unsigned char>(value), key), digits.data());
        const auto count = static_cast<std::size_t>(end - digits.data());
        std::copy_n(digits.data(), count, slot.text.data());
        slot.text[count] = ' ';
        slot.size = static_cast<std::uint8_t>(count + 1);
    }
    return table;
}

}  // namespace qvx
