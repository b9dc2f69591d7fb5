// A UTF-8 byte order mark dropped from the start of an input, where Windows editors put one.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "io/byte_stream.hpp"

namespace qvx {

// The UTF-8 byte order mark.
inline constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Hands out the bytes of `source`, less a UTF-8 byte order mark (EF BB BF) when it is the very
// first three bytes. Anything else passes unchanged, a lone EF or EF BB among it, and a mark
// anywhere later. To tell, it may wait for up to three bytes where the first ones begin a mark.
// `source` must outlive it.
class ByteOrderMarkSkipper final : public ByteSource {
public:
    explicit ByteOrderMarkSkipper(ByteSource& source) : source_(source) {}

    Transfer read(char* bytes, std::size_t capacity) override;

private:
    // Reads the first bytes while they may still be a mark, and drops a whole one.
    void decide();

    ByteSource& source_;
    std::array<char, 3> held_{};
    std::size_t held_size_ = 0;
    std::size_t handed_ = 0;
    bool decided_ = false;
    bool ended_ = false;
    Transfer ending_;  // the end or the error met while deciding
};

}  // namespace qvx
