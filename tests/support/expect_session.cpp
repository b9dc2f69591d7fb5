// Checks one whole session against its exact output and exit status.
#include "expect_session.hpp"

#include <gtest/gtest.h>

#include "session.hpp"

namespace qvx::testing {

// Both feeds must give the same result. EXPECT rather than ASSERT lets the second feed run after
// the first one fails, and each message names the case and its feed.
void expect_session(std::string_view name, const std::string& input, const std::string& output,
                    int status, const std::string& notes) {
    for (const Feed feed : {Feed::whole, Feed::trickle}) {
        const Session session = run_session(input, feed);
        const char* how = feed == Feed::whole ? "whole" : "trickle";
        EXPECT_EQ(session.output, output) << name << " (" << how << ")";
        EXPECT_EQ(session.status, status) << name << " (" << how << ")";
        // The notes come before the error line, and any status but 0 expects that line.
        EXPECT_EQ(session.errors,
                  notes + (status == 0 ? "" : "qvx: input ended inside a command\n"))
            << name << " (" << how << ")";
        EXPECT_LE(session.reads_past_end, 1) << name << " (" << how << ")";
    }
}

void expect_command_sessions(std::string_view command, std::string_view first_prompt,
                             std::initializer_list<CommandCase> cases) {
    for (const CommandCase& c : cases) {
        // Status 0 means the input finishes the command, so "exit" follows and two reminders come
        // before the farewell; otherwise the input stops at `c.input` and the farewell comes right
        // after the answer.
        const bool completes = c.status == 0;
        expect_session(c.name, std::string(command) + c.input + (completes ? "\nexit\n" : ""),
                       banner + std::string(first_prompt) + c.answer +
                           (completes ? reminder + reminder + bye : bye),
                       c.status, c.notes);
    }
}

}  // namespace qvx::testing
