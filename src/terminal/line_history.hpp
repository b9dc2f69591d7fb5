// The lines entered at a terminal in this run, for Up and Down.
#pragma once

#include <cstddef>
#include <vector>

namespace qvx {

// The last `capacity` lines entered, oldest first, each kept once in a row, and the line being
// typed while an older one is shown; in memory only, as the texts may be secrets. `Text` is a
// string of the editor's characters.
template <class Text>
class LineHistory {
public:
    static constexpr std::size_t capacity = 100;

    // Keeps `line`, unless it is empty or the line kept last; Up starts again from the newest.
    void remember(const Text& line) {
        if (!line.empty() && (entered_.empty() || entered_.back() != line)) {
            if (entered_.size() == capacity) {
                entered_.erase(entered_.begin());
            }
            entered_.push_back(line);
        }
        restart();
    }

    // A new line begins: Up starts again from the newest, and nothing typed is kept.
    void restart() {
        recalled_ = entered_.size();
        typed_ = Text();
    }

    // The line to show instead of `shown` (what the line holds now): the one entered before the
    // one shown (`older`), or after it, the line being typed coming after the newest. Null past
    // either end, and nothing changes.
    const Text* recall(bool older, const Text& shown) {
        const std::size_t newest = entered_.size();
        if (older ? recalled_ == 0 : recalled_ == newest) {
            return nullptr;
        }
        if (recalled_ == newest) {
            typed_ = shown;
        }
        recalled_ = older ? recalled_ - 1 : recalled_ + 1;
        return recalled_ == newest ? &typed_ : &entered_[recalled_];
    }

private:
    std::vector<Text> entered_;
    std::size_t recalled_ = 0;  // the one shown; entered_.size() for the line typed
    Text typed_;                // the line being typed, while an older one is shown
};

}  // namespace qvx
