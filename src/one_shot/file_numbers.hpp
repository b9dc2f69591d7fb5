// A regular file's number stream read on several threads at once, piece by piece, and handed
// out in order, as NumberStream hands out any input's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cipher/byte_counts.hpp"
#include "cipher/number_row.hpp"
#include "cipher/steps/steps.hpp"
#include "io/byte_stream.hpp"
#include "io/piece_reader.hpp"

namespace qvx {

// The numbers of `file` from its offset 0 to its end, as NumberStream reads them from an input
// with the same bytes (a byte order mark at the start dropped, as ByteOrderMarkSkipper drops
// it): the same text bytes in the same order, the same stray byte at the same line and column.
// A file that changes while it is read gives what reading in turn the bytes that each piece read
// gives. `threads` threads, the caller's among them, each read and turn pieces of `piece_size`
// bytes, every one into buffers of its own, so memory stays at a few pieces a thread whatever
// the file's length.
class FileNumberStream {
public:
    // Null where no thread can be started, or `threads` is below 2: then read the file as any
    // input. `file` must outlive the stream; `widest` must run here.
    // With `count_bytes`, the threads also count the text bytes of each piece they turn, by
    // value, which counts() then gives for the piece handed out last.
    static std::unique_ptr<FileNumberStream> start(PositionedSource& file, std::uint8_t shift,
                                                   unsigned threads,
                                                   std::size_t piece_size = default_piece_size,
                                                   Step widest = fastest_step(Kernel::row_reader),
                                                   bool count_bytes = false);

    static constexpr std::size_t default_piece_size = std::size_t{1} << 18U;

    FileNumberStream(const FileNumberStream&) = delete;
    FileNumberStream& operator=(const FileNumberStream&) = delete;
    ~FileNumberStream() = default;

    // The text bytes of the next piece's numbers, valid until the next call; may be empty.
    std::span<const char> next();

    // The file has ended, a stray byte has stopped the stream, or a read failed.
    [[nodiscard]] bool ended() const noexcept { return ended_; }
    [[nodiscard]] const std::optional<StrayByte>& stray() const noexcept { return stray_; }
    // Why a read of the file failed, if one did.
    [[nodiscard]] const std::error_code& error() const noexcept { return error_; }

    // How many of each byte value the text bytes that next() handed out last hold; with
    // count_bytes only.
    [[nodiscard]] const ByteCounts& counts() const noexcept { return *counts_; }

private:
    // What a thread made of the piece in one slot of the reader.
    struct Turned {
        std::unique_ptr<std::uint8_t[]> values;
        NumberChunk chunk;
        ByteCounts counts{};
    };

    // Turns the piece's bytes into `turned`, counting its text bytes where they are counted.
    void turn(Turned& turned, std::string_view lead_in, std::string_view bytes, bool last) const;

    FileNumberStream(PositionedSource& file, std::uint8_t shift, unsigned threads,
                     std::size_t piece_size, Step widest);

    PositionedSource& file_;
    std::uint8_t shift_;
    std::array<RowPass, 3> passes_;
    std::uint64_t start_ = 0;  // past a byte order mark
    bool count_bytes_ = false;
    const ByteCounts* counts_ = nullptr;
    std::vector<Turned> turned_;
    // Last, so that its threads stop before what they write into goes.
    std::unique_ptr<PieceReader> reader_;
    bool ended_ = false;
    std::optional<StrayByte> stray_;
    std::error_code error_;
    StreamPlace place_;
    std::string lead_in_;  // the last bytes the pieces handed out so far read
};

// Threads worth reading a file with on `processors` processors: one a processor, up to four,
// beyond which copying the file's bytes is what the time goes to.
unsigned file_reading_threads(unsigned processors) noexcept;

}  // namespace qvx
