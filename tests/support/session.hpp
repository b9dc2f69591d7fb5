// Runs the whole dialogue in-process on given input bytes and collects what it writes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "io/byte_stream.hpp"
#include "io/console_output.hpp"

namespace qvx::testing {

struct Session {
    std::string output;
    std::string errors;
    int status = -1;
    int reads_past_end = 0;  // reads the dialogue made after the input had ended
};

enum class Feed {
    whole,    // each read takes all that the buffer holds, as from a file
    trickle,  // the input arrives one to three bytes at a time, as from a slow console
    byte,     // one byte a read, as from a terminal in raw mode
};

// Hands out its bytes as `feed` says, then reports the end of input at every further read, and
// counts those reads: once the end is reported, the dialogue should not ask again.
class StringSource final : public ByteSource {
public:
    StringSource(std::string_view bytes, Feed feed) : bytes_(bytes), feed_(feed) {}

    Transfer read(char* bytes, std::size_t capacity) override;

    [[nodiscard]] int reads_past_end() const { return reads_past_end_; }

private:
    std::string bytes_;
    Feed feed_;
    std::size_t position_ = 0;
    std::size_t step_ = 0;
    int reads_past_end_ = 0;
};

// Keeps every byte written to it.
class StringSink final : public ByteSink {
public:
    Transfer write(const char* first, std::size_t size) override {
        bytes.append(first, size);
        return {size, {}};
    }

    std::string bytes;
};

Session run_session(std::string_view input, Feed feed = Feed::whole,
                    std::size_t buffer_size = console_buffer_size);

// What the dialogue had written when it first asked for more input than `input` holds, fed
// one byte a read: everything that input is answered with must be on the screen by then.
std::string output_before_waiting(std::string_view input);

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
