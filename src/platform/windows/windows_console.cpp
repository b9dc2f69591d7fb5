// The Windows console read and written as characters.
#include "platform/windows/windows_console.hpp"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <system_error>

namespace qvx {

namespace {

// Older consoles cap one read; a line holds no more characters than the request, so it starts
// large and is halved only where the console refuses it.
constexpr std::size_t largest_request = std::size_t{1} << 16U;
constexpr std::size_t smallest_request = 256;
// One write of at most this many units, so a console that takes a little at a time is not
// asked for all of a long row at once.
constexpr std::size_t largest_write = std::size_t{1} << 14U;

HANDLE handle_of(int descriptor) { return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)); }

std::error_code last_error() { return {static_cast<int>(GetLastError()), std::system_category()}; }

}  // namespace

bool is_console(int descriptor) {
    const HANDLE handle = handle_of(descriptor);
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

ConsoleSource::ConsoleSource(int descriptor)
    : handle_(handle_of(descriptor)), units_(largest_request, u'\0') {}

Transfer ConsoleSource::read(char* bytes, std::size_t capacity) {
    while (next_ == pending_.size()) {
        pending_.clear();
        next_ = 0;
        if (ended_) {
            return {};
        }
        DWORD count = 0;
        // A read that succeeds with no characters says why only through the last error, which
        // must not be left over from an earlier call.
        SetLastError(0);
        if (ReadConsoleW(handle_, units_.data(), static_cast<DWORD>(units_.size()), &count,
                         nullptr) == 0) {
            const DWORD error = GetLastError();
            if (error == ERROR_NOT_ENOUGH_MEMORY && units_.size() > smallest_request) {
                units_.resize(units_.size() / 2);
                continue;
            }
            if (error == ERROR_OPERATION_ABORTED) {
                continue;
            }
            ended_ = true;
            return {0, {static_cast<int>(error), std::system_category()}};
        }
        if (count == 0) {
            // Ctrl-C aborts a read with nothing read; it ends the program by its own means.
            if (GetLastError() == ERROR_OPERATION_ABORTED) {
                continue;
            }
            ended_ = true;
            text_.finish(pending_);
            continue;
        }
        if (!text_.convert({units_.data(), count}, pending_)) {
            ended_ = true;
        }
    }
    const std::size_t count = std::min(capacity, pending_.size() - next_);
    std::memcpy(bytes, pending_.data() + next_, count);
    next_ += count;
    return {count, {}};
}

ConsoleSink::ConsoleSink(int descriptor) : handle_(handle_of(descriptor)) {}

ConsoleSink::~ConsoleSink() {
    std::u16string units;
    text_.finish(units);
    static_cast<void>(show(units));
}

std::error_code ConsoleSink::show(const std::u16string& units) {
    std::u16string_view rest(units);
    while (!rest.empty()) {
        std::size_t piece = std::min(rest.size(), largest_write);
        // A surrogate pair goes out whole.
        if (piece < rest.size() && rest[piece - 1] >= 0xD800 && rest[piece - 1] <= 0xDBFF) {
            --piece;
        }
        DWORD written = 0;
        if (WriteConsoleW(handle_, rest.data(), static_cast<DWORD>(piece), &written, nullptr) ==
            0) {
            return last_error();
        }
        if (written == 0) {
            return std::make_error_code(std::errc::io_error);
        }
        rest.remove_prefix(std::min<std::size_t>(written, rest.size()));
    }
    return {};
}

Transfer ConsoleSink::write(const char* bytes, std::size_t size) {
    std::u16string units;
    text_.convert({bytes, size}, units);
    if (const std::error_code error = show(units)) {
        return {0, error};
    }
    return {size, {}};
}

}  // namespace qvx
