// The Windows console read and written as characters, so it speaks UTF-8 as every other
// system does, whatever its code page.
#pragma once

#if defined(_WIN32)

#include <windows.h>

#include <cstddef>
#include <string>

#include "io/byte_stream.hpp"
#include "io/console_text.hpp"

namespace qvx {

// Whether a descriptor of the C runtime is a console: GetConsoleMode succeeds on its handle
// (_isatty is true for NUL as well).
bool is_console(int descriptor);

// A console's input through ReadConsoleW, as UTF-8 with line feed line ends. A line whose first
// character is Ctrl-Z ends the input; a read that Ctrl-C aborts before any character is made
// again. `descriptor` must be a console.
class ConsoleSource final : public ByteSource {
public:
    explicit ConsoleSource(int descriptor);

    Transfer read(char* bytes, std::size_t capacity) override;

private:
    HANDLE handle_;
    std::u16string units_;  // what a read asks for; halved where the console refuses it
    ConsoleTypedText text_;
    std::string pending_;  // converted, not yet handed out
    std::size_t next_ = 0;
    bool ended_ = false;
};

// A console's output through WriteConsoleW, from UTF-8. A character split across writes is
// joined; what is held of one when the sink goes is shown as U+FFFD. `descriptor` must be a
// console.
class ConsoleSink final : public ByteSink {
public:
    explicit ConsoleSink(int descriptor);
    ConsoleSink(const ConsoleSink&) = delete;
    ConsoleSink& operator=(const ConsoleSink&) = delete;
    ~ConsoleSink() override;

    Transfer write(const char* bytes, std::size_t size) override;

private:
    std::error_code show(const std::u16string& units);

    HANDLE handle_;
    ConsoleShownText text_;
};

}  // namespace qvx

#endif
