// Notes on standard error beside a command's output.
#include "io/notes.hpp"

#include <string>

namespace qvx {

void write_note(ConsoleOutput& out, ByteSink& notes, std::string_view line) {
    out.flush();
    // A note that cannot be written has nowhere else to go.
    static_cast<void>(write_all(notes, "qvx: " + std::string(line) + "\n"));
}

}  // namespace qvx
