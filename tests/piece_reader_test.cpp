// Tests of a source read in pieces on several threads: every piece once, in order, with the
// bytes before it, whatever the threads, the pieces and the reads; and a stop that ends them.
#include "io/piece_reader.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "streams.hpp"

namespace qvx::testing {
namespace {

TEST(PieceReaderTest, HandsOutEveryPieceInOrderWithItsLeadIn) {
    std::string bytes;
    for (int n = 0; n < 1000; ++n) {
        bytes += static_cast<char>('a' + n % 26);
    }
    StringFile probe("");
    if (!PieceReader::start(probe, 0, 2, 1, 0, [](const Piece&) { return true; })) {
        GTEST_SKIP() << "this build has no threads";
    }
    for (const unsigned threads : {2U, 3U, 4U}) {
        for (const std::size_t piece_size : {1U, 7U, 64U, 1000U, 4096U}) {
            for (const std::size_t start : {0U, 3U}) {
                StringFile file(bytes, 5);
                std::atomic<int> worked{0};
                const auto reader = PieceReader::start(file, start, threads, piece_size, 8,
                                                       [&worked](const Piece&) {
                                                           ++worked;
                                                           return true;
                                                       });
                ASSERT_NE(reader, nullptr);
                std::string read;
                for (std::uint64_t index = 0;; ++index) {
                    const Piece& piece = reader->next();
                    ASSERT_FALSE(piece.error);
                    ASSERT_EQ(piece.index, index);
                    ASSERT_EQ(piece.offset, read.size());
                    ASSERT_LT(piece.slot, PieceReader::slot_count(threads));
                    const std::string lead_in(piece.lead_in.data(), piece.lead_in.size());
                    ASSERT_EQ(lead_in,
                              read.substr(read.size() - std::min<std::size_t>(8, read.size())));
                    read.append(piece.bytes.data(), piece.bytes.size());
                    if (piece.last) {
                        break;
                    }
                    ASSERT_EQ(piece.bytes.size(), piece_size);
                }
                EXPECT_EQ(read, bytes.substr(start)) << threads << " threads, " << piece_size;
                EXPECT_GE(worked.load(), 1);
            }
        }
    }
}

TEST(PieceReaderTest, AFailedReadEndsThePiecesWithItsError) {
    StringFile file(std::string(100, 'x'), SIZE_MAX, 50);
    const auto reader = PieceReader::start(file, 0, 3, 16, 8, [](const Piece&) { return true; });
    if (reader == nullptr) {
        GTEST_SKIP() << "this build has no threads";
    }
    std::size_t read = 0;
    for (;;) {
        const Piece& piece = reader->next();
        if (piece.error) {
            EXPECT_EQ(piece.error, std::make_error_code(std::errc::io_error));
            break;
        }
        ASSERT_FALSE(piece.last) << "the failing read was not told";
        read += piece.bytes.size();
    }
    EXPECT_LT(read, 50U);
}

TEST(PieceReaderTest, AStopEndsThePiecesAndTheThreadsReadNoFurtherThanTheirSlots) {
    // Many pieces. Piece 5 is refused, so nothing after it counts; the caller takes it and leaves.
    // The threads may have filled only the slots the caller freed; the stop must wake the ones
    // waiting for more, or the reader's end would hang (the test's TIMEOUT).
    constexpr unsigned threads = 3;
    constexpr std::uint64_t refused = 5;
    StringFile file(std::string(4000, 'x'));
    std::atomic<std::uint64_t> furthest{0};
    std::atomic<int> worked{0};
    auto reader = PieceReader::start(file, 0, threads, 10, 0, [&](const Piece& piece) {
        ++worked;
        for (std::uint64_t seen = furthest.load();
             piece.index > seen && !furthest.compare_exchange_weak(seen, piece.index);) {
        }
        return piece.index != refused;
    });
    if (reader == nullptr) {
        GTEST_SKIP() << "this build has no threads";
    }
    for (std::uint64_t index = 0; index <= refused; ++index) {
        const Piece& piece = reader->next();
        ASSERT_EQ(piece.index, index);
        ASSERT_FALSE(piece.last);
    }
    reader.reset();
    // Slots for pieces past refused - 1 + slot_count are freed only by a caller that moves on.
    EXPECT_LE(furthest.load(), refused - 1 + PieceReader::slot_count(threads));
    EXPECT_LE(file.bytes_read(), (refused + PieceReader::slot_count(threads)) * 10);
    EXPECT_GE(worked.load(), static_cast<int>(refused) + 1);
}

}  // namespace
}  // namespace qvx::testing
