// A layer of 32 bytes made of two 16-byte registers, for the instruction sets whose registers
// hold 16 bytes (NEON, WebAssembly SIMD): each operation is the 16-byte one on both halves.
#pragma once

#include <cstdint>

namespace qvx::simd {

// `Half` has the operations of a layer (layer.hpp) on its 16-byte Lane, with high_bits giving 16
// bits and store_picked taking one lane.
template <class Half>
struct LanePair {
    using Lane = typename Half::Lane;
    // The low half is bytes 0 to 15 in memory order and the high half bytes 16 to 31; the masks,
    // stores and reversal below all rely on that order.
    struct Bytes {
        Lane low;
        Lane high;
    };

    static Bytes load(const void* from) {
        const auto* bytes = static_cast<const std::uint8_t*>(from);
        return {Half::load(bytes), Half::load(bytes + 16)};
    }
    static void store(Bytes bytes, void* to) {
        auto* out = static_cast<std::uint8_t*>(to);
        Half::store(bytes.low, out);
        Half::store(bytes.high, out + 16);
    }
    template <int L>
    static Lane lane(Bytes bytes) {
        return L == 0 ? bytes.low : bytes.high;
    }
    template <int L>
    static void store_lane(Bytes bytes, void* to) {
        Half::store(lane<L>(bytes), to);
    }
    // Lets look_up, which can't cross halves, pick from the same 16 bytes in both:
    // write_small_codes spreads one lane's codes over 4 fields this way.
    template <int L>
    static Bytes repeat_lane(Bytes bytes) {
        return {lane<L>(bytes), lane<L>(bytes)};
    }
    static Bytes splat(std::uint8_t byte) { return {Half::splat(byte), Half::splat(byte)}; }
    static Bytes repeat_word(std::uint64_t word) {
        return {Half::repeat_word(word), Half::repeat_word(word)};
    }
    static Bytes repeat_words(std::uint64_t a, std::uint64_t b) {
        return {Half::repeat_words(a, b), Half::repeat_words(a, b)};
    }

    static Bytes both(Bytes a, Bytes b) {
        return {Half::both(a.low, b.low), Half::both(a.high, b.high)};
    }
    static Bytes either(Bytes a, Bytes b) {
        return {Half::either(a.low, b.low), Half::either(a.high, b.high)};
    }
    static Bytes differ(Bytes a, Bytes b) {
        return {Half::differ(a.low, b.low), Half::differ(a.high, b.high)};
    }
    static Bytes but_not(Bytes a, Bytes b) {
        return {Half::but_not(a.low, b.low), Half::but_not(a.high, b.high)};
    }
    static Bytes add(Bytes a, Bytes b) {
        return {Half::add(a.low, b.low), Half::add(a.high, b.high)};
    }
    static Bytes subtract(Bytes a, Bytes b) {
        return {Half::subtract(a.low, b.low), Half::subtract(a.high, b.high)};
    }
    // A byte stays above 0 only where a exceeds b, so with any() this is a range test: 96 less 95
    // leaves 1, 40 less 95 leaves 0.
    static Bytes subtract_saturated(Bytes a, Bytes b) {
        return {Half::subtract_saturated(a.low, b.low), Half::subtract_saturated(a.high, b.high)};
    }
    static Bytes equal(Bytes a, Bytes b) {
        return {Half::equal(a.low, b.low), Half::equal(a.high, b.high)};
    }
    // The halves change places as well as being turned round: byte 3 goes to place 12 of its half,
    // which becomes the high one, so it ends at 28, or 31 - 3.
    static Bytes reversed(Bytes bytes) {
        return {Half::reversed(bytes.high), Half::reversed(bytes.low)};
    }
    // Places count within a half: place 3 in the high half picks byte 19 of the table, not byte 3.
    static Bytes look_up(Bytes table, Bytes places) {
        return {Half::look_up(table.low, places.low), Half::look_up(table.high, places.high)};
    }
    static Bytes look_up_low_4(Bytes table, Bytes bytes) {
        return {Half::look_up_low_4(table.low, bytes.low),
                Half::look_up_low_4(table.high, bytes.high)};
    }
    static Bytes add_widened_saturated(Bytes bytes, std::int16_t amount) {
        return {Half::add_widened_saturated(bytes.low, amount),
                Half::add_widened_saturated(bytes.high, amount)};
    }
    // Byte 20 is byte 4 of the high half, so its bit 4 moves up to bit 20. The low half's mask
    // must have nothing above bit 15, or it would mix with the high half's.
    static std::uint32_t high_bits(Bytes bytes) {
        return Half::high_bits(bytes.low) | (Half::high_bits(bytes.high) << 16U);
    }
    static Bytes words_moved_down(Bytes words, Bytes amounts, Bytes factors) {
        return {Half::words_moved_down(words.low, amounts.low, factors.low),
                Half::words_moved_down(words.high, amounts.high, factors.high)};
    }
    // Joining the halves first needs just one test, as the result is zero only when both are.
    static bool any(Bytes bytes) { return Half::any(Half::either(bytes.low, bytes.high)); }
    // The high half goes first because a store may write 16 bytes for its 8 picked ones: where
    // to_0 lies just past to_1's 8, the later store of the low half overwrites that excess.
    static void store_picked(Bytes bytes, std::uint64_t places_0, void* to_0,
                             std::uint64_t places_1, void* to_1) {
        Half::store_picked(bytes.high, places_1, to_1);
        Half::store_picked(bytes.low, places_0, to_0);
    }
    static unsigned count(std::uint32_t bits) { return Half::count(bits); }
};

}  // namespace qvx::simd
