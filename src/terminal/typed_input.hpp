// Input typed at a terminal that has no line editor of its own, read a line at a time through
// TypedLine, with the dialogue's prompts drawn as the line's own.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "io/byte_stream.hpp"
#include "terminal/prompt_sink.hpp"
#include "terminal/typed_line.hpp"

namespace qvx {

// Where the screen's cursor stands: passes everything on to a terminal, and counts the columns
// of the row it leaves open (each character one column). Where what is written reaches the
// screen another way (through a pipe to `tee`), the line is drawn on `drawn_on`, the terminal.
class ColumnWatch final : public ByteSink {
public:
    explicit ColumnWatch(ByteSink& terminal) : output_(terminal), terminal_(terminal) {}
    ColumnWatch(ByteSink& output, ByteSink& drawn_on) : output_(output), terminal_(drawn_on) {}

    Transfer write(const char* bytes, std::size_t size) override;

    // The columns written since the last line end.
    [[nodiscard]] std::size_t column() const noexcept { return column_; }
    // The cursor stands at the start of a row.
    void at_row_start() noexcept { column_ = 0; }
    // The terminal, for what is drawn there without counting.
    [[nodiscard]] ByteSink& terminal() const noexcept { return terminal_; }

private:
    ByteSink& output_;
    ByteSink& terminal_;
    std::size_t column_ = 0;
};

// What a wait for typing brings: the bytes typed (UTF-8, any amount), and whether the line is to
// be drawn again first: after the program continued from a stop, on the row the cursor stands
// on, or after the terminal changed its width, over the old drawing. No bytes and no redraw is
// the end of input.
struct Typing {
    enum class Redraw { none, continued, resized };

    std::string keys;
    Redraw redraw = Redraw::none;
};

// The terminal's input as lines: each read hands out the rest of the line entered last, line
// feed and all, and when none is left, shows the prompt that `output` holds back and lets a
// person type the next one. The end of input comes with Ctrl-D on an empty line, or when
// `wait_for_typing` brings nothing; Ctrl-C ends it too, and interrupted() is then true.
class TypedInput final : public ByteSource {
public:
    // `wait_for_typing` waits for what is typed next, or for a redraw, and returns it; nothing
    // when nothing more will come. `columns` says how wide the terminal is now. `output` is where
    // the dialogue writes, and `screen` what it writes to, the terminal.
    TypedInput(std::function<Typing()> wait_for_typing, std::function<std::size_t()> columns,
               PromptSink& output, ColumnWatch& screen)
        : wait_for_typing_(std::move(wait_for_typing)),
          columns_(std::move(columns)),
          output_(output),
          screen_(screen) {}

    Transfer read(char* bytes, std::size_t capacity) override;

    [[nodiscard]] bool interrupted() const noexcept { return interrupted_; }

private:
    // Lets a person type a line into line_; false at the end of input.
    bool next_line();
    // Takes the typed bytes at hand; the outcome of the last key taken.
    TypedLine::Outcome take_typed(std::string& drawn);
    bool decode(wchar_t& character);

    std::function<Typing()> wait_for_typing_;
    std::function<std::size_t()> columns_;
    PromptSink& output_;
    ColumnWatch& screen_;
    TypedLine editor_;
    std::string typed_;  // typed and not yet taken, from typed_next_
    std::size_t typed_next_ = 0;
    std::string line_;  // the line entered, with its line feed, from line_next_
    std::size_t line_next_ = 0;
    bool ended_ = false;
    bool interrupted_ = false;
};

}  // namespace qvx
