// The dialogue in a web page, compiled to WebAssembly, on the page's terminal. The page's script
// (web/page.js) answers the calls below through the `qvxPage` object it gives the module; the
// wait for typing hands the page's thread back until keys come (Asyncify), so nothing blocks it.
#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "dialogue/command_loop.hpp"
#include "io/visible_text.hpp"
#include "platform/browser_sink.hpp"
#include "platform/prompt_sink.hpp"
#include "platform/typed_input.hpp"

// NOLINTBEGIN: the page's side of each call, in JavaScript, which the formatter would break.
// clang-format off
EM_ASYNC_JS(int, page_wait_for_typing, (char* bytes, int capacity), {
    const typed = await Module.qvxPage.waitForTyping(capacity);
    HEAPU8.set(typed, bytes);
    return typed.length;
});
EM_JS(void, page_show, (const char* bytes, int size),
      { Module.qvxPage.show(HEAPU8.slice(bytes, bytes + size)); });
EM_JS(int, page_columns, (), { return Module.qvxPage.columns(); });
// clang-format on
// NOLINTEND

namespace {

// What is typed next, at most a piece at a time; empty when the page ends the session.
std::string wait_for_typing() {
    std::string typed(qvx::page_piece_size, '\0');
    const int count = page_wait_for_typing(typed.data(), static_cast<int>(typed.size()));
    typed.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return typed;
}

// The terminal: everything goes to the page, until Ctrl-C has ended the session.
class Terminal final : public qvx::ByteSink {
public:
    qvx::Transfer write(const char* bytes, std::size_t size) override {
        if (input_ != nullptr && input_->interrupted()) {
            return {size, {}};
        }
        return screen_.write(bytes, size);
    }

    void silence_after_interrupt(const qvx::TypedInput& input) { input_ = &input; }

private:
    qvx::PageSink screen_{page_show};
    const qvx::TypedInput* input_ = nullptr;
};

}  // namespace

// Runs the dialogue on the page's terminal until "exit", Ctrl-D on an empty line, or Ctrl-C,
// and returns its exit status (130 after Ctrl-C, as a shell reports an interrupt).
extern "C" EMSCRIPTEN_KEEPALIVE int qvx_dialogue() {
    Terminal terminal;
    qvx::ColumnWatch screen(terminal);
    qvx::PromptSink output(screen);
    qvx::TypedInput input(
        wait_for_typing, [] { return static_cast<std::size_t>(std::max(page_columns(), 1)); },
        output, screen);
    terminal.silence_after_interrupt(input);
    qvx::HeldOutputFirst errors(output, screen);
    const qvx::DialogueOptions options{.display = qvx::TextDisplay::visible_utf8};
    const int status = qvx::run_command_loop(input, output, errors, options);
    static_cast<void>(output.send());
    return input.interrupted() ? 130 : status;
}
