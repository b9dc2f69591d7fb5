// Input typed at a terminal without a line editor of its own, a line at a time.
#include "terminal/typed_input.hpp"

#include <algorithm>
#include <cstring>

#include "io/utf8.hpp"

namespace qvx {

// Turns raw terminal bytes into finished lines. A read first hands out what is left of the last
// line; only when that is used up does it run the editor, which takes bytes already typed before
// waiting for more. The column counted from passing output tells the editor where its prompt
// starts, while the editor's own drawing bypasses that count. Once input has ended, it stays ended
// after the last line is handed out.
Transfer ColumnWatch::write(const char* bytes, std::size_t size) {
    const Transfer put = output_.write(bytes, size);
    // Only the bytes the output took are counted, and UTF-8 continuation bytes are skipped: C3 A9
    // moves the column by one.
    for (const char byte : std::string_view(bytes, put.count)) {
        if (byte == '\n' || byte == '\r') {
            column_ = 0;
        } else if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80U) {
            ++column_;
        }
    }
    return put;
}

Transfer TypedInput::read(char* bytes, std::size_t capacity) {
    if (line_next_ == line_.size() && !next_line()) {
        return {};
    }
    const std::size_t count = std::min(capacity, line_.size() - line_next_);
    std::memcpy(bytes, line_.data() + line_next_, count);
    line_next_ += count;
    return {count, {}};
}

bool TypedInput::next_line() {
    if (ended_) {
        return false;
    }
    const std::size_t columns = std::max<std::size_t>(columns_(), 1);
    std::string drawn;
    editor_.start(output_.take_open_line(), screen_.column() % columns, columns, drawn);
    for (;;) {
        const TypedLine::Outcome outcome = take_typed(drawn);
        // What the editor draws is no output of the dialogue's: it goes round the watch.
        static_cast<void>(write_all(screen_.terminal(), drawn));
        drawn.clear();
        switch (outcome) {
        case TypedLine::Outcome::entered:
            // The editor's closing line end went round the watch, so the column is reset by hand.
            screen_.at_row_start();
            // The line feed keeps even an empty line at one byte, so it differs from the empty
            // result that read gives at the end.
            line_ = editor_.text() + '\n';
            line_next_ = 0;
            return true;
        case TypedLine::Outcome::interrupted:
            interrupted_ = true;
            ended_ = true;
            return false;
        case TypedLine::Outcome::ended:
            ended_ = true;
            return false;
        case TypedLine::Outcome::editing:
            break;
        }
        Typing more = wait_for_typing_();
        if (more.redraw != Typing::Redraw::none) {
            // This drawing goes into the buffer ahead of whatever the new keys draw, and is
            // written on the next pass.
            editor_.redraw(std::max<std::size_t>(columns_(), 1),
                           more.redraw == Typing::Redraw::resized, drawn);
        }
        if (more.keys.empty()) {
            if (more.redraw != Typing::Redraw::none) {
                continue;
            }
            ended_ = true;
            return false;
        }
        // Bytes left here are the start of an unfinished character, which the new bytes complete.
        typed_.erase(0, typed_next_);
        typed_next_ = 0;
        typed_ += more.keys;
    }
}

TypedLine::Outcome TypedInput::take_typed(std::string& drawn) {
    wchar_t typed = 0;
    while (decode(typed)) {
        if (const TypedLine::Outcome outcome = editor_.type(typed, drawn);
            outcome != TypedLine::Outcome::editing) {
            // Bytes after the Enter stay in typed_ and begin the next line.
            return outcome;
        }
    }
    return TypedLine::Outcome::editing;
}

bool TypedInput::decode(wchar_t& character) {
    while (typed_next_ < typed_.size()) {
        const auto lead = static_cast<unsigned char>(typed_[typed_next_]);
        if (lead < 0x80) {
            character = static_cast<wchar_t>(lead);
            ++typed_next_;
            return true;
        }
        const std::size_t size = utf8_size(lead);
        if (size == 0) {
            ++typed_next_;  // no character starts with it: dropped
            continue;
        }
        // Keeps the lead byte's payload: E2 82 AC has size 3, so the mask is 0F and the value
        // grows 2, 82, 20AC.
        char32_t value = lead & (0xFFU >> (size + 1));
        std::size_t position = 1;
        for (; position < size && typed_next_ + position < typed_.size(); ++position) {
            const auto byte = static_cast<unsigned char>(typed_[typed_next_ + position]);
            if (!utf8_continues(lead, position, byte)) {
                break;
            }
            value = (value << 6U) | (byte & 0x3FU);
        }
        if (position == size) {
            typed_next_ += size;
            character = static_cast<wchar_t>(value);
            return true;
        }
        if (typed_next_ + position == typed_.size()) {
            return false;  // the rest of the character is still to come
        }
        typed_next_ += position;  // a broken character is dropped; what broke it is read next
    }
    return false;
}

}  // namespace qvx
