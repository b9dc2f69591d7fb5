// What a person is told when a key loses bytes.
#include "dialogue/lost_bytes.hpp"

#include <array>
#include <cstdio>
#include <string_view>

namespace qvx {

namespace {

std::string_view keeper(const ShiftKey& key, bool spaced) {
    return key.sign == '-' ? (spaced ? "- -128 or less" : "--128 or less")
                           : (spaced ? "+ 128 or more" : "+128 or more");
}

// Byte values `first` to `last` as hexadecimal: "0x80 to 0xFC", or one value alone.
std::string byte_range(int first, int last) {
    std::array<char, 32> text{};
    if (first == last) {
        std::snprintf(text.data(), text.size(), "0x%02X", first);
    } else {
        std::snprintf(text.data(), text.size(), "0x%02X to 0x%02X", first, last);
    }
    return text.data();
}

}  // namespace

std::string lost_bytes_note(const ShiftKey& key, std::size_t lost, bool spaced) {
    return std::to_string(lost) +
           (lost == 1 ? " byte of the text will not come back: its code is below 0 and was "
                        "written as 0"
                      : " bytes of the text will not come back: their codes are below 0 and "
                        "were written as 0") +
           "; a key of " + std::string(keeper(key, spaced)) + " keeps every byte";
}

std::string kept_bytes_advice(const ShiftKey& key, bool spaced) {
    // Bytes taken as signed values below `lowest` are lost: from 0x80 up first, then from 0x00.
    const int lowest = lowest_kept_byte(key);
    if (lowest == -128) {
        return "This key keeps every byte of any text or file.";
    }
    std::string lost;
    if (lowest >= 128) {
        lost = "every byte";
    } else {
        const int last_high = lowest <= 0 ? 0x100 + lowest - 1 : 0xFF;
        lost = (last_high == 0x80 ? "byte " : "bytes ") + byte_range(0x80, last_high);
        if (lowest > 0) {
            lost += " and " + byte_range(0x00, lowest - 1);
        }
    }
    return "This key loses " + lost +
           " (0x80 up are UTF-8 letters and the bytes of binary files): their codes are below 0 "
           "and are written as 0. A key of " +
           std::string(keeper(key, spaced)) + " keeps every byte.";
}

}  // namespace qvx
