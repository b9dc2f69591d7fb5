// The dialogue's fixed lines, spelled out once for every test, so that each checks them byte for
// byte against the program.
#pragma once

#include <string>

namespace qvx::testing {

// Each line without its line end, for tests that see it as a terminal shows it.
inline const std::string welcome_line = "Welcome to QVX.";
inline const std::string chinese_line =
    "Due to voice recognition reasons, this product cannot use Chinese.";
inline const std::string question_line = "So, may I ask if you need to encrypt or decrypt?";
inline const std::string reminder_line = "You can type 'encrypt' or 'decrypt' or 'exit'";
inline const std::string bye_line = "Bye~";
inline const std::string invalid_sign_line = "Invalid encryption key. Please use '+' or '-'.";
inline const std::string invalid_amount_line =
    "Invalid key amount. Please enter a whole number from -2147483648 to 2147483647.";

// The prompts, which have no line end.
inline const std::string key_prompt =
    "Please enter the encryption key (type '-' or '+' followed by space and the number): ";
inline const std::string text_prompt = "Please enter the encrypted text word: ";
inline const std::string numbers_prompt =
    "Please enter the encrypted binary numbers separated by spaces:";
inline const std::string decrypt_key_prompt =
    "Please enter the decrypt key (type '-' or '+' followed by space and the number): ";

// The lines as a pipe carries them.
inline const std::string banner = welcome_line + "\n" + chinese_line + "\n" + question_line + "\n";
inline const std::string reminder = reminder_line + "\n";
inline const std::string bye = bye_line + "\n";
inline const std::string invalid_sign = invalid_sign_line + "\n";
inline const std::string invalid_amount = invalid_amount_line + "\n";

// The notes on standard error about bytes that will not come back.
inline std::string lost_bytes_note(int count, char sign) {
    return "qvx: " + std::to_string(count) +
           (count == 1 ? " byte of the text will not come back: its code is below 0 and was "
                         "written as 0"
                       : " bytes of the text will not come back: their codes are below 0 and were "
                         "written as 0") +
           "; a key of " + (sign == '-' ? "- -128 or less" : "+ 128 or more") +
           " keeps every byte\n";
}
inline const std::string unshifted_note =
    "qvx: the key's sign is neither '+' nor '-', so the numbers were written unshifted\n";

}  // namespace qvx::testing
