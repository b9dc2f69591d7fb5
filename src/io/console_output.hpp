// Buffered output to any byte sink, which remembers why anything written was lost.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <system_error>

#include "io/byte_stream.hpp"

namespace qvx {

// The size of the console's input and output buffers unless a caller picks another.
inline constexpr std::size_t console_buffer_size = std::size_t{1} << 18U;

// Buffered output over any ByteSink: standard output, a terminal, a test's string. Collects
// output in one large buffer and hands it to the sink in bulk, so the cost per byte is a copy,
// not a call. The sink must outlive the ConsoleOutput; what is still buffered when it is
// destroyed is dropped, so the owner flushes first. Once the sink refuses a byte, failed() stays
// true and all later output is dropped: the caller decides how to stop.
class ConsoleOutput {
public:
    // Smaller buffers than min_capacity could not hold a whole encrypted byte.
    static constexpr std::size_t min_capacity = 64;

    // `line_end` is what write_line_end() writes: a line feed, or CR LF where the output keeps
    // the line ends of Windows text; it must outlive the ConsoleOutput.
    explicit ConsoleOutput(ByteSink& sink, std::size_t capacity = console_buffer_size,
                           std::string_view line_end = "\n");
    ConsoleOutput(const ConsoleOutput&) = delete;
    ConsoleOutput& operator=(const ConsoleOutput&) = delete;
    ~ConsoleOutput() = default;

    void write(std::string_view text);

    // A line end, then everything is handed to the sink.
    void write_line_end();

    // Hands all buffered bytes to the sink, so they reach the console now.
    void flush();

    // Free space of at least `count` bytes (count <= min_capacity); fill a prefix, then commit.
    std::span<char> reserve(std::size_t count);
    void commit(std::size_t count) noexcept { used_ += count; }

    [[nodiscard]] bool failed() const noexcept { return static_cast<bool>(error_); }
    // Why the sink refused a byte, once it has.
    [[nodiscard]] const std::error_code& error() const noexcept { return error_; }

private:
    ByteSink& sink_;
    std::size_t capacity_;
    std::string_view line_end_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::error_code error_;
};

// Writes `text` and a line end.
void write_line(ConsoleOutput& out, std::string_view text);

}  // namespace qvx
