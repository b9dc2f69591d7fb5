// Where the dialogue's bytes come from and where they go: the process's standard input and
// output, or anything else that hands out and takes bytes, such as a test's strings.
#pragma once

#include <cstddef>
#include <string_view>
#include <system_error>

namespace qvx {

// What one read or write moved: at least one byte, or none and why. A read that moves nothing
// and carries no error is the end of the input.
struct Transfer {
    std::size_t count = 0;
    std::error_code error;
};

class ByteSource {
public:
    ByteSource() = default;
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;
    virtual ~ByteSource() = default;

    // Waits until at least one byte is there and takes up to `capacity` bytes (capacity >= 1),
    // only as many as are there without waiting again.
    virtual Transfer read(char* bytes, std::size_t capacity) = 0;
};

class ByteSink {
public:
    ByteSink() = default;
    ByteSink(const ByteSink&) = delete;
    ByteSink& operator=(const ByteSink&) = delete;
    virtual ~ByteSink() = default;

    // Takes a prefix of `bytes` (size >= 1): at least one byte, or none and an error.
    virtual Transfer write(const char* bytes, std::size_t size) = 0;
};

// Hands all of `bytes` to `sink`; the error that stopped it, or none.
std::error_code write_all(ByteSink& sink, std::string_view bytes);

}  // namespace qvx
