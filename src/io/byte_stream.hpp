// Where the dialogue's bytes come from and where they go: the process's standard input and
// output, or anything else that hands out and takes bytes, such as a test's strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace qvx {

// What one read or write moved: at least one byte, or none and why. A read that moves nothing
// and carries no error is the end of the input.
struct Transfer {
    std::size_t count = 0;
    std::error_code error;
};

// A source's bytes read at any place, as a regular file's can be, from several threads at once.
class PositionedSource {
public:
    PositionedSource() = default;
    PositionedSource(const PositionedSource&) = delete;
    PositionedSource& operator=(const PositionedSource&) = delete;
    virtual ~PositionedSource() = default;

    // Reads up to `capacity` bytes from `offset` bytes past where the source stood when it was
    // first asked for its positioned reads (capacity >= 1); fewer only at the end. None and no
    // error: `offset` is at or past the end.
    virtual Transfer read_at(std::uint64_t offset, char* bytes, std::size_t capacity) = 0;

    // Moves the place where the source's reads in turn go on to `offset` (counted as read_at
    // counts), as if they had read that far, for whoever reads after this program.
    virtual void read_up_to(std::uint64_t offset) = 0;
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

    // The same bytes, from where this source stands, as a PositionedSource that lives as long as
    // this one, where they can be read at any place; else null. Reading through it leaves this
    // source where it stands.
    virtual PositionedSource* positioned() { return nullptr; }

    // The C runtime's descriptor that this source reads as it is, byte for byte, so that the
    // file behind it can be known; none for any other source (a console read as characters, a
    // string, a pipe of the tests').
    [[nodiscard]] virtual std::optional<int> descriptor() const noexcept { return std::nullopt; }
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
