// A key given as one command-line argument, as a script writes it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "cipher/shift_key.hpp"
#include "io/byte_stream.hpp"

namespace qvx {

// Reads `argument` as a key: '+' or '-', optional blanks (spaces and tabs), then a whole number
// from -2147483648 to 2147483647 that may carry a sign of its own ("+3", "+ 3", "- -3", "+-3").
// A sign and 2147483648, as in "-2147483648", is the same shift as the other sign and
// -2147483648, and reads as that key. Nothing when it is anything else: another sign, no digits,
// anything after them, or a value out of range.
std::optional<ShiftKey> parse_key_argument(std::string_view argument) noexcept;

// Where a KEY argument may point instead of holding the key, so that it stays out of the
// process list: the places the system gives.
struct KeySources {
    // The value of an environment variable; nothing where it is not set.
    std::function<std::optional<std::string>(const std::string& name)> variable;
    // A file opened for reading; null, and why in `error`, where it cannot be.
    std::function<std::unique_ptr<ByteSource>(const std::string& path, std::error_code& error)>
        file;
    // An open descriptor, read from where it stands and left open.
    std::function<std::unique_ptr<ByteSource>(int descriptor)> descriptor;
};

// The key of a KEY argument, or why there is none (a sentence for "qvx: ...").
struct KeyReading {
    std::optional<ShiftKey> key;
    std::string refusal;
    // The key was written with a blank after its sign ("+ 3", "- -3"), not as "+3" or "--3":
    // advice on another key is given in the same form.
    bool spaced = false;
};

// Reads the key of `argument`: "env:NAME" the variable's value, "file:PATH" the file's first
// line, "fd:N" the first line read from descriptor N (one byte a read, so that the rest stays
// for whoever reads on), each line without its line end (LF or CR LF); anything else is the key
// itself. The text found is read as parse_key_argument reads an argument. A refusal names the
// place, never the text found there, which may be a secret.
KeyReading read_key_argument(std::string_view argument, const KeySources& sources);

}  // namespace qvx
