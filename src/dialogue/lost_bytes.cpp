// What a person is told when a key loses bytes.
#include "dialogue/lost_bytes.hpp"

#include <string_view>

namespace qvx {

std::string lost_bytes_note(const ShiftKey& key, std::size_t lost, bool spaced) {
    const std::string_view keeper = key.sign == '-' ? (spaced ? "- -128 or less" : "--128 or less")
                                                    : (spaced ? "+ 128 or more" : "+128 or more");
    return std::to_string(lost) +
           (lost == 1 ? " byte of the text will not come back: its code is below 0 and was "
                        "written as 0"
                      : " bytes of the text will not come back: their codes are below 0 and "
                        "were written as 0") +
           "; a key of " + std::string(keeper) + " keeps every byte";
}

}  // namespace qvx
