// The page's files and results, for the files part's module, which runs in a worker of the
// page's (web/files_worker.js) that reads a file's pieces as they are asked for, without waits.
#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <system_error>

#include "platform/browser_page.hpp"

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
    if (count < 0) {
        return {0, std::make_error_code(std::errc::io_error)};
    }
    return {static_cast<std::size_t>(count), {}};
}

void hand_page_result(std::string_view bytes) { hand_over(page_take_result, bytes); }
void hand_page_errors(std::string_view bytes) { hand_over(page_take_errors, bytes); }
void hand_page_shown(std::string_view bytes) { hand_over(page_take_shown, bytes); }

}  // namespace qvx
