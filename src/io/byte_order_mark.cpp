// A UTF-8 byte order mark dropped from the start of an input.
#include "io/byte_order_mark.hpp"

#include <algorithm>
#include <string_view>

namespace qvx {

void ByteOrderMarkSkipper::decide() {
    decided_ = true;
    while (held_size_ < held_.size()) {
        const Transfer got = source_.read(held_.data() + held_size_, held_.size() - held_size_);
        if (got.count == 0) {
            ended_ = true;
            ending_ = got;
            return;
        }
        held_size_ += std::min(got.count, held_.size() - held_size_);
        if (std::string_view(held_.data(), held_size_) != byte_order_mark.substr(0, held_size_)) {
            return;
        }
    }
    held_size_ = 0;
}

Transfer ByteOrderMarkSkipper::read(char* bytes, std::size_t capacity) {
    if (!decided_) {
        decide();
    }
    if (handed_ < held_size_) {
        const std::size_t count = std::min(capacity, held_size_ - handed_);
        std::copy_n(held_.data() + handed_, count, bytes);
        handed_ += count;
        return {count, {}};
    }
    if (ended_) {
        return ending_;
    }
    return source_.read(bytes, capacity);
}

}  // namespace qvx
