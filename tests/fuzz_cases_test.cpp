// Replays the fuzzers' corpora and every input that once found a fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include "properties.hpp"

namespace qvx::testing {
namespace {

// Checks `fault_of` for every file in `folders`, and that there was at least one.
template <class FaultOf>
void replay(std::initializer_list<std::filesystem::path> folders, FaultOf fault_of) {
    int replayed = 0;
    for (const auto& folder : folders) {
        if (!std::filesystem::exists(folder)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) {
                continue;
            }
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string input{std::istreambuf_iterator<char>(file), {}};
            EXPECT_EQ(fault_of(input), "") << entry.path();
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0) << "no inputs under " << folders.begin()->parent_path();
}

const std::filesystem::path fuzz(QVX_FUZZ_DIR);

// The corpus holds the inputs a fuzzer starts from; regressions, any input that once found a
// fault.
template <class FaultOf>
void replay_target(const std::string& target, FaultOf fault_of) {
    replay({fuzz / "corpus" / target, fuzz / "regressions" / target}, fault_of);
}

TEST(FuzzCasesTest, KeepTheDialogueSound) { replay_target("dialogue", dialogue_fault); }

TEST(FuzzCasesTest, KeepTheOneShotCommandsSound) { replay_target("one_shot", one_shot_fault); }

TEST(FuzzCasesTest, KeepEveryStepAsTheByteStep) { replay_target("steps", steps_fault); }

TEST(FuzzCasesTest, KeepTheConsoleConvertersSound) {
    replay_target("console_text", console_text_fault);
}

TEST(FuzzCasesTest, KeepTheKeyFilterSound) { replay_target("terminal_keys", terminal_keys_fault); }

TEST(FuzzCasesTest, KeepTheSafeDisplaySound) { replay_target("visible_text", visible_text_fault); }

TEST(FuzzCasesTest, KeepThePagesLineEditorSound) { replay_target("typed_line", typed_line_fault); }

TEST(FuzzCasesTest, KeepTheKeyFinderSound) { replay_target("finder", finder_fault); }

}  // namespace
}  // namespace qvx::testing
