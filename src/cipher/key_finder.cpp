// Finding the key of a row without it.
#include "cipher/key_finder.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string_view>

#include "cipher/steps/row_state.hpp"
#include "cipher/text_model.hpp"
#include "io/byte_order_mark.hpp"

namespace qvx {

namespace {

// Where window `index` of the kept values begins.
std::uint64_t window_place(std::size_t index) noexcept {
    constexpr std::size_t windows = KeyFinder::windows;
    if (index < windows) {
        return KeyFinder::start_values + index * KeyFinder::window_values;
    }
    const std::size_t doublings = index - windows;
    return doublings < 52 ? std::uint64_t{2 * KeyFinder::start_values} << doublings
                          : std::numeric_limits<std::uint64_t>::max();
}

}  // namespace

KeyFinder::KeyFinder() {
    first_.reserve(start_values);
    for (std::vector<std::uint8_t>& window : windows_) {
        window.reserve(window_values);
    }
}

void KeyFinder::take(std::span<const std::uint8_t> values) noexcept {
    count_bytes(values, counts_);
    total_ += values.size();
    keep(values);
}

void KeyFinder::keep(std::span<const std::uint8_t> values) {
    const std::uint64_t from = seen_;
    const std::uint64_t to = from + values.size();
    seen_ = to;
    // Adds to `into`, which holds the first values of those from `begin` on, the rest of the
    // `size` from `begin` that are among these; never past its room.
    const auto add = [&](std::vector<std::uint8_t>& into, std::uint64_t begin, std::size_t size) {
        const std::uint64_t first = std::max<std::uint64_t>(begin + into.size(), from);
        const std::uint64_t last = std::min<std::uint64_t>(begin + size, to);
        if (first < last) {
            into.insert(into.end(), values.begin() + static_cast<std::ptrdiff_t>(first - from),
                        values.begin() + static_cast<std::ptrdiff_t>(last - from));
        }
    };
    add(first_, 0, start_values);
    // The window begun last may go on in these values; those after it begin where they reach.
    if (begun_ > 0) {
        add(windows_[(begun_ - 1) % windows], window_place(begun_ - 1), window_values);
    }
    while (window_place(begun_) < to) {
        std::vector<std::uint8_t>& window = windows_[begun_ % windows];
        window.clear();
        add(window, window_place(begun_), window_values);
        ++begun_;
    }
}

std::array<std::span<const std::uint8_t>, KeyFinder::windows + 1> KeyFinder::kept_runs() const {
    std::array<std::span<const std::uint8_t>, windows + 1> runs{};
    runs[0] = first_;
    for (std::size_t index = begun_ - std::min(begun_, windows), run = 1; index < begun_;
         ++index, ++run) {
        runs[run] = windows_[index % windows];
    }
    return runs;
}

void KeyFinder::add_counts(const ByteCounts& counts) noexcept {
    for (std::size_t value = 0; value < counts.size(); ++value) {
        counts_[value] += counts[value];
        total_ += counts[value];
    }
}

namespace {

// Each guess's share of the likelihood, its score being a log-likelihood a byte, from as many
// bytes as make a difference of one byte a sure one. Needs the likeliest first: a score w below
// the best one's shares exp(share_bytes * (w - best)) of it.
double share_bytes(double total) { return std::min(total, 64.0); }

void share_likelihood(std::vector<KeyGuess>& guesses, double total) {
    const double bytes = share_bytes(total);
    double sum = 0;
    for (KeyGuess& guess : guesses) {
        guess.confidence = std::exp(bytes * (guess.score - guesses.front().score));
        sum += guess.confidence;
    }
    for (KeyGuess& guess : guesses) {
        guess.confidence /= sum;
    }
}

// What a text that reads as text scores at least, a byte in ln P (prose of any script, code,
// numbers and base64 score above it), and what its bytes but those of its commonest value score
// at least (a program's bytes, its zeros read as blanks or letters, score below it), in levels:
// where that value makes up more than two thirds of the row, as only padding does in text, its
// other bytes must read as text does between its blanks.
constexpr double text_score = -6.0;
constexpr std::int64_t rest_level = 30;
constexpr std::int64_t padded_rest_level = 23;
// A byte after another that text all but never holds (ln P below -15: a control, a byte of no
// UTF-8 character, where a pair merely rare, as a digit before '!', is weighed by its bytes'
// kinds above that), in levels; a text that reads as text holds one in 25 bytes at most.
constexpr std::uint8_t unseen_level = 75;

// How many of the kept values after another (each but the first of its run) are `counted`.
template <class Counted>
std::int64_t pairs_of(std::span<const std::span<const std::uint8_t>> runs, Counted counted) {
    std::int64_t pairs = 0;
    for (const std::span<const std::uint8_t> run : runs) {
        for (std::size_t at = 1; at < run.size(); ++at) {
            pairs += counted(run[at]) ? 1 : 0;
        }
    }
    return pairs;
}

}  // namespace

std::vector<KeyGuess> KeyFinder::rank(const ShiftSet& possible) const {
    const std::array<std::uint8_t, 256>& alone = text_model::byte_table();
    const std::array<std::uint8_t, text_model::pair_count>& after = text_model::pair_table();
    const auto total = static_cast<double>(total_);
    // Each value counts alone over the whole row; what the kept values say of each byte after
    // the one before it stands for all of them.
    const std::array<std::span<const std::uint8_t>, windows + 1> runs = kept_runs();
    const std::size_t kept_count = std::accumulate(
        runs.begin(), runs.end(), std::size_t{0},
        [](std::size_t sum, std::span<const std::uint8_t> run) { return sum + run.size(); });
    const double scale = total / static_cast<double>(std::max<std::size_t>(kept_count, 1));
    const auto commonest = static_cast<unsigned>(
        std::distance(counts_.begin(), std::max_element(counts_.begin(), counts_.end())));
    const std::int64_t least_rest =
        3 * counts_[commonest] > 2 * total_ ? padded_rest_level : rest_level;
    const std::int64_t pairs = pairs_of(runs, [](std::uint8_t) { return true; });
    const std::int64_t rest =
        pairs_of(runs, [commonest](std::uint8_t value) { return value != commonest; });
    std::vector<KeyGuess> guesses;
    for (unsigned shift = 0; shift < 256; ++shift) {
        if (!possible[shift]) {
            continue;
        }
        std::uint64_t levels_alone = 0;
        for (unsigned value = 0; value < 256; ++value) {
            levels_alone += counts_[value] * alone[(value + shift) & 0xFFU];
        }
        std::int64_t levels_beside = 0;  // each kept byte's level after the one before, less alone
        std::int64_t levels_rest = 0;    // those of the bytes that are not the commonest value's
        std::int64_t unseen = 0;
        for (const std::span<const std::uint8_t> run : runs) {
            for (std::size_t at = 1; at < run.size(); ++at) {
                const unsigned before = (run[at - 1] + shift) & 0xFFU;
                const unsigned byte = (run[at] + shift) & 0xFFU;
                const std::uint8_t level = after[before * 256 + byte];
                levels_beside +=
                    static_cast<std::int64_t>(level) - static_cast<std::int64_t>(alone[byte]);
                levels_rest += run[at] != commonest ? level : 0;
                unseen += level >= unseen_level ? 1 : 0;
            }
        }
        KeyGuess guess;
        guess.shift = static_cast<std::uint8_t>(shift);
        guess.score =
            -text_model::level_step *
            (static_cast<double>(levels_alone) + scale * static_cast<double>(levels_beside)) /
            total;
        guess.text_like =
            guess.score >= text_score && 25 * unseen <= pairs && levels_rest <= least_rest * rest;
        guesses.push_back(guess);
    }
    std::stable_sort(
        guesses.begin(), guesses.end(),
        [](const KeyGuess& one, const KeyGuess& other) { return one.score > other.score; });
    share_likelihood(guesses, total);
    return guesses;
}

bool KeyFinder::one_value() const noexcept {
    return std::count_if(counts_.begin(), counts_.end(),
                         [](std::uint64_t count) { return count != 0; }) == 1;
}

std::string KeyFinder::text_start(std::uint8_t shift, std::size_t size) const {
    std::string text;
    for (std::size_t at = 0; at < std::min(size, first_.size()); ++at) {
        text.push_back(static_cast<char>(static_cast<std::uint8_t>(first_[at] + shift)));
    }
    return text;
}

namespace {

// Calls `use` with the value (its last 62 digits) and the count of digits of every number of
// `row` that a blank ends, as decrypt reads a row (after a byte order mark, up to a stray byte),
// until `use` returns false; false then.
template <class Use>
bool for_each_whole_number(std::string_view row, Use use) {
    if (row.starts_with(byte_order_mark)) {
        row.remove_prefix(byte_order_mark.size());
    }
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (const char byte : row) {
        if (byte == '0' || byte == '1') {
            value = digits < 62 ? (value << 1U) | static_cast<std::uint64_t>(byte == '1') : value;
            ++digits;
            continue;
        }
        if (!row::is_blank(byte)) {
            break;  // decrypt stops at a stray byte; the number it cuts short names nothing
        }
        if (digits != 0 && !use(value, digits)) {
            return false;
        }
        value = 0;
        digits = 0;
    }
    // A number the start cuts off may be longer than it shows: only whole ones count.
    return true;
}

// The key of an amount from -2^31 to 2^31: '+' and it, '-' and its negation where it is below 0
// (as a person writes it), or '-' and -2^31 for 2^31; nothing outside.
std::optional<ShiftKey> key_of_amount(std::int64_t amount) {
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t smallest = std::numeric_limits<std::int32_t>::min();
    if (amount > largest + 1 || amount < smallest) {
        return std::nullopt;
    }
    if (amount == largest + 1) {
        return ShiftKey{'-', static_cast<std::int32_t>(smallest)};
    }
    if (amount >= 0 || amount == smallest) {
        return ShiftKey{'+', static_cast<std::int32_t>(amount)};
    }
    return ShiftKey{'-', static_cast<std::int32_t>(-amount)};
}

}  // namespace

RowAmounts::RowAmounts(std::string_view row_start) {
    std::vector<std::uint64_t> values;
    for_each_whole_number(row_start, [&values](std::uint64_t value, std::size_t digits) {
        if (value != 0 && digits <= 62) {
            values.push_back(value);
        }
        return true;
    });
    any_named_ = !values.empty();
    for (unsigned shift = 0; shift < 256; ++shift) {
        agreeing_[shift] = std::all_of(values.begin(), values.end(), [&](std::uint64_t value) {
            // The byte is the value's low 8 bits shifted, taken as a signed 8-bit value; its
            // code is the byte plus the amount.
            const auto unsigned_byte = static_cast<std::uint8_t>((value & 0xFFU) + shift);
            const std::int64_t byte = unsigned_byte < 128 ? unsigned_byte : unsigned_byte - 256;
            const std::int64_t amount = static_cast<std::int64_t>(value) - byte;
            if (amounts_[shift] && *amounts_[shift] != amount) {
                return false;
            }
            amounts_[shift] = amount;
            return true;
        });
    }
}

std::optional<ShiftKey> RowAmounts::exact_key(std::uint8_t shift) const {
    if (!agreeing_[shift] || !amounts_[shift]) {
        return std::nullopt;
    }
    return key_of_amount(*amounts_[shift]);
}

ShiftSet RowAmounts::possible_shifts() const {
    return any_named_ && agreeing_.any() ? agreeing_ : ShiftSet{}.set();
}

ShiftKey class_key(std::uint8_t shift) noexcept {
    return ShiftKey{'+', static_cast<std::int32_t>((256U - shift) & 0xFFU)};
}

std::string key_text(const ShiftKey& key) {
    if (key.sign == '+' && key.amount == std::numeric_limits<std::int32_t>::min()) {
        return "-2147483648";
    }
    std::string text(1, key.sign);
    text += std::to_string(key.amount);
    return text;
}

}  // namespace qvx
