// The dialogue at a terminal where libedit is not built in: standard input read a key at a time
// with the terminal out of its canonical mode, and edited by the program's own line editor
// (TypedLine), so that a line is never cut at the 4 KiB the kernel's line discipline keeps.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <system_error>

#include "platform/posix/owned_descriptor.hpp"
#include "system/descriptor_stream.hpp"
#include "system/line_editor.hpp"
#include "system/terminal_signals.hpp"
#include "terminal/prompt_sink.hpp"
#include "terminal/typed_input.hpp"

namespace qvx {

namespace {

// What is typed next: as much as the terminal has, after waiting for at least one byte, or a
// redraw once the program has continued after a stop or the window changed size; nothing at a
// read error, which `error` then holds. Out of its line mode a terminal sends Ctrl-D as a key,
// so a read of nothing is a terminal that hung up, which is an error too, as a later read of one
// would say (EIO).
Typing wait_for_keys(std::error_code& error) {
    std::array<char, 1 << 16> bytes{};
    for (;;) {
        // A stop or a resize that comes after these checks, even before the wait begins, wakes
        // the wait, so it is seen here next time round.
        if (TerminalSignals::take_resized()) {
            TerminalSignals::take_continued();
            return {{}, Typing::Redraw::resized};
        }
        if (TerminalSignals::take_continued()) {
            return {{}, Typing::Redraw::continued};
        }
        std::array<pollfd, 2> waits = {pollfd{STDIN_FILENO, POLLIN, 0},
                                       pollfd{TerminalSignals::wake_descriptor(), POLLIN, 0}};
        if (poll(waits.data(), waits[1].fd >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            error = std::error_code(errno, std::generic_category());
            return {};
        }
        if (waits[0].revents == 0) {
            TerminalSignals::clear_wake();
            continue;
        }
        const ssize_t got = read(STDIN_FILENO, bytes.data(), bytes.size());
        if (got > 0) {
            return {std::string(bytes.data(), static_cast<std::size_t>(got))};
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        error = got < 0 ? std::error_code(errno, std::generic_category())
                        : std::make_error_code(std::errc::io_error);
        return {};
    }
}

// The lines typed, and after them the read error that ended them, if one did.
class TerminalInput final : public ByteSource {
public:
    TerminalInput(TypedInput& typed, const std::error_code& error) : typed_(typed), error_(error) {}

    Transfer read(char* bytes, std::size_t capacity) override {
        const Transfer got = typed_.read(bytes, capacity);
        return got.count == 0 && error_ ? Transfer{0, error_} : got;
    }

private:
    TypedInput& typed_;
    const std::error_code& error_;
};

// The terminal's width, 80 where it does not say.
std::size_t terminal_width(int terminal) {
    winsize size{};
    if (ioctl(terminal, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        return size.ws_col;
    }
    return 80;
}

// Takes everything and keeps nothing.
class DiscardingSink final : public ByteSink {
public:
    Transfer write(const char* /*bytes*/, std::size_t size) override { return {size, {}}; }
};

// The editor's drawing, for the terminal's driver as its modes stand: where it turns a line feed
// into CR LF (OPOST and ONLCR, as it does for everything the program writes), the editor's own
// CR LF goes as a line feed, so that the screen gets what libedit would send it; where it does
// not (`stty -onlcr`), as CR LF, which the line needs to start its next row at the left.
class DriverLineEnds final : public ByteSink {
public:
    DriverLineEnds(ByteSink& terminal, int descriptor)
        : terminal_(terminal), descriptor_(descriptor) {}

    Transfer write(const char* bytes, std::size_t size) override {
        std::string drawn(bytes, size);
        termios modes{};
        const bool driver_adds_cr = tcgetattr(descriptor_, &modes) != 0 ||
                                    ((modes.c_oflag & OPOST) != 0 && (modes.c_oflag & ONLCR) != 0);
        if (driver_adds_cr) {
            for (std::size_t at = drawn.find("\r\n"); at != std::string::npos;
                 at = drawn.find("\r\n", at + 1)) {
                drawn.erase(at, 1);
            }
        }
        // The editor draws whole keys at a time: all of it has been taken, or none.
        const std::error_code error = write_all(terminal_, drawn);
        return {error ? 0 : size, error};
    }

private:
    ByteSink& terminal_;
    int descriptor_;
};

// The terminal out of its canonical mode and without its echo while it lives: every key reaches
// the program at once, which draws what it takes. Signals (Ctrl-C, Ctrl-Z) stay the terminal's,
// and TerminalSignals puts the modes back whatever ends or stops the program.
class KeysMode {
public:
    KeysMode() {
        termios modes{};
        if (tcgetattr(STDIN_FILENO, &modes) != 0) {
            return;
        }
        modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
        // Enter's CR reaches the editor as it is, so that CR LF is one line end there.
        modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR);
        modes.c_cc[VMIN] = 1;
        modes.c_cc[VTIME] = 0;
        set_ = tcsetattr(STDIN_FILENO, TCSANOW, &modes) == 0;
    }
    KeysMode(const KeysMode&) = delete;
    KeysMode& operator=(const KeysMode&) = delete;
    ~KeysMode() = default;  // TerminalSignals, made first, puts the modes back last

    [[nodiscard]] bool set() const noexcept { return set_; }

private:
    bool set_ = false;
};

}  // namespace

std::optional<int> run_at_terminal(ByteSink& output, ByteSink& errors, const Dialogue& dialogue,
                                   Prompts prompts) {
    if (isatty(STDIN_FILENO) == 0) {
        return std::nullopt;
    }
    // With the output going elsewhere (`qvx | tee log`, `qvx decrypt +3 > out`), the line is
    // drawn on the terminal itself, after the prompt that reaches the screen with the output.
    const bool output_is_screen = isatty(STDOUT_FILENO) != 0;
    const OwnedDescriptor terminal(
        output_is_screen ? -1 : open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!output_is_screen && terminal.get() < 0) {
        return std::nullopt;
    }
    const TerminalSignals signals(STDIN_FILENO);
    const KeysMode keys;
    if (!keys.set()) {
        return std::nullopt;
    }
    const auto width = [] { return terminal_width(STDIN_FILENO); };
    std::error_code read_error;
    const auto wait = [&read_error] { return wait_for_keys(read_error); };
    if (output_is_screen) {
        DriverLineEnds drawn(output, STDOUT_FILENO);
        ColumnWatch screen(output, drawn);
        PromptSink prompted(screen);
        TypedInput typed(wait, width, prompted, screen);
        TerminalInput input(typed, read_error);
        HeldOutputFirst errors_after_output(prompted, errors);
        const int status = dialogue(input, prompted, errors_after_output);
        static_cast<void>(prompted.send());
        return status;
    }
    // The prompts go out with the output and are counted, not drawn; with Prompts::none the
    // output may be a secret on its way to a file, and nothing of it counts.
    DescriptorSink terminal_sink(terminal.get());
    DriverLineEnds screen(terminal_sink, terminal.get());
    DiscardingSink nothing;
    ColumnWatch counted(prompts == Prompts::shown ? output : nothing, screen);
    PromptSink none_held(nothing);
    TypedInput typed(wait, width, none_held, counted);
    TerminalInput input(typed, read_error);
    if (prompts == Prompts::shown) {
        return dialogue(input, counted, errors);
    }
    return dialogue(input, output, errors);
}

}  // namespace qvx
