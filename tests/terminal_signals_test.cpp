// Tests of the terminal's signal handling in-process: what it takes over, what it gives back,
// and the wake-ups a wait for keys relies on.
#if defined(QVX_LINE_EDITING) || defined(QVX_TYPED_TERMINAL)

#include "system/terminal_signals.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace qvx {
namespace {

void on_interrupt(int /*signal*/) {}

using Handler = void (*)(int);

Handler handler_of(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

bool readable(int descriptor) {
    pollfd wait{descriptor, POLLIN, 0};
    return poll(&wait, 1, 0) == 1 && (wait.revents & POLLIN) != 0;
}

class TerminalSignalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Not a terminal: its modes cannot be read, so none are ever written to it.
        descriptor_ = open("/dev/null", O_RDWR);
        ASSERT_GE(descriptor_, 0);
        previous_interrupt_ = signal(SIGINT, on_interrupt);
        previous_pipe_ = signal(SIGPIPE, SIG_IGN);
    }

    void TearDown() override {
        signal(SIGINT, previous_interrupt_);
        signal(SIGPIPE, previous_pipe_);
        close(descriptor_);
    }

    int descriptor_ = -1;
    Handler previous_interrupt_ = SIG_DFL;
    Handler previous_pipe_ = SIG_DFL;
};

TEST_F(TerminalSignalsTest, GivesBackEverySignalsActionAndClosesItsWakeDescriptor) {
    {
        const TerminalSignals signals(descriptor_);
        EXPECT_NE(handler_of(SIGINT), on_interrupt);
        EXPECT_NE(handler_of(SIGTSTP), SIG_DFL);
        // An ignored signal stays ignored.
        EXPECT_EQ(handler_of(SIGPIPE), SIG_IGN);
        ASSERT_GE(TerminalSignals::wake_descriptor(), 0);
        EXPECT_GE(fcntl(TerminalSignals::wake_descriptor(), F_GETFD), 0);
    }
    EXPECT_EQ(handler_of(SIGINT), on_interrupt);
    EXPECT_EQ(handler_of(SIGTSTP), SIG_DFL);
    EXPECT_EQ(handler_of(SIGPIPE), SIG_IGN);
    EXPECT_EQ(TerminalSignals::wake_descriptor(), -1);
}

TEST_F(TerminalSignalsTest, OneAtATime) {
    const TerminalSignals signals(descriptor_);
    EXPECT_THROW(TerminalSignals{descriptor_}, std::logic_error);
    // The first still holds.
    EXPECT_NE(handler_of(SIGINT), on_interrupt);
}

TEST_F(TerminalSignalsTest, AResizeWakesTheWaitAndIsTakenOnce) {
    const TerminalSignals signals(descriptor_);
    EXPECT_FALSE(TerminalSignals::take_resized());
    EXPECT_FALSE(readable(TerminalSignals::wake_descriptor()));
    // As the terminal sends it: from outside, while this thread goes on.
    kill(getpid(), SIGWINCH);
    EXPECT_TRUE(readable(TerminalSignals::wake_descriptor()));
    // Draining the wake-up loses no resize: the flag is still there to take.
    TerminalSignals::clear_wake();
    EXPECT_FALSE(readable(TerminalSignals::wake_descriptor()));
    EXPECT_TRUE(TerminalSignals::take_resized());
    EXPECT_FALSE(TerminalSignals::take_resized());
    EXPECT_FALSE(TerminalSignals::take_continued());
}

}  // namespace
}  // namespace qvx

#endif
