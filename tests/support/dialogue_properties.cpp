// What must hold for the dialogue on any input whatsoever.
#include "dialogue_properties.hpp"

#include <algorithm>
#include <array>
#include <bit>

#include "session.hpp"

namespace qvx::testing {

namespace {

bool ends_with(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Input ended inside a command exactly when the last prompt written is still open at "Bye~".
bool ended_inside_command(std::string_view output) {
    const std::array<std::string_view, 4> prompts = {key_prompt, text_prompt, numbers_prompt,
                                                     decrypt_key_prompt};
    for (const std::string_view prompt : prompts) {
        if (ends_with(output, std::string(prompt) + "\n" + bye)) {
            return true;
        }
    }
    return false;
}

// Standard error without the notes on bytes that will not come back, which any status may carry.
std::string without_notes(std::string_view errors) {
    std::string rest;
    for (std::size_t start = 0; start < errors.size();) {
        const std::size_t end = std::min(errors.find('\n', start), errors.size() - 1) + 1;
        const std::string_view line = errors.substr(start, end - start);
        const bool note = line.starts_with("qvx: ") &&
                          (line.find(" will not come back: ") != std::string_view::npos ||
                           line == unshifted_note);
        if (!note) {
            rest += line;
        }
        start = end;
    }
    return rest;
}

}  // namespace

std::string dialogue_fault(std::string_view input) {
    // Buffers that fit the input keep a run as cheap as its input, and put their edges where
    // short inputs meet them too.
    const std::size_t buffer_size =
        std::clamp<std::size_t>(std::bit_ceil(input.size() + 1), 64, console_buffer_size);
    const Session whole = run_session(input, Feed::whole, buffer_size);
    const Session trickle = run_session(input, Feed::trickle, buffer_size);
    if (whole.output != trickle.output || whole.status != trickle.status ||
        whole.errors != trickle.errors) {
        return "the result depends on how the input arrives";
    }
    if (whole.reads_past_end > 1 || trickle.reads_past_end > 1) {
        return "the input was read again after it had ended";
    }
    if (whole.output.compare(0, banner.size(), banner) != 0) {
        return "the output does not start with the banner";
    }
    if (!ends_with(whole.output, bye)) {
        return "the output does not end with the farewell";
    }
    // No byte of input is worth more than a prompt and a reminder, or the widest code.
    if (whole.output.size() > banner.size() + bye.size() + 64 * input.size()) {
        return "the output grows faster than the input";
    }
    const std::string errors = without_notes(whole.errors);
    switch (whole.status) {
    case 0:
        if (!errors.empty() || ended_inside_command(whole.output)) {
            return "status 0 after input ended inside a command, or with an error line";
        }
        break;
    case 1:
        if (errors != "qvx: input ended inside a command\n" ||
            !ended_inside_command(whole.output)) {
            return "status 1 without input ending inside a command";
        }
        break;
    default:
        return "an exit status other than 0 or 1";
    }
    return {};
}

}  // namespace qvx::testing
