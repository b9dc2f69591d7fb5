// The values of a typed row, one byte a number, in blocks that are never moved.
#include "cipher/value_list.hpp"

#include <algorithm>

namespace qvx {

ValueList::~ValueList() {
    for (const Block& block : blocks_) {
        memory_.put(block.bytes, block.size);
    }
}

std::uint8_t* ValueList::room(std::size_t count) {
    if (static_cast<std::size_t>(end_ - next_) < count) {
        if (!blocks_.empty()) {
            blocks_.back().end = next_;
        }
        const std::size_t size = std::max(count, next_block_size_);
        next_block_size_ = std::min(next_block_size_ * 2, max_block_size);
        if (blocks_.size() == blocks_.capacity()) {
            blocks_.reserve(blocks_.size() * 2 + 8);
        }
        // Left uninitialised: only the values written into it are ever read.
        std::uint8_t* const bytes = memory_.get(size + spill);
        blocks_.push_back(Block{bytes, size + spill, nullptr});
        next_ = bytes;
        end_ = next_ + size;
    }
    return next_;
}

}  // namespace qvx
