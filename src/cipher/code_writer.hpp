// Text turned into the bytes of its row: the binary digits of every byte's code under one key,
// each followed by a space.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "cipher/code_table.hpp"
#include "cipher/shift_key.hpp"
#include "cipher/steps/kernel_table.hpp"
#include "cipher/steps/steps.hpp"
#include "io/console_output.hpp"

namespace qvx {

// Takes a key once and then writes the code texts of any text, piece by piece, into room that
// the caller gives. Keeps no state between calls, so pieces may be cut anywhere.
class CodeWriter {
public:
    // Room in which write() takes at least one byte.
    static constexpr std::size_t min_room = code_text_room;

    // Needs is_shift_sign(key.sign); `widest` bounds the step, and must run here.
    explicit CodeWriter(const ShiftKey& key, Step widest = fastest_step(Kernel::code_writer));

    struct Written {
        std::size_t taken = 0;    // bytes of the text whose code texts were written
        std::size_t written = 0;  // bytes of `room` that hold them
    };

    // Writes the code texts of as many first bytes of `text` as `room` holds, and may overwrite
    // the rest of `room`. Takes at least one byte when `text` has one and room.size() >= min_room.
    [[nodiscard]] Written write(std::string_view text, std::span<char> room) const;

    // The code text of one byte: its binary digits and a space.
    [[nodiscard]] const CodeText& code_text(char byte) const noexcept {
        return table_[static_cast<unsigned char>(byte)];
    }

    // How many bytes of `text` have codes below 0: the row holds them as 0, and they do not come
    // back.
    [[nodiscard]] std::size_t count_lost(std::string_view text) const noexcept;

private:
    template <std::size_t copied>
    [[nodiscard]] Written copy_codes(std::string_view text, std::span<char> room) const;

    CodeTable table_;
    int lowest_kept_;
    // Every code text fits in 16 bytes, as under any amount below 2^15 - 128, so a byte costs
    // one copy of 16 bytes instead of three.
    bool short_codes_;
    SmallCodes small_;
    CodePass wide_ = nullptr;
};

// Writes the code texts of every byte of `text` to `out`.
void write_codes(ConsoleOutput& out, const CodeWriter& writer, std::string_view text);

}  // namespace qvx
