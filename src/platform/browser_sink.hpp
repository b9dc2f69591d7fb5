// Bytes handed to a web page's script, in pieces it copies out of the module's memory.
#pragma once

#include <algorithm>
#include <cstddef>

#include "io/byte_stream.hpp"

namespace qvx {

// The most the page hands over at once of what is typed.
inline constexpr std::size_t page_piece_size = std::size_t{1} << 16U;

// Everything written goes to the page through `call`, as it comes.
class PageSink final : public ByteSink {
public:
    using Call = void (*)(const char* bytes, int size);

    explicit PageSink(Call call) : call_(call) {}

    Transfer write(const char* bytes, std::size_t size) override {
        const std::size_t count = std::min(size, std::size_t{1} << 30U);
        call_(bytes, static_cast<int>(count));
        return {count, {}};
    }

private:
    Call call_;
};

}  // namespace qvx
