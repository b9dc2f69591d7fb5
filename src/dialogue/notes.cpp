// Notes on standard error beside a command's output.
#include "dialogue/notes.hpp"

namespace qvx {

void write_note(ConsoleOutput& out, ByteSink& notes, std::string_view line) {
    out.flush();
    // A note that cannot be written has nowhere else to go.
    static_cast<void>(write_all(notes, "qvx: " + std::string(line) + "\n"));
}

std::string lost_bytes_note(const ShiftKey& key, std::size_t lost) {
    const std::string_view keeper = key.sign == '-' ? "- -128 or less" : "+ 128 or more";
    return std::to_string(lost) +
           (lost == 1 ? " byte of the text will not come back: its code is below 0 and was "
                        "written as 0"
                      : " bytes of the text will not come back: their codes are below 0 and "
                        "were written as 0") +
           "; a key of " + std::string(keeper) + " keeps every byte";
}

}  // namespace qvx
