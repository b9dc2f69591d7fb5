// What must hold for the key finder on any row.
#pragma once

#include <string>
#include <string_view>

namespace qvx::testing {

// Finds the keys of the row after the first byte of `case_bytes`, listing as many as that byte
// says (1 to 256), as qvx guess does. Returns what is wrong, or an empty string when nothing is:
// the keys listed first and their shares are those of a listing of all it can list; every key
// named exactly decrypts the row's start to bytes whose codes are the row's numbers under that
// key; every preview is valid UTF-8 on one line.
std::string finder_fault(std::string_view case_bytes);

}  // namespace qvx::testing
