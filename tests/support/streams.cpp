// Stand-ins for the console in tests and benchmarks.
#include "streams.hpp"

#include <algorithm>

namespace qvx::testing {

// Hands out and takes bytes in memory, in amounts a test chooses, so short transfers and errors
// come at known places. Sequential reads advance a position; FailingSink counts down what it may
// still take.
PieceSource::PieceSource(std::string bytes, Feed feed, std::error_code ending)
    : bytes_(std::move(bytes)), feed_(feed), ending_(ending) {}

PieceSource::PieceSource(const std::vector<std::string>& pieces, std::error_code ending)
    : ending_(ending) {
    for (const std::string& piece : pieces) {
        bytes_ += piece;
        piece_ends_.push_back(bytes_.size());
    }
}

Transfer PieceSource::read(char* bytes, std::size_t capacity) {
    if (position_ == bytes_.size()) {
        // Counted before the call, so the hook runs at the first such read only, until restart()
        // clears the count.
        if (++reads_past_end_ == 1 && on_end_) {
            on_end_();
        }
        return {0, ending_};
    }
    std::size_t count = bytes_.size() - position_;
    if (!piece_ends_.empty()) {
        // The first piece end beyond the position: with pieces "ab" and "cde", position 2 gives 5
        // - 2 = 3.
        count = *std::upper_bound(piece_ends_.begin(), piece_ends_.end(), position_) - position_;
    } else if (feed_ == Feed::trickle) {
        count = std::min<std::size_t>(count, 1 + (step_++ % 3));
    } else if (feed_ == Feed::byte) {
        count = 1;
    }
    count = std::min(count, capacity);
    std::copy_n(bytes_.data() + position_, count, bytes);
    position_ += count;
    return {count, {}};
}

Transfer StringFile::read(char* bytes, std::size_t capacity) {
    const Transfer got = read_at(position_, bytes, capacity);
    position_ += got.count;
    return got;
}

// Leaves position_ alone and counts atomically, so threads can read at once.
Transfer StringFile::read_at(std::uint64_t offset, char* bytes, std::size_t capacity) {
    if (offset >= bytes_.size()) {
        return {0, {}};
    }
    const std::size_t count =
        std::min({capacity, most_a_read_, bytes_.size() - static_cast<std::size_t>(offset)});
    // With failing_at 10, two bytes from offset 8 pass, but three fail and none is copied.
    if (offset + count > failing_at_) {
        return {0, std::make_error_code(std::errc::io_error)};
    }
    std::copy_n(bytes_.data() + offset, count, bytes);
    bytes_read_ += count;
    return {count, {}};
}

Transfer FailingSink::write(const char* first, std::size_t size) {
    if (left_ == 0 && !refused_) {
        refused_ = true;
        return {0, std::make_error_code(error_)};
    }
    // With 5 accepted, a write of 8 takes 5 and the next is refused.
    const std::size_t count = refused_ ? size : std::min(size, left_);
    left_ -= refused_ ? 0 : count;
    bytes.append(first, count);
    return {count, {}};
}

}  // namespace qvx::testing
