// The row reader's vector step on 64-bit ARM (NEON): 32 bytes a step, in two registers, with no
// loop over the numbers where many end in a step.
#include "cipher/row_steps.hpp"

#if defined(__aarch64__) && defined(__ARM_NEON)

#include <arm_neon.h>

#include <array>
#include <bit>
#include <cstdint>

namespace qvx::row {

namespace {

// Where four or fewer numbers end in a step, cutting each from the masks costs less.
constexpr unsigned few_ends = 4;

// Where more end, every byte's value is formed at once: byte p gets the number that a blank at p
// would end, from the 8 bytes before it. Each byte carries the value so far in its low bits and,
// in bit 7, whether every byte it has looked back over was a digit; three doubling steps look
// back 1, 2 and 4 bytes further, into the register before where they reach past byte 0. These
// are a register's looks, kept for the next.
struct Looks {
    uint8x16_t digits;  // bit 0: the byte is '1'; bit 7: it is a digit
    uint8x16_t one;     // bit 0: the byte before; bit 7: it is a digit
    uint8x16_t two;     // bits 0-1: the 2 bytes before; bit 7: both digits
    uint8x16_t four;    // bits 0-3: the 4 bytes before; bit 7: all digits
};

// The bytes of `now` moved up by N places, the last N bytes of `before` coming in at byte 0.
template <int N>
uint8x16_t moved_up(uint8x16_t now, uint8x16_t before) {
    return vextq_u8(before, now, 16 - N);
}

// Where a look was all digits: 0xFF, else 0.
uint8x16_t all_digits(uint8x16_t look) { return vcltzq_s8(vreinterpretq_s8_u8(look)); }

// One doubling step: each byte whose look so far was all digits takes in the look N bytes before
// it, moved up by N bits; the all-digits bit stays only where both were all digits.
template <int N>
uint8x16_t look_further(uint8x16_t look, uint8x16_t earlier) {
    const uint8x16_t taken_in = vandq_u8(vshlq_n_u8(earlier, N), all_digits(look));
    return vandq_u8(vorrq_u8(look, taken_in), vorrq_u8(earlier, vdupq_n_u8(0x7F)));
}

Looks looks_of(uint8x16_t digits, const Looks& before) {
    Looks looks{};
    looks.digits = digits;
    looks.one = moved_up<1>(digits, before.digits);
    looks.two = look_further<1>(looks.one, moved_up<1>(looks.one, before.one));
    looks.four = look_further<2>(looks.two, moved_up<2>(looks.two, before.two));
    return looks;
}

// The last look, 8 bytes: the value of the number that a blank at each byte would end.
uint8x16_t values_of(const Looks& looks, const Looks& before) {
    const uint8x16_t high = vshlq_n_u8(moved_up<4>(looks.four, before.four), 4);
    return vorrq_u8(vandq_u8(looks.four, vdupq_n_u8(0x0F)), vandq_u8(high, all_digits(looks.four)));
}

// Writes the bytes of `values` where the low 16 bits of `ends` have a bit, in order, at `next`;
// may write up to 8 bytes past them. Returns the new end.
std::uint8_t* compress(uint8x16_t values, std::uint32_t ends, std::uint8_t* next) {
    for (unsigned group = 0; group < 2; ++group) {
        const unsigned mask = (ends >> (8 * group)) & 0xFFU;
        const uint8x8_t places = vadd_u8(vcreate_u8(gather_places[mask]),
                                         vdup_n_u8(static_cast<std::uint8_t>(8 * group)));
        vst1_u8(next, vqtbl1_u8(values, places));
        next += std::popcount(mask);
    }
    return next;
}

// Bit k of the result for lane k of a compare result (0xFF or 0).
std::uint32_t lane_bits(uint8x16_t lanes) {
    static constexpr std::uint8_t weights[16] = {1, 2, 4, 8, 16, 32, 64, 128,
                                                 1, 2, 4, 8, 16, 32, 64, 128};
    const uint8x16_t bits = vandq_u8(lanes, vld1q_u8(weights));
    return static_cast<std::uint32_t>(vaddv_u8(vget_low_u8(bits))) |
           (static_cast<std::uint32_t>(vaddv_u8(vget_high_u8(bits))) << 8U);
}

// A register's bytes classified: '1's, blanks, and the bytes that stop a row of `syntax`.
struct Classes {
    uint8x16_t ones;
    uint8x16_t blanks;
    uint8x16_t stops;
};

Classes classify(const char* bytes, RowSyntax syntax) {
    const uint8x16_t v = vld1q_u8(reinterpret_cast<const std::uint8_t*>(bytes));
    // Unsigned: byte - 9 is below 5 only for 0x09 to 0x0D.
    const uint8x16_t tab_to_cr = vcltq_u8(vsubq_u8(v, vdupq_n_u8(0x09)), vdupq_n_u8(5));
    Classes classes{};
    classes.blanks = vorrq_u8(tab_to_cr, vceqq_u8(v, vdupq_n_u8(' ')));
    classes.ones = vceqq_u8(v, vdupq_n_u8('1'));
    // '0' and '1' are the bytes whose all but the lowest bit are those of '0'.
    classes.stops = syntax == RowSyntax::line
                        ? vceqq_u8(v, vdupq_n_u8('\n'))
                        : vmvnq_u8(vorrq_u8(classes.blanks,
                                            vceqq_u8(vorrq_u8(v, vdupq_n_u8(1)), vdupq_n_u8('1'))));
    return classes;
}

uint8x16_t digits_of(const Classes& classes) {
    return vorrq_u8(vandq_u8(classes.ones, vdupq_n_u8(1)),
                    vbicq_u8(vdupq_n_u8(0x80), classes.blanks));
}

// The bytes of a mask's top 8 bits as a register's last 8 bytes, `bit` where a bit is set, for
// the looks of the register before this pass.
uint8x16_t top_bytes(std::uint64_t mask, std::uint8_t bit) {
    std::uint64_t spread = 0;
    for (unsigned place = 0; place < 8; ++place) {
        spread |= ((mask >> (56 + place)) & 1U) << (8 * place);
    }
    return vandq_u8(vcombine_u8(vdup_n_u8(0), vcreate_u8(spread * 0xFFU)), vdupq_n_u8(bit));
}

}  // namespace

std::size_t take_vectors(RowState& state, const char* bytes, std::size_t size) {
    std::uint64_t ones = state.ones;
    std::uint64_t blanks = state.blanks;
    std::uint8_t* next = state.next;
    // The register before this pass is known only by its masks, and a register's looks are
    // formed only where many numbers end: `looked` says whether `before` holds all of the last
    // register's looks or its digits alone.
    Looks before{};
    before.digits = vorrq_u8(top_bytes(ones, 1), top_bytes(~blanks, 0x80));
    bool looked = false;
    std::size_t taken = 0;
    for (; size - taken >= 32; taken += 32) {
        const Classes low = classify(bytes + taken, state.syntax);
        const Classes high = classify(bytes + taken + 16, state.syntax);
        if (vmaxvq_u8(vorrq_u8(low.stops, high.stops)) != 0) {
            break;
        }
        const std::uint32_t one_mask = lane_bits(low.ones) | (lane_bits(high.ones) << 16U);
        const std::uint32_t blank_mask = lane_bits(low.blanks) | (lane_bits(high.blanks) << 16U);
        const auto blank_before = static_cast<std::uint32_t>(blanks >> 63U);
        const std::uint32_t ends = blank_mask & ~((blank_mask << 1U) | blank_before);
        ones = (ones >> 32U) | (std::uint64_t{one_mask} << 32U);
        blanks = (blanks >> 32U) | (std::uint64_t{blank_mask} << 32U);
        if (static_cast<unsigned>(std::popcount(ends)) <= few_ends) {
            next = cut_values(ones, blanks, ends, next);
            before.digits = digits_of(high);
            looked = false;
            continue;
        }
        if (!looked) {
            // The looks of the register before, from its own bytes alone: right from its byte 8
            // on, which is all that the next register's looks reach back to.
            const Looks unknown{};
            before = looks_of(before.digits, unknown);
        }
        const Looks first = looks_of(digits_of(low), before);
        next = compress(values_of(first, before), ends, next);
        const Looks second = looks_of(digits_of(high), first);
        next = compress(values_of(second, first), ends >> 16U, next);
        before = second;
        looked = true;
    }
    state.ones = ones;
    state.blanks = blanks;
    state.next = next;
    return taken;
}

}  // namespace qvx::row

#endif
