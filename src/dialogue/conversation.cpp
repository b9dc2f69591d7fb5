// What every command of the dialogue works with.
#include "dialogue/conversation.hpp"

#include "io/notes.hpp"

namespace qvx {

void write_note(Conversation& conversation, std::string_view line) {
    write_note(conversation.out, conversation.notes, line);
}

}  // namespace qvx
