// What every command of the dialogue works with.
#include "dialogue/conversation.hpp"

#include <string>

namespace qvx {

void write_note(Conversation& conversation, std::string_view line) {
    conversation.out.flush();
    // A note that cannot be written has nowhere else to go.
    static_cast<void>(write_all(conversation.notes, "qvx: " + std::string(line) + "\n"));
}

}  // namespace qvx
