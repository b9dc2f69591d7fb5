// Text between the UTF-8 bytes of the dialogue and the UTF-16 of a console.
#include "io/console_text.hpp"

#include "io/utf8.hpp"

namespace qvx {

namespace {

bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void append_utf8(char32_t c, std::string& bytes) {
    if (c < 0x80) {
        bytes += static_cast<char>(c);
    } else if (c < 0x800) {
        bytes += static_cast<char>(0xC0 | (c >> 6U));
        bytes += static_cast<char>(0x80 | (c & 0x3FU));
    } else if (c < 0x10000) {
        bytes += static_cast<char>(0xE0 | (c >> 12U));
        bytes += static_cast<char>(0x80 | ((c >> 6U) & 0x3FU));
        bytes += static_cast<char>(0x80 | (c & 0x3FU));
    } else {
        bytes += static_cast<char>(0xF0 | (c >> 18U));
        bytes += static_cast<char>(0x80 | ((c >> 12U) & 0x3FU));
        bytes += static_cast<char>(0x80 | ((c >> 6U) & 0x3FU));
        bytes += static_cast<char>(0x80 | (c & 0x3FU));
    }
}

}  // namespace

void ConsoleTypedText::append(char32_t character, std::string& bytes) {
    if (held_cr_) {
        held_cr_ = false;
        if (character == U'\n') {
            bytes += '\n';
            at_line_start_ = true;
            return;
        }
        bytes += '\r';
        at_line_start_ = false;
    }
    if (character == U'\r') {
        held_cr_ = true;
        return;
    }
    if (character == 0x1A && at_line_start_) {
        ended_ = true;
        return;
    }
    append_utf8(character, bytes);
    at_line_start_ = character == U'\n';
}

bool ConsoleTypedText::convert(std::u16string_view units, std::string& bytes) {
    for (const char16_t unit : units) {
        if (ended_) {
            return false;
        }
        if (high_surrogate_ != 0) {
            const char16_t high = high_surrogate_;
            high_surrogate_ = 0;
            if (is_low_surrogate(unit)) {
                append(0x10000U + ((char32_t{high} - 0xD800U) << 10U) + (char32_t{unit} - 0xDC00U),
                       bytes);
                continue;
            }
            append(replacement_character, bytes);
            if (ended_) {
                return false;
            }
        }
        if (is_high_surrogate(unit)) {
            high_surrogate_ = unit;
        } else {
            append(is_low_surrogate(unit) ? char32_t{replacement_character} : char32_t{unit},
                   bytes);
        }
    }
    return !ended_;
}

void ConsoleTypedText::finish(std::string& bytes) {
    if (ended_) {
        return;
    }
    if (high_surrogate_ != 0) {
        high_surrogate_ = 0;
        append(replacement_character, bytes);
    }
    if (held_cr_) {
        held_cr_ = false;
        bytes += '\r';
    }
}

void ConsoleShownText::invalid(std::u16string& units) {
    needed_ = 0;
    seen_ = 0;
    if (!in_invalid_run_) {
        units += replacement_character;
        in_invalid_run_ = true;
    }
}

bool ConsoleShownText::continue_character(unsigned char byte, std::u16string& units) {
    if (!utf8_continues(first_, static_cast<std::size_t>(seen_), byte)) {
        // The character broke off: it is invalid, and this byte starts afresh.
        invalid(units);
        return false;
    }
    character_ = (character_ << 6U) | (byte & 0x3FU);
    ++seen_;
    if (--needed_ == 0) {
        seen_ = 0;
        in_invalid_run_ = false;
        if (character_ >= 0x10000) {
            units += static_cast<char16_t>(0xD800U + ((character_ - 0x10000U) >> 10U));
            units += static_cast<char16_t>(0xDC00U + ((character_ - 0x10000U) & 0x3FFU));
        } else {
            units += static_cast<char16_t>(character_);
        }
    }
    return true;
}

void ConsoleShownText::convert(std::string_view bytes, std::u16string& units) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (needed_ != 0 && continue_character(byte, units)) {
            continue;
        }
        if (byte < 0x80) {
            units += static_cast<char16_t>(byte);
            in_invalid_run_ = false;
        } else if (const std::size_t size = utf8_size(byte); size != 0) {
            first_ = byte;
            seen_ = 1;
            needed_ = static_cast<int>(size) - 1;
            character_ = byte & (byte < 0xE0 ? 0x1FU : byte < 0xF0 ? 0x0FU : 0x07U);
        } else {
            invalid(units);
        }
    }
}

void ConsoleShownText::finish(std::u16string& units) {
    if (needed_ != 0) {
        invalid(units);
    }
}

}  // namespace qvx
