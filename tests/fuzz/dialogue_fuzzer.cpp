// Fuzzes the whole dialogue in-process with arbitrary input bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dialogue_properties.hpp"

// Hands the input bytes unchanged to the dialogue property and treats an empty answer as a pass;
// any other answer is printed before the abort.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault =
        qvx::testing::dialogue_fault(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "dialogue fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
