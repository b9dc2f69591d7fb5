// Tests that a file's numbers read on several threads, piece by piece, come out as the stream
// reads them in turn: the same bytes, the same stray byte at the same place, whatever the
// pieces, the threads and the reads; and that a failed read is told.
#include "one_shot/file_numbers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "io/byte_order_mark.hpp"
#include "io/piece_reader.hpp"
#include "number_reads.hpp"
#include "streams.hpp"

namespace qvx::testing {
namespace {

// As the one-shot decrypt reads any input: in turn, less a byte order mark at its start.
StreamRead read_in_turn(const std::string& typed) {
    PieceSource source(typed);
    ByteOrderMarkSkipper without_mark(source);
    StringSink screen;
    ConsoleOutput out(screen);
    ConsoleInput in(without_mark, out);
    NumberStream numbers(in, 3);
    return read_numbers(numbers);
}

// How many of each value `text` holds, counted a byte at a time.
ByteCounts counts_of(const std::string& text) {
    ByteCounts counts{};
    for (const char byte : text) {
        ++counts[static_cast<unsigned char>(byte)];
    }
    return counts;
}

// Reads a file's numbers on threads that count them: the counts of every piece handed out, added
// up, which must be those of the text read.
ByteCounts counted_while_read(PositionedSource& file, unsigned threads, std::size_t piece_size) {
    const auto numbers = FileNumberStream::start(file, 3, threads, piece_size,
                                                 fastest_step(Kernel::row_reader), true);
    ByteCounts counts{};
    while (numbers && !numbers->ended()) {
        if (!numbers->next().empty()) {
            for (std::size_t value = 0; value < counts.size(); ++value) {
                counts[value] += numbers->counts()[value];
            }
        }
    }
    return counts;
}

std::string random_stream(std::mt19937& random, std::size_t size) {
    constexpr char stream_bytes[] = {'0', '1', '1', '0', '1', ' ', '\n', '\t', '\r', ' ', '0'};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(stream_bytes) - 1);
    std::string typed;
    for (std::size_t n = 0; n < size; ++n) {
        typed += stream_bytes[pick(random)];
    }
    return typed;
}

TEST(FileNumbersTest, ReadsAsTheStreamDoesWhateverThePiecesThreadsAndReads) {
    StringFile empty("");
    if (!FileNumberStream::start(*empty.positioned(), 0, 2)) {
        GTEST_SKIP() << "this build has no threads: a file is read as any input";
    }
    std::mt19937 random(20261215);
    std::vector<std::string> inputs = {"",
                                       "1",
                                       "101",
                                       "\xEF\xBB\xBF"
                                       "1 10",
                                       "\xEF\xBB"
                                       "1",
                                       "\xEF"
                                       "1",
                                       "1 \xEF\xBB\xBF",
                                       "1\n0\r\n1x",
                                       "1\n\nabc"};
    for (const std::size_t size : {40U, 300U, 2000U}) {
        std::string typed = random_stream(random, size);
        inputs.push_back(typed);
        // A stray byte at a few places, and long numbers across the pieces.
        for (const std::size_t place : {std::size_t{0}, size / 3, size - 1}) {
            std::string with_stray = typed;
            with_stray[place] = static_cast<char>(place % 2 == 0 ? '2' : '\xE4');
            inputs.push_back(with_stray);
        }
        inputs.push_back(std::string(size, '1') + " " + typed);
    }
    for (const std::string& typed : inputs) {
        const StreamRead expected = read_in_turn(typed);
        for (const unsigned threads : {2U, 3U}) {
            for (const std::size_t piece_size : {1U, 2U, 8U, 9U, 61U, 4096U}) {
                for (const std::size_t most_a_read : {std::size_t{5}, SIZE_MAX}) {
                    StringFile file(typed, most_a_read);
                    const auto numbers =
                        FileNumberStream::start(*file.positioned(), 3, threads, piece_size);
                    ASSERT_NE(numbers, nullptr);
                    const StreamRead read = read_numbers(*numbers);
                    ASSERT_EQ(read.bytes, expected.bytes)
                        << threads << " threads, pieces of " << piece_size << ", input "
                        << ::testing::PrintToString(typed);
                    ASSERT_EQ(read.stray, expected.stray)
                        << threads << " threads, pieces of " << piece_size << ", input "
                        << ::testing::PrintToString(typed);
                    EXPECT_FALSE(numbers->error());
                    if (read.stray.empty()) {
                        char byte = 0;
                        EXPECT_EQ(file.read(&byte, 1).count, 0U)
                            << "the file is left where reading it in turn would leave it";
                    }
                    StringFile again(typed, most_a_read);
                    EXPECT_EQ(counted_while_read(*again.positioned(), threads, piece_size),
                              counts_of(expected.bytes))
                        << threads << " threads, pieces of " << piece_size << ", input "
                        << ::testing::PrintToString(typed);
                }
            }
        }
    }
}

// A file that changes while it is read: the bytes just before each piece, read with the piece as
// its lead-in, are found changed, and every other read finds the bytes as they were.
class ChangingFile final : public PositionedSource {
public:
    ChangingFile(std::string before, std::string after, std::size_t piece_size)
        : before_(std::move(before)), after_(std::move(after)), piece_size_(piece_size) {}

    Transfer read_at(std::uint64_t offset, char* bytes, std::size_t capacity) override {
        const std::size_t at = static_cast<std::size_t>(offset);
        const bool lead_in = at % piece_size_ == piece_size_ - 8;
        const std::string& now = lead_in ? after_ : before_;
        if (at >= now.size()) {
            return {0, {}};
        }
        // A lead-in's read ends where the piece begins; the piece's bytes are read after it.
        const std::size_t count = std::min({capacity, now.size() - at, lead_in ? 8 : SIZE_MAX});
        std::copy_n(now.data() + at, count, bytes);
        return {count, {}};
    }
    void read_up_to(std::uint64_t /*offset*/) override {}

private:
    std::string before_;
    std::string after_;
    std::size_t piece_size_;
};

TEST(FileNumbersTest, AFileThatChangesGivesWhatReadingTheBytesEachPieceReadInTurnGives) {
    constexpr std::size_t piece_size = 64;
    std::mt19937 random(31);
    std::string typed = random_stream(random, 5 * piece_size);
    // A number across the end of each piece, whose digits before it the lead-in holds.
    for (std::size_t end = piece_size; end < typed.size(); end += piece_size) {
        typed.replace(end - 4, 8, "11011011");
    }
    std::string other_digits = typed;
    std::replace(other_digits.begin(), other_digits.end(), '1', '0');
    std::string blanks = typed;
    std::replace(blanks.begin(), blanks.end(), '1', ' ');
    // The pieces hold their bytes as they were, so those are what reading in turn would give.
    const StreamRead expected = read_in_turn(typed);
    for (const std::string& after : {other_digits, blanks}) {
        for (const unsigned threads : {2U, 3U}) {
            ChangingFile file(typed, after, piece_size);
            const auto numbers = FileNumberStream::start(file, 3, threads, piece_size);
            if (numbers == nullptr) {
                GTEST_SKIP() << "this build has no threads";
            }
            const StreamRead read = read_numbers(*numbers);
            EXPECT_EQ(read.bytes, expected.bytes) << threads << " threads";
            EXPECT_EQ(read.stray, expected.stray);
            // A piece turned again is counted again.
            ChangingFile again(typed, after, piece_size);
            EXPECT_EQ(counted_while_read(again, threads, piece_size), counts_of(expected.bytes))
                << threads << " threads";
        }
    }
}

TEST(FileNumbersTest, StopsAtAFailedReadAndSaysWhy) {
    const std::string typed = "1 10 11 100 101 110 111 1000 ";
    for (const std::size_t piece_size : {3U, 8U, 64U}) {
        StringFile file(typed, SIZE_MAX, 13);
        const auto numbers = FileNumberStream::start(*file.positioned(), 0, 2, piece_size);
        if (numbers == nullptr) {
            GTEST_SKIP() << "this build has no threads";
        }
        const StreamRead read = read_numbers(*numbers);
        EXPECT_EQ(numbers->error(), std::make_error_code(std::errc::io_error)) << piece_size;
        EXPECT_EQ(read.stray, "");
        // Only numbers of the pieces before the failing one are handed out, in order: at most
        // the four that end before byte 13.
        EXPECT_LE(read.bytes.size(), 4U) << piece_size;
        EXPECT_EQ(read.bytes, std::string("\x01\x02\x03\x04", read.bytes.size())) << piece_size;
    }
}

TEST(FileNumbersTest, StopsItsThreadsWhenLeftEarly) {
    // Many pieces, of which the caller takes two: the other threads must end, not wait on.
    const std::string typed(100000, '1');
    StringFile file(typed);
    auto numbers = FileNumberStream::start(*file.positioned(), 0, 4, 16);
    if (numbers == nullptr) {
        GTEST_SKIP() << "this build has no threads";
    }
    numbers->next();
    numbers->next();
    EXPECT_FALSE(numbers->ended());
    numbers.reset();
    // Ended, the threads have read no further than the slots the caller freed: the two pieces
    // taken and one a slot, each with its 8-byte lead-in, of the file's 6,250. A stop that missed
    // a waiting thread would hang here until the test's TIMEOUT.
    EXPECT_LE(file.bytes_read(), (2 + PieceReader::slot_count(4)) * (16U + 8U));
}

}  // namespace
}  // namespace qvx::testing
