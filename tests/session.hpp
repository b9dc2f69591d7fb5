// Runs the whole dialogue in-process on given input bytes and collects what it writes.
#pragma once

#include <string>
#include <string_view>

namespace qvx::testing {

struct Session {
    std::string output;
    std::string errors;
    int status = -1;
};

enum class Feed {
    whole,    // the input is available all at once
    trickle,  // the input arrives one to three bytes at a time, as from a slow console
};

Session run_session(std::string_view input, Feed feed = Feed::whole);

// The fixed lines of the dialogue, spelled out here so that the tests check them byte for byte.
inline const std::string banner =
    "Welcome to QVX.\n"
    "Due to voice recognition reasons, this product cannot use Chinese.\n"
    "So, may I ask if you need to encrypt or decrypt?\n";
inline const std::string reminder = "You can type 'encrypt' or 'decrypt' or 'exit'\n";
inline const std::string bye = "Bye~\n";
inline const std::string key_prompt =
    "Please enter the encryption key (type '-' or '+' followed by space and the number): ";
inline const std::string text_prompt = "Please enter the encrypted text word: ";
inline const std::string numbers_prompt =
    "Please enter the encrypted binary numbers separated by spaces:";
inline const std::string decrypt_key_prompt =
    "Please enter the decrypt key (type '-' or '+' followed by space and the number): ";
inline const std::string invalid_sign = "Invalid encryption key. Please use '+' or '-'.\n";
inline const std::string invalid_amount =
    "Invalid key amount. Please enter a whole number from -2147483648 to 2147483647.\n";

}  // namespace qvx::testing
