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

#include "cipher/key_finder.hpp"
#include "io/console_output.hpp"
#include "io/quote.hpp"
#include "one_shot/one_shot.hpp"

namespace qvx {

namespace {

// Bytes of the row kept to find the exact key in, and bytes of each text shown.
constexpr std::size_t row_start_size = std::size_t{1} << 16U;
constexpr std::size_t preview_size = 48;

// The input as decrypt reads it, its first bytes kept: read in order, or, by the threads that
// read a regular file, at their places.
class KeptStart final : public ByteSource, PositionedSource {
public:
    explicit KeptStart(ByteSource& input) : input_(input), file_(input.positioned()) {}

    Transfer read(char* bytes, std::size_t capacity) override {
        const Transfer got = input_.read(bytes, capacity);
        keep(read_, bytes, got.count);
        read_ += got.count;
        return got;
    }

    PositionedSource* positioned() override { return file_ != nullptr ? this : nullptr; }

    Transfer read_at(std::uint64_t offset, char* bytes, std::size_t capacity) override {
        const Transfer got = file_->read_at(offset, bytes, capacity);
        keep(offset, bytes, got.count);
        return got;
    }

    void read_up_to(std::uint64_t offset) override { file_->read_up_to(offset); }

    // The row's first bytes, as far as they were read without a gap.
    [[nodiscard]] std::string_view start() const noexcept {
        return {start_.data(), std::min(kept_, start_.size())};
    }

private:
    // Pieces read at their places may come in any order, but each once: what lies before the
    // first gap is kept whole once the reading ends.
    void keep(std::uint64_t offset, const char* bytes, std::size_t count) {
        if (offset >= start_.size() || count == 0) {
            return;
        }
        const std::size_t size = std::min<std::size_t>(count, start_.size() - offset);
        std::memcpy(start_.data() + offset, bytes, size);
        if (offset <= kept_) {
            kept_ = std::max<std::size_t>(kept_, offset + size);
        }
    }

    ByteSource& input_;
    PositionedSource* file_;
    std::array<char, row_start_size> start_{};
    std::size_t kept_ = 0;
    std::uint64_t read_ = 0;
};

// The decrypted bytes under a shift of 0: every number's low 8 bits, for the finder.
class ValueSink final : public ByteSink {
public:
    explicit ValueSink(KeyFinder& finder) : finder_(finder) {}

    Transfer write(const char* bytes, std::size_t size) override {
        finder_.take({reinterpret_cast<const std::uint8_t*>(bytes), size});
        return {size, {}};
    }

private:
    KeyFinder& finder_;
};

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
    std::string shown;
    TextSink sink(shown);
    ConsoleOutput out(sink);
    VisibleText text(utf8, /*line_breaks=*/false);
    text.write(out, finder.text_start(shift, preview_size));
    text.finish(out);
    out.flush();
    return finder.count() > preview_size ? shown + "..." : shown;
}

}  // namespace

int run_guess(const GuessJob& job, ByteSource& input, ByteSink& output, ByteSink& errors) {
    KeyFinder finder;
    KeptStart kept(input);
    ValueSink values(finder);
    // The row is read as decrypt reads it, under a key that adds nothing.
    OneShot decrypt;
    decrypt.command = OneShotCommand::decrypt;
    decrypt.key = ShiftKey{'+', 0};
    decrypt.input = job.input;
    decrypt.threads = job.threads;
    int status = run_one_shot(decrypt, kept, values, errors);
    if (finder.count() == 0) {
        if (status == 0) {
            static_cast<void>(write_all(errors, "qvx: " + shell_quoted_if_needed(job.input) +
                                                    ": no binary numbers to find a key for\n"));
        }
        return 1;
    }
    const std::vector<KeyGuess> guesses = finder.rank(job.key_only ? 1 : job.lines);
    const KeyGuess& best = guesses.front();
    std::string said;
    bool any_class = false;
    for (std::size_t at = 0; at < std::min(job.key_only ? 1 : job.lines, guesses.size()); ++at) {
        const KeyGuess& guess = guesses[at];
        const std::optional<ShiftKey> exact = exact_key(guess.shift, kept.start());
        any_class = any_class || !exact;
        const std::string key = key_text(exact ? *exact : class_key(guess.shift));
        if (job.key_only) {
            said = key + "\n";
            break;
        }
        std::array<char, 16> share{};
        std::snprintf(share.data(), share.size(), "%5.1f%%", guess.confidence * 100);
        said += key + std::string(key.size() < 12 ? 12 - key.size() : 1, ' ') + share.data() +
                "  " + preview(finder, guess.shift, job.utf8) + "\n";
    }
    if (!job.key_only && any_class) {
        said +=
            "(a key written as +N stands for every key that differs from it by a multiple of "
            "256: the row's numbers do not name one)\n";
    }
    if (const std::error_code error = write_all(output, said); error) {
        static_cast<void>(
            write_all(errors, "qvx: cannot write to standard output: " + error.message() + "\n"));
        return 1;
    }
    return status != 0 ? status : best.text_like ? 0 : 1;
}

}  // namespace qvx
