// Finding the key of a row without it.
#include "one_shot/guess.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "io/console_output.hpp"
#include "io/quote.hpp"
#include "io/visible_text.hpp"
#include "one_shot/one_shot.hpp"

namespace qvx {

namespace {

// Bytes of each text shown.
constexpr std::size_t preview_size = 48;

// Bytes written, kept in a string.
class TextSink final : public ByteSink {
public:
    explicit TextSink(std::string& text) : text_(text) {}

    Transfer write(const char* bytes, std::size_t size) override {
        text_.append(bytes, size);
        return {size, {}};
    }

private:
    std::string& text_;
};

// A text's start as a terminal may be shown it, on one line.
std::string preview(const KeyFinder& finder, std::uint8_t shift, bool utf8) {
    // `sink` refers to this string, so it must be declared before the writers that fill it.
    std::string shown;
    TextSink sink(shown);
    ConsoleOutput out(sink);
    VisibleText text(utf8, /*line_breaks=*/false);
    text.write(out, finder.text_start(shift, preview_size));
    text.finish(out);
    // Moves whatever `out` still holds into `shown`, which the return below reads.
    out.flush();
    // The dots depend on the count of numbers, not on the width shown: 48 numbers give none, 49
    // do.
    return finder.count() > preview_size ? shown + "..." : shown;
}

}  // namespace

Transfer KeptStart::read(char* bytes, std::size_t capacity) {
    const Transfer got = input_.read(bytes, capacity);
    // The piece is kept at the count read before it, so `read_` advances only afterwards.
    keep(read_, bytes, got.count);
    read_ += got.count;
    return got;
}

Transfer KeptStart::read_at(std::uint64_t offset, char* bytes, std::size_t capacity) {
    // `file_` is not null here, since positioned() hands this object out only when the input has a
    // positioned source.
    const Transfer got = file_->read_at(offset, bytes, capacity);
    keep(offset, bytes, got.count);
    return got;
}

std::string_view KeptStart::start() const noexcept {
    // The view points into this object's own array and must not outlive it.
    return {start_.data(), std::min(kept_, start_.size())};
}

void KeptStart::keep(std::uint64_t offset, const char* bytes, std::size_t count) {
    if (offset >= start_.size() || count == 0) {
        return;
    }
    const auto at = static_cast<std::size_t>(offset);
    // Cuts a piece that crosses the end of the array: at offset 16000 with 1000 bytes, only 384
    // fit in the 16384.
    const std::size_t taken = std::min(count, start_.size() - at);
    std::memcpy(start_.data() + at, bytes, taken);
    // Pieces read at their places may come in any order: what lies before the first gap counts.
    if (at <= kept_) {
        // The maximum stops a piece that lies inside the kept start from shortening it: with 100
        // kept, 50 bytes at offset 0 leave 100.
        kept_ = std::max(kept_, at + taken);
    }
}

Transfer FinderSink::write(const char* bytes, std::size_t size) {
    finder_.keep({reinterpret_cast<const std::uint8_t*>(bytes), size});
    // Reports every byte as written, whatever the finder does with them, so the run goes on to the
    // end of its input.
    return {size, {}};
}

OneShot key_search_reading(std::string input, unsigned threads, ByteCounts& counts) {
    // The display stays exact, so the finder gets the bytes themselves and not their visible
    // forms.
    OneShot reading;
    reading.command = OneShotCommand::decrypt;
    reading.key = ShiftKey{'+', 0};
    reading.input = std::move(input);
    reading.threads = threads;
    // Only the address is stored, so `counts` must outlive the run.
    reading.byte_counts = &counts;
    reading.text_wanted = KeyFinder::kept_values;
    return reading;
}

std::vector<FoundKey> likeliest_keys(const KeyFinder& finder, std::string_view row_start,
                                     std::size_t count, bool utf8) {
    const std::vector<KeyGuess> guesses = finder.rank(count);
    std::vector<FoundKey> found;
    for (std::size_t at = 0; at < std::min(count, guesses.size()); ++at) {
        const KeyGuess& guess = guesses[at];
        // A guess holds a shift only; the row's first bytes are needed to tell which full key gave
        // it.
        const std::optional<ShiftKey> exact = exact_key(guess.shift, row_start);
        found.push_back({key_text(exact ? *exact : class_key(guess.shift)), exact.has_value(),
                         guess.confidence, guess.text_like, preview(finder, guess.shift, utf8)});
    }
    return found;
}

std::string key_listing(const std::vector<FoundKey>& found) {
    std::string said;
    for (const FoundKey& key : found) {
        std::array<char, 16> share{};
        std::snprintf(share.data(), share.size(), "%5.1f%%", key.confidence * 100);
        // Pads the key to 12 columns: "+3" gets ten spaces. A key of 12 characters or more still
        // gets one.
        said += key.key + std::string(key.key.size() < 12 ? 12 - key.key.size() : 1, ' ') +
                share.data() + "  " + key.preview + "\n";
    }
    if (std::any_of(found.begin(), found.end(), [](const FoundKey& key) { return !key.exact; })) {
        said +=
            "(a key written as +N stands for every key that differs from it by a multiple of "
            "256: the row's numbers do not name one)\n";
    }
    return said;
}

int run_guess(const GuessJob& job, ByteSource& input, ByteSink& output, ByteSink& errors) {
    KeyFinder finder;
    KeptStart kept(input);
    FinderSink values(finder);
    ByteCounts counts{};
    const int status =
        run_one_shot(key_search_reading(job.input, job.threads, counts), kept, values, errors);
    // Must follow the run, which fills `counts` as it decrypts, and precede the ranking.
    finder.add_counts(counts);
    if (finder.count() == 0) {
        // With another status, the run has already written its own error.
        if (status == 0) {
            static_cast<void>(write_all(errors, "qvx: " + shell_quoted_if_needed(job.input) +
                                                    ": no binary numbers to find a key for\n"));
        }
        return 1;
    }
    // `job.lines` must be at least 1, because front() is read below.
    const std::vector<FoundKey> found =
        likeliest_keys(finder, kept.start(), job.key_only ? 1 : job.lines, job.utf8);
    const std::string said = job.key_only ? found.front().key + "\n" : key_listing(found);
    if (const std::error_code error = write_all(output, said); error) {
        static_cast<void>(
            write_all(errors, "qvx: cannot write to standard output: " + error.message() + "\n"));
        return 1;
    }
    // A failed run keeps its status even though keys were printed; otherwise the first key alone
    // decides.
    return status != 0 ? status : found.front().text_like ? 0 : 1;
}

}  // namespace qvx
