// Tests of the output that holds back a prompt for the line editor to show.
#include "terminal/prompt_sink.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "streams.hpp"

namespace qvx::testing {
namespace {

struct Shown {
    std::string screen;  // what reached the terminal
    std::string prompt;  // what the editor is then given to show
};

// Writes `pieces` one by one, then takes the open line, as the editor does before it waits.
Shown show(const std::vector<std::string_view>& pieces) {
    StringSink screen;
    PromptSink sink(screen);
    for (const std::string_view piece : pieces) {
        EXPECT_FALSE(write_all(sink, piece));
    }
    Shown shown;
    shown.prompt = sink.take_open_line();
    shown.screen = screen.bytes;
    return shown;
}

TEST(PromptSinkTest, HoldsBackTheOpenLineForTheEditor) {
    const std::string long_line(longest_prompt + 1, 'x');
    const struct {
        const char* name;
        std::vector<std::string_view> pieces;
        std::string screen;
        std::string prompt;
    } cases[] = {
        {"whole lines go out", {"banner\n", "reminder\n"}, "banner\nreminder\n", ""},
        {"a prompt is held", {"reminder\nkey: "}, "reminder\n", "key: "},
        {"prompts in a row are one", {"key: ", "text: "}, "", "key: text: "},
        {"a line end sends what was held", {"key: ", "message\n"}, "key: message\n", ""},
        {"a prompt after a line end in the same piece",
         {"key: ", "message\nkey: "},
         "key: message\n",
         "key: "},
        {"a long open line is no prompt", {long_line}, long_line, ""},
        {"nor is what follows it on its line", {long_line, "more"}, long_line + "more", ""},
        {"a line end ends it", {long_line, "\nkey: "}, long_line + "\n", "key: "},
        {"an open line that grows too long goes out whole",
         {"row ", std::string_view(long_line).substr(4)},
         "row " + long_line.substr(4),
         ""},
    };
    for (const auto& c : cases) {
        const Shown shown = show(c.pieces);
        EXPECT_EQ(shown.screen, c.screen) << c.name;
        EXPECT_EQ(shown.prompt, c.prompt) << c.name;
    }
}

TEST(PromptSinkTest, ReportsAScreenThatCannotBeWritten) {
    FailingSink screen(0, std::errc::io_error);
    PromptSink sink(screen);
    EXPECT_FALSE(write_all(sink, "key: ")) << "a prompt is only held";
    EXPECT_EQ(write_all(sink, "\n"), std::make_error_code(std::errc::io_error));
    EXPECT_EQ(sink.send(), std::error_code{}) << "nothing is held after the failure";
}

}  // namespace
}  // namespace qvx::testing
