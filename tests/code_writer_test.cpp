// Tests that the code writer writes, at every step this processor runs, the binary digits of
// every byte's code and a space, whatever the key, the text and the room it is given.
#include "cipher/code_writer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "binary_digits_reference.hpp"

namespace qvx {
namespace {

using testing::plain_row;

// The row that `writer` writes for `text`, given `room_size` bytes of room at a time.
std::string written_row(const CodeWriter& writer, std::string_view text, std::size_t room_size) {
    std::string row;
    std::string room(room_size, '\xEE');
    while (!text.empty()) {
        const CodeWriter::Written step = writer.write(text, room);
        EXPECT_GT(step.taken, 0U);
        if (step.taken == 0) {
            break;
        }
        row.append(room, 0, step.written);
        text.remove_prefix(step.taken);
    }
    return row;
}

std::vector<Step> code_steps() {
    std::vector<Step> steps;
    std::copy_if(std::begin(all_steps), std::end(all_steps), std::back_inserter(steps),
                 [](Step step) { return runs_here(Kernel::code_writer, step); });
    return steps;
}

TEST(CodeWriterTest, NamesTheStepsThisProcessorRuns) {
    std::string ran;
    for (const Step step : code_steps()) {
        ran += std::string(" ") + name_of(step);
    }
    std::cout << "code steps tested here:" << ran << "; the program writes with "
              << name_of(fastest_step(Kernel::code_writer)) << "\n";
    EXPECT_TRUE(runs_here(Kernel::code_writer, fastest_step(Kernel::code_writer)));
    std::string not_run;
    for (const Step step : {Step::vector, Step::avx2, Step::avx512}) {
        if (!runs_here(Kernel::code_writer, step)) {
            not_run += std::string(" ") + name_of(step);
        }
    }
    if (!not_run.empty()) {
        GTEST_SKIP() << "not run on this build or processor:" << not_run;
    }
}

TEST(CodeWriterTest, EveryStepWritesEveryCodeAsTheCodecDoes) {
    std::mt19937 random(21);
    std::uniform_int_distribution<int> any_byte(0, 255);
    // Keys whose codes all have 7 digits or fewer, some that mix short and long codes, and the
    // edges of the range, where codes have up to 32 digits.
    const ShiftKey keys[] = {{'+', 0},
                             {'+', 3},
                             {'+', 5},
                             {'+', 6},
                             {'-', -32},
                             {'+', 32},
                             {'+', 33},
                             {'-', 96},
                             {'+', 255},
                             {'+', -159},
                             {'-', 5},
                             {'+', 100},
                             {'-', -20},
                             {'+', -3},
                             {'-', 127},
                             {'+', 127},
                             {'-', -128},
                             {'+', 1000},
                             {'+', 2147483647},
                             {'-', -2147483647 - 1},
                             {'+', -2147483647 - 1},
                             {'-', 2147483647},
                             // A code of exactly 128 beside small ones, and keys near 255 either
                             // way, whose shifts a narrowing step must saturate.
                             {'+', 1},
                             {'-', -1},
                             {'-', -255},
                             {'-', 255},
                             {'+', -255},
                             {'+', 256}};
    for (const ShiftKey& key : keys) {
        // Texts of every byte value, of the bytes whose codes have at most 7 digits, which the
        // AVX-512 step takes whole, of those whose codes have 6 or 7 (32 to 127), which every
        // wide step takes whole, of those whose codes all have 7, as letters' have, of those
        // with a code of exactly 128 among them, and of printable ASCII under any key.
        std::vector<char> short_bytes;
        std::vector<char> letter_like_bytes;
        std::vector<char> seven_digit_bytes;
        std::vector<char> up_to_128_bytes;  // codes from 32 to 128: one past the small ones
        std::vector<char> printable_bytes;  // printable ASCII, whatever their codes
        for (int byte = 0; byte < 256; ++byte) {
            const std::int64_t code = code_of(static_cast<unsigned char>(byte), key);
            if (code < 128) {
                short_bytes.push_back(static_cast<char>(byte));
            }
            if (code >= 32 && code < 128) {
                letter_like_bytes.push_back(static_cast<char>(byte));
            }
            if (code >= 64 && code < 128) {
                seven_digit_bytes.push_back(static_cast<char>(byte));
            }
            if (code >= 32 && code <= 128) {
                up_to_128_bytes.push_back(static_cast<char>(byte));
            }
            if (byte >= 0x20 && byte < 0x7F) {
                printable_bytes.push_back(static_cast<char>(byte));
            }
        }
        // Where no code is exactly 128, the bytes up to it are the letter-like ones again.
        if (up_to_128_bytes.size() == letter_like_bytes.size()) {
            up_to_128_bytes.clear();
        }
        const std::vector<char>* const texts[] = {&seven_digit_bytes, &letter_like_bytes,
                                                  &short_bytes,       &up_to_128_bytes,
                                                  &printable_bytes,   nullptr};
        for (const std::vector<char>* bytes : texts) {
            if (bytes != nullptr && bytes->empty()) {
                continue;
            }
            std::uniform_int_distribution<std::size_t> pick(
                0, bytes != nullptr ? bytes->size() - 1 : 0);
            for (std::size_t size = 0; size <= 200; ++size) {
                std::string text;
                for (std::size_t n = 0; n < size; ++n) {
                    text += bytes != nullptr ? (*bytes)[pick(random)]
                                             : static_cast<char>(any_byte(random));
                }
                const std::string expected = plain_row(text, key);
                for (const Step step : code_steps()) {
                    const CodeWriter writer(key, step);
                    for (const std::size_t room : {CodeWriter::min_room, std::size_t{1024},
                                                   std::size_t{1500}, std::size_t{1} << 16U}) {
                        ASSERT_EQ(written_row(writer, text, room), expected)
                            << name_of(step) << ", key " << key.sign << key.amount << ", " << size
                            << " bytes, room " << room;
                    }
                }
            }
        }
    }
}

TEST(CodeWriterTest, CountsTheBytesWhoseCodesAreBelowZero) {
    std::string every_byte;
    for (int byte = 0; byte < 256; ++byte) {
        every_byte += static_cast<char>(byte);
    }
    // Bytes from 0x80 up count from -128; the lost are those whose codes are below 0.
    const struct {
        ShiftKey key;
        std::size_t lost;
    } cases[] = {{{'+', 0}, 128},  {{'+', 3}, 125},          {{'+', 128}, 0},
                 {{'+', 127}, 1},  {{'-', 0}, 128},          {{'-', 5}, 133},
                 {{'-', -128}, 0}, {{'-', 2147483647}, 256}, {{'+', -2147483647 - 1}, 256}};
    for (const auto& c : cases) {
        const CodeWriter writer(c.key);
        EXPECT_EQ(writer.count_lost(every_byte), c.lost) << c.key.sign << c.key.amount;
        // Many more than a byte-wide count holds.
        EXPECT_EQ(writer.count_lost(std::string(1000, '\x80')),
                  c.key.sign == '+' ? (c.key.amount < 128 ? 1000U : 0U)
                                    : (c.key.amount > -128 ? 1000U : 0U))
            << c.key.sign << c.key.amount;
    }
}

}  // namespace
}  // namespace qvx
