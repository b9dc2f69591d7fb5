// The row reader's step of 32 bytes, written once over a layer (layer.hpp) and compiled for
// each instruction set in that set's own file: AVX2, NEON and WebAssembly SIMD. Every function
// here is a template of the layer, so no code compiled for one set can stand in for another's.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "cipher/steps/layer.hpp"
#include "cipher/steps/row_state.hpp"

namespace qvx::simd {

// The step's bytes are taken in the opposite order, the latest first, in 16 words of two bytes.
// A number ends at a blank after a digit, so no word holds two ends: each word forms the value of
// the number that ends in it, if one does, all at once and with no branch on how many end in the
// step. A value is cut from the masks of the last 64 bytes in the same order (the latest byte at
// bit 0, each earlier one a bit higher), in which a number's digits run up from its last one as
// its value's bits do: the masks moved down to the byte before the end, and cut at the first
// blank above it.
namespace row_words {

// Word w holds the turned step's bytes 2w and 2w + 1, whose ends take their numbers from bit
// 2w + 1 or 2w + 2 of the masks on. It takes 16 bits of a mask from byte (2w + 1) / 8 of it, the
// mask starting at byte 0, 4 or 8 of its lane, and moves them down by (2w + 1) % 8, one more for
// an end at its second byte.
constexpr std::array<std::uint8_t, 32> make_view_places(unsigned first_byte) {
    std::array<std::uint8_t, 32> places{};
    for (std::size_t word = 0; word < 16; ++word) {
        const std::size_t byte = first_byte + (2 * word + 1) / 8;
        places[2 * word] = static_cast<std::uint8_t>(byte);
        places[2 * word + 1] = static_cast<std::uint8_t>(byte + 1);
    }
    return places;
}
inline constexpr std::array<std::uint8_t, 32> places_from_0 = make_view_places(0);
inline constexpr std::array<std::uint8_t, 32> places_from_4 = make_view_places(4);
inline constexpr std::array<std::uint8_t, 32> places_from_8 = make_view_places(8);

// The amount for an end at word `word`'s first byte.
constexpr unsigned first_amount(std::size_t word) {
    return static_cast<unsigned>((2 * word + 1) % 8);
}

// Those amounts, in each word's high byte.
constexpr std::array<std::uint8_t, 32> make_first_amounts() {
    std::array<std::uint8_t, 32> amounts{};
    for (std::size_t word = 0; word < 16; ++word) {
        amounts[2 * word + 1] = static_cast<std::uint8_t>(first_amount(word));
    }
    return amounts;
}
inline constexpr std::array<std::uint8_t, 32> first_amounts = make_first_amounts();

// The same moves as 2^(16 - amount), in the high byte, for a layer that moves down by taking the
// high half of a product: for an end at a word's first byte, and what an end at its second takes
// off that (half of it, a move one further).
constexpr std::array<std::uint8_t, 32> make_factors(bool halves) {
    std::array<std::uint8_t, 32> factors{};
    for (std::size_t word = 0; word < 16; ++word) {
        factors[2 * word + 1] =
            static_cast<std::uint8_t>((1U << (8 - first_amount(word))) >> (halves ? 1 : 0));
    }
    return factors;
}
inline constexpr std::array<std::uint8_t, 32> first_factors = make_factors(false);
inline constexpr std::array<std::uint8_t, 32> second_halves = make_factors(true);

// The second byte of every word.
inline constexpr std::array<std::uint8_t, 32> second_bytes = {
    0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF,
    0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF};

// The bit of a lane's 8-bit mask (as word_ends gives it) that stands for word `word` of the lane:
// words 0 to 3 at the even bits, 4 to 7 at the odd ones.
constexpr unsigned word_bit(unsigned word) { return word < 4 ? 2 * word : 2 * (word - 4) + 1; }

// For each 8-bit mask of a lane's words: the places of the first bytes of its words, the highest
// word first (the earliest in the row); a table lookup with it gathers those words' values in the
// row's order.
constexpr std::array<std::uint64_t, 256> make_word_places() {
    std::array<std::uint64_t, 256> places{};
    for (unsigned mask = 0; mask < places.size(); ++mask) {
        unsigned count = 0;
        for (unsigned word = 8; word-- > 0;) {
            if (((mask >> word_bit(word)) & 1U) != 0) {
                places[mask] |= (std::uint64_t{2} * word) << (8 * count++);
            }
        }
    }
    return places;
}
inline constexpr std::array<std::uint64_t, 256> word_places = make_word_places();

}  // namespace row_words

// The bits of a 64-bit mask in the opposite order.
inline std::uint64_t reversed_bits(std::uint64_t bits) {
    std::uint64_t reversed = 0;
    for (unsigned byte = 0; byte < 8; ++byte) {
        reversed |= std::uint64_t{row::reversed_bytes[(bits >> (8 * byte)) & 0xFFU]}
                    << (56 - 8 * byte);
    }
    return reversed;
}

// The words that end numbers, from the turned blanks of two steps (the later one at bits 0 to 31)
// and, at bit 0 of `blanks_before`, the byte before them: a word ends a number where one of its
// bytes is a blank after a digit. One bit a word, each lane's 8 words in a byte: lane L of the
// later step at bit 16L, of the earlier one at bit 32 + 16L. Done in scalar registers, which the
// vector operations of the step leave idle.
inline std::uint64_t word_ends(std::uint64_t blanks, std::uint64_t blanks_before) {
    const std::uint64_t ends = blanks & ~((blanks >> 1U) | (blanks_before << 63U));
    // Rotations, where the bits they bring round fall outside what is kept.
    const std::uint64_t words = (ends | std::rotr(ends, 1)) & 0x5555555555555555U;
    return words | std::rotr(words, 7);
}

// The mask of word_ends' lane whose byte starts at `bit`.
inline unsigned lane_ends(std::uint64_t ends, unsigned bit) {
    return static_cast<unsigned>(ends >> bit) & 0xFFU;
}

// The constants of the row step and the masks of the last 64 bytes, turned.
template <StepLayer L>
class RowWords {
public:
    using Bytes = typename L::Bytes;

    explicit RowWords(const row::RowState& state)
        : blank_table_(L::load(state.syntax == row::RowSyntax::stream_to_line_feed
                                   ? blank_but_line_feed_of_low_bits.data()
                                   : blank_of_low_bits.data())),
          ones_(reversed_bits(state.ones)),
          blanks_(reversed_bits(state.blanks)) {}

    // The bytes of a step that are blanks, and those that are '1'.
    [[nodiscard]] Bytes blanks_of(Bytes step) const {
        return L::equal(L::look_up_low_4(blank_table_, step), step);
    }
    static Bytes ones_of(Bytes step) { return L::equal(step, L::splat('1')); }

    // Whether a step of `syntax` holds a byte that stops the row.
    template <row::RowSyntax syntax>
    static Bytes stops_of(Bytes step, Bytes blank, Bytes one) {
        if constexpr (syntax == row::RowSyntax::line) {
            return L::equal(step, L::splat('\n'));
        } else {
            return L::but_not(L::splat(0xFF),
                              L::either(L::either(one, blank), L::equal(step, L::splat('0'))));
        }
    }

    // Takes the next step's blanks and ones: the values of the numbers that end in each word, and
    // the words that end one (word_ends, the later step's bits only).
    struct Formed {
        Bytes values;
        std::uint64_t ends;
    };
    Formed take(Bytes blank, Bytes one) {
        ones_ = (ones_ << 32U) | L::high_bits(one);
        blanks_ = (blanks_ << 32U) | L::high_bits(blank);
        const Bytes masks = L::repeat_words(ones_, blanks_);
        return {
            values_of(blank, L::look_up(masks, places_from_0_), L::look_up(masks, places_from_8_)),
            word_ends(blanks_, 0)};
    }

    // Takes two steps, the first's blanks and ones and then the second's: the values of each,
    // and the words of both that end numbers (word_ends).
    struct FormedTwo {
        Bytes first_values;
        Bytes second_values;
        std::uint64_t ends;
    };
    FormedTwo take_two(Bytes first_blank, Bytes first_one, Bytes second_blank, Bytes second_one) {
        // In each lane, the masks from before the first step on, the second step's at byte 0 and
        // the first's at byte 4.
        const std::uint64_t ones =
            (std::uint64_t{L::high_bits(first_one)} << 32U) | L::high_bits(second_one);
        const std::uint64_t blanks =
            (std::uint64_t{L::high_bits(first_blank)} << 32U) | L::high_bits(second_blank);
        const Bytes one_masks = L::repeat_words(ones, ones_);
        const Bytes blank_masks = L::repeat_words(blanks, blanks_);
        const std::uint64_t ends = word_ends(blanks, blanks_);
        ones_ = ones;
        blanks_ = blanks;
        return {values_of(first_blank, L::look_up(one_masks, places_from_4_),
                          L::look_up(blank_masks, places_from_4_)),
                values_of(second_blank, L::look_up(one_masks, places_from_0_),
                          L::look_up(blank_masks, places_from_0_)),
                ends};
    }

    // Writes the values of a step at `next`, its second lane's words first (they came first in
    // the row), given the 8-bit masks of the words that end numbers in each lane; the new end.
    static std::uint8_t* store(Bytes values, unsigned first_lane, unsigned second_lane,
                               std::uint8_t* next) {
        std::uint8_t* const after_second = next + L::count(second_lane);
        L::store_picked(values, row_words::word_places[first_lane], after_second,
                        row_words::word_places[second_lane], next);
        return after_second + L::count(first_lane);
    }

    void put(row::RowState& state) const {
        state.ones = reversed_bits(ones_);
        state.blanks = reversed_bits(blanks_);
    }

private:
    // The values of a step's words from its blanks and each word's 16 bits of the masks.
    [[nodiscard]] Bytes values_of(Bytes blank, Bytes one_view, Bytes blank_view) const {
        // A number a word ends, it ends at the word's second byte where that is a blank (the
        // first is then no end), and takes from one bit further: 0xFF is -1. A layer uses the
        // amounts or the factors, and the other is not computed.
        const Bytes amounts = L::subtract(first_amounts_, L::both(blank, second_bytes_));
        const Bytes factors = L::subtract(first_factors_, L::both(blank, second_halves_));
        const Bytes digits = L::words_moved_down(one_view, amounts, factors);
        const Bytes stops = L::words_moved_down(blank_view, amounts, factors);
        // Below the first blank, the number's digits; above it only blanks are left, whose bits
        // are clear in `digits`. A byte of stops with no blank is all digits: 0 - 1 keeps them.
        return L::both(digits, L::subtract(stops, L::splat(1)));
    }

    // In each lane, the one blank whose low 4 bits are the place, if any: a byte is a blank where
    // the blank of its low 4 bits is itself. Without the line feed where one stops the row.
    static constexpr std::array<std::uint8_t, 32> blank_of_low_bits = {
        ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0,
        ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0};
    static constexpr std::array<std::uint8_t, 32> blank_but_line_feed_of_low_bits = {
        ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', 0, '\v', '\f', '\r', 0, 0,
        ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', 0, '\v', '\f', '\r', 0, 0};
    const Bytes blank_table_;
    const Bytes places_from_0_ = L::load(row_words::places_from_0.data());
    const Bytes places_from_4_ = L::load(row_words::places_from_4.data());
    const Bytes places_from_8_ = L::load(row_words::places_from_8.data());
    const Bytes first_amounts_ = L::load(row_words::first_amounts.data());
    const Bytes first_factors_ = L::load(row_words::first_factors.data());
    const Bytes second_halves_ = L::load(row_words::second_halves.data());
    const Bytes second_bytes_ = L::load(row_words::second_bytes.data());
    std::uint64_t ones_;
    std::uint64_t blanks_;
};

// As RowPass for rows of `syntax`: 32 bytes a step, two at a time while neither stops the row,
// with no loop and no branch over the numbers. May write up to 16 bytes at state.next past the
// values it adds.
template <StepLayer L, row::RowSyntax syntax>
std::size_t take_rows_of(row::RowState& state, const char* bytes, std::size_t size) {
    using Bytes = typename L::Bytes;
    RowWords<L> words(state);
    std::uint8_t* next = state.next;
    const char* at = bytes;
    const char* const end = bytes + size - size % 32;
    for (; end - at >= 64; at += 64) {
        const Bytes first = L::reversed(L::load(at));
        const Bytes second = L::reversed(L::load(at + 32));
        const Bytes first_blank = words.blanks_of(first);
        const Bytes second_blank = words.blanks_of(second);
        const Bytes first_one = RowWords<L>::ones_of(first);
        const Bytes second_one = RowWords<L>::ones_of(second);
        if (L::any(L::either(
                RowWords<L>::template stops_of<syntax>(first, first_blank, first_one),
                RowWords<L>::template stops_of<syntax>(second, second_blank, second_one)))) {
            break;
        }
        const auto formed = words.take_two(first_blank, first_one, second_blank, second_one);
        next = RowWords<L>::store(formed.first_values, lane_ends(formed.ends, 32),
                                  lane_ends(formed.ends, 48), next);
        next = RowWords<L>::store(formed.second_values, lane_ends(formed.ends, 0),
                                  lane_ends(formed.ends, 16), next);
    }
    for (; at != end; at += 32) {
        const Bytes step = L::reversed(L::load(at));
        const Bytes blank = words.blanks_of(step);
        const Bytes one = RowWords<L>::ones_of(step);
        if (L::any(RowWords<L>::template stops_of<syntax>(step, blank, one))) {
            break;
        }
        const auto formed = words.take(blank, one);
        next = RowWords<L>::store(formed.values, lane_ends(formed.ends, 0),
                                  lane_ends(formed.ends, 16), next);
    }
    words.put(state);
    state.next = next;
    return static_cast<std::size_t>(at - bytes);
}

// As RowPass. A stream read to its first line feed is read as a stream whose blanks leave the line
// feed out (RowWords), so that it stops there.
template <StepLayer L>
std::size_t take_rows(row::RowState& state, const char* bytes, std::size_t size) {
    return state.syntax == row::RowSyntax::line
               ? take_rows_of<L, row::RowSyntax::line>(state, bytes, size)
               : take_rows_of<L, row::RowSyntax::stream>(state, bytes, size);
}

}  // namespace qvx::simd
