// What a web page's script does for the program compiled for it: the terminal's keys and screen
// (the console's module, browser_terminal.cpp), and a file's pieces and a job's results (the
// files part's module, browser_files.cpp). Each module links the half it calls.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "io/byte_stream.hpp"

namespace qvx {

// The most the page hands over at once of what is typed.
inline constexpr std::size_t page_piece_size = std::size_t{1} << 16U;

// ---- The terminal ----

// Waits for what is typed next, handing the page's thread back meanwhile (Asyncify), and returns
// it (UTF-8, at most page_piece_size bytes); empty when the page ends the session.
std::string wait_for_page_typing();

// Shows `bytes` on the page's terminal.
void show_on_page(std::string_view bytes);

// How wide the page's terminal is now, in columns (at least 1).
std::size_t page_columns();

// ---- The files part ----

// Copies up to `capacity` bytes of the piece of the page's text or file that its worker holds
// into `bytes`, and returns how many.
Transfer read_page_piece(char* bytes, std::size_t capacity);

// A text of the job the worker runs, as UTF-8: 0 its key field, 1 its input's name.
std::string page_job_text(int which);

// Hands the page a job's result, its errors and notes, and a result as it is shown.
void hand_page_result(std::string_view bytes);
void hand_page_errors(std::string_view bytes);
void hand_page_shown(std::string_view bytes);

// ---- Either ----

// Everything written goes to the page through `hand`, as it comes.
class PageSink final : public ByteSink {
public:
    using Hand = void (*)(std::string_view bytes);

    explicit PageSink(Hand hand) : hand_(hand) {}

    Transfer write(const char* bytes, std::size_t size) override {
        hand_({bytes, size});
        return {size, {}};
    }

private:
    Hand hand_;
};

}  // namespace qvx
