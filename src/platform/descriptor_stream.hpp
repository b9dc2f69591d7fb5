// The process's standard descriptors as a byte source and sinks, read and written directly.
#pragma once

#include <cstddef>

#include "io/byte_stream.hpp"

namespace qvx {

// Reads a descriptor of the C runtime (0 for standard input). A read interrupted by a signal is
// made again; the end of input and errors are reported as the descriptor reports them. On
// Windows the descriptor stays in text mode: a CR LF read is a line feed, and Ctrl-Z ends input
// from the console.
class DescriptorSource final : public ByteSource {
public:
    explicit DescriptorSource(int descriptor) : descriptor_(descriptor) {}

    Transfer read(char* bytes, std::size_t capacity) override;

private:
    int descriptor_;
};

// Writes a descriptor of the C runtime (1 for standard output, 2 for standard error), as much
// as one write takes; on Windows a line feed written becomes CR LF.
class DescriptorSink final : public ByteSink {
public:
    explicit DescriptorSink(int descriptor) : descriptor_(descriptor) {}

    Transfer write(const char* bytes, std::size_t size) override;

private:
    int descriptor_;
};

// Whether a descriptor of the C runtime is a terminal (on Windows, a console).
bool is_terminal(int descriptor);

}  // namespace qvx
