// The dialogue at a terminal: lines of any length, editing keys and a history of the lines
// entered in this run, through libedit.
#include "system/line_editor.hpp"

#include <fcntl.h>
#include <histedit.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/posix/owned_descriptor.hpp"
#include "system/descriptor_stream.hpp"
#include "system/terminal_signals.hpp"
#include "terminal/line_history.hpp"
#include "terminal/prompt_sink.hpp"
#include "terminal/terminal_keys.hpp"

namespace qvx {

namespace {

// Takes the character type from the environment, as a terminal's user has set it; where that is
// plain ASCII (LANG=C, POSIX or unset), reads UTF-8, so that no byte from 0x80 up is lost.
void choose_character_type() {
    std::setlocale(LC_CTYPE, "");
    const std::string_view codeset = nl_langinfo(CODESET);
    if (codeset != "ANSI_X3.4-1968" && codeset != "US-ASCII" && codeset != "ASCII") {
        return;
    }
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8", "UTF-8"}) {
        if (std::setlocale(LC_CTYPE, name) != nullptr) {
            return;
        }
    }
}

class LineEditor;

LineEditor& editor_of(EditLine* editor) {
    void* data = nullptr;
    el_get(editor, EL_CLIENTDATA, &data);
    return *static_cast<LineEditor*>(data);
}

int read_character(EditLine* editor, wchar_t* character);
char* show_prompt(EditLine* editor);
unsigned char end_or_delete(EditLine* editor, int key);
unsigned char recall_older(EditLine* editor, int key);
unsigned char recall_newer(EditLine* editor, int key);

struct EditorDeleter {
    void operator()(EditLine* editor) const { el_end(editor); }
};
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Standard input at a terminal, a line at a time, through libedit. The terminal is read in bulk
// into a buffer of ours, from which the editor takes one character at a time; what the editor
// draws is collected in memory and sent to the terminal in one write whenever it waits for a
// key, instead of one write a key, so a paste costs a write per read.
class LineEditor final : public ByteSource {
public:
    // Takes its prompt from `prompt` before each line, and draws on `screen`, the terminal at
    // `screen_descriptor`. Where `prompt_on_screen`, the prompt reaches the screen another way,
    // so the editor counts it in its columns but does not draw it at the start of a line.
    LineEditor(std::function<std::string()> prompt, bool prompt_on_screen, ByteSink& screen,
               int screen_descriptor)
        : next_prompt_(std::move(prompt)), prompt_on_screen_(prompt_on_screen), screen_(screen) {
        drawn_file_.reset(open_memstream(&drawn_memory_, &drawn_size_));
        // The editor's own complaints (an unknown terminal type) would change the dialogue.
        quiet_.reset(std::fopen("/dev/null", "w"));
        if (!drawn_file_ || !quiet_) {
            return;
        }
        editor_.reset(el_init_fd("qvx", stdin, drawn_file_.get(), quiet_.get(), STDIN_FILENO,
                                 screen_descriptor, STDERR_FILENO));
        if (!editor_) {
            return;
        }
        EditLine* const editor = editor_.get();
        el_set(editor, EL_CLIENTDATA, this);
        el_set(editor, EL_EDITOR, "emacs");
        el_set(editor, EL_PROMPT, show_prompt);
        el_set(editor, EL_GETCFN, read_character);
        // The wide form keeps the names as they are; the narrow one copies them and never
        // frees the copies.
        el_wset(editor, EL_ADDFN, L"qvx-end-or-delete",
                L"End the input on an empty line, else delete the character under the cursor",
                end_or_delete);
        el_set(editor, EL_BIND, "^D", "qvx-end-or-delete", nullptr);
        // The lines entered come back exactly as they were, trailing blanks too, which
        // libedit's own history drops.
        el_wset(editor, EL_ADDFN, L"qvx-older", L"Show the line entered before", recall_older);
        el_wset(editor, EL_ADDFN, L"qvx-newer", L"Show the line entered after", recall_newer);
        // Ctrl-U kills from the cursor back to the line's start, as in bash and zsh.
        el_set(editor, EL_BIND, "^U", "vi-kill-line-prev", nullptr);
        // No quoted insert: control characters and raw sequences come through a pipe, never
        // from a key, and a quoted Esc would swallow the keys after it.
        el_set(editor, EL_BIND, "^V", "ed-unassigned", nullptr);
        // A tab is part of the text, not a request to complete it.
        el_set(editor, EL_BIND, "^I", "ed-insert", nullptr);
        // The keys that TerminalKeys hands on, in the one form it gives each.
        const std::pair<std::wstring_view, const wchar_t*> keys[] = {
            {editor_keys::up, L"qvx-older"},
            {editor_keys::down, L"qvx-newer"},
            {editor_keys::right, L"ed-next-char"},
            {editor_keys::left, L"ed-prev-char"},
            {editor_keys::home, L"ed-move-to-beg"},
            {editor_keys::end, L"ed-move-to-end"},
            {editor_keys::delete_next, L"ed-delete-next-char"},
            {editor_keys::word_left, L"ed-prev-word"},
            {editor_keys::word_right, L"em-next-word"},
            {editor_keys::delete_word, L"em-delete-next-word"},
            {editor_keys::delete_previous_word, L"ed-delete-prev-word"},
        };
        for (const auto& [key, function] : keys) {
            el_wset(editor, EL_BIND, std::wstring(key).c_str(), function, nullptr);
        }
        // Between lines the terminal keeps the editor's one-key-at-a-time input without echo,
        // so type-ahead and the rest of a paste wait whole in the kernel's queue: it is never
        // put back in the canonical mode, which cuts a long line, until the editor ends.
        // A CR and a line feed come through as themselves, while editing and between lines,
        // so that the CR of a CR LF can be told from Enter.
        ready_ = el_set(editor, EL_SETTY, "-x", "-icanon", "-echo", "-iexten", "-icrnl", "-inlcr",
                        nullptr) == 0 &&
                 el_set(editor, EL_SETTY, "-d", "-icrnl", "-inlcr", nullptr) == 0;
    }

    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    ~LineEditor() override {
        // Puts the terminal back as it was; the editor's last words go out before it closes.
        editor_.reset();
        send_drawn();
        // Closing the stream settles where its memory is, which is then ours to free.
        drawn_file_.reset();
        std::free(drawn_memory_);
    }

    // False when the editor could not take the terminal.
    [[nodiscard]] bool ready() const noexcept { return ready_; }

    Transfer read(char* bytes, std::size_t capacity) override {
        if (line_.empty() && !next_line()) {
            return {0, error_ != 0 ? std::error_code(error_, std::generic_category())
                                   : std::error_code{}};
        }
        const std::size_t count = std::min(capacity, line_.size());
        std::memcpy(bytes, line_.data(), count);
        line_.remove_prefix(count);
        return {count, {}};
    }

    // Shows the line entered `step` lines after the one shown (-1 for the one before), the line
    // being typed after the last; false, and nothing changed, past either end.
    bool recall(int step) {
        EditLine* const editor = editor_.get();
        const LineInfo* shown = el_line(editor);
        const std::string* recalled =
            history_.recall(step < 0, std::string(shown->buffer, shown->lastchar));
        if (recalled == nullptr) {
            return false;
        }
        // The whole line goes: the cursor to its end, and every character before it.
        const LineInfoW* line = el_wline(editor);
        el_cursor(editor, static_cast<int>(line->lastchar - line->cursor));
        line = el_wline(editor);
        el_wdeletestr(editor, static_cast<int>(line->lastchar - line->buffer));
        el_insertstr(editor, recalled->c_str());
        return true;
    }

    char* prompt() noexcept { return prompt_.data(); }

    // The editor's way to read a character: 1 with one, 0 at the end of input, -1 on an error.
    int next_character(wchar_t& character) {
        for (;;) {
            if (next_key_ < keys_.size()) {
                character = keys_[next_key_++];
                return 1;
            }
            keys_.clear();
            next_key_ = 0;
            if (wchar_t typed = 0; decode(typed)) {
                terminal_keys_.take(typed, keys_);
                continue;
            }
            if (TerminalSignals::take_continued()) {
                el_set(editor_.get(), EL_REFRESH);
            }
            if (TerminalSignals::take_resized()) {
                // The line drawn again for the new width, as readline draws it.
                el_resize(editor_.get());
                el_set(editor_.get(), EL_REFRESH);
            }
            send_drawn();
            // A stop or a resize that comes after the checks above, even before the wait
            // begins, wakes the wait, so it is seen above next time round.
            std::array<pollfd, 2> waits = {pollfd{STDIN_FILENO, POLLIN, 0},
                                           pollfd{TerminalSignals::wake_descriptor(), POLLIN, 0}};
            if (poll(waits.data(), waits.size(), -1) < 0) {
                if (errno == EINTR || errno == EAGAIN) {
                    continue;
                }
                error_ = errno;
                return -1;
            }
            if (waits[0].revents == 0) {
                TerminalSignals::clear_wake();
                continue;
            }
            const ssize_t count = ::read(STDIN_FILENO, buffer_.data(), buffer_.size());
            if (count > 0) {
                next_ = buffer_.data();
                end_ = next_ + count;
            } else if (count == 0) {
                return 0;
            } else if (errno != EINTR && errno != EAGAIN) {
                error_ = errno;
                return -1;
            }
        }
    }

private:
    // The next character of the bytes at hand, in the character type chosen at start.
    bool decode(wchar_t& character) {
        while (next_ != end_) {
            const char byte = *next_++;
            wchar_t decoded = 0;
            const std::size_t size = std::mbrtowc(&decoded, &byte, 1, &shift_);
            if (size == static_cast<std::size_t>(-2)) {
                in_sequence_ = true;
                continue;
            }
            if (size == static_cast<std::size_t>(-1)) {
                // An invalid byte is dropped, as the editor would; one that broke off a
                // sequence may start the next.
                shift_ = {};
                if (std::exchange(in_sequence_, false)) {
                    --next_;
                }
                continue;
            }
            in_sequence_ = false;
            character = decoded;
            return true;
        }
        return false;
    }

    // Asks the editor for the next line; false at the end of input or on an error.
    bool next_line() {
        if (ended_) {
            return false;
        }
        prompt_ = next_prompt_();
        prompt_to_skip_ = prompt_on_screen_;
        // A stop while the program was busy needs no redrawing: the prompt is drawn afresh.
        TerminalSignals::take_continued();
        int count = 0;
        errno = 0;
        const char* line = el_gets(editor_.get(), &count);
        send_drawn();
        if (line == nullptr || count <= 0) {
            ended_ = true;
            if (count < 0 && error_ == 0 && errno != 0 && errno != EINTR) {
                error_ = errno;
            }
            return false;
        }
        line_ = line;
        remember(line_);
        return true;
    }

    void remember(std::string_view line) {
        if (!line.empty() && line.back() == '\n') {
            line.remove_suffix(1);
        }
        history_.remember(std::string(line));
    }

    // Sends what the editor has drawn since the last time to the terminal. A terminal that
    // cannot be written shows up in the dialogue's own output next.
    void send_drawn() {
        if (!drawn_file_ || std::fflush(drawn_file_.get()) != 0 || drawn_size_ == 0) {
            return;
        }
        std::string_view drawn(drawn_memory_, drawn_size_);
        std::string without_prompt;
        if (std::exchange(prompt_to_skip_, false) && !prompt_.empty()) {
            if (const std::size_t at = drawn.find(prompt_); at != std::string_view::npos) {
                without_prompt.append(drawn.substr(0, at))
                    .append(drawn.substr(at + prompt_.size()));
                drawn = without_prompt;
            }
        }
        static_cast<void>(write_all(screen_, drawn));
        std::rewind(drawn_file_.get());
    }

    std::function<std::string()> next_prompt_;
    bool prompt_on_screen_;
    bool prompt_to_skip_ = false;  // the next drawing begins with a prompt already on screen
    ByteSink& screen_;
    char* drawn_memory_ = nullptr;
    std::size_t drawn_size_ = 0;
    std::unique_ptr<std::FILE, FileCloser> drawn_file_;
    std::unique_ptr<std::FILE, FileCloser> quiet_;
    LineHistory<std::string> history_;
    std::unique_ptr<EditLine, EditorDeleter> editor_;
    bool ready_ = false;
    std::string prompt_;
    std::string_view line_;  // the unread rest of the editor's last line
    bool ended_ = false;
    int error_ = 0;
    std::array<char, 4096> buffer_{};
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    std::mbstate_t shift_{};
    bool in_sequence_ = false;
    TerminalKeys terminal_keys_;
    std::wstring keys_;  // what the editor is to see next
    std::size_t next_key_ = 0;
};

int read_character(EditLine* editor, wchar_t* character) {
    return editor_of(editor).next_character(*character);
}

char* show_prompt(EditLine* editor) { return editor_of(editor).prompt(); }

// Up and Down: the line entered before or after the one shown, or a beep past either end.
unsigned char recall_older(EditLine* editor, int /*key*/) {
    return editor_of(editor).recall(-1) ? CC_REFRESH : CC_ERROR;
}

unsigned char recall_newer(EditLine* editor, int /*key*/) {
    return editor_of(editor).recall(1) ? CC_REFRESH : CC_ERROR;
}

// Ctrl-D: the end of input on an empty line; on a line with text, what the emacs keys do there
// (delete the character under the cursor, or beep at the end), without echoing "^D".
unsigned char end_or_delete(EditLine* editor, int /*key*/) {
    const LineInfo* line = el_line(editor);
    if (line->buffer == line->lastchar) {
        return CC_EOF;
    }
    if (line->cursor == line->lastchar) {
        return CC_ERROR;
    }
    el_cursor(editor, 1);
    el_deletestr(editor, 1);
    return CC_REFRESH;
}

// Passes everything on at once, and keeps the open line (what follows the last line end) that is
// on the screen where the editor starts to draw.
class OpenLineWatch final : public ByteSink {
public:
    explicit OpenLineWatch(ByteSink& output) : output_(output) {}

    Transfer write(const char* bytes, std::size_t size) override {
        const Transfer put = output_.write(bytes, size);
        open_line_.follow({bytes, put.count});
        return put;
    }

    // The open line written since the last call: the terminal's own line ends between, where
    // Enter was pressed, so only what came after the last of them is on the line the editor
    // draws on.
    std::string take_open_line() { return open_line_.take(); }

private:
    ByteSink& output_;
    OpenLine open_line_;
};

}  // namespace

std::optional<int> run_at_terminal(ByteSink& output, ByteSink& errors, const Dialogue& dialogue,
                                   Prompts prompts) {
    if (isatty(STDIN_FILENO) == 0) {
        return std::nullopt;
    }
    // With the output going elsewhere (`qvx | tee log`), the editor draws on the terminal
    // itself, and the prompts, which reach the screen with the output, are not drawn twice.
    const bool output_is_screen = isatty(STDOUT_FILENO) != 0;
    const OwnedDescriptor terminal(
        output_is_screen ? -1 : open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!output_is_screen && terminal.get() < 0) {
        return std::nullopt;
    }
    // Where the editor declines, the program goes on as if it had never been asked, in the
    // character type it had.
    const std::string character_type = std::setlocale(LC_CTYPE, nullptr);
    const auto decline = [&character_type] {
        std::setlocale(LC_CTYPE, character_type.c_str());
        return std::nullopt;
    };
    choose_character_type();
    const TerminalSignals signals(STDIN_FILENO);
    if (output_is_screen) {
        PromptSink screen(output);
        LineEditor input([&screen] { return screen.take_open_line(); }, false, output,
                         STDOUT_FILENO);
        if (!input.ready()) {
            return decline();
        }
        HeldOutputFirst errors_after_output(screen, errors);
        const int status = dialogue(input, screen, errors_after_output);
        static_cast<void>(screen.send());
        return status;
    }
    OpenLineWatch watched(output);
    DescriptorSink screen(terminal.get());
    // The output may be a secret on its way to a file: then it is no prompt, and the editor is
    // never given it to draw.
    std::function<std::string()> prompt = [] { return std::string(); };
    if (prompts == Prompts::shown) {
        prompt = [&watched] { return watched.take_open_line(); };
    }
    LineEditor input(prompt, true, screen, terminal.get());
    if (!input.ready()) {
        return decline();
    }
    return dialogue(input, watched, errors);
}

}  // namespace qvx
