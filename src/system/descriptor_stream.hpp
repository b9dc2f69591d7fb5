// The process's standard descriptors as a byte source and sinks, read and written directly.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "io/byte_stream.hpp"

namespace qvx {

// Reads a descriptor of the C runtime (0 for standard input). A read interrupted by a signal is
// made again; the end of input and errors are reported as the descriptor reports them.
class DescriptorSource : public ByteSource {
public:
    explicit DescriptorSource(int descriptor);
    DescriptorSource(const DescriptorSource&) = delete;
    DescriptorSource& operator=(const DescriptorSource&) = delete;
    ~DescriptorSource() override;

    Transfer read(char* bytes, std::size_t capacity) override;
    // Where the descriptor is a regular file on a system with positioned reads.
    PositionedSource* positioned() override;

    [[nodiscard]] std::optional<int> descriptor() const noexcept override { return descriptor_; }

private:
    class Positioned;

    int descriptor_;
    std::unique_ptr<Positioned> positioned_;
    bool asked_ = false;
};

// Writes a descriptor of the C runtime (1 for standard output, 2 for standard error), as much
// as one write takes. On Windows, standard output is written in binary mode, as every byte it is
// given, and standard error in text mode, where a line feed becomes CR LF.
class DescriptorSink final : public ByteSink {
public:
    explicit DescriptorSink(int descriptor) : descriptor_(descriptor) {}

    Transfer write(const char* bytes, std::size_t size) override;

private:
    int descriptor_;
};

// The process's standard input, output and error as the system has them: descriptors, and on
// Windows a console where one is attached, read and written as characters so that it speaks
// UTF-8 as every other system does. A Windows input that is no console is read as bytes (a
// Ctrl-Z byte is a byte; the readers take CR LF as a line end); an output that is none gets its
// bytes exactly, and the program's own line ends there are CR LF (`output_line_end`).
struct StandardStreams {
    std::unique_ptr<ByteSource> input;
    std::unique_ptr<ByteSink> output;
    std::unique_ptr<ByteSink> errors;
    bool output_is_terminal = false;  // a terminal, or on Windows a console
    std::string_view output_line_end = "\n";
};

StandardStreams open_standard_streams();

// Whether descriptor 1 is open: where it was closed (`qvx ... >&-`), a file the program opens
// would take its number, and be written as its output.
bool standard_output_is_open();

// Whether `input` reads the regular file that descriptor `output` writes while bytes of it are
// left to read (as in `qvx encrypt +3 f >> f` and `1<> f`): the output would be read back, and
// the file grow until the disk is full, so it is refused as `cat` refuses it. False for any other
// input or output (a file emptied by `> f` has nothing left to read), and where the system
// cannot tell.
bool reads_own_output(const ByteSource& input, int output);

// Opens the file at `path` for reading its bytes as they are; nothing, and why in `error`, when
// it cannot be opened. The file is closed with the source.
std::unique_ptr<ByteSource> open_file(const std::string& path, std::error_code& error);

}  // namespace qvx
