// Types keys into its own Windows console, then runs a program on that console and returns its
// exit status: the keys wait in the console's input for the program to read, as keys typed
// ahead do. Used where the console's terminal cannot send a key itself (Wine's console drops a
// Ctrl-Z that comes from the terminal). Usage: qvx_console_keys KEYS PROGRAM, where KEYS may
// hold \r for Enter and \z for Ctrl-Z.
#include <windows.h>

#include <string>
#include <vector>

namespace {

INPUT_RECORD key(wchar_t character, WORD virtual_key, DWORD modifiers, bool down) {
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.wVirtualKeyCode = virtual_key;
    record.Event.KeyEvent.uChar.UnicodeChar = character;
    record.Event.KeyEvent.dwControlKeyState = modifiers;
    return record;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 3) {
        return 125;
    }
    std::vector<INPUT_RECORD> records;
    const std::wstring keys = argv[1];
    for (std::size_t at = 0; at < keys.size(); ++at) {
        wchar_t character = keys[at];
        WORD virtual_key = 0;
        DWORD modifiers = 0;
        if (character == L'\\' && at + 1 < keys.size()) {
            const wchar_t escaped = keys[++at];
            if (escaped == L'r') {
                character = L'\r';
                virtual_key = VK_RETURN;
            } else if (escaped == L'z') {
                character = 0x1A;
                virtual_key = 'Z';
                modifiers = LEFT_CTRL_PRESSED;
            } else {
                character = escaped;
            }
        }
        if (virtual_key == 0) {
            virtual_key = static_cast<WORD>(VkKeyScanW(character) & 0xFF);
        }
        records.push_back(key(character, virtual_key, modifiers, true));
        records.push_back(key(character, virtual_key, modifiers, false));
    }
    DWORD written = 0;
    if (WriteConsoleInputW(GetStdHandle(STD_INPUT_HANDLE), records.data(),
                           static_cast<DWORD>(records.size()), &written) == 0) {
        return 124;
    }
    std::wstring command = L"\"" + std::wstring(argv[2]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process) == 0) {
        return 123;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
