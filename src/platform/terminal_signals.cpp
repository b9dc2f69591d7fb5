// Leaves the terminal as it was found, whatever ends or stops the program.
#include "platform/terminal_signals.hpp"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace qvx {

namespace {

// A signal handler can reach only what lives at file scope.
int terminal_descriptor = -1;
termios original_modes{};
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t resized = 0;
std::array<int, 2> wake_pipe = {-1, -1};

void wake() {
    if (wake_pipe[1] >= 0) {
        const char byte = 1;
        // A full pipe already wakes the wait.
        static_cast<void>(write(wake_pipe[1], &byte, 1));
    }
}

constexpr std::array handled_signals = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,
                                        SIGABRT, SIGTSTP, SIGWINCH};
std::array<struct sigaction, handled_signals.size()> previous_actions{};
std::array<bool, handled_signals.size()> installed{};

void set_action(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Reads and writes go on after a stop or a resize; the editor's wait for a key does not,
    // so it can redraw the line.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void end_by_signal(int signal) {
    tcsetattr(terminal_descriptor, TCSANOW, &original_modes);
    set_action(signal, SIG_DFL);
    // Delivered, with its default action, as soon as this handler returns.
    raise(signal);
}

void stop_by_signal(int /*signal*/) {
    const int saved_errno = errno;
    termios modes{};
    const bool had_modes = tcgetattr(terminal_descriptor, &modes) == 0;
    tcsetattr(terminal_descriptor, TCSANOW, &original_modes);
    set_action(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);
    // Here the program has been continued.
    set_action(SIGTSTP, stop_by_signal);
    if (had_modes) {
        tcsetattr(terminal_descriptor, TCSANOW, &modes);
    }
    continued = 1;
    wake();
    errno = saved_errno;
}

void note_resize(int /*signal*/) {
    const int saved_errno = errno;
    resized = 1;
    wake();
    errno = saved_errno;
}

}  // namespace

TerminalSignals::TerminalSignals(int terminal) {
    terminal_descriptor = terminal;
    tcgetattr(terminal, &original_modes);
    continued = 0;
    resized = 0;
    if (wake_pipe[0] < 0 && pipe(wake_pipe.data()) == 0) {
        for (const int end : wake_pipe) {
            fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
            fcntl(end, F_SETFD, FD_CLOEXEC);
        }
    }
    for (std::size_t n = 0; n < handled_signals.size(); ++n) {
        const int signal = handled_signals[n];
        sigaction(signal, nullptr, &previous_actions[n]);
        if (previous_actions[n].sa_handler == SIG_IGN) {
            continue;
        }
        set_action(signal, signal == SIGTSTP    ? stop_by_signal
                           : signal == SIGWINCH ? note_resize
                                                : end_by_signal);
        installed[n] = true;
    }
}

TerminalSignals::~TerminalSignals() {
    tcsetattr(terminal_descriptor, TCSANOW, &original_modes);
    for (std::size_t n = 0; n < handled_signals.size(); ++n) {
        if (installed[n]) {
            sigaction(handled_signals[n], &previous_actions[n], nullptr);
            installed[n] = false;
        }
    }
}

bool TerminalSignals::take_continued() noexcept {
    const bool was = continued != 0;
    continued = 0;
    return was;
}

int TerminalSignals::wake_descriptor() noexcept { return wake_pipe[0]; }

void TerminalSignals::clear_wake() noexcept {
    std::array<char, 64> bytes{};
    while (wake_pipe[0] >= 0 && read(wake_pipe[0], bytes.data(), bytes.size()) > 0) {
    }
}

bool TerminalSignals::take_resized() noexcept {
    const bool was = resized != 0;
    resized = 0;
    return was;
}

}  // namespace qvx
