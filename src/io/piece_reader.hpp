// A source read at places in pieces, on several threads at once, each piece worked on by the
// thread that read it, and handed out in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <system_error>

#include "io/byte_stream.hpp"

namespace qvx {

// One piece as its thread read it.
struct Piece {
    std::uint64_t index = 0;
    std::uint64_t offset = 0;       // of its first byte, counted from the reader's start
    std::span<const char> lead_in;  // the bytes just before it, read with it (fewer at the start)
    std::span<const char> bytes;    // the piece: piece_size bytes, fewer only at the end
    bool last = false;              // the source ends with it
    std::error_code error;          // its read failed: nothing of it counts
    std::size_t slot = 0;           // where its thread keeps what it made of it
};

// Reads `source` from `start` to its end in pieces of `piece_size` bytes, each with up to
// `lead_in` bytes before it. Each piece is read by whichever of `threads` threads is free first
// (the caller's among them, in next(), while the piece it waits for is still being read) and
// handed to `work` on that thread, which keeps what it makes of it in room of its own for
// `piece.slot` (slot_count(threads) slots, one piece a slot at a time) and says whether any piece
// after it can count. The pieces come out of next() in order; memory stays at a few pieces a
// thread whatever the source's length.
class PieceReader {
public:
    using Work = std::function<bool(const Piece& piece)>;  // false: nothing after it counts

    static constexpr std::size_t slot_count(unsigned threads) noexcept { return threads + 2U; }

    // Null where no thread can be started, or `threads` is below 2, or the build has no
    // threads. `source` must outlive the reader.
    static std::unique_ptr<PieceReader> start(PositionedSource& source, std::uint64_t start,
                                              unsigned threads, std::size_t piece_size,
                                              std::size_t lead_in, const Work& work);

    PieceReader(const PieceReader&) = delete;
    PieceReader& operator=(const PieceReader&) = delete;
    // Stops the other threads and waits for them: each ends with the piece it is at.
    ~PieceReader();

    // The next piece, read and worked on, and valid with its slot until the next call. Needs the
    // piece before to have been neither last, failed, nor refused by `work`.
    const Piece& next();

private:
    struct Shared;

    explicit PieceReader(std::unique_ptr<Shared> shared);

    std::unique_ptr<Shared> shared_;
    // Used only where threads are: elsewhere no reader is ever started.
    [[maybe_unused]] std::uint64_t next_piece_ = 0;
    [[maybe_unused]] bool holding_ = false;  // the piece before next_piece_ is still lent out
};

}  // namespace qvx
