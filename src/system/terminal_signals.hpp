// Leaves the terminal as it was found, whatever ends or stops the program while it holds the
// terminal in the line editor's modes.
#pragma once

namespace qvx {

// While one lives, the signals that end a program (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT,
// SIGPIPE) first put back the terminal's modes as they were when it was made, if they could be
// read, and SIGTSTP puts them back before the program stops and sets the program's own again
// when it continues. A signal that was being ignored stays ignored; the handlers block each
// other while they run. When it goes, the modes and every signal's previous action are put back
// and the wake descriptor is closed. There is one terminal a process, so at most one may live:
// making a second throws std::logic_error.
class TerminalSignals {
public:
    explicit TerminalSignals(int terminal);
    TerminalSignals(const TerminalSignals&) = delete;
    TerminalSignals& operator=(const TerminalSignals&) = delete;
    ~TerminalSignals();

    // Whether the program has continued after a stop, or the window changed size, since the
    // last call; each asks once.
    static bool take_continued() noexcept;
    static bool take_resized() noexcept;

    // Readable once the program has continued or the window changed size, until clear_wake():
    // a wait for keys that also waits on it misses neither, whenever it comes.
    static int wake_descriptor() noexcept;
    static void clear_wake() noexcept;
};

}  // namespace qvx
