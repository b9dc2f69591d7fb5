// Text turned into the bytes of its row.
#include "cipher/code_writer.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace qvx {

namespace {

// Room in which a wide pass pays: it stops at a multiple of its step, and the table writes up to
// one step after it.
constexpr std::size_t wide_room = 1024;
// The most text bytes a wide pass takes in one step, which the table may then have to write.
constexpr std::size_t wide_step_bytes = 64;
// What the table writes when the pass took nothing: enough that the pass's cost, tried again,
// is small beside it.
constexpr std::size_t table_run = 1024;
// The most bytes a wide pass writes for a text byte: 7 digits and a space.
constexpr std::size_t wide_bytes_per_byte = 8;

SmallCodes small_codes_of(const ShiftKey& key) noexcept {
    SmallCodes small{};
    for (unsigned byte = 0; byte < small.codes.size(); ++byte) {
        const std::int64_t code = code_of(static_cast<unsigned char>(byte), key);
        small.codes[byte] = static_cast<std::uint8_t>(std::clamp<std::int64_t>(code, 0, 128));
    }
    // The shift, read from the codes of bytes 0, 127 and 0x80 (-128), one of which lies from 1
    // to 127 where any code does.
    for (const int byte : {0, 127, -128}) {
        const int code = small.codes[static_cast<std::uint8_t>(byte)];
        if (code >= 1 && code <= 127) {
            small.shifts = true;
            small.shift = code - byte;
            break;
        }
    }
    return small;
}

}  // namespace

CodeWriter::CodeWriter(const ShiftKey& key, Step widest)
    : table_(make_code_table(key)),
      lowest_kept_(lowest_kept_byte(key)),
      short_codes_(std::all_of(table_.begin(), table_.end(),
                               [](const CodeText& code) { return code.size <= 16; })),
      small_(small_codes_of(key)),
      wide_(short_codes_ ? code_pass(widest) : nullptr) {}

template <std::size_t copied>
CodeWriter::Written CodeWriter::copy_codes(std::string_view text, std::span<char> room) const {
    static_assert(copied <= code_text_room);
    const std::size_t count = std::min(text.size(), room.size() / copied);
    char* next = room.data();
    for (const char byte : text.substr(0, count)) {
        const CodeText& code = table_[static_cast<unsigned char>(byte)];
        std::memcpy(next, code.text.data(), copied);
        next += code.size;
    }
    return {count, static_cast<std::size_t>(next - room.data())};
}

CodeWriter::Written CodeWriter::write(std::string_view text, std::span<char> room) const {
    if (!short_codes_) {
        return copy_codes<code_text_room>(text, room);
    }
    Written done;
    if (wide_ != nullptr && room.size() >= wide_room) {
        const CodeStep step = wide_(
            small_, text.data(),
            std::min(text.size(), (room.size() - code_spill) / wide_bytes_per_byte), room.data());
        done = {step.taken, step.written};
        // The table writes the step that the pass left, and the pass goes on at the next call;
        // where the pass took nothing, the text is likely to go on as it is, and the table writes
        // more before the pass is tried again.
        text = text.substr(step.taken, step.taken == 0 ? table_run : wide_step_bytes);
        room = room.subspan(step.written);
    }
    const Written copied = copy_codes<16>(text, room);
    return {done.taken + copied.taken, done.written + copied.written};
}

std::size_t CodeWriter::count_lost(std::string_view text) const noexcept {
    std::size_t below = 0;
    // Counted in runs of 255 in a byte, so that the compiler adds many bytes at once.
    constexpr std::size_t run_length = 255;
    while (!text.empty()) {
        const std::string_view run = text.substr(0, run_length);
        below +=
            std::accumulate(run.begin(), run.end(), std::uint8_t{0},
                            [lowest_kept = lowest_kept_](std::uint8_t count, char c) {
                                return static_cast<std::uint8_t>(
                                    count + (static_cast<signed char>(c) < lowest_kept ? 1 : 0));
                            });
        text.remove_prefix(run.size());
    }
    return below;
}

void write_codes(ConsoleOutput& out, const CodeWriter& writer, std::string_view text) {
    while (!text.empty()) {
        const CodeWriter::Written step = writer.write(text, out.reserve(CodeWriter::min_room));
        out.commit(step.written);
        text.remove_prefix(step.taken);
    }
}

}  // namespace qvx
