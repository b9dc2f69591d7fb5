// What must hold for the one-shot commands on any input and any key.
#include "one_shot_properties.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "binary_digits_reference.hpp"
#include "session.hpp"

namespace qvx::testing {

namespace {

// The blanks between numbers, spelled out here apart from the code under test.
bool is_blank(char byte) {
    return std::string_view(" \t\n\v\f\r").find(byte) != std::string_view::npos;
}

// The text of `row` read one byte at a time, up to a stray byte; `stray` gets its place as
// "LINE:COLUMN", or stays empty.
std::string plain_text(std::string_view row, const ShiftKey& key, std::string& stray) {
    std::string text;
    std::string number;
    std::size_t line = 1;
    std::size_t column = 1;
    for (const char byte : row) {
        if (byte != '0' && byte != '1' && !is_blank(byte)) {
            stray = std::to_string(line) + ":" + std::to_string(column);
            return text;
        }
        if (is_blank(byte)) {
            if (!number.empty()) {
                text += static_cast<char>(from_binary_digits(number) + shift_of(key));
                number.clear();
            }
        } else {
            number += byte;
        }
        ++column;
        if (byte == '\n') {
            ++line;
            column = 1;
        }
    }
    if (!number.empty()) {
        text += static_cast<char>(from_binary_digits(number) + shift_of(key));
    }
    return text;
}

Session run(const OneShot& job, std::string_view input, Feed feed) {
    PieceSource source(std::string(input), feed);
    return run_one_shot_session(job, source);
}

// As a regular file of `input` is read: on several threads, in pieces of `piece_size` bytes.
Session run_on_file(OneShot job, std::string_view input, std::size_t piece_size) {
    job.threads = 3;
    job.piece_size = piece_size;
    StringFile file{std::string(input)};
    return run_one_shot_session(job, file);
}

}  // namespace

std::string one_shot_fault(std::string_view case_bytes) {
    if (case_bytes.size() < 6) {
        return {};
    }
    OneShot job;
    job.command = (case_bytes[0] & 1) == 0 ? OneShotCommand::encrypt : OneShotCommand::decrypt;
    job.key.sign = (case_bytes[0] & 2) == 0 ? '+' : '-';
    std::uint32_t amount = 0;
    std::memcpy(&amount, case_bytes.data() + 1, sizeof amount);
    job.key.amount = static_cast<std::int32_t>(amount);
    // Small buffers, so that even short inputs cross reads and buffers.
    job.buffer_size = 1 + static_cast<unsigned char>(case_bytes[5]);
    const std::string_view input = case_bytes.substr(6);

    const Session whole = run(job, input, Feed::whole);
    const Session trickle = run(job, input, Feed::trickle);
    if (whole.output != trickle.output || whole.errors != trickle.errors ||
        whole.status != trickle.status) {
        return "the result depends on how the input is cut";
    }
    if (whole.reads_past_end > 1) {
        return "read again after the end of input";
    }
    const Session file =
        run_on_file(job, input, 1 + static_cast<unsigned char>(case_bytes[5]) % 24);
    if (whole.output != file.output || whole.errors != file.errors || whole.status != file.status) {
        return "a file read in pieces on several threads gave another result";
    }
    if (job.command == OneShotCommand::encrypt) {
        // An empty input gives an empty output, as base64 gives.
        if (whole.output != (input.empty() ? "" : plain_row(input, job.key) + "\n")) {
            return "encrypt did not write the plain row";
        }
        // A row that lost bytes (codes below 0) fails, with its note; one that lost none
        // succeeds, silently.
        const bool lost = std::any_of(input.begin(), input.end(), [&](char byte) {
            const std::int64_t value = static_cast<signed char>(byte);
            const std::int64_t shift = job.key.amount;
            return (job.key.sign == '-' ? value - shift : shift + value) < 0;
        });
        if (whole.status != (lost ? 1 : 0) || whole.errors.empty() == lost) {
            return "encrypt's status and note do not say whether bytes were lost";
        }
        if (whole.errors.empty()) {
            OneShot back = job;
            back.command = OneShotCommand::decrypt;
            if (run(back, whole.output, Feed::whole).output != input) {
                return "a row that lost no byte did not decrypt to its input";
            }
        }
        return {};
    }
    std::string stray;
    // A byte order mark that starts the input is no number.
    const std::string_view numbers = input.starts_with("\xEF\xBB\xBF") ? input.substr(3) : input;
    const std::string text = plain_text(numbers, job.key, stray);
    if (whole.output != text) {
        return "decrypt did not write the plain text";
    }
    if (stray.empty() ? whole.status != 0 || !whole.errors.empty()
                      : whole.status != 1 || !whole.errors.starts_with("qvx: -:" + stray + ": ")) {
        return "decrypt did not report its stray byte, or reported one it does not have";
    }
    return {};
}

}  // namespace qvx::testing
