// The one-shot commands for scripts and files: every byte of the input encrypted into one row,
// or every number of the input decrypted into bytes, in one pass, with no dialogue.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cipher/byte_counts.hpp"
#include "cipher/shift_key.hpp"
#include "io/byte_stream.hpp"
#include "io/console_output.hpp"
#include "io/visible_text.hpp"
#include "one_shot/file_numbers.hpp"

namespace qvx {

enum class OneShotCommand { encrypt, decrypt };

struct OneShot {
    OneShotCommand command = OneShotCommand::encrypt;
    ShiftKey key;             // its sign is '+' or '-'
    bool key_spaced = true;   // written with a blank after its sign, as the note's advice is
    std::string input = "-";  // a file's name, or "-" for standard input
    // At a terminal, decrypted text shows its control characters visibly.
    TextDisplay display = TextDisplay::exact;
    std::size_t buffer_size = console_buffer_size;
    // The line end after encrypt's row: a line feed, or CR LF where the output keeps the line
    // ends of Windows text. Decrypt adds none.
    std::string_view line_end = "\n";
    // Encrypt's lines hold at most this many characters, broken only between numbers, which a
    // single space then separates; 0 writes one row, every number followed by a space.
    std::size_t wrap = 0;
    // Threads that may read a regular file's numbers at once for decrypt, and the pieces they
    // read it in; 1 reads any input as it comes.
    unsigned threads = 1;
    std::size_t piece_size = FileNumberStream::default_piece_size;
    // Where set, decrypt adds up here how many of each byte value its text holds, counted by the
    // threads that read a file's pieces where there are some.
    ByteCounts* byte_counts = nullptr;
};

// One run of a one-shot command, a step at a time, so that a caller who is handed the input in
// pieces (the page, which must not wait inside a call) can run it piece by piece; run_one_shot is
// these steps to the end. `job`, `input`, `output` and `errors` must outlive the run.
class OneShotRun {
public:
    OneShotRun(const OneShot& job, ByteSource& input, ByteSink& output, ByteSink& errors);
    OneShotRun(const OneShotRun&) = delete;
    OneShotRun& operator=(const OneShotRun&) = delete;
    ~OneShotRun();

    // Handles the next piece of the input, reading the input once where nothing read is left to
    // handle, and writes what it gives; false once there is nothing more to do: the input has
    // ended, a stray byte has stopped decrypt, or the output has failed.
    bool step();

    // Nothing read from the input is left to handle: the next step reads it.
    [[nodiscard]] bool needs_input() const noexcept;

    // Writes what is left (the row's line end, what the output holds, the note or the error) and
    // returns the exit status, as run_one_shot does; once, after step() has returned false.
    int finish();

    // The output is all the input gives: no read error, stray byte or failed output cut it short.
    // A row that loses bytes to its key is whole, though its status is 1. Known after finish().
    [[nodiscard]] bool whole() const noexcept;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Runs `job` from `input` (opened from job.input) to `output`, and returns the exit status.
// Encrypt writes the binary digits of every byte's code, each followed by a space, then one line
// end (or, with job.wrap, lines of numbers), and nothing at all for an empty input; a note on
// `errors` says how many bytes will not come back, if any. Decrypt writes the byte of every number
// and nothing else, and stops at the first byte that is neither a digit nor a blank, naming its
// place as "qvx: NAME:LINE:COLUMN: ..." (NAME is job.input); a byte order mark that starts its
// input is dropped, as the dialogue drops one. At a terminal (job.display), decrypted text shows
// its line feeds as line breaks and every other control visibly. 0 when every byte came through and
// will come back; 1 when encrypt lost bytes, after a stray byte, or when the input could not be
// read or the output written, with one line on `errors` saying which, written after all the output.
// Reading stops as soon as the output fails, and after a read error nothing more is written. Memory
// stays the same whatever the input's length.
int run_one_shot(const OneShot& job, ByteSource& input, ByteSink& output, ByteSink& errors);

}  // namespace qvx
