// The keys a terminal sends, sorted into the few the line editor is given and those it never
// sees: no part of an escape sequence is ever typed into the text.
#pragma once

#include <string>
#include <string_view>

namespace qvx {

// What the editor is given for each key it acts on, one form a key whatever the terminal sent;
// the editor binds exactly these.
namespace editor_keys {
inline constexpr std::wstring_view up = L"\x1b[A";
inline constexpr std::wstring_view down = L"\x1b[B";
inline constexpr std::wstring_view right = L"\x1b[C";
inline constexpr std::wstring_view left = L"\x1b[D";
inline constexpr std::wstring_view home = L"\x1b[H";
inline constexpr std::wstring_view end = L"\x1b[F";
inline constexpr std::wstring_view delete_next = L"\x1b[3~";
inline constexpr std::wstring_view word_left =
    L"\x1b"
    L"b";
inline constexpr std::wstring_view word_right =
    L"\x1b"
    L"f";
inline constexpr std::wstring_view delete_word =
    L"\x1b"
    L"d";
inline constexpr std::wstring_view delete_previous_word = L"\x1b\x7f";
}  // namespace editor_keys

// Reads the characters typed at a terminal and hands on what the editor is to see of them:
// - a known key, in the forms that xterm, VTE terminals, rxvt, tmux and screen, and the Linux
//   console send (arrows, Home, End, Delete, with Shift, Ctrl or Alt; Ctrl or Alt with Left
//   and Right move by words), as its editor_keys form;
// - any other escape sequence (PageUp, PageDown, Insert, function keys, what no key sends) as
//   nothing at all; a control character inside a sequence ends it unfinished and counts alone;
// - the strings a terminal sends in answer to a query, or a paste may hold (OSC, DCS, APC, PM
//   and SOS: ESC ], P, _, ^ or X, up to BEL or ST), and an X10 mouse report (ESC [ M and three
//   characters), as nothing at all; here too a control character cuts the string off and counts
//   alone;
// - Alt with b, f, d or Backspace as the word keys of shells, Alt with anything else as nothing;
// - a line feed right after a CR as nothing, so CR LF is one line end, as a pipe reads it;
// - a paste that the terminal brackets (ESC [ 200 ~ to ESC [ 201 ~, where the program has asked for
//   it with ESC [ ? 2004 h) as text: its characters, tabs and line ends as they are, and nothing of
//   its other control characters and sequences, so that a paste cannot act as keys;
// - every other character as it is.
class TerminalKeys {
public:
    // Takes the next character typed and appends what the editor is to see to `keys`.
    void take(wchar_t c, std::wstring& keys);

private:
    enum class State {
        text,
        escape,
        control_sequence,
        single_shift,
        console_function,
        string,         // the body of an OSC, DCS, APC, PM or SOS string
        string_escape,  // an ESC inside one, which ST (ESC \\) ends it with
        mouse,          // the characters of an X10 mouse report
    };

    void end_sequence(wchar_t final, std::wstring& keys);
    // Take `c` in the state of that name; true when it is still to be taken as text.
    bool take_after_escape(wchar_t c, std::wstring& keys);
    bool take_in_sequence(wchar_t c, std::wstring& keys);
    bool take_in_string(wchar_t c);

    State state_ = State::text;
    std::wstring parameters_;
    bool intermediates_ = false;
    bool alt_ = false;  // an ESC came before the sequence's own: rxvt's Alt
    bool after_cr_ = false;
    bool pasting_ = false;  // inside a bracketed paste
    int mouse_left_ = 0;    // characters of a mouse report still to come
};

}  // namespace qvx
