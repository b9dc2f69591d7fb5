// Text shown at a terminal that may hold any byte: control characters in caret notation.
#include "io/visible_text.hpp"

#include <numeric>
#include <string_view>

#include "io/utf8.hpp"

namespace qvx {

namespace {

bool is_c1(unsigned char byte) noexcept { return byte >= 0x80 && byte <= 0x9F; }

// A byte that is no part of a valid character: a C1 control in its visible form, anything else
// as it is.
void write_lone(ConsoleOutput& out, unsigned char byte) {
    if (is_c1(byte)) {
        const std::array<char, 4> shown = {'M', '-', '^', static_cast<char>(byte - 0x40)};
        out.write({shown.data(), shown.size()});
    } else {
        const auto c = static_cast<char>(byte);
        out.write({&c, 1});
    }
}

// U+061C, U+200E, U+200F, U+202A to U+202E and U+2066 to U+2069: the marks, embeddings,
// overrides and isolates that reorder the text around them where a terminal applies the
// bidirectional algorithm, so that a received text could show other words than it holds.
bool is_direction_control(std::string_view character) noexcept {
    if (character == "\xd8\x9c") {
        return true;
    }
    if (character.size() != 3 || character[0] != '\xe2') {
        return false;
    }
    const auto second = static_cast<unsigned char>(character[1]);
    const auto third = static_cast<unsigned char>(character[2]);
    return (second == 0x80 &&
            (third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE))) ||
           (second == 0x81 && third >= 0xA6 && third <= 0xA9);
}

// A direction control as `less` shows one: <U+202E>.
void write_direction_control(ConsoleOutput& out, std::string_view character) {
    // Only two- and three-byte characters are direction controls.
    const unsigned code = std::accumulate(
        character.begin() + 1, character.end(),
        static_cast<unsigned char>(character[0]) & (character.size() == 2 ? 0x1FU : 0x0FU),
        [](unsigned value, char byte) {
            return (value << 6U) | (static_cast<unsigned char>(byte) & 0x3FU);
        });
    static constexpr std::string_view digits = "0123456789ABCDEF";
    const std::array<char, 8> shown = {'<',
                                       'U',
                                       '+',
                                       digits[(code >> 12U) & 0xFU],
                                       digits[(code >> 8U) & 0xFU],
                                       digits[(code >> 4U) & 0xFU],
                                       digits[code & 0xFU],
                                       '>'};
    out.write({shown.data(), shown.size()});
}

}  // namespace

bool VisibleText::is_shown_as_is(unsigned char byte) const noexcept {
    return byte == '\t' || (byte >= 0x20 && byte < 0x7F) || (line_breaks_ && byte == '\n');
}

bool VisibleText::continues(unsigned char byte) const noexcept {
    return utf8_continues(static_cast<unsigned char>(held_[0]), held_size_, byte);
}

void VisibleText::write_held(ConsoleOutput& out) {
    for (std::size_t n = 0; n < held_size_; ++n) {
        write_lone(out, static_cast<unsigned char>(held_[n]));
    }
    held_size_ = 0;
}

bool VisibleText::take_into_held(ConsoleOutput& out, unsigned char byte) {
    if (!continues(byte)) {
        write_held(out);
        return false;
    }
    held_[held_size_++] = static_cast<char>(byte);
    if (held_size_ == needed_) {
        const auto second = static_cast<unsigned char>(held_[1]);
        const std::string_view character(held_.data(), held_size_);
        if (needed_ == 2 && held_[0] == '\xC2' && is_c1(second)) {
            write_lone(out, second);
        } else if (is_direction_control(character)) {
            write_direction_control(out, character);
        } else {
            out.write({held_.data(), held_size_});
        }
        held_size_ = 0;
    }
    return true;
}

void VisibleText::write(ConsoleOutput& out, std::string_view bytes) {
    std::size_t plain = 0;  // where the run of bytes shown as they are began
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (held_size_ == 0 && is_shown_as_is(byte)) {
            continue;
        }
        out.write(bytes.substr(plain, at - plain));
        plain = at + 1;
        if (held_size_ != 0 && take_into_held(out, byte)) {
            continue;
        }
        if (is_shown_as_is(byte)) {
            plain = at;
        } else if (byte < 0x20 || byte == 0x7F) {
            const std::array<char, 2> shown = {'^', static_cast<char>(byte ^ 0x40U)};
            out.write({shown.data(), shown.size()});
        } else if (utf8_ && (needed_ = utf8_size(byte)) != 0) {
            held_[0] = static_cast<char>(byte);
            held_size_ = 1;
        } else {
            write_lone(out, byte);
        }
    }
    out.write(bytes.substr(plain));
}

void VisibleText::finish(ConsoleOutput& out) { write_held(out); }

}  // namespace qvx
