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
bool has_utf8_character_set() { return true; }

#else

namespace {

std::string read_environment_codeset() {
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    if (std::setlocale(LC_CTYPE, "") == nullptr) {
        return {};
    }
    std::string codeset = nl_langinfo(CODESET);
    std::setlocale(LC_CTYPE, before.c_str());
    return codeset;
}

// The environment's locale's character set, as nl_langinfo names it; empty where the locale
// cannot be set, which leaves the program in the C locale's ASCII. The program's own locale is
// left as it was. Asked once: setting a locale reads its files.
const std::string& environment_codeset() {
    static const std::string codeset = read_environment_codeset();
    return codeset;
}

bool is_utf8(std::string_view codeset) { return codeset == "UTF-8" || codeset == "utf8"; }

}  // namespace

bool has_byte_character_set() {
    const std::string& codeset = environment_codeset();
    const bool ascii = codeset == "ANSI_X3.4-1968" || codeset == "US-ASCII" || codeset == "ASCII";
    return !codeset.empty() && !is_utf8(codeset) && !ascii;
}

bool has_utf8_character_set() { return is_utf8(environment_codeset()); }

#endif

}  // namespace qvx
