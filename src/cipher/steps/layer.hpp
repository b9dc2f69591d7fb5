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
//   both, either, differ    and, or, xor
//   but_not(a, b)           a and not b
//   add, subtract           modulo 256
//   subtract_saturated      unsigned, stopping at 0
//   equal                   0xFF where equal, else 0
//   negative                0xFF where the high bit is set, else 0
//   shifted_up<N>           each byte's bits moved up N places, zeros coming in (N 1 to 4)
//   moved_up<N>(now, before)  the 32 bytes of `now` moved up N places, the last N of `before`
//                           coming in at byte 0 (N 1 to 8)
//   look_up(table, places)  in each lane, the byte of the table's lane at each place, which is
//                           below 16, or 0 where a place has its high bit set
//   look_up_low_4(table, b) in each lane, the byte of the table's lane at each byte's low 4 bits,
//                           or 0 where the byte is 0x80 or above
//   add_widened_saturated(b, n)  each byte as a signed number plus n, saturated to -128..127
//   high_bits               bit k of a 32-bit mask for the high bit of byte k
//   any                     whether any bit is set
//   store_picked(lane, places, to)  8 bytes: those of `lane` at the 8 places in `places`' bytes
//   count, lowest           the set bits of a 32-bit mask, and the place of its lowest
// and one number, measured for each set: `few_ends`, the most numbers ending in a row step for
// which cutting each from the masks costs less than forming every byte's value at once.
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
    { L::both(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::either(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::differ(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::but_not(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::add(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::subtract(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::subtract_saturated(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::equal(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::negative(bytes) } -> std::same_as<typename L::Bytes>;
    { L::template shifted_up<4>(bytes) } -> std::same_as<typename L::Bytes>;
    { L::template moved_up<8>(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::look_up(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::look_up_low_4(bytes, bytes) } -> std::same_as<typename L::Bytes>;
    { L::add_widened_saturated(bytes, std::int16_t{}) } -> std::same_as<typename L::Bytes>;
    { L::high_bits(bytes) } -> std::same_as<std::uint32_t>;
    { L::any(bytes) } -> std::same_as<bool>;
    L::store_picked(lane, word, to);
    { L::count(bits) } -> std::same_as<unsigned>;
    { L::lowest(bits) } -> std::same_as<unsigned>;
    { L::few_ends } -> std::convertible_to<unsigned>;
};

}  // namespace qvx::simd
