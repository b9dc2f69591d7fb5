// The row reader's step of 32 bytes, written once over a layer (layer.hpp) and compiled for
// each instruction set in that set's own file: AVX2, NEON and WebAssembly SIMD. Every function
// here is a template of the layer, so no code compiled for one set can stand in for another's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cipher/steps/layer.hpp"
#include "cipher/steps/row_state.hpp"

namespace qvx::simd {

// Writes at `next` the values of the numbers whose ends `ends` marks (bit k for byte k of the
// step), cut from masks laid out as RowState's with the step's bytes in their top 32 bits;
// returns the new end. Two values at a time, without a branch on each, since how many numbers end
// in a step varies too much to predict: may write two bytes past them.
template <StepLayer L>
std::uint8_t* cut_values(std::uint64_t ones, std::uint64_t blanks, std::uint32_t ends,
                         std::uint8_t* next) {
    std::uint8_t* const end = next + L::count(ends);
    do {
        for (unsigned k = 0; k < 2; ++k) {
            // Bit 31 counts only when no end is left; the window is still inside the masks.
            const unsigned window = 24 + L::lowest(ends | 0x80000000U);
            const auto one_bits = static_cast<std::uint8_t>(ones >> window);
            const auto stops = static_cast<std::uint8_t>(blanks >> window);
            next[k] = row::reversed_bytes[one_bits & row::after_last_blank[stops]];
            ends &= ends - 1;
        }
        next += 2;
    } while (ends != 0);
    return end;
}

// Where more numbers end, every byte's value is formed at once: byte p gets the number that a
// blank at p would end, from the 8 bytes before it. Each byte carries the value so far in its
// low bits and, in bit 7, whether every byte it has looked back over was a digit; three doubling
// steps look back 1, 2 and 4 bytes further, each into the step before where they reach past
// byte 0. These are the looks of one step, kept for the next.
template <StepLayer L>
struct Looks {
    typename L::Bytes digits;  // bit 0: the byte is '1'; bit 7: it is a digit
    typename L::Bytes one;     // bit 0: the byte before; bit 7: it is a digit
    typename L::Bytes two;     // bits 0-1: the 2 bytes before; bit 7: both digits
    typename L::Bytes four;    // bits 0-3: the 4 bytes before; bit 7: all digits
};

// One doubling step: each byte whose look so far was all digits takes in the look N bytes before
// it, moved up by N bits; the all-digits bit stays only where both were all digits.
template <StepLayer L, int N>
typename L::Bytes look_further(typename L::Bytes look, typename L::Bytes earlier) {
    const typename L::Bytes taken_in =
        L::both(L::template shifted_up<N>(earlier), L::negative(look));
    return L::both(L::either(look, taken_in), L::either(earlier, L::splat(0x7F)));
}

template <StepLayer L>
Looks<L> looks_of(typename L::Bytes digits, const Looks<L>& before) {
    Looks<L> looks{};
    looks.digits = digits;
    looks.one = L::template moved_up<1>(digits, before.digits);
    looks.two = look_further<L, 1>(looks.one, L::template moved_up<1>(looks.one, before.one));
    looks.four = look_further<L, 2>(looks.two, L::template moved_up<2>(looks.two, before.two));
    return looks;
}

// The last look, 8 bytes: the value of the number that a blank at each byte would end.
template <StepLayer L>
typename L::Bytes values_of(const Looks<L>& looks, const Looks<L>& before) {
    const typename L::Bytes high =
        L::template shifted_up<4>(L::template moved_up<4>(looks.four, before.four));
    return L::either(L::both(looks.four, L::splat(0x0F)), L::both(high, L::negative(looks.four)));
}

// Writes the bytes of `values` where `ends` has a bit, in order, at `next`; may write up to 8
// bytes past them. Returns the new end.
template <StepLayer L>
std::uint8_t* compress(typename L::Bytes values, std::uint32_t ends, std::uint8_t* next) {
    const typename L::Lane lanes[2] = {L::template lane<0>(values), L::template lane<1>(values)};
    for (unsigned group = 0; group < 4; ++group) {
        const unsigned mask = (ends >> (8 * group)) & 0xFFU;
        // The second 8 bytes of a lane are its places 8 to 15; no place carries into the next.
        const std::uint64_t places =
            row::gather_places[mask] + (group & 1U) * std::uint64_t{0x0808080808080808U};
        L::store_picked(lanes[group >> 1U], places, next);
        next += L::count(mask);
    }
    return next;
}

// The 32 bytes of a step as a mask gives them: 0xFF where bit k is set for byte k, else 0.
template <StepLayer L>
typename L::Bytes bytes_of_mask(std::uint32_t mask) {
    std::array<std::uint8_t, 32> bytes{};
    for (unsigned place = 0; place < bytes.size(); ++place) {
        bytes[place] = ((mask >> place) & 1U) != 0 ? 0xFF : 0;
    }
    return L::load(bytes.data());
}

// A step's bytes classified: where they are '1' and where blanks, as bytes (0xFF or 0) and as
// masks (bit k for byte k), and whether any of them stops a row of the syntax.
template <StepLayer L>
struct Classes {
    typename L::Bytes ones;
    typename L::Bytes blanks;
    std::uint32_t one_mask;
    std::uint32_t blank_mask;
    bool stops;
};

template <StepLayer L>
Classes<L> classify(typename L::Bytes bytes, row::RowSyntax syntax) {
    // In each lane, the one blank whose low 4 bits are the place, if any: a byte is a blank where
    // the blank of its low 4 bits is itself.
    static constexpr std::array<std::uint8_t, 32> blank_of_low_bits = {
        ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0,
        ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0};
    Classes<L> classes{};
    classes.blanks = L::equal(L::look_up_low_4(L::load(blank_of_low_bits.data()), bytes), bytes);
    classes.ones = L::equal(bytes, L::splat('1'));
    classes.one_mask = L::high_bits(classes.ones);
    classes.blank_mask = L::high_bits(classes.blanks);
    classes.stops = syntax == row::RowSyntax::line
                        ? L::any(L::equal(bytes, L::splat('\n')))
                        : (classes.one_mask | classes.blank_mask |
                           L::high_bits(L::equal(bytes, L::splat('0')))) != 0xFFFFFFFFU;
    return classes;
}

// The digits of a step, as its looks start from them.
template <StepLayer L>
typename L::Bytes digits_of(typename L::Bytes ones, typename L::Bytes blanks) {
    return L::either(L::both(ones, L::splat(1)), L::but_not(L::splat(0x80), blanks));
}

// As RowPass: 32 bytes a step, with no loop over the numbers where many end in a step. May write
// up to 8 bytes at state.next past the values it adds.
template <StepLayer L>
std::size_t take_rows(row::RowState& state, const char* bytes, std::size_t size) {
    std::uint64_t ones = state.ones;
    std::uint64_t blanks = state.blanks;
    std::uint8_t* next = state.next;
    // A step's looks are formed only where many numbers end in it: `looked` says whether
    // `before` holds the last step's, or only its classes are known (at first, from the state's
    // masks).
    typename L::Bytes last_ones = bytes_of_mask<L>(static_cast<std::uint32_t>(ones >> 32U));
    typename L::Bytes last_blanks = bytes_of_mask<L>(static_cast<std::uint32_t>(blanks >> 32U));
    Looks<L> before{};
    bool looked = false;
    std::size_t taken = 0;
    for (; size - taken >= 32; taken += 32) {
        const Classes<L> classes = classify<L>(L::load(bytes + taken), state.syntax);
        if (classes.stops) {
            break;
        }
        const auto blank_before = static_cast<std::uint32_t>(blanks >> 63U);
        const std::uint32_t ends =
            classes.blank_mask & ~((classes.blank_mask << 1U) | blank_before);
        ones = (ones >> 32U) | (std::uint64_t{classes.one_mask} << 32U);
        blanks = (blanks >> 32U) | (std::uint64_t{classes.blank_mask} << 32U);
        if (L::count(ends) <= L::few_ends) {
            next = cut_values<L>(ones, blanks, ends, next);
            last_ones = classes.ones;
            last_blanks = classes.blanks;
            looked = false;
            continue;
        }
        if (!looked) {
            // The looks of the step before, from its own bytes alone: right from its byte 8 on,
            // which is all that this step's looks reach back to.
            before = looks_of<L>(digits_of<L>(last_ones, last_blanks), Looks<L>{});
        }
        const Looks<L> looks = looks_of<L>(digits_of<L>(classes.ones, classes.blanks), before);
        next = compress<L>(values_of<L>(looks, before), ends, next);
        before = looks;
        looked = true;
    }
    state.ones = ones;
    state.blanks = blanks;
    state.next = next;
    return taken;
}

}  // namespace qvx::simd
