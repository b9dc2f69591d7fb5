// The row reader's AVX2 step: 32 bytes a step, with no branch on each number.
#include "cipher/row_steps_x86.hpp"

#if defined(QVX_HAS_X86_ROW_STEPS)

#include <immintrin.h>

#include <array>
#include <bit>
#include <cstdint>

namespace qvx::row {

namespace {

#define QVX_AVX2_TARGET "avx2,bmi,bmi2,popcnt"

// A 32-byte step where few numbers end: each number's value is cut from the masks (cut_values),
// which costs less than forming every byte's value where there are at most four.
constexpr unsigned few_ends = 4;

// Where many numbers end, every byte's value is formed at once: byte p gets the number that a
// blank at p would end, from the 8 bytes before it. Each byte carries the value so far in its
// low bits and, in bit 7, whether every byte it has looked back over was a digit; three doubling
// steps look back 1, 2 and 4 bytes further, each into the step before where they reach past
// byte 0. These are the three looks of one step, kept for the next.
struct Looks {
    __m256i digits;  // bit 0: the byte is '1'; bit 7: it is a digit
    __m256i one;     // bits 0: the byte before; bit 7: it is a digit
    __m256i two;     // bits 0-1: the 2 bytes before; bit 7: both digits
    __m256i four;    // bits 0-3: the 4 bytes before; bit 7: all digits
};

// The bytes of `now` moved up by N places, the last N bytes of `before` coming in at byte 0.
template <int N>
__attribute__((target(QVX_AVX2_TARGET))) __m256i moved_up(__m256i now, __m256i before) {
    return _mm256_alignr_epi8(now, _mm256_permute2x128_si256(before, now, 0x21), 16 - N);
}

// One doubling step: each byte whose look so far was all digits takes in the look N bytes before
// it, moved up by N bits; the all-digits bit stays only where both were all digits.
template <int N>
__attribute__((target(QVX_AVX2_TARGET))) __m256i look_further(__m256i look, __m256i earlier) {
    const __m256i all_digits = _mm256_cmpgt_epi8(_mm256_setzero_si256(), look);
    __m256i value = earlier;
    for (int bit = 0; bit < N; ++bit) {
        value = _mm256_add_epi8(value, value);  // bytes do not carry into each other
    }
    const __m256i both_digits = _mm256_or_si256(earlier, _mm256_set1_epi8(0x7F));
    return _mm256_and_si256(_mm256_or_si256(look, _mm256_and_si256(value, all_digits)),
                            both_digits);
}

__attribute__((target(QVX_AVX2_TARGET))) Looks looks_of(__m256i digits, const Looks& before) {
    Looks looks;
    looks.digits = digits;
    looks.one = moved_up<1>(digits, before.digits);
    looks.two = look_further<1>(looks.one, moved_up<1>(looks.one, before.one));
    looks.four = look_further<2>(looks.two, moved_up<2>(looks.two, before.two));
    return looks;
}

// The last look, 8 bytes: the value of the number that a blank at each byte would end.
__attribute__((target(QVX_AVX2_TARGET))) __m256i values_of(const Looks& looks,
                                                           const Looks& before) {
    const __m256i earlier = moved_up<4>(looks.four, before.four);
    const __m256i all_digits = _mm256_cmpgt_epi8(_mm256_setzero_si256(), looks.four);
    const __m256i high =
        _mm256_and_si256(_mm256_slli_epi16(earlier, 4), _mm256_set1_epi8(static_cast<char>(0xF0)));
    return _mm256_or_si256(_mm256_and_si256(looks.four, _mm256_set1_epi8(0x0F)),
                           _mm256_and_si256(high, all_digits));
}

// Writes the bytes of `values` where `ends` has a bit, in order, at `next`; may write up to 8
// bytes past them. Returns the new end.
__attribute__((target(QVX_AVX2_TARGET))) std::uint8_t* compress(__m256i values, std::uint32_t ends,
                                                                std::uint8_t* next) {
    const __m128i halves[2] = {_mm256_castsi256_si128(values), _mm256_extracti128_si256(values, 1)};
    for (unsigned group = 0; group < 4; ++group) {
        const unsigned mask = (ends >> (8 * group)) & 0xFFU;
        const __m128i places =
            _mm_add_epi8(_mm_cvtsi64_si128(static_cast<long long>(gather_places[mask])),
                         _mm_set1_epi8(static_cast<char>(8 * (group & 1U))));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(next),
                         _mm_shuffle_epi8(halves[group >> 1U], places));
        next += std::popcount(mask);
    }
    return next;
}

// The bytes of a mask's top 8 bits as a step's last 8 bytes, 0x01 where a bit is set (in
// `bit`), for the looks of a step before this pass.
__attribute__((target(QVX_AVX2_TARGET))) __m256i top_bytes(std::uint64_t mask, std::uint8_t bit) {
    std::uint64_t spread = 0;
    for (unsigned place = 0; place < 8; ++place) {
        spread |= ((mask >> (56 + place)) & 1U) << (8 * place);
    }
    const std::uint64_t bytes = spread * 0xFFU;
    return _mm256_and_si256(_mm256_set_epi64x(static_cast<long long>(bytes), 0, 0, 0),
                            _mm256_set1_epi8(static_cast<char>(bit)));
}

}  // namespace

__attribute__((target(QVX_AVX2_TARGET))) std::size_t take_avx2(RowState& state, const char* bytes,
                                                               std::size_t size) {
    const __m256i one = _mm256_set1_epi8('1');
    const __m256i line_feed = _mm256_set1_epi8('\n');
    const __m256i blank_of_low_bits =
        _mm256_setr_epi8(' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0, ' ', 0, 0,
                         0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0);
    const __m256i low_bit = _mm256_set1_epi8(1);
    const __m256i high_bit = _mm256_set1_epi8(static_cast<char>(0x80));
    std::uint64_t ones = state.ones;
    std::uint64_t blanks = state.blanks;
    std::uint8_t* next = state.next;
    const bool lines = state.syntax == RowSyntax::line;
    // The step before this pass is known only by its masks, and the looks of a step are formed
    // only where many numbers end: `looked` says whether `before` holds all of that step's looks
    // or its digits alone.
    Looks before{};
    before.digits = _mm256_or_si256(top_bytes(ones, 1), top_bytes(~blanks, 0x80));
    bool looked = false;
    std::size_t taken = 0;
    for (; size - taken >= 32; taken += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + taken));
        // The one blank with the byte's low 4 bits, if any, is the byte itself only for a blank;
        // bytes from 0x80 up shuffle to 0.
        const __m256i blank = _mm256_cmpeq_epi8(_mm256_shuffle_epi8(blank_of_low_bits, v), v);
        const __m256i is_one = _mm256_cmpeq_epi8(v, one);
        // '0' and '1' are the bytes whose all but the lowest bit are those of '0'.
        const __m256i stops =
            lines ? _mm256_cmpeq_epi8(v, line_feed)
                  : _mm256_andnot_si256(
                        _mm256_or_si256(blank, _mm256_cmpeq_epi8(_mm256_or_si256(v, low_bit), one)),
                        _mm256_set1_epi8(static_cast<char>(0xFF)));
        if (_mm256_movemask_epi8(stops) != 0) {
            break;
        }
        const auto one_mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(is_one));
        const auto blank_mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(blank));
        const auto blank_before = static_cast<std::uint32_t>(blanks >> 63U);
        std::uint32_t ends = blank_mask & ~((blank_mask << 1U) | blank_before);
        const __m256i digits = _mm256_or_si256(_mm256_and_si256(is_one, low_bit),
                                               _mm256_andnot_si256(blank, high_bit));
        ones = (ones >> 32U) | (std::uint64_t{one_mask} << 32U);
        blanks = (blanks >> 32U) | (std::uint64_t{blank_mask} << 32U);
        if (static_cast<unsigned>(std::popcount(ends)) <= few_ends) {
            next = cut_values(ones, blanks, ends, next);
            before.digits = digits;
            looked = false;
            continue;
        }
        if (!looked) {
            // The looks of the step before, from its own bytes alone: right from its byte 8 on,
            // which is all that this step's looks reach back to.
            const Looks unknown{};
            before = looks_of(before.digits, unknown);
        }
        const Looks looks = looks_of(digits, before);
        next = compress(values_of(looks, before), ends, next);
        before = looks;
        looked = true;
    }
    state.ones = ones;
    state.blanks = blanks;
    state.next = next;
    return taken;
}

}  // namespace qvx::row

#endif
