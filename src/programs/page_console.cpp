// The console of the page: the dialogue on the page's terminal, typed through the page's line
// editor. The page's script calls qvx_dialogue (exported by the build) and waits for it.
#include <cstddef>
#include <string_view>

#include "browser/browser_page.hpp"
#include "dialogue/command_loop.hpp"
#include "io/visible_text.hpp"
#include "terminal/prompt_sink.hpp"
#include "terminal/typed_input.hpp"

namespace {

// The terminal: everything goes to the page, until Ctrl-C has ended the session.
class Terminal final : public qvx::ByteSink {
public:
    qvx::Transfer write(const char* bytes, std::size_t size) override {
        if (input_ == nullptr || !input_->interrupted()) {
            qvx::show_on_page({bytes, size});
        }
        return {size, {}};
    }

    void silence_after_interrupt(const qvx::TypedInput& input) { input_ = &input; }

private:
    const qvx::TypedInput* input_ = nullptr;
};

}  // namespace

// Runs the dialogue on the page's terminal until "exit", Ctrl-D on an empty line, or Ctrl-C,
// and returns its exit status (130 after Ctrl-C, as a shell reports an interrupt).
extern "C" int qvx_dialogue() {
    // The terminal brackets what is pasted, which the line editor then takes as text, not keys.
    qvx::show_on_page("\x1b[?2004h");
    Terminal terminal;
    qvx::ColumnWatch screen(terminal);
    qvx::PromptSink output(screen);
    qvx::TypedInput input([] { return qvx::Typing{qvx::wait_for_page_typing()}; },
                          qvx::page_columns, output, screen);
    terminal.silence_after_interrupt(input);
    qvx::HeldOutputFirst errors(output, screen);
    const qvx::DialogueOptions options{.display = qvx::TextDisplay::visible_utf8};
    const int status = qvx::run_command_loop(input, output, errors, options);
    static_cast<void>(output.send());
    qvx::show_on_page("\x1b[?2004l");
    return input.interrupted() ? 130 : status;
}
