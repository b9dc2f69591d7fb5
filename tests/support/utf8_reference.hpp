// UTF-8 by the code point ranges of RFC 3629, written apart from the program's own filters, so
// that fuzz properties can check them against it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qvx::testing {

// The size of the valid character at the start of `bytes`, with its code point; 0 when none
// starts there.
inline std::size_t character_at(std::string_view bytes, char32_t& code_point) {
    if (bytes.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t size = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        code_point = lead;
        return 1;
    }
    if ((lead & 0xE0U) == 0xC0U) {
        size = 2, value = lead & 0x1FU, least = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        size = 3, value = lead & 0x0FU, least = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        size = 4, value = lead & 0x07U, least = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < size) {
        return 0;
    }
    for (std::size_t n = 1; n < size; ++n) {
        const auto next = static_cast<unsigned char>(bytes[n]);
        if ((next & 0xC0U) != 0x80U) {
            return 0;
        }
        value = (value << 6U) | (next & 0x3FU);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    code_point = value;
    return size;
}

inline bool is_valid_utf8(std::string_view bytes) {
    while (!bytes.empty()) {
        char32_t code_point = 0;
        const std::size_t size = character_at(bytes, code_point);
        if (size == 0) {
            return false;
        }
        bytes.remove_prefix(size);
    }
    return true;
}

inline void append_utf8(char32_t c, std::string& bytes) {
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

// The UTF-8 of UTF-16 units; false when they hold a lone surrogate.
inline bool utf16_to_utf8(std::u16string_view units, std::string& bytes) {
    for (std::size_t n = 0; n < units.size(); ++n) {
        const char32_t unit = units[n];
        if (unit >= 0xD800 && unit <= 0xDBFF && n + 1 < units.size() && units[n + 1] >= 0xDC00 &&
            units[n + 1] <= 0xDFFF) {
            append_utf8(0x10000 + ((unit & 0x3FFU) << 10U) + (char32_t{units[n + 1]} & 0x3FFU),
                        bytes);
            ++n;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            return false;
        } else {
            append_utf8(unit, bytes);
        }
    }
    return true;
}

}  // namespace qvx::testing
