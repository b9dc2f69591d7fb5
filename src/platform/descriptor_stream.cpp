// The dialogue over the process's standard input, output and error, read and written directly
// through their file descriptors with buffers of our own.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <system_error>

#include "io/byte_stream.hpp"
#include "command_line.hpp"
#include "dialogue/command_loop.hpp"

#if defined(QVX_LINE_EDITING)
#include "platform/line_editor.hpp"
#endif

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace qvx {

namespace {

// The C runtime's descriptors 0 to 2. On Windows they stay in text mode, so a CR LF read is a
// line feed, a line feed written is CR LF, and Ctrl-Z ends input from the console.
#if defined(_WIN32)
long read_descriptor(int descriptor, char* bytes, std::size_t capacity) {
    return _read(descriptor, bytes, static_cast<unsigned>(capacity < INT_MAX ? capacity : INT_MAX));
}
long write_descriptor(int descriptor, const char* bytes, std::size_t size) {
    return _write(descriptor, bytes, static_cast<unsigned>(size < INT_MAX ? size : INT_MAX));
}
#else
long read_descriptor(int descriptor, char* bytes, std::size_t capacity) {
    return ::read(descriptor, bytes, capacity < SSIZE_MAX ? capacity : SSIZE_MAX);
}
long write_descriptor(int descriptor, const char* bytes, std::size_t size) {
    return ::write(descriptor, bytes, size < SSIZE_MAX ? size : SSIZE_MAX);
}
#endif

// Calls `transfer` until it is not interrupted by a signal, and says what it moved.
template <class Call>
Transfer transfer_retrying(Call transfer) {
    for (;;) {
        const long count = transfer();
        if (count >= 0) {
            return {static_cast<std::size_t>(count), {}};
        }
        if (errno != EINTR) {
            return {0, std::error_code(errno, std::generic_category())};
        }
    }
}

class DescriptorSource final : public ByteSource {
public:
    explicit DescriptorSource(int descriptor) : descriptor_(descriptor) {}

    Transfer read(char* bytes, std::size_t capacity) override {
        return transfer_retrying([&] { return read_descriptor(descriptor_, bytes, capacity); });
    }

private:
    int descriptor_;
};

class DescriptorSink final : public ByteSink {
public:
    explicit DescriptorSink(int descriptor) : descriptor_(descriptor) {}

    Transfer write(const char* bytes, std::size_t size) override {
        return transfer_retrying([&] { return write_descriptor(descriptor_, bytes, size); });
    }

private:
    int descriptor_;
};

}  // namespace

int run_command_loop() {
    DescriptorSink output(1);
    DescriptorSink errors(2);
#if defined(QVX_LINE_EDITING)
    if (const std::optional<int> status = run_command_loop_at_terminal(output, errors)) {
        return *status;
    }
#endif
    DescriptorSource input(0);
    return run_command_loop(input, output, errors);
}

std::optional<int> answer_arguments(std::span<const char* const> arguments) {
    DescriptorSink output(1);
    DescriptorSink errors(2);
    return answer_arguments(arguments, output, errors);
}

}  // namespace qvx
