// Tests the built program on a pseudo-terminal, as a person at a console meets it: every prompt
// is on the screen before the program waits, lines of any length arrive whole, typed or pasted,
// the editing keys and the history work, one end of input ends the dialogue, and the terminal
// is left as it was found.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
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
    std::string output_file{};        // standard output goes there instead of the terminal
    std::string errors_file{};        // standard error likewise
    bool output_through_cat = false;  // standard output is a pipe to cat, which writes the terminal
    // Standard output is a pipe to `head -c 300`, which writes the terminal and then goes.
    bool output_through_head = false;
    bool ignore_hangup = false;  // as under nohup
    // A parent of its own, as a shell with job control: qvx runs in a process group of its own
    // in the foreground. When qvx stops, the parent writes "[stopped: modes as before]" (or
    // "[stopped: modes changed]") on the terminal, and continues it in the foreground.
    bool job_control = false;
    bool no_cr_added = false;  // the terminal's driver sends a line feed as it is (stty -onlcr)
    unsigned short columns = 200;
    std::vector<std::string> arguments{};  // a one-shot command's, with no banner to wait for
};

// Runs qvx in a foreground process group of its own, and writes on the terminal what it sees of
// every stop before it continues qvx; ends as qvx ends.
[[noreturn]] void run_as_job() {
    termios before{};
    tcgetattr(STDIN_FILENO, &before);
    signal(SIGTTOU, SIG_IGN);
    const pid_t job = fork();
    if (job == 0) {
        setpgid(0, 0);
        tcsetpgrp(STDIN_FILENO, getpid());
        signal(SIGTTOU, SIG_DFL);
        execl(QVX_PROGRAM, QVX_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(job, job);
    tcsetpgrp(STDIN_FILENO, job);
    for (;;) {
        int status = 0;
        if (waitpid(job, &status, WUNTRACED) < 0) {
            _exit(126);
        }
        if (WIFEXITED(status)) {
            _exit(WEXITSTATUS(status));
        }
        if (WIFSIGNALED(status)) {
            _exit(128 + WTERMSIG(status));
        }
        tcsetpgrp(STDIN_FILENO, getpgrp());
        termios now{};
        tcgetattr(STDIN_FILENO, &now);
        const bool same = now.c_lflag == before.c_lflag && now.c_iflag == before.c_iflag &&
                          now.c_oflag == before.c_oflag &&
                          std::equal(std::begin(now.c_cc), std::end(now.c_cc), before.c_cc);
        const std::string_view seen =
            same ? "[stopped: modes as before]\n" : "[stopped: modes changed]\n";
        static_cast<void>(write(STDOUT_FILENO, seen.data(), seen.size()));
        tcsetpgrp(STDIN_FILENO, job);
        kill(-job, SIGCONT);
    }
}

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
        const winsize size{50, how.columns, 0, 0};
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
            if (!how.output_file.empty()) {
                dup2(open(how.output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
                     STDOUT_FILENO);
            }
            if (!how.errors_file.empty()) {
                dup2(open(how.errors_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
                     STDERR_FILENO);
            }
            if (how.output_through_cat || how.output_through_head) {
                int to_cat[2] = {-1, -1};
                if (pipe(to_cat) != 0) {
                    _exit(127);
                }
                if (fork() == 0) {
                    dup2(to_cat[0], STDIN_FILENO);
                    close(to_cat[0]);
                    close(to_cat[1]);
                    if (how.output_through_head) {
                        execlp("head", "head", "-c", "300", static_cast<char*>(nullptr));
                    }
                    execlp("cat", "cat", static_cast<char*>(nullptr));
                    _exit(127);
                }
                dup2(to_cat[1], STDOUT_FILENO);
                close(to_cat[0]);
                close(to_cat[1]);
            }
            if (how.ignore_hangup) {
                signal(SIGHUP, SIG_IGN);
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
            if (how.no_cr_added) {
                termios output_modes{};
                tcgetattr(STDIN_FILENO, &output_modes);
                output_modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
                tcsetattr(STDIN_FILENO, TCSANOW, &output_modes);
            }
            if (how.job_control) {
                run_as_job();
            }
            std::vector<char*> arguments(how.arguments.size() + 2, nullptr);
            arguments[0] = const_cast<char*>(QVX_PROGRAM);
            std::transform(
                how.arguments.begin(), how.arguments.end(), arguments.begin() + 1,
                [](const std::string& argument) { return const_cast<char*>(argument.c_str()); });
            execv(QVX_PROGRAM, arguments.data());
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

    // Gives the terminal a new size, as a window resized does, which signals the program.
    void resize(unsigned short rows, unsigned short columns) const {
        const winsize size{rows, columns, 0, 0};
        ioctl(terminal_, TIOCSWINSZ, &size);
    }

    // Closes the terminal's other side, as a terminal window closed does.
    void hang_up() {
        close(terminal_);
        terminal_ = -1;
    }

    // One step of a session: the keys typed, then what the screen must show after them (nothing
    // to wait for when empty).
    struct Exchange {
        std::string typed;
        std::string shows;
    };

    // Starts qvx as `how` says and waits for the banner, types each exchange's keys and waits
    // for what it shows, then expects qvx to end with `status` and the terminal as it was found.
    void expect_session(const Start& how, const std::vector<Exchange>& exchanges, int status = 0) {
        start(how);
        ASSERT_TRUE(shows(banner_end)) << screen_;
        for (const Exchange& exchange : exchanges) {
            type(exchange.typed);
            if (!exchange.shows.empty()) {
                ASSERT_TRUE(shows(exchange.shows)) << "after " << exchange.typed << "\n" << screen_;
            }
        }
        EXPECT_EQ(exit_status(), status);
        EXPECT_EQ(modes(), before_) << "the terminal is not left as it was";
    }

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
    expect_session({}, {
                           {"encrypt\n", key_prompt},
                           {"+ 3\n", text_prompt},
                           {"hi\n", "1101011 1101100 \r\n" + reminder},
                           {"decrypt\n", numbers_prompt},
                           {"1101011 1101100 \n", decrypt_key_prompt},
                           {"+ 3\n", "hi\r\n" + reminder},
                           {"exit\n", bye},
                       });
}

#if defined(QVX_LINE_EDITING) || defined(QVX_TYPED_TERMINAL)

// As `qvx | head -c 300` under a shell that puts back nothing: once head has gone, the next
// write ends qvx by SIGPIPE, which must leave the terminal as it was found.
TEST_F(TerminalTest, ABrokenPipeEndsTheProgramWithTheTerminalAsItWas) {
    start({.output_through_head = true});
    ASSERT_TRUE(shows(banner_end)) << screen_;
    // A row longer than a pipe holds, so that qvx is still writing it when head goes.
    type("encrypt\n+ 0\n" + std::string(20000, 'a') + "\n");
    const int status = wait_status();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
    EXPECT_EQ(modes(), before_) << "the terminal is not left as it was";
}

#endif

TEST_F(TerminalTest, EndsOnEndOfInputOnAnEmptyLineBetweenCommands) {
    expect_session({}, {
                           {"encrypt\n+ 0\na\n", "1100001 \r\n"s + reminder},
                           {std::string(end_of_input), bye},
                       });
}

TEST_F(TerminalTest, EndsOnEndOfInputOnAnEmptyLineInsideACommand) {
    ASSERT_NO_FATAL_FAILURE(expect_session(
        {},
        {
            {"decrypt\n", numbers_prompt},
            {std::string(end_of_input), bye + "qvx: input ended inside a command\r\n"},
        },
        1));
    EXPECT_NE(screen_.find(numbers_prompt + "\r\n" + bye), std::string::npos) << screen_;
}

#if defined(QVX_LINE_EDITING) || defined(QVX_TYPED_TERMINAL)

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

// A row as the screen shows it, on a line of its own after the echo of the text's line.
std::string row_line(std::string_view row) {
    std::string line = "\n";
    line.append(row).append("\r\n");
    return line;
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

// A new empty file's path; the caller removes it.
std::string temporary_file() {
    char path[] = "/tmp/qvx-terminal-test-XXXXXX";
    close(mkstemp(path));
    return path;
}

std::string contents_of(const std::string& path) {
    std::string contents;
    if (FILE* file = fopen(path.c_str(), "rb")) {
        char bytes[65536];
        for (std::size_t count; (count = fread(bytes, 1, sizeof bytes, file)) > 0;) {
            contents.append(bytes, count);
        }
        fclose(file);
    }
    return contents;
}

// What the program writes on standard output for `input` through a pipe.
std::string output_through_a_pipe(const std::string& input) {
    const std::string path = temporary_file();
    if (FILE* file = fopen(path.c_str(), "wb")) {
        fwrite(input.data(), 1, input.size(), file);
        fclose(file);
    }
    const std::string command = std::string(QVX_PROGRAM) + " < " + path + " 2>/dev/null";
    std::string output;
    if (FILE* program = popen(command.c_str(), "r")) {
        char bytes[65536];
        for (std::size_t count; (count = fread(bytes, 1, sizeof bytes, program)) > 0;) {
            output.append(bytes, count);
        }
        pclose(program);
    }
    unlink(path.c_str());
    return output;
}

// The program's answers to `input` through a pipe, one line each, without the prompts that
// begin them: at a terminal each of these lines follows the echo of a line typed.
std::vector<std::string> answers_through_a_pipe(const std::string& input) {
    const std::string output = output_through_a_pipe(input);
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
    expect_session({}, {
                           // "ab", Backspace, "c", Left, "b": the line taken is "abc".
                           {"encrypt\n+ 0\nab\x7f"
                            "c\x1b[Db\n",
                            "\n1100001 1100010 1100011 \r\n"},
                           // Ctrl-A goes to the start, where "q" goes in and Ctrl-K cuts the
                           // rest; Ctrl-U cuts the whole line.
                           {"encrypt\n+ 0\nxyz\x01q\x0b"
                            "d\n",
                            "\n1110001 1100100 \r\n"},
                           {"encrypt\n+ 0\nwrong\x15"
                            "a\n",
                            "\n1100001 \r\n"},
                           {"exit\n", bye},
                       });
}

TEST_F(TerminalTest, RedrawingShowsThePromptAgain) {
    expect_session({}, {
                           {"encrypt\n", key_prompt},
                           // Ctrl-L clears the screen and draws the line again, prompt and all.
                           {"+ 1\x0c", std::string(key_prompt) + "+ 1"},
                           {"\n", text_prompt},
                           {"a\n", "\n1100010 \r\n"},
                           {"exit\n", bye},
                       });
}

TEST_F(TerminalTest, UpRecallsEarlierLines) {
    // Three lines back is "encrypt", then "+ 0", then "abc": each three lines back again.
    const std::string up_three = "\x1b[A\x1b[A\x1b[A\n";
    expect_session({}, {
                           {"encrypt\n+ 0\nabc\n", "\n1100001 1100010 1100011 \r\n"},
                           {up_three, key_prompt},
                           {up_three, text_prompt},
                           {up_three, "\n1100001 1100010 1100011 \r\n"},
                           {"exit\n", bye},
                       });
}

TEST_F(TerminalTest, ARecalledLineIsTheLineEnteredBlanksIncluded) {
    const std::string row = "\n100000 1100001 1100010 100000 100000 \r\n";
    expect_session({}, {
                           {"encrypt\n+ 0\n ab  \n", row},
                           {"encrypt\n+ 0\n\x1b[A\x1b[A\x1b[A\n", row},
                           // Down past the newest line brings back what was being typed.
                           {"encrypt\n+ 0\nxy\x1b[A\x1b[B\n", "\n1111000 1111001 \r\n"},
                           {"exit\n", bye},
                       });
}

// Ctrl-U kills back to the line's start, as in bash and zsh. Ctrl-V inserts nothing: control
// characters and raw sequences come through a pipe, never from a key, and the key after it
// keeps its own meaning.
TEST_F(TerminalTest, CtrlUKillsBackToTheStartAndCtrlVIsNoQuote) {
    struct KeysCase {
        const char* keys;
        const char* row;
    };
    const KeysCase cases[] = {
        {"abc\x1b[D\x15X", "1011000 1100011 "},
        {"a\x16\x01"
         "b",
         "1100010 1100001 "},
        {"ab\x16\x1b[DX", "1100001 1011000 1100010 "},
        {"a\x16\x1b"
         "cd",
         "1100001 1100100 "},
    };
    std::vector<Exchange> exchanges;
    std::transform(std::begin(cases), std::end(cases), std::back_inserter(exchanges),
                   [](const KeysCase& c) {
                       return Exchange{std::string("encrypt\n+ 0\n") + c.keys + "\n",
                                       "\n"s + c.row + "\r\n" + reminder};
                   });
    exchanges.push_back({"exit\n", bye});
    expect_session({}, exchanges);
}

TEST_F(TerminalTest, EndOfInputOnALineWithTextIsNotTheEnd) {
    expect_session({}, {
                           {"encrypt\n+ 0\nab", ""},
                           {std::string(end_of_input), ""},
                           // At the end of the line it beeps; on a character it deletes it.
                           {"\x1b[D", ""},
                           {std::string(end_of_input), ""},
                           {"c\n", "\n1100001 1100011 \r\n"},
                           {"exit\n", bye},
                       });
}

TEST_F(TerminalTest, ReadsUtf8WhereTheLocaleIsPlainAscii) {
    // e with an acute accent is 0xC3 0xA9; with the amount 256 their codes are the bytes, and
    // the code of '!' is 256 + 33.
    expect_session({.lang = "C"},
                   {
                       {"encrypt\n+ 256\n\xC3\xA9!\n", "\n11000011 10101001 100100001 \r\n"},
                       {"exit\n", bye},
                   });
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

TEST_F(TerminalTest, OutputToAFileGetsThePipeRunsBytesWhileTheEditorTakesTheTerminal) {
    const std::string output = temporary_file();
    start({.output_file = output});
    // Nothing reaches the screen until the editor draws a line; it takes the terminal first.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (modes() == before_ && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_NE(modes(), before_) << "the editor never took the terminal";
    const std::string session = "encrypt\n+ 3\nhi\ndecrypt\n" + row_of("\x1b[2J") + "\n+ 0\n";
    type(session);
    ASSERT_TRUE(shows("hi")) << "the line being edited is not drawn on the terminal";
    type("exit\n");
    EXPECT_EQ(exit_status(), 0);
    EXPECT_EQ(modes(), before_);
    EXPECT_EQ(contents_of(output), output_through_a_pipe(session + "exit\n"));
    unlink(output.c_str());
}

TEST_F(TerminalTest, OutputThroughAPipeTakesPastedRowsWholeAndShowsEachPromptOnce) {
    start({.output_through_cat = true});
    const std::string text = random_text(20000, 21);
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("decrypt\n");
    ASSERT_TRUE(shows(numbers_prompt)) << screen_;
    type(row_of(text) + "\n");
    ASSERT_TRUE(shows(decrypt_key_prompt)) << screen_;
    type("+ 0\n");
    ASSERT_TRUE(shows("\n" + text + "\r\n" + reminder)) << "the row was cut";
    type("exit\n");
    EXPECT_EQ(exit_status(), 0);
    drain();
    for (const std::string& prompt : {numbers_prompt, decrypt_key_prompt}) {
        const std::size_t first = screen_.find(prompt);
        EXPECT_EQ(screen_.find(prompt, first + 1), std::string::npos) << prompt << " twice";
    }
    EXPECT_EQ(modes(), before_);
}

// With the output through a pipe, the prompts reach the screen from the pipe; the Enter of each
// answer ends the screen's line, so the editor draws after the latest prompt alone, here the
// text prompt after the key's, and a redrawn line lands where the text is.
#if defined(QVX_LINE_EDITING)
// libedit's own drawing: a column by number, and the line drawn again after a stop.
TEST_F(TerminalTest, OutputThroughAPipeEditsAfterTheLatestPrompt) {
    ASSERT_NO_FATAL_FAILURE(expect_session({.output_through_cat = true},
                                           {
                                               {"encrypt\n+ 0\n", text_prompt},
                                               // Column 41: the text prompt's 38, then "ab".
                                               {"abc\x1b[DX", "\x1b[41GXc"},
                                               {"\n", "1100001 1100010 1011000 1100011 \r\n"},
                                               {"exit\n", ""},
                                           }));
    drain();
    const std::size_t first = screen_.find(text_prompt);
    EXPECT_EQ(screen_.find(text_prompt, first + 1), std::string::npos) << "the text prompt twice";
}
#endif

TEST_F(TerminalTest, DecryptedControlsShowVisiblyWhileAPipeGetsThemExactly) {
    start({.columns = 250});
    // ESC, BEL, CR, BS, DEL and U+009B among printable text.
    const std::string text =
        "a\x1b"
        "b\x07"
        "c\rd\be\x7f"
        "f\xc2\x9bg";
    std::string row;
    for (const char c : text) {
        row += binary_digits(static_cast<unsigned char>(c)) + " ";
    }
    const std::string session = "decrypt\n" + row + "\n+ 0\n";
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type(session);
    ASSERT_TRUE(shows("+ 0\r\n")) << screen_;
    ASSERT_TRUE(shows(reminder)) << screen_;
    const std::size_t end = screen_.rfind(reminder);
    const std::size_t start = screen_.rfind("+ 0\r\n", end) + 5;
    EXPECT_EQ(screen_.substr(start, end - start), "a^[b^Gc^Md^He^?fM-^[g\r\n");
    type("exit\n");
    EXPECT_EQ(exit_status(), 0);
    const std::string piped = output_through_a_pipe(session + "exit\n");
    EXPECT_NE(piped.find(decrypt_key_prompt + text + "\n"), std::string::npos);
}

// Keys that mean nothing here, and pairs that come back to where they started, each typed
// between "abc" and "Z", in the forms of xterm, VTE terminals, rxvt, tmux and screen, and the
// Linux console.
const std::pair<const char*, const char*> keys_that_leave_abc[] = {
    {"PageUp", "\x1b[5~"},
    {"PageDown", "\x1b[6~"},
    {"Insert", "\x1b[2~"},
    {"F1 to F4", "\x1bOP\x1bOQ\x1bOR\x1bOS"},
    {"F1 to F4, rxvt", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~"},
    {"F5 to F12", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~"},
    {"F1 to F5, Linux console", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E"},
    {"Shift, Ctrl and Alt with F1", "\x1b[1;2P\x1b[1;5P\x1b[1;3P"},
    {"Shift, Ctrl and Alt with F5 and F12", "\x1b[15;2~\x1b[15;5~\x1b[24;3~\x1b[24;8~"},
    {"rxvt's Shift and Ctrl with F-keys and PageUp", "\x1b[25~\x1b[15^\x1b[5$\x1b[5^\x1b[2@"},
    {"Ctrl and Shift with PageUp and Insert", "\x1b[5;5~\x1b[2;2~"},
    {"Delete at the end", "\x1b[3~"},
    {"Left, Right", "\x1b[D\x1b[C"},
    {"Left, Right in application mode", "\x1bOD\x1bOC"},
    {"Shift with Left, Right", "\x1b[1;2D\x1b[1;2C"},
    {"rxvt's Shift with Left, Right", "\x1b[d\x1b[c"},
    {"Home, End", "\x1b[H\x1b[F"},
    {"Home, End in application mode", "\x1bOH\x1bOF"},
    {"Home, End, tmux and the Linux console", "\x1b[1~\x1b[4~"},
    {"Home, End, rxvt", "\x1b[7~\x1b[8~"},
    {"Shift, Ctrl and Alt with Home and End",
     "\x1b[1;2H\x1b[1;2F\x1b[1;5H\x1b[1;5F\x1b[1;3H\x1b[1;3F"},
    {"rxvt's Ctrl with Home and End", "\x1b[7^\x1b[8^"},
    {"Up, Down", "\x1b[A\x1b[B"},
    {"Ctrl with Up, Down", "\x1b[1;5A\x1b[1;5B"},
    {"Alt with a letter that means nothing", "\x1bx"},
    {"a sequence no key sends", "\x1b[99;99;99z"},
    {"an unfinished sequence ended by the next", "\x1b[5\x1b[6~"},
    {"a colour query's answer", "\x1b]11;rgb:0000/0000/0000\x07"},
    {"a DCS answer and an APC string", "\x1bP1+r544e\x1b\\\x1b_Gf=24;AAAA\x1b\\"},
    {"an X10 mouse report", "\x1b[M !!"},
    {"an SGR mouse report", "\x1b[<0;12;3M\x1b[<0;12;3m"},
};

// Pairs that move to the start of "abc" by words, where "X" goes in, and back to its end.
const std::pair<const char*, const char*> word_moves[] = {
    {"Ctrl-Left, Ctrl-Right", "\x1b[1;5D|\x1b[1;5C"},
    {"Alt-Left, Alt-Right", "\x1b[1;3D|\x1b[1;3C"},
    {"Ctrl-Left, Ctrl-Right, rxvt", "\x1bOd|\x1bOc"},
    {"Alt-Left, Alt-Right, rxvt", "\x1b\x1b[D|\x1b\x1b[C"},
    {"Alt-b, Alt-f",
     "\x1b"
     "b|\x1b"
     "f"},
    {"Home, End", "\x1b[H|\x1b[F"},
};

TEST_F(TerminalTest, KeysThatMeanNothingTypeNothing) {
    std::vector<Exchange> exchanges;
    for (const auto& [name, keys] : keys_that_leave_abc) {
        exchanges.push_back({std::string("encrypt\n+ 0\nabc").append(keys).append("Z\n"),
                             row_line(row_of("abcZ"))});
    }
    for (const auto& [name, keys] : word_moves) {
        const std::string_view moves(keys);
        const std::size_t bar = moves.find('|');
        exchanges.push_back({"encrypt\n+ 0\nabc" + std::string(moves.substr(0, bar)) + "X" +
                                 std::string(moves.substr(bar + 1)) + "Z\n",
                             row_line(row_of("XabcZ"))});
    }
    exchanges.push_back({"exit\n", bye});
    expect_session({}, exchanges);
}

TEST_F(TerminalTest, CrLfIsOneLineEndAndCrAloneIsEnter) {
    ASSERT_NO_FATAL_FAILURE(
        expect_session({}, {
                               {"encrypt\r\n+ 3\r\nhello\r\n",
                                "\n1101011 1101000 1101111 1101111 1110010 \r\n" + reminder},
                               {"encrypt\r+ 0\ra\r", "\n1100001 \r\n" + reminder},
                               {"exit\r\n", bye},
                           }));
    // Every word was a command of its own, and none was taken for an empty line.
    EXPECT_EQ(screen_.find(reminder + reminder), std::string::npos) << screen_;
}

// Where the driver adds no CR to a line feed (stty -onlcr), the editor's line end still starts
// the next row at the left, as libedit's CR LF does: no staircase.
TEST_F(TerminalTest, ALineEndStartsTheNextRowAtTheLeftWhateverTheDriverAdds) {
    start({.no_cr_added = true});
    ASSERT_TRUE(shows("decrypt?")) << screen_;
    type("encrypt\n");
    ASSERT_TRUE(shows(key_prompt)) << screen_;
    type("+ 0\n");
    ASSERT_TRUE(shows("+ 0\r\n" + text_prompt)) << screen_;
    type("hi\nexit\n");
    EXPECT_EQ(exit_status(), 0);
}

TEST_F(TerminalTest, AResizeWhileWaitingDrawsTheLineAgainAndLosesNothing) {
    start();
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("encrypt\n+ 0\nab");
    ASSERT_TRUE(shows("ab")) << screen_;
    resize(40, 120);
    // Drawn again for the new width, prompt and line.
    ASSERT_TRUE(shows(text_prompt + "ab")) << screen_;
    resize(50, 200);
    ASSERT_TRUE(shows(text_prompt + "ab")) << screen_;
    type("c\n");
    ASSERT_TRUE(shows(row_line(row_of("abc")))) << screen_;
    type("exit\n");
    EXPECT_EQ(exit_status(), 0);
}

#if defined(QVX_LINE_EDITING) || defined(QVX_TYPED_TERMINAL)
TEST_F(TerminalTest, SuspendedItLeavesTheTerminalAsFoundAndContinuedItGoesOnWithTheLine) {
    start({.job_control = true});
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("encrypt\n+ 0\n");
    ASSERT_TRUE(shows(text_prompt)) << screen_;
    type("ab");
    ASSERT_TRUE(shows("ab")) << screen_;
    type("\x1a");
    ASSERT_TRUE(shows("[stopped: modes as before]")) << screen_;
    // Continued, it draws the line being edited again, and takes what is typed next.
    ASSERT_TRUE(shows(text_prompt + "ab")) << screen_;
    type("c\n");
    ASSERT_TRUE(shows(row_line(row_of("abc")))) << screen_;
    type("exit\n");
    EXPECT_EQ(exit_status(), 0);
    EXPECT_EQ(modes(), before_);
}
#endif

TEST_F(TerminalTest, ATerminalThatHungUpIsAReadErrorNotAnEnd) {
    const std::string errors = temporary_file();
    start({.errors_file = errors, .ignore_hangup = true});
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("encrypt\n");
    ASSERT_TRUE(shows(key_prompt)) << screen_;
    hang_up();
    EXPECT_EQ(exit_status(), 1);
    EXPECT_EQ(contents_of(errors), "qvx: cannot read standard input: " +
                                       std::error_code(EIO, std::generic_category()).message() +
                                       "\n");
    unlink(errors.c_str());
}

// The row of `text` under the key "+ 256", which keeps every byte.
std::string row_plus_256(std::string_view text) {
    std::string row;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        row += binary_digits(byte < 128 ? byte + 256U : byte) + " ";
    }
    return row;
}

class BrokenCharactersTest : public TerminalTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenCharactersTest, AreDroppedAndWholeOnesKept) {
    start({.lang = std::string(GetParam())});
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("encrypt\n+ 256\n");
    ASSERT_TRUE(shows(text_prompt)) << screen_;
    // A lone continuation byte, a sequence broken by an ASCII letter, and one split across two
    // reads.
    type(
        "a\x80"
        "b\xc3"
        "z\xe4\xb8");
    ASSERT_TRUE(shows("z")) << screen_;
    drain();
    type("\xad!\n");
    ASSERT_TRUE(shows(row_line(row_plus_256("abz\xe4\xb8\xad!")))) << screen_;
    type("exit\n");
    EXPECT_EQ(exit_status(), 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, BrokenCharactersTest, ::testing::Values("C", "C.UTF-8"),
                         [](const auto& lang) {
                             return std::string(lang.param) == "C" ? "C" : "C_UTF_8";
                         });

TEST_F(TerminalTest, EndOfInputInsideALineDeletesOneCharacter) {
    expect_session({}, {
                           {"encrypt\n+ 0\nabcd\x1b[D\x1b[D", ""},
                           {std::string(end_of_input), ""},
                           {"\n", row_line(row_of("abd"))},
                           {"exit\n", bye},
                       });
}

TEST_F(TerminalTest, ARecalledLineIsTheLineAsTyped) {
    ASSERT_NO_FATAL_FAILURE(expect_session(
        {}, {
                {"encrypt\n+ 0\nxyz\n", row_line(row_of("xyz"))},
                // Three back is "xyz"; what is typed after it joins it on one line.
                {"encrypt\n+ 0\n\x1b[A\x1b[A\x1b[Aw\n", row_line(row_of("xyzw")) + reminder},
                {"exit\n", bye},
            }));
    EXPECT_EQ(screen_.find(reminder + reminder), std::string::npos) << "a line was split";
}

TEST_F(TerminalTest, HistoryKeepsTheLast100Lines) {
    // 99 lines, then "encrypt" and "+ 0": 101 in all. From the text prompt, 101 times Up stops
    // at the oldest kept, "t1"; "t0" is gone.
    std::string lines;
    for (int n = 0; n < 99; ++n) {
        lines.append("t").append(std::to_string(n)).append("\n");
    }
    std::string ups;
    for (int n = 0; n < 101; ++n) {
        ups += "\x1b[A";
    }
    expect_session({}, {
                           {lines + "encrypt\n+ 0\n", text_prompt},
                           {ups + "\n", row_line(row_of("t1"))},
                           {"exit\n", bye},
                       });
}

TEST_F(TerminalTest, ATypedCharacterIsEchoedAtOnce) {
    start();
    ASSERT_TRUE(shows(banner_end)) << screen_;
    type("encrypt\n+ 0\n");
    ASSERT_TRUE(shows(text_prompt)) << screen_;
    drain();
    type("q");
    ASSERT_TRUE(shows("q")) << screen_;
    type("\nexit\n");
    EXPECT_EQ(exit_status(), 0);
}

// Waits until the editor has taken the terminal, as it does before it draws anything.
#define ASSERT_EDITOR_TAKES_TERMINAL()                                                     \
    do {                                                                                   \
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20); \
        while (modes() == before_ && std::chrono::steady_clock::now() < deadline) {        \
            std::this_thread::sleep_for(std::chrono::milliseconds(10));                    \
        }                                                                                  \
        ASSERT_NE(modes(), before_) << "the editor never took the terminal";               \
    } while (false)

// A one-shot command writing to a file draws nothing that it writes there on the terminal: not
// the text that decrypt writes, nor the row that encrypt writes, however wide.
struct OutputElsewhere {
    std::vector<std::string> arguments;
    std::string typed;
    std::string written;
    std::string hidden;  // what the screen must not show
};

class OneShotOutputTest : public TerminalTest,
                          public ::testing::WithParamInterface<OutputElsewhere> {};

TEST_P(OneShotOutputTest, NeverReachesTheScreen) {
    const OutputElsewhere& c = GetParam();
    const std::string output = temporary_file();
    start({.output_file = output, .arguments = c.arguments});
    ASSERT_EDITOR_TAKES_TERMINAL();
    type(c.typed);
    drain();
    type(std::string(end_of_input));
    EXPECT_EQ(exit_status(), 0);
    drain();
    EXPECT_EQ(screen_.find(c.hidden), std::string::npos) << screen_;
    EXPECT_EQ(contents_of(output), c.written);
    EXPECT_EQ(modes(), before_);
    unlink(output.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, OneShotOutputTest,
    ::testing::Values(OutputElsewhere{{"decrypt", "+0"},
                                      row_of(std::string(260, 'Q')) + "\n" + row_of("QR") + "\n",
                                      std::string(260, 'Q') + "QR",
                                      "QQQQ"},
                      OutputElsewhere{{"encrypt", "+0"},
                                      "ab\ncd\n",
                                      "1100001 1100010 1010 1100011 1100100 1010 \n",
                                      "1100001 1100010"},
                      // A pasted row of 12,000 numbers, which a terminal's line mode would cut
                      // at 4,095 bytes, gives all 12,000.
                      OutputElsewhere{{"decrypt", "+0"},
                                      row_of(random_text(12000, 11)) + "\n",
                                      random_text(12000, 11),
                                      random_text(12000, 11).substr(0, 40)}));

// At a terminal that shows both, a one-shot error comes after the text it follows, and the
// text's line feeds break its lines.
TEST_F(TerminalTest, AOneShotDecryptShowsItsLinesAndThenItsError) {
    start({.arguments = {"decrypt", "+0"}});
    ASSERT_EDITOR_TAKES_TERMINAL();
    type(row_of("Qa\nQb") + " 2\n");
    EXPECT_EQ(exit_status(), 1);
    drain();
    const std::size_t text = screen_.find("Qa\r\nQb");
    ASSERT_NE(text, std::string::npos) << screen_;
    const std::size_t error = screen_.find("qvx: -:1:");
    ASSERT_NE(error, std::string::npos) << screen_;
    EXPECT_LT(text, error) << screen_;
    EXPECT_EQ(modes(), before_);
}

#endif

}  // namespace
