// The character set of the terminal, as the environment's locale names it.
#include "system/character_set.hpp"

#if !defined(_WIN32)
#include <langinfo.h>

#include <clocale>
#include <string>
#include <string_view>
#endif

namespace qvx {

#if defined(_WIN32)

bool has_byte_character_set() { return false; }

#else

bool has_byte_character_set() {
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    if (std::setlocale(LC_CTYPE, "") == nullptr) {
        return false;
    }
    const std::string_view codeset = nl_langinfo(CODESET);
    const bool utf8 = codeset == "UTF-8" || codeset == "utf8";
    const bool ascii = codeset == "ANSI_X3.4-1968" || codeset == "US-ASCII" || codeset == "ASCII";
    std::setlocale(LC_CTYPE, before.c_str());
    return !utf8 && !ascii;
}

#endif

}  // namespace qvx
