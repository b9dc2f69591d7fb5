// Runs the whole dialogue in-process on given input bytes and collects what it writes.
#include "session.hpp"

#include <algorithm>
#include <istream>
#include <sstream>
#include <streambuf>

#include "console/command_loop.hpp"

namespace qvx::testing {

namespace {

// Hands out its bytes a few at a time, so every reader meets the edge of what is at hand at
// every possible place.
class TrickleBuffer : public std::streambuf {
public:
    explicit TrickleBuffer(std::string_view bytes) : bytes_(bytes) {}

protected:
    int_type underflow() override {
        if (gptr() != egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        if (position_ == bytes_.size()) {
            return traits_type::eof();
        }
        const std::size_t count =
            std::min<std::size_t>(1 + (step_++ % 3), bytes_.size() - position_);
        char* first = bytes_.data() + position_;
        setg(first, first, first + count);
        position_ += count;
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string bytes_;
    std::size_t position_ = 0;
    std::size_t step_ = 0;
};

}  // namespace

Session run_session(std::string_view input, Feed feed) {
    std::ostringstream output;
    std::ostringstream errors;
    Session session;
    if (feed == Feed::whole) {
        std::istringstream whole{std::string(input)};
        session.status = run_command_loop(whole, output, errors);
    } else {
        TrickleBuffer bytes(input);
        std::istream trickle(&bytes);
        session.status = run_command_loop(trickle, output, errors);
    }
    session.output = output.str();
    session.errors = errors.str();
    return session;
}

}  // namespace qvx::testing
