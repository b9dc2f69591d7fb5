// Text between the UTF-8 bytes of the dialogue and the UTF-16 of a console that reads and
// writes characters (the Windows console), converted a piece at a time.
#pragma once

#include <string>
#include <string_view>

namespace qvx {

inline constexpr char16_t replacement_character = u'\xFFFD';

// What a console hands over as it was typed, as UTF-8 bytes with line feed line ends.
class ConsoleTypedText {
public:
    // Appends the UTF-8 of `units` to `bytes`, and false once the input has ended: a line whose
    // first character is Ctrl-Z (0x1A) ends it, as the console's own convention has it, and
    // nothing from there on is taken; a Ctrl-Z inside a line is a byte. CR LF becomes a line
    // feed; a surrogate pair is joined and a lone surrogate becomes U+FFFD, also when a read
    // ends between the two.
    bool convert(std::u16string_view units, std::string& bytes);

    // At the end of input: what was held back for the next read (a CR, or a first surrogate
    // that no second followed).
    void finish(std::string& bytes);

private:
    void append(char32_t character, std::string& bytes);

    char16_t high_surrogate_ = 0;
    bool held_cr_ = false;
    bool at_line_start_ = true;
    bool ended_ = false;
};

// UTF-8 bytes as the UTF-16 characters a console shows.
class ConsoleShownText {
public:
    // Appends the UTF-16 of `bytes` to `units`. A character split across calls is joined; each
    // maximal run of bytes that form no valid character shows as one U+FFFD.
    void convert(std::string_view bytes, std::u16string& units);

    // At the end of the output: a character that the bytes ended inside shows as U+FFFD.
    void finish(std::u16string& units);

private:
    // Takes the next byte of the character begun; false when it breaks the character off.
    bool continue_character(unsigned char byte, std::u16string& units);
    void invalid(std::u16string& units);

    char32_t character_ = 0;
    int needed_ = 0;  // continuation bytes still to come
    int seen_ = 0;    // bytes of the character so far
    unsigned char first_ = 0;
    bool in_invalid_run_ = false;
};

}  // namespace qvx
