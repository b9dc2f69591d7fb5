// What the row and code steps ask of an instruction set: a layer of operations on 32 bytes at
// once, `Bytes`, in one register or two, made of 16-byte lanes. Each set's layer is a struct of
// static functions in that set's namespace; only its own translation unit includes it.
#pragma once

#include <concepts>
#include <cstdint>

namespace qvx::simd {

// The operations, each on every byte of `Bytes` (byte k of the 32 is byte k of memory):
//   load, store             32 bytes at any address
//   lane<L>, store_lane<L>  the 16 bytes of lane L (0 the first), as a `Lane`, or stored
//   repeat_lane<L>          lane L in both lanes
//   splat, repeat_word      one byte everywhere; one 64-bit word in every 8 bytes
//   repeat_words(a, b)      in each lane, the 64-bit word a in bytes 0 to 7 and b in 8 to 15
//   both, either, differ    and, or, xor
//   but_not(a, b)           a and not b
//   add, subtract           modulo 256
//   subtract_saturated      unsigned, stopping at 0
//   equal                   0xFF where equal, else 0
//   reversed                the 32 bytes in the opposite order
//   look_up(table, places)  in each lane, the byte of the table's lane at each place, which is
//                           below 16, or 0 where a place has its high bit set
//   look_up_low_4(table, b) in each lane, the byte of the table's lane at each byte's low 4 bits,
//                           or 0 where the byte is 0x80 or above
//   add_widened_saturated(b, n)  each byte as a signed number plus n, saturated to -128..127
//   words_moved_down(w, a, f)  each 16-bit word of `w` (bytes 2i and 2i + 1, the second the high
//                           one) moved down by the amount in the high byte of `a`'s word (1 to 8;
//                           its low byte is 0), zeros coming in; `f` holds 2^(16 - amount)
//   high_bits               bit k of a 32-bit mask for the high bit of byte k
//   any                     whether any bit is set
//   store_picked(bytes, places_0, to_0, places_1, to_1)  for lane 1 and then lane 0, 8 bytes at
//                           to_L: those of lane L at the 8 places in places_L's bytes; may write
//                           16 bytes at each
//   count                   the set bits of a 32-bit mask
template <class L>
concept StepLayer = requires(typename L::Bytes bytes, typename L::Lane lane, const void* from,
                             void* to, std::uint8_t byte, std::uint64_t word, std::uint32_t bits) {
    { L::load(from) } -> std::same_as<typename L::Bytes>;
    L::store(bytes, to);
    { L::template lane<1>(bytes) } -> std::same_as<typename L::Lane>;
    L::template store_lane<1>(bytes, to);
    { L::template repeat_lane<1>(bytes) } -> std::same_as<typename L::Bytes>;
    { L::splat(byte) } -> std::same_as<typename L::Bytes>;
    { L::repeat_word(word) } -> std::same_as<typename L::Bytes>;
    { L::repeat_words(word, word) } -> std::same_as<typename L::Bytes>;
    { L::both(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::either(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::differ(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::but_not(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::add(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::subtract(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::subtract_saturated(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::equal(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::reversed(bytes) } -> std::same_as<typename L::Bytes>;
    { L::look_up(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::look_up_low_4(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::add_widened_saturated(bytes, std::int16_t{}) } -> std::same_as<typename L::Bytes>;
    { L::words_moved_down(bytes, bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::high_bits(bytes) } -> std::same_as<std::uint32_t>;
    { L::any(bytes) } -> std::same_as<bool>;
    L::store_picked(bytes, word, to, word, to);
    { L::count(bits) } -> std::same_as<unsigned>;
};

}  // namespace qvx::simd
