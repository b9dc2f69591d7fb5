// Buffered standard output that remembers whether anything written was lost.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <streambuf>
#include <string_view>

namespace qvx {

// Collects output in one large buffer and hands it to the stream buffer in bulk, so the cost per
// byte is a copy, not a virtual call. Once the sink refuses a byte, failed() stays true and all
// later output is dropped: the caller decides how to stop.
class ConsoleOutput {
public:
    explicit ConsoleOutput(std::streambuf& sink);
    ConsoleOutput(const ConsoleOutput&) = delete;
    ConsoleOutput& operator=(const ConsoleOutput&) = delete;
    ~ConsoleOutput() = default;

    void write(std::string_view text);

    // A line end: a line feed, then everything is flushed to the sink.
    void write_line_end();

    // Hands all buffered bytes to the sink and syncs it, so they reach the console now.
    void flush();

    // Free space of at least `count` bytes (count <= capacity); fill a prefix of it, then commit.
    std::span<char> reserve(std::size_t count);
    void commit(std::size_t count) noexcept { used_ += count; }

    [[nodiscard]] bool failed() const noexcept { return failed_; }

    static constexpr std::size_t capacity = std::size_t{1} << 16U;

private:
    void drain();

    std::streambuf& sink_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

// Writes `text` and a line end.
void write_line(ConsoleOutput& out, std::string_view text);

}  // namespace qvx
