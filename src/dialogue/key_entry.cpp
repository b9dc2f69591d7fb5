// How a person types a key: a sign character, then a whole number.
#include "dialogue/key_entry.hpp"

#include <cstdint>
#include <optional>

namespace qvx {

KeyRead read_shift_key(ConsoleInput& in, ConsoleOutput& out, ShiftKey& key) {
    const std::optional<char> sign = read_sign_char(in);
    if (!sign) {
        return KeyRead::input_ended;
    }
    std::int32_t amount = 0;
    switch (read_whole_number(in, amount)) {
    case NumberRead::whole_number:
        key = {*sign, amount};
        return KeyRead::read;
    case NumberRead::input_ended:
        return KeyRead::input_ended;
    case NumberRead::not_a_number:
        break;
    }
    write_line(out, invalid_amount_message);
    skip_rest_of_line(in);
    return KeyRead::invalid_amount;
}

}  // namespace qvx
