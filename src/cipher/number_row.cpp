// A typed row of binary numbers, read into one byte a number.
#include "cipher/number_row.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__aarch64__) && defined(__ARM_NEON)
#include <arm_neon.h>
#endif

namespace qvx {

std::uint8_t* ValueList::room(std::size_t count) {
    if (static_cast<std::size_t>(end_ - next_) < count) {
        if (!blocks_.empty()) {
            blocks_.back().end = next_;
        }
        const std::size_t size = std::max(count, next_block_size_);
        next_block_size_ = std::min(next_block_size_ * 2, max_block_size);
        // Left uninitialised: only the values written into it are ever read.
        Block& block = blocks_.emplace_back(
            Block{std::unique_ptr<std::uint8_t[]>(new std::uint8_t[size]), nullptr});
        next_ = block.bytes.get();
        end_ = next_ + size;
    }
    return next_;
}

namespace {

// The bits of a byte in the opposite order.
constexpr std::array<std::uint8_t, 256> make_reversed_bytes() {
    std::array<std::uint8_t, 256> reversed{};
    for (unsigned value = 0; value < reversed.size(); ++value) {
        for (unsigned bit = 0; bit < 8; ++bit) {
            reversed[value] |= static_cast<std::uint8_t>(((value >> bit) & 1U) << (7 - bit));
        }
    }
    return reversed;
}
constexpr std::array<std::uint8_t, 256> reversed_bytes = make_reversed_bytes();

// For 8 bytes with a bit set where a byte is a blank: the bits above the highest blank.
constexpr std::array<std::uint8_t, 256> make_after_last_blank() {
    std::array<std::uint8_t, 256> after{};
    for (unsigned blanks = 0; blanks < after.size(); ++blanks) {
        after[blanks] = static_cast<std::uint8_t>(0xFFU << std::bit_width(blanks));
    }
    return after;
}
constexpr std::array<std::uint8_t, 256> after_last_blank = make_after_last_blank();

// The reader's state between steps. Only the last 8 digits of a number reach its value, so the
// last 64 bytes are kept as two masks, the latest byte at bit 63: where they were '1' and where
// they were blanks. When a blank ends a number, the number's last 8 digits are cut from them.
struct RowState {
    std::uint64_t ones = 0;
    // The row starts as if after a blank, so its first number needs no special case.
    std::uint64_t blanks = ~std::uint64_t{0};
    std::uint8_t* next = nullptr;  // where the next value goes

    // Takes `count` bytes (1 to 32, no line feed among them), given as masks whose bit k stands
    // for byte k: `one_mask` where the byte is '1', `blank_mask` where it is a blank.
    void take(std::uint32_t one_mask, std::uint32_t blank_mask, unsigned count) {
        const auto blank_before = static_cast<std::uint32_t>(blanks >> 63U);
        ones = (ones >> count) | (std::uint64_t{one_mask} << (64 - count));
        blanks = (blanks >> count) | (std::uint64_t{blank_mask} << (64 - count));
        // A number ends at a blank right after a digit.
        std::uint32_t ends = blank_mask & ~((blank_mask << 1U) | blank_before);
        // The 8 bytes before byte k start at bit `first + k` of the masks.
        const unsigned first = 64 - count - 8;
        for (; ends != 0; ends &= ends - 1) {
            const unsigned window = first + static_cast<unsigned>(std::countr_zero(ends));
            const auto digits = static_cast<std::uint8_t>(ones >> window);
            const auto stops = static_cast<std::uint8_t>(blanks >> window);
            *next++ = reversed_bytes[digits & after_last_blank[stops]];
        }
    }

    // Ends the row: the number before it, if any, is complete.
    void end_row() { take(0, 1, 1); }
};

// Takes one byte; true when it is the line feed that ends the row.
bool take_byte(RowState& state, char byte) {
    if (byte == '\n') {
        state.end_row();
        return true;
    }
    state.take(byte == '1' ? 1U : 0U, is_space(byte) ? 1U : 0U, 1);
    return false;
}

// Masks with the high bit of every byte of a 64-bit word set where a byte has some property.
constexpr std::uint64_t ones_bytes = 0x0101010101010101U;
constexpr std::uint64_t high_bits = 0x8080808080808080U;

constexpr std::uint64_t zero_bytes(std::uint64_t word) {
    return ~(((word & ~high_bits) + ~high_bits) | word) & high_bits;
}

// Blanks and line feeds: 0x09 to 0x0D and the space.
constexpr std::uint64_t space_bytes(std::uint64_t word) {
    const std::uint64_t low = (word & ~high_bits) | high_bits;
    const std::uint64_t from_tab = (low - 0x09 * ones_bytes) & high_bits;
    const std::uint64_t past_cr = (low - 0x0E * ones_bytes) & high_bits;
    const std::uint64_t space = zero_bytes(word ^ (0x20 * ones_bytes));
    return ((from_tab & ~past_cr) | space) & ~word;
}

// Gathers the high bits of a word's bytes into 8 bits, byte k to bit k.
constexpr std::uint32_t gather(std::uint64_t mask) {
    return static_cast<std::uint32_t>(((mask >> 7U) * 0x0102040810204080U) >> 56U);
}

// Takes eight bytes at once when none is a line feed; false when one is, and nothing was taken.
bool take_word(RowState& state, const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if (zero_bytes(word ^ ('\n' * ones_bytes)) != 0) {
        return false;
    }
    state.take(gather(zero_bytes(word ^ ('1' * ones_bytes))), gather(space_bytes(word)), 8);
    return true;
}

#if defined(QVX_HAS_VECTOR_STEP)

// Bit k set where byte k of `bytes` is '1', a blank or a line feed (blanks include it).
struct ByteMasks {
    std::uint32_t ones;
    std::uint32_t blanks;
    std::uint32_t line_feeds;
};

#endif

#if defined(__SSE2__)

ByteMasks classify_16(const char* bytes) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    // Signed compares: bytes from 0x80 up are negative, so never in 0x09 to 0x0D.
    const __m128i tab_to_cr = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(0x08)),
                                            _mm_cmplt_epi8(v, _mm_set1_epi8(0x0E)));
    const __m128i blank = _mm_or_si128(tab_to_cr, _mm_cmpeq_epi8(v, _mm_set1_epi8(' ')));
    return {static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('1')))),
            static_cast<std::uint32_t>(_mm_movemask_epi8(blank)),
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))))};
}

#elif defined(__aarch64__) && defined(__ARM_NEON)

// Bit k of the result for lane k of a compare result (0xFF or 0).
std::uint32_t lane_bits(uint8x16_t lanes) {
    static constexpr std::uint8_t weights[16] = {1, 2, 4, 8, 16, 32, 64, 128,
                                                 1, 2, 4, 8, 16, 32, 64, 128};
    const uint8x16_t bits = vandq_u8(lanes, vld1q_u8(weights));
    return static_cast<std::uint32_t>(vaddv_u8(vget_low_u8(bits))) |
           (static_cast<std::uint32_t>(vaddv_u8(vget_high_u8(bits))) << 8U);
}

ByteMasks classify_16(const char* bytes) {
    const uint8x16_t v = vld1q_u8(reinterpret_cast<const std::uint8_t*>(bytes));
    // Unsigned: byte - 9 is below 5 only for 0x09 to 0x0D.
    const uint8x16_t tab_to_cr = vcltq_u8(vsubq_u8(v, vdupq_n_u8(0x09)), vdupq_n_u8(5));
    const uint8x16_t blank = vorrq_u8(tab_to_cr, vceqq_u8(v, vdupq_n_u8(' ')));
    return {lane_bits(vceqq_u8(v, vdupq_n_u8('1'))), lane_bits(blank),
            lane_bits(vceqq_u8(v, vdupq_n_u8('\n')))};
}

#endif

#if defined(QVX_HAS_VECTOR_STEP)

// Takes 32 bytes at once when none is a line feed; false when one is, and nothing was taken.
bool take_vector(RowState& state, const char* bytes) {
    const ByteMasks low = classify_16(bytes);
    const ByteMasks high = classify_16(bytes + 16);
    if ((low.line_feeds | high.line_feeds) != 0) {
        return false;
    }
    state.take(low.ones | (high.ones << 16U), low.blanks | (high.blanks << 16U), 32);
    return true;
}

#endif

// Takes the bytes of `at_hand` in steps of up to `widest` until the line feed that ends the
// row; returns how many bytes it took before that line feed, or all of them.
std::size_t take_bytes(RowState& state, std::string_view at_hand, RowStep widest, bool& row_ended) {
    std::size_t taken = 0;
#if defined(QVX_HAS_VECTOR_STEP)
    if (widest == RowStep::vector) {
        while (at_hand.size() - taken >= 32 && take_vector(state, at_hand.data() + taken)) {
            taken += 32;
        }
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        if (widest != RowStep::byte) {
            while (at_hand.size() - taken >= 8 && take_word(state, at_hand.data() + taken)) {
                taken += 8;
            }
        }
    }
    for (; taken < at_hand.size(); ++taken) {
        if (take_byte(state, at_hand[taken])) {
            row_ended = true;
            return taken;
        }
    }
    return taken;
}

}  // namespace

bool read_number_row(ConsoleInput& in, ValueList& values, RowStep widest) {
    if (!skip_whitespace(in)) {
        return false;
    }
    RowState state;
    for (std::string_view at_hand = in.available(); !at_hand.empty(); at_hand = in.available()) {
        // A number ends at a blank after a digit, so a stretch of n bytes ends at most n / 2 + 1
        // numbers (the first byte may end one begun before it).
        state.next = values.room(at_hand.size() / 2 + 1);
        std::uint8_t* const first = state.next;
        bool row_ended = false;
        const std::size_t taken = take_bytes(state, at_hand, widest, row_ended);
        values.commit(static_cast<std::size_t>(state.next - first));
        // The line feed stays for whoever reads the rest of the line.
        in.consume(taken);
        if (row_ended) {
            return true;
        }
    }
    state.next = values.room(1);
    std::uint8_t* const first = state.next;
    state.end_row();
    values.commit(static_cast<std::size_t>(state.next - first));
    return true;
}

}  // namespace qvx
