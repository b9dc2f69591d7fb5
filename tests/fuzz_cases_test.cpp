// Replays the fuzzer's corpus and every input that once found a fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dialogue_properties.hpp"

namespace qvx::testing {
namespace {

// The corpus holds the sessions the fuzzer starts from; regressions, any input that once found
// a fault.
TEST(FuzzCasesTest, KeepTheDialogueSound) {
    const std::filesystem::path fuzz(QVX_FUZZ_DIR);
    int replayed = 0;
    for (const auto& folder : {fuzz / "corpus" / "dialogue", fuzz / "regressions"}) {
        if (!std::filesystem::exists(folder)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with('.')) {
                continue;
            }
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string input{std::istreambuf_iterator<char>(file), {}};
            EXPECT_EQ(dialogue_fault(input), "") << entry.path();
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0) << "no inputs under " << fuzz;
}

}  // namespace
}  // namespace qvx::testing
