// Finding the key of a row without it: the 256 texts a row can give, ranked by how much each looks
// like text, and the very key its codes name.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/byte_counts.hpp"
#include "cipher/shift_key.hpp"

namespace qvx {

// A set of shifts, by shift.
using ShiftSet = std::bitset<256>;

// One of the 256 texts: the shift that gives it (added to each number's low 8 bits, as
// shift_of gives it for a key), how likely it is as text (ln P a byte, by the text model), its
// share of the likelihood among the texts ranked, and whether it reads as text at all.
struct KeyGuess {
    std::uint8_t shift = 0;
    double score = 0;
    double confidence = 0;
    bool text_like = false;
};

// Takes the low 8 bits of a row's numbers as they come, in one pass and constant memory: a count
// of each value, and `kept_values` of the values, on which the UTF-8 of every shift is read: the
// first `start_values`, and `window_values` from each of the last `windows` places that the
// values reach of 1024, 1280, 1536, 1792, 2048, 4096, 8192 and on, doubling, so that the whole row
// is judged and not its start alone. A row of up to kept_values values is kept whole.
class KeyFinder {
public:
    static constexpr std::size_t start_values = std::size_t{1} << 10U;
    static constexpr std::size_t window_values = 256;
    static constexpr std::size_t windows = 4;
    static constexpr std::size_t kept_values = start_values + windows * window_values;

    // Holds the room for the kept values from the start, so that taking values never allocates.
    KeyFinder();

    // Counts `values` and keeps what is still wanted of them.
    void take(std::span<const std::uint8_t> values) noexcept;
    // Keeps what is still wanted of `values`, counted elsewhere and added with add_counts().
    void keep(std::span<const std::uint8_t> values);
    void add_counts(const ByteCounts& counts) noexcept;

    // The numbers taken.
    [[nodiscard]] std::uint64_t count() const noexcept { return total_; }

    // Whether every number taken has the same low 8 bits: then every text is one byte over and
    // over, and none tells its key from another's.
    [[nodiscard]] bool one_value() const noexcept;

    // The shifts of `possible` (all 256 unless said), likeliest first, each with its share among
    // them: each value weighed alone over the whole row, and each kept one beside the one before
    // it. Needs count() > 0 and a shift possible.
    [[nodiscard]] std::vector<KeyGuess> rank(const ShiftSet& possible = ShiftSet{}.set()) const;

    // The first values taken (up to start_values), shifted by `shift`: the start of that text.
    [[nodiscard]] std::string text_start(std::uint8_t shift, std::size_t size) const;

private:
    // The runs of values kept, in the row's order: the first values, then the windows (some
    // empty where the row is short).
    [[nodiscard]] std::array<std::span<const std::uint8_t>, windows + 1> kept_runs() const;

    ByteCounts counts_{};
    std::uint64_t total_ = 0;
    std::uint64_t seen_ = 0;  // values kept or passed over
    std::vector<std::uint8_t> first_;
    std::array<std::vector<std::uint8_t>, windows> windows_;  // window j in windows_[j % windows]
    std::size_t begun_ = 0;                                   // windows begun
};

// What the numbers of a row's first bytes name under each shift, read once: every number that is
// not 0 is its byte's code, so under the shift that decrypts the row each names the key's amount
// (the code minus its byte). Numbers written as 0, or of more than 62 digits, name none.
class RowAmounts {
public:
    // `row_start` is read as decrypt reads a row: blanks between numbers of binary digits, a
    // byte order mark first, up to the first byte that is neither; a number it cuts off counts
    // not.
    explicit RowAmounts(std::string_view row_start);

    // The key whose codes the numbers are under `shift`, where all name the same amount: '+' and
    // the amount, or '-' and its negation where that is below 0. Nothing where none names one, or
    // where two disagree.
    [[nodiscard]] std::optional<ShiftKey> exact_key(std::uint8_t shift) const;

    // The shifts whose text some key could have written: where a shift's numbers name one
    // amount, exactly those whose numbers do not name two; where none does (the start names no
    // amount, or a damaged number makes every shift name two), all 256.
    [[nodiscard]] ShiftSet possible_shifts() const;

private:
    std::array<std::optional<std::int64_t>, 256> amounts_;  // the amount each shift names
    ShiftSet agreeing_;                                     // the shifts whose numbers agree
    bool any_named_ = false;
};

// A key of the shift's class modulo 256, as '+' and an amount from 0 to 255.
ShiftKey class_key(std::uint8_t shift) noexcept;

// A key as `qvx decrypt` takes it: "+3", "-1000".
std::string key_text(const ShiftKey& key);

}  // namespace qvx
