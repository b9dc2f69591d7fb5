// The program in a web page, compiled to WebAssembly: the dialogue on the page's terminal, and
// the one-shot commands on the page's texts and files. The page's script (web/page.js) answers
// the calls below through the `qvxPage` object it gives the module; each wait for the page hands
// the page's thread back until the page answers (Asyncify), so nothing blocks it.
#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "dialogue/command_loop.hpp"
#include "io/console_output.hpp"
#include "io/visible_text.hpp"
#include "one_shot/key_argument.hpp"
#include "one_shot/one_shot.hpp"
#include "platform/prompt_sink.hpp"
#include "platform/typed_input.hpp"

// NOLINTBEGIN: the page's side of each call, in JavaScript.
EM_ASYNC_JS(int, page_wait_for_typing, (char* bytes, int capacity), {
    const typed = await Module.qvxPage.waitForTyping(capacity);
    HEAPU8.set(typed, bytes);
    return typed.length;
});
EM_JS(void, page_show, (const char* bytes, int size),
      { Module.qvxPage.show(HEAPU8.slice(bytes, bytes + size)); });
EM_JS(int, page_columns, (), { return Module.qvxPage.columns(); });
EM_ASYNC_JS(int, page_read_piece, (char* bytes, int capacity), {
    const piece = await Module.qvxPage.readPiece(capacity);
    if (piece === null) {
        return -1;
    }
    HEAPU8.set(piece, bytes);
    return piece.length;
});
EM_JS(void, page_take_result, (const char* bytes, int size),
      { Module.qvxPage.takeResult(HEAPU8.slice(bytes, bytes + size)); });
EM_JS(void, page_take_errors, (const char* bytes, int size),
      { Module.qvxPage.takeErrors(HEAPU8.slice(bytes, bytes + size)); });
EM_JS(void, page_take_shown, (const char* bytes, int size),
      { Module.qvxPage.takeShown(HEAPU8.slice(bytes, bytes + size)); });
// NOLINTEND

namespace {

// The most the page is handed in one call.
constexpr std::size_t piece_size = std::size_t{1} << 16U;

using PageCall = void (*)(const char*, int);

// Everything written goes to the page through `call`, in pieces of at most piece_size. With
// `silenced`, nothing more goes once silenced() is true.
class PageSink final : public qvx::ByteSink {
public:
    explicit PageSink(PageCall call, const qvx::TypedInput* silencer = nullptr)
        : call_(call), silencer_(silencer) {}

    qvx::Transfer write(const char* bytes, std::size_t size) override {
        if (silencer_ != nullptr && silencer_->interrupted()) {
            return {size, {}};
        }
        const std::size_t count = std::min(size, piece_size);
        call_(bytes, static_cast<int>(count));
        return {count, {}};
    }

    void silence_after_interrupt(const qvx::TypedInput& input) { silencer_ = &input; }

private:
    PageCall call_;
    const qvx::TypedInput* silencer_;
};

std::string wait_for_typing() {
    std::string typed(piece_size, '\0');
    const int count = page_wait_for_typing(typed.data(), static_cast<int>(typed.size()));
    typed.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return typed;
}

// The page's text or file, read in pieces as the page hands them over.
class PageInput final : public qvx::ByteSource {
public:
    qvx::Transfer read(char* bytes, std::size_t capacity) override {
        const int count =
            page_read_piece(bytes, static_cast<int>(std::min(capacity, std::size_t{1} << 30U)));
        if (count < 0) {
            return {0, std::make_error_code(std::errc::io_error)};
        }
        return {static_cast<std::size_t>(count), {}};
    }
};

}  // namespace

// Runs the dialogue on the page's terminal until "exit", Ctrl-D on an empty line, or Ctrl-C,
// and returns its exit status (130 after Ctrl-C, as a shell reports an interrupt).
extern "C" EMSCRIPTEN_KEEPALIVE int qvx_dialogue() {
    PageSink terminal(page_show);
    qvx::ColumnWatch screen(terminal);
    qvx::PromptSink output(screen);
    qvx::TypedInput input(wait_for_typing,
                          [] { return static_cast<std::size_t>(std::max(page_columns(), 1)); },
                          output, screen);
    terminal.silence_after_interrupt(input);
    qvx::HeldOutputFirst errors(output, screen);
    const qvx::DialogueOptions options{.display = qvx::TextDisplay::visible_utf8};
    const int status = qvx::run_command_loop(input, output, errors, options);
    static_cast<void>(output.send());
    return input.interrupted() ? 130 : status;
}

// Runs `qvx encrypt KEY` (or decrypt) on the page's text or file, named `name` in errors, with
// the row's lines at most `wrap` wide (0: one row). The result goes to takeResult, the errors and
// notes to takeErrors; returns the exit status, 2 for a key that is refused.
extern "C" EMSCRIPTEN_KEEPALIVE int qvx_one_shot(int decrypt, const char* key, const char* name,
                                                 int wrap) {
    PageSink result(page_take_result);
    PageSink errors(page_take_errors);
    // The page has no environment, files or descriptors to name a key by.
    const qvx::KeyReading reading = qvx::read_key_argument(key, qvx::KeySources{});
    if (!reading.key) {
        static_cast<void>(qvx::write_all(errors, "qvx: " + reading.refusal + "\n"));
        return 2;
    }
    qvx::OneShot job;
    job.command = decrypt != 0 ? qvx::OneShotCommand::decrypt : qvx::OneShotCommand::encrypt;
    job.key = *reading.key;
    job.input = name;
    job.wrap = wrap > 0 ? static_cast<std::size_t>(wrap) : 0;
    PageInput input;
    return qvx::run_one_shot(job, input, result, errors);
}

// Hands `bytes` to takeShown as a terminal would show them: control characters visible, line
// feeds as line breaks, any byte that is no UTF-8 character visible too.
extern "C" EMSCRIPTEN_KEEPALIVE void qvx_show_safely(const char* bytes, int size) {
    PageSink shown(page_take_shown);
    qvx::ConsoleOutput out(shown);
    qvx::VisibleText text(/*utf8=*/true, /*line_breaks=*/true);
    text.write(out, std::string_view(bytes, size > 0 ? static_cast<std::size_t>(size) : 0));
    text.finish(out);
    out.flush();
}
