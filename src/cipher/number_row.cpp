// A typed row of binary numbers, read into one byte a number.
#include "cipher/number_row.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#include "cipher/row_state.hpp"
#include "cipher/row_steps_x86.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__aarch64__) && defined(__ARM_NEON)
#include <arm_neon.h>
#endif

namespace qvx {

ValueList::~ValueList() {
    for (const Block& block : blocks_) {
        memory_.put(block.bytes, block.size);
    }
}

std::uint8_t* ValueList::room(std::size_t count) {
    if (static_cast<std::size_t>(end_ - next_) < count) {
        if (!blocks_.empty()) {
            blocks_.back().end = next_;
        }
        const std::size_t size = std::max(count, next_block_size_);
        next_block_size_ = std::min(next_block_size_ * 2, max_block_size);
        if (blocks_.size() == blocks_.capacity()) {
            blocks_.reserve(blocks_.size() * 2 + 8);
        }
        // Left uninitialised: only the values written into it are ever read.
        std::uint8_t* const bytes = memory_.get(size + spill);
        blocks_.push_back(Block{bytes, size + spill, nullptr});
        next_ = bytes;
        end_ = next_ + size;
    }
    return next_;
}

namespace {

using row::RowState;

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
// row; returns how many bytes it took before that line feed, or all of them. Each step takes
// what it can, and a narrower one goes on from where a line feed stopped it.
std::size_t take_bytes(RowState& state, std::string_view at_hand, RowStep widest, bool& row_ended) {
    std::size_t taken = 0;
#if defined(QVX_HAS_X86_ROW_STEPS)
    if (widest >= RowStep::avx512) {
        taken += row::take_avx512(state, at_hand.data(), at_hand.size());
    }
    if (widest >= RowStep::avx2) {
        taken += row::take_avx2(state, at_hand.data() + taken, at_hand.size() - taken);
    }
#endif
#if defined(QVX_HAS_VECTOR_STEP)
    if (widest >= RowStep::vector) {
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

RowStep find_fastest_row_step() noexcept {
    constexpr std::array widest_first = {RowStep::avx512, RowStep::avx2, RowStep::vector,
                                         RowStep::word};
    const auto* fastest = std::find_if(widest_first.begin(), widest_first.end(),
                                       [](RowStep step) { return runs_here(step); });
    return fastest != widest_first.end() ? *fastest : RowStep::byte;
}

}  // namespace

bool runs_here(RowStep step) noexcept {
    switch (step) {
    case RowStep::byte:
        return true;
    case RowStep::word:
        return std::endian::native == std::endian::little;
    case RowStep::vector:
        return has_vector_step;
    case RowStep::avx2:
#if defined(QVX_HAS_X86_ROW_STEPS)
        return row::processor_has_avx2();
#else
        return false;
#endif
    case RowStep::avx512:
#if defined(QVX_HAS_X86_ROW_STEPS)
        return row::processor_has_avx512();
#else
        return false;
#endif
    }
    return false;
}

RowStep fastest_row_step() noexcept {
    static const RowStep fastest = find_fastest_row_step();
    return fastest;
}

const char* name_of(RowStep step) noexcept {
    switch (step) {
    case RowStep::byte:
        return "byte";
    case RowStep::word:
        return "word";
    case RowStep::vector:
        return "vector";
    case RowStep::avx2:
        return "avx2";
    case RowStep::avx512:
        return "avx512";
    }
    return "?";
}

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
