// Finding the key of a row without it.
#include "one_shot/guess.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "io/quote.hpp"
#include "io/utf8.hpp"
#include "one_shot/one_shot.hpp"

namespace qvx {

namespace {

// Characters of each text shown.
constexpr std::size_t preview_characters = 48;

// A character shown by its code point, as `less` shows the characters that change the direction of
// the text around them or break its lines: <U+202E>.
std::string code_point_shown(char32_t point) {
    std::array<char, 16> shown{};
    std::snprintf(shown.data(), shown.size(), "<U+%04X>", static_cast<unsigned>(point));
    return shown.data();
}

// Whether a character, by its code point, would change the direction of the text around it or
// break the line it is on.
constexpr bool turns_or_breaks(char32_t point) noexcept {
    return point == 0x061C || point == 0x200E || point == 0x200F ||
           (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069) ||
           point == 0x2028 || point == 0x2029;
}

// A control byte as `cat -v` shows it: ^@ to ^_, ^? for DEL, and M-^@ to M-^_ for 0x80 to 0x9F.
std::string control_shown(unsigned char byte) {
    if (byte >= 0x80) {
        return "M-" + control_shown(static_cast<unsigned char>(byte - 0x80));
    }
    return {'^', static_cast<char>(byte ^ 0x40U)};
}

// A byte that is no character of the terminal's: \xE4.
std::string byte_shown(unsigned char byte) {
    std::array<char, 8> shown{};
    std::snprintf(shown.data(), shown.size(), "\\x%02X", static_cast<unsigned>(byte));
    return shown.data();
}

// How many bytes the valid character of more than one byte at `at` has; 0 where none starts
// there.
std::size_t character_size(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const std::size_t size = utf8_size(lead);
    if (size == 0 || at + size > bytes.size()) {
        return 0;
    }
    for (std::size_t position = 1; position < size; ++position) {
        if (!utf8_continues(lead, position, static_cast<unsigned char>(bytes[at + position]))) {
            return 0;
        }
    }
    return size;
}

// The character at `at` as a preview shows it, and the bytes it takes.
std::pair<std::string, std::size_t> character_shown(std::string_view bytes, std::size_t at,
                                                    bool utf8) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (const std::size_t size = utf8 ? character_size(bytes, at) : 0; size != 0) {
        char32_t point = byte & (0x7FU >> size);
        for (std::size_t position = 1; position < size; ++position) {
            point = (point << 6U) | (static_cast<unsigned char>(bytes[at + position]) & 0x3FU);
        }
        if (point <= 0x9F) {
            return {control_shown(static_cast<unsigned char>(point)), size};
        }
        return {
            turns_or_breaks(point) ? code_point_shown(point) : std::string(bytes.substr(at, size)),
            size};
    }
    if (byte < 0x20 || byte == 0x7F) {
        return {control_shown(byte), 1};
    }
    if (byte < 0x80) {
        return {std::string(1, static_cast<char>(byte)), 1};
    }
    return {utf8 || byte >= 0xA0 ? byte_shown(byte) : control_shown(byte), 1};
}

// The first characters of a text as a terminal may be shown them, on one line, with no byte of it
// acting on the terminal: every control, the tab among them, as `cat -v` shows it, and the
// characters that turn or break the line by their code points. Where the terminal's character set
// is UTF-8 (`utf8`), the line is valid UTF-8: a byte that begins no character is shown as \xE4, and
// the text is cut between characters; elsewhere every byte is a character, and those from 0x80 up,
// which may be controls there, are shown as the bytes they are.
std::string preview(const KeyFinder& finder, std::uint8_t shift, bool utf8) {
    const std::string bytes = finder.text_start(shift, 4 * preview_characters + 4);
    std::string shown;
    std::size_t at = 0;
    for (std::size_t characters = 0; at < bytes.size() && characters < preview_characters;
         ++characters) {
        const auto [text, size] = character_shown(bytes, at, utf8);
        shown += text;
        at += size;
    }
    return at < bytes.size() || finder.count() > bytes.size() ? shown + "..." : shown;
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
    OneShot reading;
    reading.command = OneShotCommand::decrypt;
    reading.key = ShiftKey{'+', 0};
    reading.input = std::move(input);
    reading.threads = threads;
    reading.byte_counts = &counts;
    return reading;
}

std::vector<FoundKey> likeliest_keys(const KeyFinder& finder, std::string_view row_start,
                                     std::size_t count, bool utf8) {
    const RowAmounts amounts(row_start);
    const std::vector<KeyGuess> guesses = finder.rank(amounts.possible_shifts());
    std::vector<FoundKey> found;
    for (std::size_t at = 0; at < std::min(count, guesses.size()); ++at) {
        const KeyGuess& guess = guesses[at];
        const std::optional<ShiftKey> exact = amounts.exact_key(guess.shift);
        found.push_back({key_text(exact ? *exact : class_key(guess.shift)), exact.has_value(),
                         guess.confidence, guess.text_like, preview(finder, guess.shift, utf8)});
    }
    return found;
}

std::string no_numbers_line(std::string_view input) {
    return "qvx: " + shell_quoted_if_needed(std::string(input)) +
           ": no binary numbers to find a key for\n";
}

int guess_status(int reading, const KeyFinder& finder, const std::vector<FoundKey>& found) {
    return reading != 0 ? reading : found.front().text_like && !finder.one_value() ? 0 : 1;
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
    finder.add_counts(counts);
    if (finder.count() == 0) {
        if (status == 0) {
            static_cast<void>(write_all(errors, no_numbers_line(job.input)));
        }
        return 1;
    }
    const std::vector<FoundKey> found =
        likeliest_keys(finder, kept.start(), job.key_only ? 1 : job.lines, job.utf8);
    const std::string said = job.key_only ? found.front().key + "\n" : key_listing(found);
    if (const std::error_code error = write_all(output, said); error) {
        static_cast<void>(
            write_all(errors, "qvx: cannot write to standard output: " + error.message() + "\n"));
        return 1;
    }
    const int ended = guess_status(status, finder, found);
    if (ended != 0 && status == 0) {
        // The keys are still listed: a failure is still one line on standard error.
        const std::string why = finder.one_value()
                                    ? "every number gives the same byte: no key can be told from "
                                      "the others"
                                    : "nothing reads as text under any key";
        static_cast<void>(write_all(
            errors, "qvx: " + shell_quoted_if_needed(job.input) + ": " + why + ": the likeliest " +
                        (job.key_only ? "key is" : "keys are") + " given\n"));
    }
    return ended;
}

}  // namespace qvx
