// The one-shot commands in a web page, compiled to WebAssembly, on the page's texts and files.
// They run in a worker of the page's (web/files_worker.js), which reads a file's pieces as they
// are asked for, so the commands read and write as they do in the program, without waits.
#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "io/console_output.hpp"
#include "io/visible_text.hpp"
#include "one_shot/key_argument.hpp"
#include "one_shot/one_shot.hpp"
#include "platform/browser_sink.hpp"

// NOLINTBEGIN: the worker's side of each call, in JavaScript, which the formatter would break.
// clang-format off
EM_JS(int, page_read_piece, (char* bytes, int capacity), {
    const piece = Module.qvxPage.readPiece(capacity);
    if (piece === null) {
        return -1;
    }
    HEAPU8.set(piece, bytes);
    return piece.length;
});
// The result's bytes are lent for the call only, and copied out by the worker.
EM_JS(void, page_take_result, (const char* bytes, int size),
      { Module.qvxPage.takeResult(HEAPU8.subarray(bytes, bytes + size)); });
EM_JS(void, page_take_errors, (const char* bytes, int size),
      { Module.qvxPage.takeErrors(HEAPU8.slice(bytes, bytes + size)); });
EM_JS(void, page_take_shown, (const char* bytes, int size),
      { Module.qvxPage.takeShown(HEAPU8.slice(bytes, bytes + size)); });
// clang-format on
// NOLINTEND

namespace {

// The page's text or file, read in pieces as the worker hands them over.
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

// Runs `qvx encrypt KEY` (or decrypt) on the page's text or file, named `name` in errors, with
// the row's lines at most `wrap` wide (0: one row). The result goes to takeResult, the errors and
// notes to takeErrors; returns the exit status, 2 for a key that is refused.
extern "C" EMSCRIPTEN_KEEPALIVE int qvx_one_shot(int decrypt, const char* key, const char* name,
                                                 int wrap) {
    qvx::PageSink result(page_take_result);
    qvx::PageSink errors(page_take_errors);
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
    qvx::PageSink shown(page_take_shown);
    qvx::ConsoleOutput out(shown);
    qvx::VisibleText text(/*utf8=*/true, /*line_breaks=*/true);
    text.write(out, std::string_view(bytes, size > 0 ? static_cast<std::size_t>(size) : 0));
    text.finish(out);
    out.flush();
}
