// Fuzzes the one-shot commands in-process: any command, key and input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "one_shot_properties.hpp"

// Passes the raw input to the one-shot property, which must return an empty string; any other text
// goes to stderr before the abort ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault =
        qvx::testing::one_shot_fault(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "one-shot fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
