// What must hold for every step of the codec's kernels on any input.
#include "steps_properties.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "binary_digits_reference.hpp"
#include "cipher/code_writer.hpp"
#include "cipher/number_row.hpp"
#include "cipher/steps/row_state.hpp"
#include "session.hpp"

namespace qvx::testing {

namespace {

// Runs one input through the codec's readers and writer at different steps and tells the first
// difference as text. steps_fault cuts a key and two sizes from the front of the case, takes the
// byte step's results as the measure for the readers and plain_row for the writer, and at the end
// compares the number stream with the dialogue. The helpers build their streams anew for each run,
// so no run sees bytes another left buffered.
struct RowRead {
    bool read = false;
    std::string values;
    std::string rest;
};

// Output buffers no larger than the input needs, so that a run costs little.
constexpr std::size_t output_size = 4096;

RowRead read_row(std::string_view input, Step step, std::size_t buffer_size) {
    PieceSource source{std::string(input)};
    StringSink screen;
    ConsoleOutput out(screen, output_size);
    ConsoleInput in(source, out, buffer_size);
    ValueList values;
    RowRead read;
    read.read = read_number_row(in, values, step);
    values.for_each_stretch([&](std::span<const std::uint8_t> stretch) {
        read.values.append(stretch.begin(), stretch.end());
    });
    // Takes what the row reader left, stretch by stretch until none is at hand, so a step that
    // consumes a byte too many or too few shows here even when its values agree.
    for (std::string_view at_hand = in.available(); !at_hand.empty(); at_hand = in.available()) {
        read.rest += at_hand;
        in.consume(at_hand.size());
    }
    return read;
}

struct StreamRead {
    std::string bytes;
    std::string stray;
};

StreamRead read_stream(std::string_view input, Step step, std::size_t buffer_size,
                       std::uint8_t shift) {
    PieceSource source{std::string(input)};
    StringSink screen;
    ConsoleOutput out(screen, output_size);
    ConsoleInput in(source, out, buffer_size);
    NumberStream numbers(in, shift, step);
    StreamRead read;
    while (!numbers.ended()) {
        const std::span<const char> bytes = numbers.next();
        read.bytes.append(bytes.data(), bytes.size());
    }
    if (const std::optional<StrayByte>& stray = numbers.stray()) {
        read.stray.assign(1, stray->byte)
            .append(std::to_string(stray->line))
            .append(":")
            .append(std::to_string(stray->column));
    }
    return read;
}

std::string written_row(const CodeWriter& writer, std::string_view text, std::size_t room_size) {
    std::string row;
    std::string room(room_size, '\0');
    while (!text.empty()) {
        const CodeWriter::Written step = writer.write(text, room);
        // A write that takes nothing would repeat forever, since the text no longer shrinks; the
        // marker ends the loop and shows up in the comparison.
        if (step.taken == 0) {
            return row + "(stuck)";
        }
        // The room is used again for each write, so beyond the written count it may hold
        // characters of an earlier one.
        row.append(room, 0, step.written);
        text.remove_prefix(step.taken);
    }
    return row;
}

}  // namespace

std::string steps_fault(std::string_view case_bytes) {
    // One byte of flags, four of amount and two of sizes; a shorter case counts as passed, and one
    // of exactly seven bytes tests empty input.
    if (case_bytes.size() < 7) {
        return {};
    }
    ShiftKey key;
    key.sign = (case_bytes[0] & 1) == 0 ? '+' : '-';
    std::uint32_t amount = 0;
    // Copied because the bytes need not be aligned for a 32-bit read. They are taken in the
    // machine's own byte order, so one case can mean different keys on different machines.
    std::memcpy(&amount, case_bytes.data() + 1, sizeof amount);
    // Keys near zero, where codes are short and the wide steps take them, most of the time.
    key.amount = (case_bytes[0] & 2) == 0 ? static_cast<std::int8_t>(amount)
                                          : static_cast<std::int32_t>(amount);
    // Gives 1 to 200, never an empty buffer: a byte of 199 gives 200, and 200 gives 1 again. The
    // unsigned cast keeps the remainder from being negative.
    const std::size_t buffer_size = 1 + static_cast<unsigned char>(case_bytes[5]) % 200;
    // From the least room the writer names up to 4080 more, in strides of 16.
    const std::size_t room_size =
        CodeWriter::min_room + static_cast<unsigned char>(case_bytes[6]) * 16U;
    const std::string_view input = case_bytes.substr(7);

    const RowRead row = read_row(input, Step::byte, buffer_size);
    const StreamRead stream = read_stream(input, Step::byte, buffer_size, shift_of(key));
    const std::string plain = plain_row(input, key);
    for (const Step step : all_steps) {
        // Asked for each kernel apart, so a step that runs for only one of them is still tested
        // there.
        if (runs_here(Kernel::row_reader, step)) {
            const RowRead wide = read_row(input, step, buffer_size);
            if (wide.read != row.read || wide.values != row.values || wide.rest != row.rest) {
                return std::string("the row reader's ") + name_of(step) + " step differs";
            }
            const StreamRead wide_stream = read_stream(input, step, buffer_size, shift_of(key));
            if (wide_stream.bytes != stream.bytes || wide_stream.stray != stream.stray) {
                return std::string("the number stream's ") + name_of(step) + " step differs";
            }
        }
        if (runs_here(Kernel::code_writer, step) &&
            written_row(CodeWriter(key, step), input, room_size) != plain) {
            return std::string("the code writer's ") + name_of(step) + " step differs";
        }
    }
    // A row that a one-shot decrypt reads whole is one line for the dialogue, with a number.
    if (stream.stray.empty() && input.find_first_of("01") != std::string_view::npos &&
        !input.starts_with("\xEF\xBB\xBF")) {
        // A line feed would end the dialogue's line early, so "01\n10" is typed as "01 10".
        std::string line(input);
        std::replace(line.begin(), line.end(), '\n', ' ');
        const std::string typed_key = std::string(1, key.sign) + " " + std::to_string(key.amount);
        const Session dialogue =
            run_session("decrypt\n" + line + "\n" + typed_key + "\n", Feed::whole, output_size);
        // The whole transcript is compared, so a changed prompt or an extra message fails this
        // check as well as wrong bytes.
        const std::string before = banner + numbers_prompt + decrypt_key_prompt;
        if (dialogue.output != before + stream.bytes + "\n" + reminder + bye) {
            return "a one-shot decrypt differs from the dialogue's";
        }
    }
    return {};
}

}  // namespace qvx::testing
