// Checks one whole session against its exact output and exit status.
#pragma once

#include <string>
#include <string_view>

namespace qvx::testing {

// Runs `input` fed whole and fed a few bytes at a time, and expects from both the exact `output`
// and `status`, and on standard error exactly `notes` and then the one error line that status 1
// carries.
void expect_session(std::string_view name, const std::string& input, const std::string& output,
                    int status, const std::string& notes = {});

// One command's session: the command word, its input, and "exit" after it when it completes.
struct CommandCase {
    const char* name;
    std::string input;   // everything after the command word
    std::string answer;  // everything the command writes after its first prompt
    int status = 0;
    std::string notes = {};  // what the command says on standard error
};

// Expects every case to write the banner, `first_prompt`, its answer, and then the reminders
// and farewell, or the farewell alone when its input ends inside the command.
void expect_command_sessions(std::string_view command, std::string_view first_prompt,
                             std::initializer_list<CommandCase> cases);

}  // namespace qvx::testing
