// The advice on which bytes a key keeps, given before a text is encrypted, held to the codes the
// key gives every byte.
#include <gtest/gtest.h>

#include <string>

#include "cipher/shift_key.hpp"
#include "dialogue/lost_bytes.hpp"

namespace qvx {
namespace {

// Checks the advice against the arithmetic behind it: a byte counts as signed, -128 to 127, the
// amount is added or taken away, and a code below 0 is lost. The first test fixes the exact
// wording for chosen keys; the second runs a range of amounts under both signs and compares the
// advice with code_of for each byte value.
TEST(KeptBytesAdviceTest, NamesTheBytesAKeyLosesAndTheKeyThatKeepsThem) {
    const std::string why =
        " (0x80 up are UTF-8 letters and the bytes of binary files): their codes are below 0 and "
        "are written as 0. A key of ";
    struct Case {
        ShiftKey key;
        bool spaced;
        std::string advice;
    };
    // Under +3 byte 0xFC is -4 and gives -1, lost, while 0xFD gives 0 and is kept, so the range
    // ends at 0xFC. Under -5 bytes 0x00 to 0x04 give -5 to -1 and are lost as well.
    const Case cases[] = {
        {{'+', 200}, false, "This key keeps every byte of any text or file."},
        {{'+', 128}, false, "This key keeps every byte of any text or file."},
        {{'-', -128}, true, "This key keeps every byte of any text or file."},
        {{'+', 127}, false, "This key loses byte 0x80" + why + "+128 or more keeps every byte."},
        {{'+', 3},
         false,
         "This key loses bytes 0x80 to 0xFC" + why + "+128 or more keeps every byte."},
        {{'+', 3},
         true,
         "This key loses bytes 0x80 to 0xFC" + why + "+ 128 or more keeps every byte."},
        {{'+', 0},
         false,
         "This key loses bytes 0x80 to 0xFF" + why + "+128 or more keeps every byte."},
        {{'-', 1},
         false,
         "This key loses bytes 0x80 to 0xFF and 0x00" + why + "--128 or less keeps every byte."},
        {{'-', 5},
         true,
         "This key loses bytes 0x80 to 0xFF and 0x00 to 0x04" + why +
             "- -128 or less keeps every byte."},
        {{'-', 200}, false, "This key loses every byte" + why + "--128 or less keeps every byte."},
        {{'+', -2147483647 - 1},
         false,
         "This key loses every byte" + why + "+128 or more keeps every byte."},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(kept_bytes_advice(each.key, each.spaced), each.advice)
            << each.key.sign << each.key.amount;
    }
}

// Whatever the key, the advice says "keeps every byte" exactly when no byte's code is below 0.
TEST(KeptBytesAdviceTest, KeepsEveryByteExactlyWhenNoCodeIsBelowZero) {
    for (const char sign : {'+', '-'}) {
        // The range crosses both turning points, +128 and --128, where the lowest byte, -128,
        // first reaches 0.
        for (std::int32_t amount = -300; amount <= 300; ++amount) {
            const ShiftKey key{sign, amount};
            bool any_lost = false;
            for (int byte = 0; byte < 256; ++byte) {
                any_lost = any_lost || code_of(static_cast<unsigned char>(byte), key) < 0;
            }
            // The words "of any" matter: advice about a losing key also ends in "keeps every
            // byte", said of the key it suggests.
            EXPECT_EQ(kept_bytes_advice(key).find("keeps every byte of any") != std::string::npos,
                      !any_lost)
                << sign << amount;
        }
    }
}

}  // namespace
}  // namespace qvx
