// Fuzzes the binary digit form: every code of 1 or more must read back as itself.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "binary_digits_reference.hpp"
#include "cipher/binary_digits.hpp"

// Takes up to eight input bytes as one signed code, writes its digits and aborts if they break the
// form: a lone "0" below 1, otherwise a leading '1', nothing but 0s and 1s, and the code's low 32
// bits when read back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int64_t code = 0;
    // Input shorter than eight bytes leaves the rest of the code zero.
    std::memcpy(&code, data, size < sizeof code ? size : sizeof code);
    std::array<char, qvx::max_binary_digits> digits{};
    const char* end = qvx::to_binary_digits(code, digits.data());
    const std::string_view written(digits.data(), static_cast<std::size_t>(end - digits.data()));
    const bool sound =
        code < 1
            ? written == "0"
            : written.front() == '1' && written.find_first_not_of("01") == written.npos &&
                  qvx::testing::from_binary_digits(written) == static_cast<std::uint32_t>(code);
    if (!sound) {
        std::abort();
    }
    return 0;
}
