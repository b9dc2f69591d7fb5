// Tests the built program on a pseudo-terminal, as a person at a console meets it: every prompt
// is on the screen before the program waits, lines of any length arrive whole, typed or pasted,
// the editing keys and the history work, one end of input ends the dialogue, and the terminal
// is left as it was found.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "dialogue_text.hpp"

namespace {

using namespace std::string_literals;
using qvx::testing::decrypt_key_prompt;
using qvx::testing::key_prompt;
using qvx::testing::numbers_prompt;
using qvx::testing::text_prompt;

// Lines as the terminal shows them, ended by CR LF.
const std::string banner_end = qvx::testing::question_line + "\r\n";
const std::string reminder = qvx::testing::reminder_line + "\r\n";
const std::string bye = qvx::testing::bye_line + "\r\n";
constexpr std::string_view end_of_input = "\x04";

// How the program is started: its TERM (none: unset) and LANG, and where its output goes.
struct Start {
    std::optional<std::string> term = "xterm";
    std::optional<std::string> lang = std::nullopt;
    bool input_from_pipe = false;
    bool output_to_null = false;
};

// The modes a terminal's user sees and the program may change.
struct Modes {
    termios modes{};
    bool operator==(const Modes& other) const {
        return modes.c_iflag == other.modes.c_iflag && modes.c_oflag == other.modes.c_oflag &&
               modes.c_cflag == other.modes.c_cflag && modes.c_lflag == other.modes.c_lflag &&
               std::string_view(reinterpret_cast<const char*>(modes.c_cc), NCCS) ==
                   std::string_view(reinterpret_cast<const char*>(other.modes.c_cc), NCCS);
    }
};

class TerminalTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
        if (terminal_ >= 0) {
            close(terminal_);
        }
    }

    // Starts the program on a new terminal of 200 columns, as its controlling terminal.
    void start(const Start& how = {}) {
        const winsize size{50, 200, 0, 0};
        int user_side = -1;
        ASSERT_EQ(openpty(&terminal_, &user_side, nullptr, nullptr, &size), 0);
        ASSERT_EQ(tcgetattr(user_side, &before_.modes), 0);
        int pipe_ends[2] = {-1, -1};
        if (how.input_from_pipe) {
            ASSERT_EQ(pipe(pipe_ends), 0);
        }
        child_ = fork();
        ASSERT_GE(child_, 0);
        if (child_ == 0) {
            close(terminal_);
            login_tty(user_side);
            if (how.input_from_pipe) {
                dup2(pipe_ends[0], STDIN_FILENO);
                close(pipe_ends[0]);
                close(pipe_ends[1]);
            }
            if (how.output_to_null) {
                dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
            }
            const rlimit no_core{0, 0};
            setrlimit(RLIMIT_CORE, &no_core);
            if (how.term) {
                setenv("TERM", how.term->c_str(), 1);
            } else {
                unsetenv("TERM");
            }
            unsetenv("LC_ALL");
            unsetenv("LC_CTYPE");
            if (how.lang) {
                setenv("LANG", how.lang->c_str(), 1);
            }
            execl(QVX_PROGRAM, QVX_PROGRAM, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(user_side);
        if (how.input_from_pipe) {
            close(pipe_ends[0]);
            pipe_input_ = pipe_ends[1];
        }
        // Keys are written without waiting, so the screen can be read while a paste goes in.
        fcntl(terminal_, F_SETFL, fcntl(terminal_, F_GETFL) | O_NONBLOCK);
    }

    // Reads the screen until `text` shows up after what was seen before; false after 20 s.
    bool shows(std::string_view text) { return pump({}, text); }

    // Types `keys` in pieces of at most 1 KiB, as a terminal pastes, reading the screen all the
    // while so that neither side waits for the other.
    void type(std::string_view keys) { ASSERT_TRUE(pump(keys, {})) << "could not type all keys"; }

    void write_to_pipe(std::string_view bytes) const {
        ASSERT_EQ(write(pipe_input_, bytes.data(), bytes.size()),
                  static_cast<ssize_t>(bytes.size()));
        close(pipe_input_);
    }

    // The raw wait status once the program has ended.
    int wait_status() {
        int status = 0;
        // Reading on keeps a program that is still writing from blocking on a full terminal.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (waitpid(child_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                return -1;
            }
            pump({}, {}, std::chrono::milliseconds(10));
        }
        child_ = -1;
        return status;
    }

    int exit_status() {
        const int status = wait_status();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    Modes modes() const {
        Modes now;
        tcgetattr(terminal_, &now.modes);
        return now;
    }

    void signal_program(int signal) const { kill(child_, signal); }

    // Reads the screen until nothing more comes for a while.
    void drain() { pump({}, {}, std::chrono::milliseconds(200)); }

    std::string screen_;
    Modes before_;

private:
    // Writes `keys` and reads the screen until all keys are written and `until` has shown up
    // (or, with nothing to wait for, until `patience` passes without any change).
    bool pump(std::string_view keys, std::string_view until,
              std::chrono::milliseconds patience = std::chrono::milliseconds(0)) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            if (keys.empty() && !until.empty()) {
                const std::size_t found = screen_.find(until, seen_);
                if (found != std::string::npos) {
                    seen_ = found + until.size();
                    return true;
                }
            }
            if (keys.empty() && until.empty() && patience.count() == 0) {
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                return false;
            }
            pollfd ready{terminal_, static_cast<short>(POLLIN | (keys.empty() ? 0 : POLLOUT)), 0};
            const int wait = patience.count() != 0 ? static_cast<int>(patience.count())
                                                   : static_cast<int>(left.count());
            if (poll(&ready, 1, wait) <= 0) {
                return patience.count() != 0;
            }
            if ((ready.revents & POLLIN) != 0) {
                char bytes[65536];
                const ssize_t count = read(terminal_, bytes, sizeof bytes);
                if (count > 0) {
                    screen_.append(bytes, static_cast<std::size_t>(count));
                } else if (keys.empty()) {
                    return patience.count() != 0;
                }
            } else if ((ready.revents & (POLLHUP | POLLERR)) != 0 && keys.empty()) {
                return patience.count() != 0;
            }
            if (!keys.empty() && (ready.revents & POLLOUT) != 0) {
                const ssize_t count =
                    write(terminal_, keys.data(), std::min<std::size_t>(keys.size(), 1024));
                if (count > 0) {
                    keys.remove_prefix(static_cast<std::size_t>(count));
                }
            }
        }
    }

    int terminal_ = -1;
    int pipe_input_ = -1;
    pid_t child_ = -1;
    std::size_t seen_ = 0;
};

TEST_F(TerminalTest, ShowsEachPromptBeforeWaiting) {
    start();
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("encrypt\n");
    ASSERT_TRUE(shows(key_prompt)) << screen_;
    type("+ 3\n");
    ASSERT_TRUE(shows(text_prompt)) << screen_;
    type("hi\n");
    ASSERT_TRUE(shows("1101011 1101100 \r\n")) << screen_;
    ASSERT_TRUE(shows(reminder)) << screen_;
    type("decrypt\n");
    ASSERT_TRUE(shows(numbers_prompt)) << screen_;
    type("1101011 1101100 \n");
    ASSERT_TRUE(shows(decrypt_key_prompt)) << screen_;
    type("+ 3\n");
    ASSERT_TRUE(shows("hi\r\n")) << screen_;
    ASSERT_TRUE(shows(reminder)) << screen_;
    type("exit\n");
    ASSERT_TRUE(shows(bye)) << screen_;
    EXPECT_EQ(exit_status(), 0);
    EXPECT_EQ(modes(), before_) << "the terminal is not left as it was";
}

TEST_F(TerminalTest, EndsOnEndOfInputOnAnEmptyLineBetweenCommands) {
    start();
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("encrypt\n+ 0\na\n");
    ASSERT_TRUE(shows("1100001 \r\n"s + reminder)) << screen_;
    type(end_of_input);
    ASSERT_TRUE(shows(bye)) << screen_;
    EXPECT_EQ(exit_status(), 0);
    EXPECT_EQ(modes(), before_);
}

TEST_F(TerminalTest, EndsOnEndOfInputOnAnEmptyLineInsideACommand) {
    start();
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("decrypt\n");
    ASSERT_TRUE(shows(numbers_prompt)) << screen_;
    type(end_of_input);
    ASSERT_TRUE(shows(bye + "qvx: input ended inside a command\r\n")) << screen_;
    EXPECT_NE(screen_.find(numbers_prompt + "\r\n" + bye), std::string::npos) << screen_;
    EXPECT_EQ(exit_status(), 1);
    EXPECT_EQ(modes(), before_);
}

#if defined(QVX_LINE_EDITING)

std::string binary_digits(unsigned value) {
    std::string digits;
    for (; value != 0; value >>= 1U) {
        digits.insert(digits.begin(), (value & 1U) != 0 ? '1' : '0');
    }
    return digits.empty() ? "0" : digits;
}

// The row that encrypt writes for `text` with the key "+ 0" (every byte below 0x80).
std::string row_of(std::string_view text) {
    std::string row;
    for (const char c : text) {
        row += binary_digits(static_cast<unsigned char>(c)) + " ";
    }
    return row;
}

std::string random_text(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    const std::string_view letters = "abcdefghijklmnopqrstuvwxyz ,.;'ABCXYZ0123456789\t";
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string text;
    for (std::size_t n = 0; n < size; ++n) {
        text += letters[pick(random)];
    }
    return text;
}

// The row of a text of more than 10,000 bytes is over 64 KiB; the kernel's canonical mode would
// keep 4,095 bytes of either.
class PasteTest : public TerminalTest,
                  public ::testing::WithParamInterface<std::optional<std::string>> {};

TEST_P(PasteTest, PastedLongLinesArriveWhole) {
    start({.term = GetParam()});
    const std::string text = random_text(12000, 7);
    const std::string row = row_of(text);
    ASSERT_GT(row.size(), 65536U);
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("encrypt\n+ 0\n" + text + "\n");
    ASSERT_TRUE(shows("\n" + row + "\r\n" + reminder)) << "the text was cut";
    type("decrypt\n" + row + "\n+ 0\n");
    ASSERT_TRUE(shows("+ 0\r\n" + text + "\r\n" + reminder)) << "the row was cut";
    type("exit\n");
    EXPECT_EQ(exit_status(), 0);
}

INSTANTIATE_TEST_SUITE_P(AnyTerminal, PasteTest,
                         ::testing::Values("xterm", "dumb", "no-such-terminal", std::nullopt),
                         [](const auto& term) {
                             std::string name = term.param.value_or("unset");
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The program's answers to `input` through a pipe, one line each, without the prompts that
// begin them: at a terminal each of these lines follows the echo of a line typed.
std::vector<std::string> answers_through_a_pipe(const std::string& input) {
    char path[] = "/tmp/qvx-terminal-test-XXXXXX";
    const int file = mkstemp(path);
    EXPECT_EQ(write(file, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    close(file);
    const std::string command = std::string(QVX_PROGRAM) + " < " + path;
    std::string output;
    if (FILE* program = popen(command.c_str(), "r")) {
        char bytes[65536];
        for (std::size_t count; (count = fread(bytes, 1, sizeof bytes, program)) > 0;) {
            output.append(bytes, count);
        }
        pclose(program);
    }
    unlink(path);
    const std::string_view prompts[] = {key_prompt, text_prompt, numbers_prompt,
                                        decrypt_key_prompt};
    std::vector<std::string> answers;
    for (std::size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos;
         start = end + 1) {
        std::string_view line(output.data() + start, end - start);
        for (bool stripped = true; stripped;) {
            stripped = false;
            for (const std::string_view prompt : prompts) {
                if (line.substr(0, prompt.size()) == prompt) {
                    line.remove_prefix(prompt.size());
                    stripped = true;
                }
            }
        }
        answers.emplace_back(line);
    }
    return answers;
}

TEST_F(TerminalTest, WholeSessionPastedAtOnceAnswersAsThroughAPipe) {
    const std::string text = random_text(9000, 11);
    const std::string session = "encrypt\n+ 5\n" + text + "\ndecrypt\n" + row_of(text) +
                                "\n- 256\nfoo bar\nencrypt + 1 and more\n" + random_text(5000, 12) +
                                "\nencrypt\n+ x\nencrypt\n? 3\nabc\n" + "decrypt\n" +
                                row_of(random_text(700, 13)) + "\n+ 0\nexit\n";
    const std::vector<std::string> answers = answers_through_a_pipe(session);
    ASSERT_GT(answers.size(), 15U);
    start();
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type(session);
    EXPECT_EQ(exit_status(), 0);
    // Every answer line, in order, each after a line end and ended by one.
    std::size_t at = 0;
    const std::string seen = "\n" + screen_;
    for (const std::string& answer : answers) {
        const std::size_t found = seen.find("\n" + answer + "\r\n", at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << answer.substr(0, 80);
        at = found + answer.size() + 2;
    }
}

TEST_F(TerminalTest, EditingKeysChangeTheLineTaken) {
    start();
    ASSERT_TRUE(shows(banner_end)) << screen_;
    // "ab", Backspace, "c", Left, "b": the line taken is "abc".
    type(
        "encrypt\n+ 0\nab\x7f"
        "c\x1b[Db\n");
    ASSERT_TRUE(shows("\n1100001 1100010 1100011 \r\n")) << screen_;
    // Ctrl-A goes to the start, where "q" goes in and Ctrl-K cuts the rest; Ctrl-U cuts the
    // whole line.
    type(
        "encrypt\n+ 0\nxyz\x01q\x0b"
        "d\n");
    ASSERT_TRUE(shows("\n1110001 1100100 \r\n")) << screen_;
    type(
        "encrypt\n+ 0\nwrong\x15"
        "a\n");
    ASSERT_TRUE(shows("\n1100001 \r\n")) << screen_;
    type("exit\n");
    EXPECT_EQ(exit_status(), 0);
}

TEST_F(TerminalTest, RedrawingShowsThePromptAgain) {
    start();
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("encrypt\n");
    ASSERT_TRUE(shows(key_prompt)) << screen_;
    // Ctrl-L clears the screen and draws the line again, prompt and all.
    type("+ 1\x0c");
    ASSERT_TRUE(shows(std::string(key_prompt) + "+ 1")) << screen_;
    type("\n");
    ASSERT_TRUE(shows(text_prompt)) << screen_;
    type("a\n");
    ASSERT_TRUE(shows("\n1100010 \r\n")) << screen_;
    type("exit\n");
    EXPECT_EQ(exit_status(), 0);
}

TEST_F(TerminalTest, UpRecallsEarlierLines) {
    start();
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("encrypt\n+ 0\nabc\n");
    ASSERT_TRUE(shows("\n1100001 1100010 1100011 \r\n")) << screen_;
    // Three lines back is "encrypt", then "+ 0", then "abc": each three lines back again.
    const std::string_view up_three = "\x1b[A\x1b[A\x1b[A\n";
    type(up_three);
    ASSERT_TRUE(shows(key_prompt)) << screen_;
    type(up_three);
    ASSERT_TRUE(shows(text_prompt)) << screen_;
    type(up_three);
    ASSERT_TRUE(shows("\n1100001 1100010 1100011 \r\n")) << screen_;
    type("exit\n");
    EXPECT_EQ(exit_status(), 0);
}

TEST_F(TerminalTest, EndOfInputOnALineWithTextIsNotTheEnd) {
    start();
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("encrypt\n+ 0\nab");
    type(end_of_input);
    // At the end of the line it beeps; on a character it deletes it.
    type("\x1b[D");
    type(end_of_input);
    type("c\n");
    ASSERT_TRUE(shows("\n1100001 1100011 \r\n")) << screen_;
    type("exit\n");
    EXPECT_EQ(exit_status(), 0);
}

TEST_F(TerminalTest, ReadsUtf8WhereTheLocaleIsPlainAscii) {
    start({.lang = "C"});
    ASSERT_TRUE(shows(banner_end)) << screen_;
    // e with an acute accent is 0xC3 0xA9; with the amount 256 their codes are the bytes, and
    // the code of '!' is 256 + 33.
    type("encrypt\n+ 256\n\xC3\xA9!\n");
    ASSERT_TRUE(shows("\n11000011 10101001 100100001 \r\n")) << screen_;
    type("exit\n");
    EXPECT_EQ(exit_status(), 0);
}

TEST_F(TerminalTest, WaitsWithTheTerminalInTheEditorsModes) {
    start();
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("encrypt\n+ 0\na\n");
    ASSERT_TRUE(shows(reminder)) << screen_;
    EXPECT_EQ(modes().modes.c_lflag & (ICANON | ECHO), 0U);
    type("exit\n");
    EXPECT_EQ(exit_status(), 0);
    EXPECT_EQ(modes(), before_);
}

struct Ending {
    const char* name;
    std::string_view keys;  // typed at the text prompt
    int signal;             // sent instead, when keys is empty; in any case the ending signal
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class EndingTest : public TerminalTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndingTest, LeavesTheTerminalAsItWas) {
    start();
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("encrypt\n+ 0\n");
    ASSERT_TRUE(shows(text_prompt)) << screen_;
    ASSERT_NE(modes(), before_) << "the editor never took the terminal";
    const Ending& ending = GetParam();
    if (ending.keys.empty()) {
        signal_program(ending.signal);
    } else {
        type(ending.keys);
    }
    const int status = wait_status();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), ending.signal);
    EXPECT_EQ(modes(), before_) << ending.name;
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingTest,
                         ::testing::Values(Ending{"CtrlC", "\x03", SIGINT},
                                           Ending{"CtrlBackslash", "\x1c", SIGQUIT},
                                           Ending{"Term", "", SIGTERM},
                                           Ending{"Hangup", "", SIGHUP}),
                         [](const auto& ending) { return std::string(ending.param.name); });

TEST_F(TerminalTest, InputFromAPipeNeverMeetsTheEditor) {
    start({.input_from_pipe = true});
    write_to_pipe("encrypt\n+ 3\nhi\nexit\n");
    EXPECT_EQ(exit_status(), 0);
    drain();
    EXPECT_EQ(screen_, qvx::testing::welcome_line + "\r\n" + qvx::testing::chinese_line + "\r\n" +
                           banner_end + key_prompt + text_prompt + "1101011 1101100 \r\n" +
                           reminder + reminder + bye);
    EXPECT_EQ(modes(), before_);
}

TEST_F(TerminalTest, OutputToAFileNeverMeetsTheEditor) {
    start({.output_to_null = true});
    // Long enough for a program that is about to take the terminal to have done so.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(modes(), before_);
    type("exit\n");
    EXPECT_EQ(exit_status(), 0);
}

#else

// Without the line editor, the terminal's own end-of-input key (Ctrl-D) after text without a
// line end hands the text over; pressed again at once, it ends the input, and the program must
// not wait for a third.
TEST_F(TerminalTest, EndsOnOneEndOfInputAfterAnUnfinishedLine) {
    start();
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("encrypt\n+ 3\n");
    ASSERT_TRUE(shows(text_prompt)) << screen_;
    type("abc");
    type(end_of_input);
    type(end_of_input);
    ASSERT_TRUE(shows("1100100 1100101 1100110 \r\n")) << screen_;
    ASSERT_TRUE(shows(reminder + bye)) << screen_;
    EXPECT_EQ(exit_status(), 0);
}

TEST_F(TerminalTest, EndsOnOneEndOfInputAfterARowOfNumbers) {
    start();
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("decrypt\n");
    ASSERT_TRUE(shows(numbers_prompt)) << screen_;
    type("1100100 1100101");
    type(end_of_input);
    type(end_of_input);
    ASSERT_TRUE(shows(key_prompt + "\r\n" + bye)) << screen_;
    EXPECT_EQ(exit_status(), 1);
}

#endif

}  // namespace
