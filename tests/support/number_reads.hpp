// What a stream of numbers hands out, as one string, for comparing one reader with another.
#pragma once

#include <span>
#include <string>

namespace qvx::testing {

struct StreamRead {
    std::string bytes;
    std::string stray;  // "byte line:column", or empty
};

// Everything `numbers` (a NumberStream or a FileNumberStream) hands out, to its end.
template <class Numbers>
StreamRead read_numbers(Numbers& numbers) {
    StreamRead read;
    while (!numbers.ended()) {
        const std::span<const char> bytes = numbers.next();
        read.bytes.append(bytes.data(), bytes.size());
    }
    if (const auto& stray = numbers.stray()) {
        read.stray = std::to_string(static_cast<unsigned char>(stray->byte)) + " " +
                     std::to_string(stray->line) + ":" + std::to_string(stray->column);
    }
    return read;
}

}  // namespace qvx::testing
