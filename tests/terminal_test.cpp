// Tests the built program on a pseudo-terminal: every prompt must be on the screen before the
// program waits for the answer, as a person at a console needs it, and one end of input from
// the keyboard ends the dialogue.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

namespace {

class TerminalTest : public ::testing::Test {
protected:
    void SetUp() override {
        child_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
        ASSERT_GE(child_, 0);
        if (child_ == 0) {
            execl(QVX_PROGRAM, QVX_PROGRAM, static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    void TearDown() override {
        if (child_ > 0) {
            close(terminal_);
            if (waitpid(child_, nullptr, WNOHANG) == 0) {
                kill(child_, SIGKILL);
                waitpid(child_, nullptr, 0);
            }
        }
    }

    // Reads the screen until `text` shows up after what was seen before; false after 5 seconds.
    bool shows(std::string_view text) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            const std::size_t found = screen_.find(text, seen_);
            if (found != std::string::npos) {
                seen_ = found + text.size();
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{terminal_, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                return false;
            }
            char bytes[4096];
            const ssize_t count = read(terminal_, bytes, sizeof bytes);
            if (count <= 0) {
                return false;
            }
            screen_.append(bytes, static_cast<std::size_t>(count));
        }
    }

    void type(std::string_view keys) const {
        ASSERT_EQ(write(terminal_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    int exit_status() {
        int status = 0;
        const pid_t child = child_;
        child_ = -1;
        waitpid(child, &status, 0);
        close(terminal_);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string screen_;

private:
    int terminal_ = -1;
    pid_t child_ = -1;
    std::size_t seen_ = 0;
};

TEST_F(TerminalTest, ShowsEachPromptBeforeWaiting) {
    ASSERT_TRUE(shows("So, may I ask if you need to encrypt or decrypt?")) << screen_;
    type("encrypt\n");
    ASSERT_TRUE(shows("followed by space and the number): ")) << screen_;
    type("+ 3\n");
    ASSERT_TRUE(shows("Please enter the encrypted text word: ")) << screen_;
    type("hi\n");
    ASSERT_TRUE(shows("1101011 1101100 ")) << screen_;
    ASSERT_TRUE(shows("You can type 'encrypt' or 'decrypt' or 'exit'")) << screen_;
    type("decrypt\n");
    ASSERT_TRUE(shows("Please enter the encrypted binary numbers separated by spaces:")) << screen_;
    type("1101011 1101100 \n");
    ASSERT_TRUE(
        shows("Please enter the decrypt key (type '-' or '+' followed by space and the number): "))
        << screen_;
    type("+ 3\n");
    ASSERT_TRUE(shows("hi")) << screen_;
    ASSERT_TRUE(shows("You can type 'encrypt' or 'decrypt' or 'exit'")) << screen_;
    type("exit\n");
    ASSERT_TRUE(shows("Bye~")) << screen_;
    EXPECT_EQ(exit_status(), 0);
}

// The end-of-input key (Ctrl-D) after text without a line end hands the text over; pressed again
// at once, it ends the input, and the program must not wait for a third.
constexpr std::string_view end_of_input = "\x04";

TEST_F(TerminalTest, EndsOnOneEndOfInputAfterAnUnfinishedLine) {
    ASSERT_TRUE(shows("So, may I ask if you need to encrypt or decrypt?")) << screen_;
    type("encrypt\n+ 3\n");
    ASSERT_TRUE(shows("Please enter the encrypted text word: ")) << screen_;
    type("abc");
    type(end_of_input);
    type(end_of_input);
    ASSERT_TRUE(shows("1100100 1100101 1100110 \r\n")) << screen_;
    ASSERT_TRUE(shows("You can type 'encrypt' or 'decrypt' or 'exit'\r\nBye~\r\n")) << screen_;
    EXPECT_EQ(exit_status(), 0);
}

TEST_F(TerminalTest, EndsOnOneEndOfInputAfterARowOfNumbers) {
    ASSERT_TRUE(shows("So, may I ask if you need to encrypt or decrypt?")) << screen_;
    type("decrypt\n");
    ASSERT_TRUE(shows("separated by spaces:")) << screen_;
    type("1100100 1100101");
    type(end_of_input);
    type(end_of_input);
    ASSERT_TRUE(shows("followed by space and the number): \r\nBye~\r\n")) << screen_;
    EXPECT_EQ(exit_status(), 1);
}

}  // namespace
