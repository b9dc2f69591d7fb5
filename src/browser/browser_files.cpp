// The page's files and results, for the files part's module, which runs in a worker of the
// page's (web/files_worker.js) that holds the piece of a file it has read for the module to copy.
#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "browser/browser_page.hpp"

// NOLINTBEGIN: the worker's side of each call, in JavaScript, which the formatter would break.
// clang-format off
EM_JS(int, page_read_piece, (char* bytes, int capacity), {
    const piece = Module.qvxPage.readPiece(capacity);
    HEAPU8.set(piece, bytes);
    return piece.length;
});
// With no room (`bytes` null), only the text's length.
EM_JS(int, page_job_text_into, (int which, char* bytes, int capacity), {
    const text = Module.qvxPage.jobText(which);
    if (bytes) {
        HEAPU8.set(text.subarray(0, capacity), bytes);
    }
    return text.length;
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

namespace qvx {

namespace {

// The most handed over in one call: what a JavaScript call's int can count.
constexpr std::size_t most_a_call = std::size_t{1} << 30U;

template <class Call>
void hand_over(Call call, std::string_view bytes) {
    for (; !bytes.empty(); bytes.remove_prefix(std::min(bytes.size(), most_a_call))) {
        call(bytes.data(), static_cast<int>(std::min(bytes.size(), most_a_call)));
    }
}

}  // namespace

Transfer read_page_piece(char* bytes, std::size_t capacity) {
    const int count = page_read_piece(bytes, static_cast<int>(std::min(capacity, most_a_call)));
    return {static_cast<std::size_t>(std::max(count, 0)), {}};
}

std::string page_job_text(int which) {
    std::string text(static_cast<std::size_t>(page_job_text_into(which, nullptr, 0)), '\0');
    page_job_text_into(which, text.data(), static_cast<int>(text.size()));
    return text;
}

void hand_page_result(std::string_view bytes) { hand_over(page_take_result, bytes); }
void hand_page_errors(std::string_view bytes) { hand_over(page_take_errors, bytes); }
void hand_page_shown(std::string_view bytes) { hand_over(page_take_shown, bytes); }

}  // namespace qvx
