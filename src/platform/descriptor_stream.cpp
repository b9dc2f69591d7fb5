// The process's standard descriptors as a byte source and sinks, read and written directly.
#include "platform/descriptor_stream.hpp"

#include <cerrno>
#include <climits>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace qvx {

namespace {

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

}  // namespace

bool is_terminal(int descriptor) {
#if defined(_WIN32)
    return _isatty(descriptor) != 0;
#else
    return isatty(descriptor) != 0;
#endif
}

Transfer DescriptorSource::read(char* bytes, std::size_t capacity) {
    return transfer_retrying([&] { return read_descriptor(descriptor_, bytes, capacity); });
}

Transfer DescriptorSink::write(const char* bytes, std::size_t size) {
    return transfer_retrying([&] { return write_descriptor(descriptor_, bytes, size); });
}

}  // namespace qvx
