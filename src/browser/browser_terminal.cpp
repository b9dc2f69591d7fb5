// The page's terminal, for the console's module: the page's script (web/page.js) answers these
// calls through the `qvxPage` object it gives the module.
#include <emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "browser/browser_page.hpp"

// NOLINTBEGIN: the page's side of each call, in JavaScript, which the formatter would break.
// clang-format off
EM_ASYNC_JS(int, page_wait_for_typing, (char* bytes, int capacity), {
    const typed = await Module.qvxPage.waitForTyping(capacity);
    HEAPU8.set(typed, bytes);
    return typed.length;
});
EM_JS(void, page_show, (const char* bytes, int size),
      { Module.qvxPage.show(HEAPU8.slice(bytes, bytes + size)); });
EM_JS(int, page_terminal_columns, (), { return Module.qvxPage.columns(); });
// clang-format on
// NOLINTEND

namespace qvx {

std::string wait_for_page_typing() {
    std::string typed(page_piece_size, '\0');
    const int count = page_wait_for_typing(typed.data(), static_cast<int>(typed.size()));
    typed.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return typed;
}

void show_on_page(std::string_view bytes) {
    page_show(bytes.data(), static_cast<int>(bytes.size()));
}

std::size_t page_columns() {
    return static_cast<std::size_t>(std::max(page_terminal_columns(), 1));
}

}  // namespace qvx
