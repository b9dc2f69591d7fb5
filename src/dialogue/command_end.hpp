// How a command handed control back to the command loop.
#pragma once

namespace qvx {

enum class CommandEnd {
    completed,    // the command took its input and wrote its answer or message
    input_ended,  // the input ended before the command had all it asks for
};

}  // namespace qvx
