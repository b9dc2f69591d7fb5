// What a person is told when a key loses bytes: their codes are below 0, and the row holds 0.
#pragma once

#include <cstddef>
#include <string>

#include "cipher/shift_key.hpp"

namespace qvx {

// Says how many bytes of a text encrypted with `key` will not come back from its row, because
// their codes are below 0, and which key keeps them, written as `key` was: with a blank after its
// sign ("- -128", as the dialogue asks for keys), or without ("--128", as a one-shot argument
// may be). Needs lost >= 1.
std::string lost_bytes_note(const ShiftKey& key, std::size_t lost, bool spaced = true);

// Says, before a text is encrypted with `key`, which bytes it keeps: every byte, or the ranges of
// byte values whose codes are below 0 (those from 0x80 up are UTF-8's letters and a binary
// file's bytes), and which key keeps them all, written as `key` was (see lost_bytes_note).
// Needs is_shift_sign(key.sign).
std::string kept_bytes_advice(const ShiftKey& key, bool spaced = true);

}  // namespace qvx
