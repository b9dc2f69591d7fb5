// The keys a terminal sends, sorted into the few the line editor is given and those it never
// sees.
#include "terminal/terminal_keys.hpp"

#include <utility>

namespace qvx {

namespace {

constexpr wchar_t escape = L'\x1b';
constexpr wchar_t bell = L'\a';
// ST as one character, where a terminal sends the C1 form.
constexpr wchar_t string_terminator = L'\x9c';
// An X10 mouse report: ESC [ M, then a button and two coordinates, each one character.
constexpr int mouse_report_size = 3;
constexpr std::size_t longest_parameters = 32;
// No key any terminal sends has a parameter above this; a larger one names no key, and reading
// stops before its digits could overflow.
constexpr unsigned largest_parameter = 1000;

// A number among a sequence's parameters: the `index`th, separated by ';'; `otherwise` when it
// is missing or empty.
unsigned parameter(std::wstring_view parameters, std::size_t index, unsigned otherwise) {
    for (; index > 0; --index) {
        const std::size_t separator = parameters.find(L';');
        if (separator == std::wstring_view::npos) {
            return otherwise;
        }
        parameters.remove_prefix(separator + 1);
    }
    unsigned value = 0;
    bool any = false;
    for (const wchar_t c : parameters) {
        if (c < L'0' || c > L'9') {
            break;
        }
        value = value * 10 + static_cast<unsigned>(c - L'0');
        any = true;
        if (value > largest_parameter) {
            return 0;
        }
    }
    return any ? value : otherwise;
}

// The key of a `~` sequence (and rxvt's `^`, `$` and `@`, for Ctrl, Shift and both) by its
// number; nothing for PageUp, PageDown, Insert and the function keys.
std::wstring_view numbered_key(unsigned number) {
    switch (number) {
    case 1:
    case 7:
        return editor_keys::home;
    case 4:
    case 8:
        return editor_keys::end;
    case 3:
        return editor_keys::delete_next;
    default:
        return {};
    }
}

// The key of a sequence ending in a letter; `by_words` says whether Left and Right move by words.
std::wstring_view lettered_key(wchar_t final, bool by_words) {
    switch (final) {
    case L'A':
        return editor_keys::up;
    case L'B':
        return editor_keys::down;
    case L'C':
        return by_words ? editor_keys::word_right : editor_keys::right;
    case L'D':
        return by_words ? editor_keys::word_left : editor_keys::left;
    case L'H':
        return editor_keys::home;
    case L'F':
        return editor_keys::end;
    default:
        return {};
    }
}

// xterm's modifier parameter: 1 plus 1 for Shift, 2 for Alt, 4 for Ctrl and 8 for Meta.
constexpr unsigned alt_ctrl_or_meta = 2U | 4U | 8U;

// Whether the modifiers make Left and Right move by words: any of them but Shift alone.
bool moves_by_words(unsigned modifiers) {
    return modifiers > 1 && ((modifiers - 1) & alt_ctrl_or_meta) != 0;
}

}  // namespace

void TerminalKeys::end_sequence(wchar_t final, std::wstring& keys) {
    const State state = state_;
    const bool alt = std::exchange(alt_, false);
    state_ = State::text;
    if (intermediates_ || parameters_.size() > longest_parameters) {
        return;
    }
    if (state == State::control_sequence && final == L'M' && parameters_.empty()) {
        state_ = State::mouse;
        mouse_left_ = mouse_report_size;
        return;
    }
    if (state == State::control_sequence && final == L'~' &&
        (parameters_ == L"200" || parameters_ == L"201")) {
        pasting_ = parameters_ == L"200";
        return;
    }
    if (pasting_) {
        // A paste is text: what looks like a key inside it is none.
        return;
    }
    std::wstring_view key;
    if (final >= L'a' && final <= L'd') {
        // rxvt's arrows with Shift (ESC [ a to d) and with Ctrl (ESC O a to d), which moves
        // Left and Right by words.
        key = lettered_key(static_cast<wchar_t>(final - L'a' + L'A'),
                           alt || state == State::single_shift);
    } else if (state == State::control_sequence) {
        const bool numbered = final == L'~' || final == L'^' || final == L'$' || final == L'@';
        key = numbered ? numbered_key(parameter(parameters_, 0, 0))
                       : lettered_key(final, alt || moves_by_words(parameter(parameters_, 1, 1)));
    } else if (final == L'M') {
        // The keypad's Enter in application mode.
        key = L"\r";
    } else {
        // Older forms put the modifiers alone: ESC O 5 D.
        const bool one = parameters_.find(L';') == std::wstring::npos;
        key = lettered_key(final, alt || moves_by_words(parameter(parameters_, one ? 0 : 1, 1)));
    }
    keys.append(key);
}

bool TerminalKeys::take_after_escape(wchar_t c, std::wstring& keys) {
    state_ = State::text;
    parameters_.clear();
    intermediates_ = false;
    if (c == L'[') {
        state_ = State::control_sequence;
    } else if (c == L'O') {
        state_ = State::single_shift;
    } else if (c == L']' || c == L'P' || c == L'_' || c == L'^' || c == L'X') {
        state_ = State::string;
    } else if (c == escape) {
        // rxvt sends Alt with a key as ESC before the key's own sequence.
        state_ = State::escape;
        alt_ = true;
        return false;
    } else if (pasting_) {
        // Inside a paste, ESC with a character is no Alt key: the character is text.
        return true;
    } else if (c == L'b' || c == L'B') {
        keys.append(editor_keys::word_left);
    } else if (c == L'f' || c == L'F') {
        keys.append(editor_keys::word_right);
    } else if (c == L'd' || c == L'D') {
        keys.append(editor_keys::delete_word);
    } else if (c == L'\x7f' || c == L'\b') {
        keys.append(editor_keys::delete_previous_word);
    } else if (c < L' ') {
        // Enter, Ctrl-D and the other control keys count alone.
        alt_ = false;
        return true;
    }
    if (state_ == State::text) {
        alt_ = false;
    }
    return false;
}

bool TerminalKeys::take_in_sequence(wchar_t c, std::wstring& keys) {
    if (c >= L'0' && c <= L'?') {
        if (parameters_.size() <= longest_parameters) {
            parameters_ += c;
        }
        return false;
    }
    if (state_ == State::control_sequence && c == L'[' && parameters_.empty() && !intermediates_) {
        // The Linux console's F1 to F5: ESC [ [ A to ESC [ [ E.
        state_ = State::console_function;
        return false;
    }
    // rxvt ends Shift with a numbered key by '$', which is otherwise an intermediate byte.
    const bool rxvt_shift = c == L'$' && !parameters_.empty() &&
                            parameters_.find_first_not_of(L"0123456789") == std::wstring::npos;
    if ((c >= L'@' && c <= L'~') || rxvt_shift) {
        end_sequence(c, keys);
        return false;
    }
    if (c >= L' ' && c <= L'/') {
        intermediates_ = true;
        return false;
    }
    state_ = State::text;
    alt_ = false;
    return true;
}

bool TerminalKeys::take_in_string(wchar_t c) {
    if (c == escape) {
        state_ = State::string_escape;
        return false;
    }
    if (c == bell || c == string_terminator) {
        state_ = State::text;
        return false;
    }
    if (c < L' ') {
        state_ = State::text;
        return true;
    }
    return false;
}

void TerminalKeys::take(wchar_t c, std::wstring& keys) {
    switch (state_) {
    case State::text:
        break;
    case State::string_escape:
        // ST (ESC \\) ends the string; any other ESC cut it off, and begins what follows.
        state_ = c == L'\\' ? State::text : State::escape;
        if (state_ == State::escape) {
            take(c, keys);
        }
        return;
    case State::string:
        if (!take_in_string(c)) {
            return;
        }
        break;
    case State::mouse:
        // Each character of a report is a space or more; a control character is none.
        if (c >= L' ') {
            if (--mouse_left_ == 0) {
                state_ = State::text;
            }
            return;
        }
        state_ = State::text;
        break;
    case State::escape:
        if (!take_after_escape(c, keys)) {
            return;
        }
        break;
    case State::control_sequence:
    case State::single_shift:
        if (!take_in_sequence(c, keys)) {
            return;
        }
        break;
    case State::console_function:
        state_ = State::text;
        alt_ = false;
        if (c >= L'@' && c <= L'~') {
            return;
        }
        break;
    }
    // Here `c` is text, or a control character that ended a sequence unfinished.
    if (c == escape) {
        state_ = State::escape;
        alt_ = false;
        after_cr_ = false;
        return;
    }
    const bool line_feed_after_cr = c == L'\n' && after_cr_;
    after_cr_ = c == L'\r';
    // Inside a paste, only its line ends and tabs of all the control characters reach the
    // editor: a paste cannot edit the line.
    const bool pasted_control =
        pasting_ && c != L'\r' && c != L'\n' && c != L'\t' && (c < L' ' || c == 0x7F);
    if (!line_feed_after_cr && !pasted_control) {
        keys += c;
    }
}

}  // namespace qvx
