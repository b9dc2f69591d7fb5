// Finding the key of a row without it, for scripts and people who lost theirs: `qvx guess`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/key_finder.hpp"
#include "io/byte_stream.hpp"
#include "one_shot/one_shot.hpp"

namespace qvx {

struct GuessJob {
    std::string input = "-";  // a file's name, or "-" for standard input
    std::size_t lines = 3;    // keys listed, likeliest first
    bool key_only = false;    // the likeliest key alone, for `qvx decrypt "$(qvx guess ...)"`
    // Previews are always shown as a terminal may be shown them: in UTF-8, or a byte a character.
    bool utf8 = true;
    unsigned threads = 1;  // as decrypt reads a file's numbers
};

// A source read through, whose first bytes are kept: read in order, or, by the threads that read
// a regular file, at their places (each place once). `input` must outlive it.
class KeptStart final : public ByteSource, PositionedSource {
public:
    static constexpr std::size_t size = std::size_t{1} << 14U;

    explicit KeptStart(ByteSource& input) : input_(input), file_(input.positioned()) {}

    Transfer read(char* bytes, std::size_t capacity) override;
    PositionedSource* positioned() override { return file_ != nullptr ? this : nullptr; }
    Transfer read_at(std::uint64_t offset, char* bytes, std::size_t capacity) override;
    void read_up_to(std::uint64_t offset) override { file_->read_up_to(offset); }

    // The first bytes, as far as they were read without a gap, once the reading has ended.
    [[nodiscard]] std::string_view start() const noexcept;

private:
    void keep(std::uint64_t offset, const char* bytes, std::size_t count);

    ByteSource& input_;
    PositionedSource* file_;
    std::array<char, size> start_{};
    std::size_t kept_ = 0;
    std::uint64_t read_ = 0;
};

// Bytes written, taken as the low 8 bits of a row's numbers (what decrypt writes under a key
// that adds nothing), of which a finder keeps those it keeps: decrypt counts them for it
// (OneShot::byte_counts).
class FinderSink final : public ByteSink {
public:
    explicit FinderSink(KeyFinder& finder) : finder_(finder) {}
    Transfer write(const char* bytes, std::size_t size) override;

private:
    KeyFinder& finder_;
};

// How a key search reads a row: as decrypt reads it (one_shot.hpp), under a key that adds nothing,
// counting its values into `counts` and writing them to a FinderSink, which keeps those its
// finder keeps; `threads` as decrypt reads a file.
OneShot key_search_reading(std::string input, unsigned threads, ByteCounts& counts);

// One of the likeliest keys as it is shown: as decrypt takes it, whether the row's codes name it
// exactly (or only its class modulo 256), its share of the likelihood, whether its text reads as
// text, and the start of that text made safe to show on one line.
struct FoundKey {
    std::string key;
    bool exact = false;
    double confidence = 0;
    bool text_like = false;
    std::string preview;
};

// The `count` likeliest keys (at least 1) of what `finder` took (at least a number), the row
// starting with `row_start`; `utf8` as the terminal shows text.
std::vector<FoundKey> likeliest_keys(const KeyFinder& finder, std::string_view row_start,
                                     std::size_t count, bool utf8);

// The line that says the row of `input` (its name) holds no number to find a key for.
std::string no_numbers_line(std::string_view input);

// A key search's exit status, after reading its row with `reading` and finding `found` (at least
// one) with `finder`: the reading's where it failed, else 0 where the likeliest text looks like
// text and its numbers tell one text from another, else 1.
int guess_status(int reading, const KeyFinder& finder, const std::vector<FoundKey>& found);

// Keys as guess lists them: a line each, the key, its share and its text's start; and, where one
// of them is only its class, a line that says so.
std::string key_listing(const std::vector<FoundKey>& found);

// Reads the row of `input` (opened from job.input) as `qvx decrypt` reads it, in one pass and
// constant memory, and writes to `output` the likeliest keys: each as decrypt takes it, with its
// share of the likelihood and the start of its text, made safe to show. A key is the very one
// whose codes the row holds where its numbers name one; otherwise one of its class modulo 256,
// and a last line says so. With job.key_only, only the likeliest key and a line end. A stray byte
// or a read error is told on `errors` as decrypt tells it, after the keys found in what came
// before. 0 when the likeliest text looks like text; 1 when none does (the keys are listed, and
// one line on `errors` says so), or after a stray byte or a read or write error, or for a row
// without numbers. A text's start is its first 48 characters, shown on one line with no byte
// that acts on a terminal: with `utf8`, valid UTF-8, every byte of no character as \xE4;
// without, every byte from 0x80 up as M-^@ to M-^_ or \xA0 to \xFF.
int run_guess(const GuessJob& job, ByteSource& input, ByteSink& output, ByteSink& errors);

}  // namespace qvx
