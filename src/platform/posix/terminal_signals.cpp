// Leaves the terminal as it was found, whatever ends or stops the program.
#include "system/terminal_signals.hpp"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace qvx {

namespace {

// A signal handler can reach only what lives at file scope. The flags are set by handlers and
// taken with one exchange, so a signal that comes while one is taken is never lost; that needs
// them free of locks.
static_assert(std::atomic<bool>::is_always_lock_free);
int terminal_descriptor = -1;
termios original_modes{};
// The modes are put back only when they were read: a termios of zeros would hang up the line.
bool have_original_modes = false;
std::atomic<bool> continued{false};
std::atomic<bool> resized{false};
std::array<int, 2> wake_pipe = {-1, -1};
std::atomic<bool> in_use{false};

void restore_modes() {
    if (have_original_modes) {
        tcsetattr(terminal_descriptor, TCSANOW, &original_modes);
    }
}

void wake() {
    if (wake_pipe[1] >= 0) {
        const char byte = 1;
        // A full pipe already wakes the wait.
        static_cast<void>(write(wake_pipe[1], &byte, 1));
    }
}

constexpr std::array handled_signals = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,
                                        SIGABRT, SIGPIPE, SIGTSTP, SIGWINCH};
std::array<struct sigaction, handled_signals.size()> previous_actions{};
std::array<bool, handled_signals.size()> installed{};

void set_action(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    // One handler runs at a time: none of them is interrupted by another.
    sigemptyset(&action.sa_mask);
    for (const int other : handled_signals) {
        sigaddset(&action.sa_mask, other);
    }
    // Reads and writes go on after a stop or a resize; the editor's wait for a key does not,
    // so it can redraw the line.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void end_by_signal(int signal) {
    restore_modes();
    set_action(signal, SIG_DFL);
    // Delivered, with its default action, as soon as this handler returns.
    raise(signal);
}

void stop_by_signal(int /*signal*/) {
    const int saved_errno = errno;
    termios modes{};
    const bool had_modes = tcgetattr(terminal_descriptor, &modes) == 0;
    restore_modes();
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
    continued.store(true);
    wake();
    errno = saved_errno;
}

void note_resize(int /*signal*/) {
    const int saved_errno = errno;
    resized.store(true);
    wake();
    errno = saved_errno;
}

}  // namespace

TerminalSignals::TerminalSignals(int terminal) {
    if (in_use.exchange(true)) {
        throw std::logic_error("a process has one terminal: one TerminalSignals at a time");
    }
    terminal_descriptor = terminal;
    have_original_modes = tcgetattr(terminal, &original_modes) == 0;
    continued.store(false);
    resized.store(false);
    if (pipe(wake_pipe.data()) == 0) {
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
    restore_modes();
    for (std::size_t n = 0; n < handled_signals.size(); ++n) {
        if (installed[n]) {
            sigaction(handled_signals[n], &previous_actions[n], nullptr);
            installed[n] = false;
        }
    }
    // No handler is left to write to the pipe.
    for (int& end : wake_pipe) {
        if (end >= 0) {
            close(end);
            end = -1;
        }
    }
    have_original_modes = false;
    in_use.store(false);
}

bool TerminalSignals::take_continued() noexcept { return continued.exchange(false); }

int TerminalSignals::wake_descriptor() noexcept { return wake_pipe[0]; }

void TerminalSignals::clear_wake() noexcept {
    std::array<char, 64> bytes{};
    while (wake_pipe[0] >= 0 && read(wake_pipe[0], bytes.data(), bytes.size()) > 0) {
    }
}

bool TerminalSignals::take_resized() noexcept { return resized.exchange(false); }

}  // namespace qvx
