// Typed rows of binary numbers read into one byte a number.
#include "cipher/number_row.hpp"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string_view>

namespace qvx {

static_assert(ValueList::spill >= row_spill);

namespace {

using row::RowState;

// Takes the bytes of `at_hand` with the passes, widest first, then one at a time, until a byte
// that stops the row; returns how many it took before that byte, or all of them.
std::size_t take_bytes(RowState& state, std::string_view at_hand,
                       const std::array<RowPass, 3>& passes) {
    std::size_t taken = std::accumulate(
        passes.begin(), passes.end(), std::size_t{0}, [&](std::size_t done, RowPass pass) {
            return pass == nullptr
                       ? done
                       : done + pass(state, at_hand.data() + done, at_hand.size() - done);
        });
    for (; taken < at_hand.size(); ++taken) {
        const char byte = at_hand[taken];
        if (row::stops_row(state.syntax, byte)) {
            break;
        }
        state.take(byte == '1' ? 1U : 0U, row::is_blank(byte) ? 1U : 0U, 1);
    }
    return taken;
}

// Counts the line feeds of `taken`, which starts `offset` bytes into what `chunk` took, into
// `chunk`, and where the line after the last one starts.
void count_lines(std::string_view taken, std::size_t offset, NumberChunk& chunk) {
    // memchr skips a row without line feeds many bytes at a time. A wrapped row has one a line:
    // from the first on, they are counted in blocks of 255 bytes, whose tallies of one byte each
    // the compiler keeps in vector registers, and the last is looked for from the end.
    const char* at = static_cast<const char*>(std::memchr(taken.data(), '\n', taken.size()));
    if (at == nullptr) {
        return;
    }
    const char* const end = taken.data() + taken.size();
    std::size_t line_feeds = 0;
    while (at != end) {
        const std::size_t block = std::min<std::size_t>(255, static_cast<std::size_t>(end - at));
        std::uint8_t tally = 0;
        for (std::size_t k = 0; k < block; ++k) {
            tally = static_cast<std::uint8_t>(tally + (at[k] == '\n' ? 1 : 0));
        }
        line_feeds += tally;
        at += block;
    }
    chunk.line_feeds += line_feeds;
    chunk.line_start = offset + taken.rfind('\n') + 1;
}

// Takes the bytes of a stream as take_bytes does, and counts their line feeds into `lines`. Read
// as RowSyntax::stream_to_line_feed until the first line feed and as RowSyntax::stream from it
// on, a stream without line feeds is never looked at again to count them.
std::size_t take_stream(RowState& state, std::string_view at_hand,
                        const std::array<RowPass, 3>& passes, NumberChunk& lines) {
    std::size_t taken = 0;
    if (state.syntax == row::RowSyntax::stream_to_line_feed) {
        taken = take_bytes(state, at_hand, passes);
        if (taken == at_hand.size() || at_hand[taken] != '\n') {
            return taken;
        }
        state.syntax = row::RowSyntax::stream;
    }
    const std::size_t rest = take_bytes(state, at_hand.substr(taken), passes);
    count_lines(at_hand.substr(taken, rest), taken, lines);
    return taken + rest;
}

void add_shift(std::uint8_t* values, std::size_t count, std::uint8_t shift) {
    std::transform(values, values + count, values, [shift](std::uint8_t value) {
        return static_cast<std::uint8_t>(value + shift);
    });
}

}  // namespace

bool read_number_row(ConsoleInput& in, ValueList& values, Step widest) {
    if (!skip_whitespace(in)) {
        return false;
    }
    const std::array<RowPass, 3> passes = row_passes(widest);
    RowState state;
    for (std::string_view at_hand = in.available(); !at_hand.empty(); at_hand = in.available()) {
        // A number ends at a blank after a digit, so a stretch of n bytes ends at most n / 2 + 1
        // numbers (the first byte may end one begun before it).
        state.next = values.room(at_hand.size() / 2 + 1);
        std::uint8_t* const first = state.next;
        const std::size_t taken = take_bytes(state, at_hand, passes);
        values.commit(static_cast<std::size_t>(state.next - first));
        // The line feed stays for whoever reads the rest of the line.
        in.consume(taken);
        if (taken < at_hand.size()) {
            break;
        }
    }
    state.next = values.room(1);
    std::uint8_t* const first = state.next;
    state.end_row();
    values.commit(static_cast<std::size_t>(state.next - first));
    return true;
}

NumberStream::NumberStream(ConsoleInput& in, std::uint8_t shift, Step widest)
    : in_(in),
      shift_(shift),
      passes_(row_passes(widest)),
      // Left uninitialised: only the values written into it are ever read.
      values_(new std::uint8_t[stream_block + row_spill]) {
    state_.syntax = row::RowSyntax::stream_to_line_feed;
}

std::span<const char> NumberStream::next() {
    if (ended_) {
        return {};
    }
    std::uint8_t* const first = values_.get();
    state_.next = first;
    const std::string_view at_hand = in_.available();
    if (at_hand.empty()) {
        state_.end_row();
        ended_ = true;
    } else {
        // n bytes end at most n / 2 + 1 numbers.
        const std::string_view part = at_hand.substr(0, 2 * (stream_block - 1));
        NumberChunk lines;
        const std::size_t taken = take_stream(state_, part, passes_, lines);
        place_.pass(offset_, lines.line_feeds, lines.line_start);
        offset_ += taken;
        in_.consume(taken);
        if (taken < part.size()) {
            stray_ = place_.stray(part[taken], offset_);
            ended_ = true;
        }
    }
    const auto count = static_cast<std::size_t>(state_.next - first);
    add_shift(first, count, shift_);
    return {reinterpret_cast<const char*>(first), count};
}

NumberChunk read_number_chunk(std::string_view before, std::string_view bytes, bool last,
                              std::uint8_t shift, const std::array<RowPass, 3>& passes,
                              std::uint8_t* values) {
    RowState state;
    state.syntax = row::RowSyntax::stream_to_line_feed;
    // Only the 8 bytes before a blank reach the number it ends; what they end themselves is
    // the piece before's.
    std::array<std::uint8_t, 8> dropped{};
    state.next = dropped.data();
    for (const char byte : before.substr(before.size() - std::min<std::size_t>(before.size(), 8))) {
        state.take(byte == '1' ? 1U : 0U, row::is_blank(byte) ? 1U : 0U, 1);
    }
    state.next = values;
    NumberChunk chunk;
    chunk.taken = take_stream(state, bytes, passes, chunk);
    chunk.stray = chunk.taken < bytes.size();
    if (last && !chunk.stray) {
        state.end_row();
    }
    chunk.values = static_cast<std::size_t>(state.next - values);
    add_shift(values, chunk.values, shift);
    return chunk;
}

}  // namespace qvx
