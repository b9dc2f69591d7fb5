// Stand-ins for the console in tests and benchmarks: a source that hands out given bytes as a
// file, a slow console or given pieces would, a sink that collects, and one that fails.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "io/byte_stream.hpp"

namespace qvx::testing {

enum class Feed {
    whole,    // each read takes all that the buffer holds, as from a file
    trickle,  // the input arrives one to three bytes at a time, as from a slow console
    byte,     // one byte a read, as from a terminal in raw mode
};

// Hands out its bytes as `feed` says, or piece by piece (a read never crosses from one piece
// into the next), then ends: every further read reports `ending` (no error: the end of input),
// and is counted, since once the end is reported the reader should not ask again.
class PieceSource final : public ByteSource {
public:
    explicit PieceSource(std::string bytes, Feed feed = Feed::whole, std::error_code ending = {});
    explicit PieceSource(const std::vector<std::string>& pieces, std::error_code ending = {});

    Transfer read(char* bytes, std::size_t capacity) override;

    // Reads that met the end, or the error, so far.
    [[nodiscard]] int reads_past_end() const { return reads_past_end_; }

    // Called once, at the first read that meets the end.
    void on_end(std::function<void()> call) { on_end_ = std::move(call); }

    // Hands out the same bytes again from the start.
    void restart() {
        position_ = 0;
        step_ = 0;
        reads_past_end_ = 0;
    }

private:
    std::string bytes_;
    Feed feed_ = Feed::whole;
    std::vector<std::size_t> piece_ends_;
    std::error_code ending_;
    std::function<void()> on_end_;
    std::size_t position_ = 0;
    std::size_t step_ = 0;
    int reads_past_end_ = 0;
};

// A regular file's stand-in: its bytes read in turn, or at any place from several threads at
// once. Each positioned read moves at most `most_a_read` bytes; one that reaches `failing_at`
// or past it fails with an I/O error instead.
class StringFile final : public ByteSource, public PositionedSource {
public:
    explicit StringFile(std::string bytes, std::size_t most_a_read = SIZE_MAX,
                        std::uint64_t failing_at = UINT64_MAX)
        : bytes_(std::move(bytes)), most_a_read_(most_a_read), failing_at_(failing_at) {}

    Transfer read(char* bytes, std::size_t capacity) override;
    Transfer read_at(std::uint64_t offset, char* bytes, std::size_t capacity) override;
    void read_up_to(std::uint64_t offset) override {
        position_ = static_cast<std::size_t>(std::min<std::uint64_t>(offset, bytes_.size()));
    }
    PositionedSource* positioned() override { return this; }

    // Bytes handed out so far, by reads of either kind.
    [[nodiscard]] std::uint64_t bytes_read() const { return bytes_read_.load(); }

private:
    std::string bytes_;
    std::size_t most_a_read_;
    std::uint64_t failing_at_;
    std::size_t position_ = 0;
    std::atomic<std::uint64_t> bytes_read_{0};
};

// Keeps every byte written to it.
class StringSink final : public ByteSink {
public:
    Transfer write(const char* first, std::size_t size) override {
        bytes.append(first, size);
        return {size, {}};
    }

    std::string bytes;
};

// Takes `accepted` bytes, refuses the write after them with `error`, and then takes and keeps
// everything again, so a test sees any write made after the failure.
class FailingSink final : public ByteSink {
public:
    FailingSink(std::size_t accepted, std::errc error) : left_(accepted), error_(error) {}

    Transfer write(const char* first, std::size_t size) override;

    std::string bytes;

private:
    std::size_t left_;
    std::errc error_;
    bool refused_ = false;
};

}  // namespace qvx::testing
