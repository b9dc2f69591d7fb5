// The files part of the page: the one-shot commands on the page's text or file, and a result
// shown as a terminal shows it. The page's worker calls qvx_one_shot and qvx_show_safely
// (exported by the build).
#include <cstddef>
#include <string>
#include <string_view>

#include "io/console_output.hpp"
#include "io/visible_text.hpp"
#include "one_shot/key_argument.hpp"
#include "one_shot/one_shot.hpp"
#include "platform/browser_page.hpp"

// Runs `qvx encrypt KEY` (or decrypt) on the page's text or file, named `name` in errors, with
// the row's lines at most `wrap` wide (0: one row). The result goes to the page's result, the
// errors and notes to its errors; returns the exit status, 2 for a key that is refused.
extern "C" int qvx_one_shot(int decrypt, const char* key, const char* name, int wrap) {
    qvx::PageSink result(qvx::hand_page_result);
    qvx::PageSink errors(qvx::hand_page_errors);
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
    qvx::PageInput input;
    return qvx::run_one_shot(job, input, result, errors);
}

// Hands `bytes` to the page as a terminal would show them: control characters visible, line
// feeds as line breaks, any byte that is no UTF-8 character visible too.
extern "C" void qvx_show_safely(const char* bytes, int size) {
    qvx::PageSink shown(qvx::hand_page_shown);
    qvx::ConsoleOutput out(shown);
    qvx::VisibleText text(/*utf8=*/true, /*line_breaks=*/true);
    text.write(out, std::string_view(bytes, size > 0 ? static_cast<std::size_t>(size) : 0));
    text.finish(out);
    out.flush();
}
