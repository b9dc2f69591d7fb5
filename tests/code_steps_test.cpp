// Tests that encrypt's wide step writes, for every byte it takes, exactly the code text of the
// key's table, at every place of its 64-byte steps, and leaves what it cannot write.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cipher/code_steps_x86.hpp"
#include "cipher/number_row.hpp"

namespace qvx {
namespace {

#if defined(QVX_HAS_X86_ROW_STEPS)

std::string table_texts(const CodeTable& table, std::string_view text) {
    std::string written;
    for (const char byte : text) {
        const CodeText& code = table[static_cast<unsigned char>(byte)];
        written.append(code.text.data(), code.size);
    }
    return written;
}

#endif

TEST(CodeStepsTest, TheWideStepWritesWhatTheTableWrites) {
#if defined(QVX_HAS_X86_ROW_STEPS)
    if (!runs_here(RowStep::avx512)) {
        GTEST_SKIP() << "this processor has no avx512 step";
    }
    std::mt19937 random(21);
    std::uniform_int_distribution<int> any_byte(0, 255);
    const ShiftKey keys[] = {{'+', 0},  {'+', 3},   {'-', 5},   {'+', 100}, {'-', -20},
                             {'+', -3}, {'-', 127}, {'+', 127}, {'-', -128}};
    for (const ShiftKey& key : keys) {
        const CodeTable table = make_code_table(key);
        const SmallCodes small = small_codes_of(table);
        // Texts of every byte value, and texts of the bytes whose codes have at most 7 digits,
        // which the step takes whole.
        std::vector<char> small_bytes;
        for (int byte = 0; byte < 256; ++byte) {
            if (small[static_cast<std::size_t>(byte)] < 128) {
                small_bytes.push_back(static_cast<char>(byte));
            }
        }
        for (const bool only_small : {true, false}) {
            if (only_small && small_bytes.empty()) {
                continue;
            }
            std::uniform_int_distribution<std::size_t> pick(0, small_bytes.size() - 1);
            for (std::size_t size = 0; size <= 200; ++size) {
                std::string text;
                for (std::size_t n = 0; n < size; ++n) {
                    text += only_small ? small_bytes[pick(random)]
                                       : static_cast<char>(any_byte(random));
                }
                std::string room(8 * size + 64, '\xEE');
                const CodeStep step =
                    write_small_codes_avx512(small, text.data(), text.size(), room.data());
                ASSERT_EQ(step.taken % 64, 0U);
                if (only_small) {
                    ASSERT_EQ(step.taken, size - size % 64)
                        << key.sign << key.amount << ", " << size;
                }
                ASSERT_EQ(room.substr(0, step.written),
                          table_texts(table, std::string_view(text).substr(0, step.taken)))
                    << key.sign << key.amount << ", " << size << " bytes";
            }
        }
    }
#else
    GTEST_SKIP() << "this build has no avx512 step";
#endif
}

}  // namespace
}  // namespace qvx
