// The key of both commands, and how a person enters it.
#include "cipher/shift_key.hpp"

namespace qvx {

std::optional<CommandEnd> read_shift_key(ConsoleInput& in, ConsoleOutput& out, ShiftKey& key) {
    const std::optional<char> sign = read_sign_char(in);
    if (!sign) {
        return CommandEnd::input_ended;
    }
    key.sign = *sign;
    switch (read_whole_number(in, key.amount)) {
    case NumberRead::whole_number:
        return std::nullopt;
    case NumberRead::input_ended:
        return CommandEnd::input_ended;
    case NumberRead::not_a_number:
        break;
    }
    write_line(out, invalid_amount_message);
    skip_rest_of_line(in);
    return CommandEnd::completed;
}

}  // namespace qvx
