// Runs the whole dialogue in-process on given input bytes and collects what it writes.
#include "session.hpp"

#include <algorithm>

#include "dialogue/command_loop.hpp"

namespace qvx::testing {

Transfer StringSource::read(char* bytes, std::size_t capacity) {
    if (position_ == bytes_.size()) {
        ++reads_past_end_;
        return {};
    }
    std::size_t count = bytes_.size() - position_;
    if (feed_ == Feed::trickle) {
        count = std::min<std::size_t>(count, 1 + (step_++ % 3));
    } else if (feed_ == Feed::byte) {
        count = 1;
    }
    count = std::min(count, capacity);
    std::copy_n(bytes_.data() + position_, count, bytes);
    position_ += count;
    return {count, {}};
}

Session run_session(std::string_view input, Feed feed, std::size_t buffer_size) {
    StringSource source(input, feed);
    StringSink output;
    StringSink errors;
    Session session;
    session.status = run_command_loop(source, output, errors, buffer_size);
    session.output = std::move(output.bytes);
    session.errors = std::move(errors.bytes);
    session.reads_past_end = source.reads_past_end();
    return session;
}

namespace {

// Remembers what had been written when its input ran out.
class WatchedSource final : public ByteSource {
public:
    WatchedSource(std::string_view bytes, const StringSink& screen)
        : bytes_(bytes, Feed::byte), screen_(screen) {}

    Transfer read(char* bytes, std::size_t capacity) override {
        const Transfer got = bytes_.read(bytes, capacity);
        if (got.count == 0 && bytes_.reads_past_end() == 1) {
            seen = screen_.bytes;
        }
        return got;
    }

    std::string seen;

private:
    StringSource bytes_;
    const StringSink& screen_;
};

}  // namespace

std::string output_before_waiting(std::string_view input) {
    StringSink output;
    StringSink errors;
    WatchedSource source(input, output);
    run_command_loop(source, output, errors);
    return source.seen;
}

}  // namespace qvx::testing
