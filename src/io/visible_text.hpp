// Text shown at a terminal that may hold any byte: control characters in caret notation.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "io/console_output.hpp"

namespace qvx {

// Writes text so that no byte of it can act on a terminal: C0 controls other than the tab (line
// feed, CR, BS, ESC, BEL among them) as ^@ to ^_, DEL as ^?, and C1 controls, as bytes 0x80 to
// 0x9F outside a UTF-8 character or as the characters U+0080 to U+009F, as M-^@ to M-^_, the
// forms that `cat -v` and `less` use. Printable ASCII, tabs and every other valid UTF-8
// character are written as they are; other bytes from 0xA0 up, which no terminal takes for a
// control, too, except the characters that change the direction of the text around them
// (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069), which are shown as `less` shows
// them, <U+202E>, so that a text cannot show other words than it holds. A character split across
// calls is kept whole. Where the terminal's character set is not UTF-8 (`utf8` false), every byte
// is a character of its own, so every byte from 0x80 to 0x9F is a C1 control and shows as M-^@ to
// M-^_, whatever comes before it. With `line_breaks`, a line feed is written as it is, so that the
// terminal breaks the line there, as `less` and `cat -v` show a text's lines; every other control
// stays visible.
class VisibleText {
public:
    explicit VisibleText(bool utf8 = true, bool line_breaks = false)
        : utf8_(utf8), line_breaks_(line_breaks) {}

    void write(ConsoleOutput& out, std::string_view bytes);

    // Writes what is held of a character that the text ended inside.
    void finish(ConsoleOutput& out);

private:
    [[nodiscard]] bool continues(unsigned char byte) const noexcept;
    // Takes `byte` into the character held, or writes what is held when it does not continue
    // it; true when the byte was taken.
    bool take_into_held(ConsoleOutput& out, unsigned char byte);
    void write_held(ConsoleOutput& out);

    std::array<char, 4> held_{};
    std::size_t held_size_ = 0;
    std::size_t needed_ = 0;  // bytes of the character begun in held_
    [[nodiscard]] bool is_shown_as_is(unsigned char byte) const noexcept;

    bool utf8_;
    bool line_breaks_;
};

// How decrypted text reaches the output: as it is (a pipe, a file), or shown visibly at a
// terminal whose character set is UTF-8 or has a character a byte.
enum class TextDisplay { exact, visible_utf8, visible_bytes };

}  // namespace qvx
