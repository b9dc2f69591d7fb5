// Finding the key of a row without it.
#include "cipher/key_finder.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <string_view>

#include "cipher/steps/row_state.hpp"
#include "io/byte_order_mark.hpp"
#include "io/utf8.hpp"

namespace qvx {

namespace {

// How much a byte below 0x80 looks like text, a byte: letters and the blank between words most;
// control characters, which no text holds but the line ends and the tab, far less than nothing.
constexpr double ascii_weight(int byte) noexcept {
    if (byte < 0x20 || byte == 0x7F) {
        return byte == '\n' ? 1.5 : byte == '\t' || byte == '\r' ? 0.5 : -5;
    }
    if (byte >= 'a' && byte <= 'z') {
        return 2.0;
    }
    if (byte >= 'A' && byte <= 'Z') {
        return 1.2;
    }
    if (byte >= '0' && byte <= '9') {
        return 1.0;
    }
    if (byte == ' ') {
        return 2.5;
    }
    if (std::string_view(",.-").find(static_cast<char>(byte)) != std::string_view::npos) {
        return 0.6;
    }
    if (std::string_view("'\"():;!?").find(static_cast<char>(byte)) != std::string_view::npos) {
        return -0.2;
    }
    return -1.2;  // other printable characters: # $ % & * + / < = > @ [ \ ] ^ _ ` { | } ~
}

constexpr std::array<double, 128> ascii_weights = [] {
    std::array<double, 128> weights{};
    for (int byte = 0; byte < 128; ++byte) {
        weights[static_cast<std::size_t>(byte)] = ascii_weight(byte);
    }
    return weights;
}();

// The characters from `first` up: how much a byte of one looks like text, and the script it is
// written in (0 for punctuation and symbols, which any script uses). The scripts people write in
// most weigh the same, so that a text is judged by its shape, not by its script; rare blocks
// less, controls and private use far less.
struct Block {
    char32_t first;
    double weight;
    int script;
};
enum Script : int {
    any_script,
    latin,
    greek,
    cyrillic,
    armenian,
    hebrew,
    arabic,
    thai,
    georgian,
    cjk,
    hangul,
    rare,
    lao,
    tibetan,
    myanmar,
    ethiopic,
    cherokee,
    syllabics,
    khmer,
    mongolian,
    indic  // and on: each script of India and Sri Lanka its own
};
constexpr int indic_scripts = 10;
constexpr std::array<Block, 65> blocks = {{
    {0x80, -5, any_script},      // C1 controls
    {0xA0, 0.8, any_script},     // Latin-1 punctuation and signs
    {0xC0, 1.8, latin},          // Latin-1 letters
    {0x100, 1.6, latin},         // Latin Extended-A and -B
    {0x250, 0.2, rare},          // IPA, spacing modifiers
    {0x300, 0.5, any_script},    // combining marks
    {0x370, 1.8, greek},         //
    {0x400, 1.8, cyrillic},      //
    {0x530, 1.6, armenian},      //
    {0x590, 1.8, hebrew},        //
    {0x600, 1.8, arabic},        //
    {0x700, 0.2, rare},          // Syriac to Samaritan
    {0x900, 1.8, indic},         // Devanagari
    {0x980, 1.8, indic + 1},     // Bengali
    {0xA00, 1.8, indic + 2},     // Gurmukhi
    {0xA80, 1.8, indic + 3},     // Gujarati
    {0xB00, 1.8, indic + 4},     // Oriya
    {0xB80, 1.8, indic + 5},     // Tamil
    {0xC00, 1.8, indic + 6},     // Telugu
    {0xC80, 1.8, indic + 7},     // Kannada
    {0xD00, 1.8, indic + 8},     // Malayalam
    {0xD80, 1.8, indic + 9},     // Sinhala
    {0xE00, 1.8, thai},          //
    {0xE80, 1.8, lao},           //
    {0xF00, 1.8, tibetan},       //
    {0x1000, 1.8, myanmar},      //
    {0x10A0, 1.8, georgian},     //
    {0x1100, 0.5, hangul},       // Hangul Jamo
    {0x1200, 1.8, ethiopic},     // Ethiopic and its supplement
    {0x13A0, 1.4, cherokee},     //
    {0x1400, 1.4, syllabics},    // Unified Canadian Aboriginal Syllabics
    {0x1680, 0.2, rare},         // Ogham, Runic, the Philippine scripts
    {0x1780, 1.8, khmer},        //
    {0x1800, 1.4, mongolian},    //
    {0x18B0, 0.2, rare},         // Limbu to phonetic extensions
    {0x1E00, 1.4, latin},        // Latin Extended Additional (Vietnamese)
    {0x1F00, 0.8, greek},        // Greek Extended
    {0x2000, 1.0, any_script},   // general punctuation
    {0x2070, 0.8, any_script},   // superscripts, currency
    {0x20D0, 0.4, any_script},   // symbols, arrows, mathematics, boxes
    {0x2C00, 0, rare},           // Glagolitic to ideographic description
    {0x3000, 1.8, cjk},          // CJK punctuation
    {0x3040, 1.8, cjk},          // Hiragana and Katakana
    {0x3100, 0.3, rare},         // Bopomofo to CJK compatibility
    {0x3400, -0.5, rare},        // CJK Extension A
    {0x4DC0, 0, rare},           // hexagrams
    {0x4E00, 1.8, cjk},          // CJK ideographs
    {0xA000, -1, rare},          // Yi to Cyrillic Extended-B
    {0xA6A0, -0.5, rare},        // rare scripts
    {0xAC00, 1.8, hangul},       // Hangul syllables
    {0xD7B0, -1, rare},          // Hangul Jamo Extended-B
    {0xE000, -2, rare},          // private use
    {0xF900, 0.2, rare},         // CJK compatibility ideographs
    {0xFB00, 0.3, rare},         // presentation forms
    {0xFE00, 0.3, any_script},   // variation selectors, small forms
    {0xFF00, 1.0, cjk},          // halfwidth and fullwidth forms
    {0xFFF0, -2, rare},          // specials
    {0x10000, -0.5, rare},       // the supplementary planes
    {0x1F300, 0.8, any_script},  // emoji and pictographs
    {0x1FB00, -0.5, rare},       //
    {0x20000, 0, rare},          // CJK Extension B and on
    {0x30000, -1, rare},         //
    {0x110000, -5, rare},        //
    {0x7FFFFFFF, -5, rare},      //
}};

// The blocks of the first plane, where nearly every text's characters are, 16 code points a
// place (every block there starts at a multiple of 16): each character is weighed for each shift
// a row is tried under.
constexpr char32_t first_plane_end = 0x10000;
constexpr std::array<std::uint8_t, first_plane_end / 16> first_plane_blocks = [] {
    std::array<std::uint8_t, first_plane_end / 16> places{};
    std::size_t block = 0;
    for (char32_t point = 0; point < first_plane_end; point += 16) {
        while (blocks[block + 1].first <= point) {
            ++block;
        }
        places[point / 16] = static_cast<std::uint8_t>(block);
    }
    return places;
}();
static_assert(std::all_of(blocks.begin(), blocks.end(), [](const Block& block) {
    return block.first >= first_plane_end || block.first % 16 == 0;
}));

const Block& block_of(char32_t code_point) noexcept {
    if (code_point >= blocks.front().first && code_point < first_plane_end) {
        return blocks[first_plane_blocks[code_point / 16]];
    }
    const auto* const after =
        std::upper_bound(blocks.begin(), blocks.end(), code_point,
                         [](char32_t point, const Block& block) { return point < block.first; });
    return *std::prev(after);
}

// The Han characters written most in Chinese and Japanese, which make up most of any text of
// theirs: a wrong shift moves a character to one of the twenty thousand others, which are seldom
// among them.
constexpr std::string_view common_han =
    "的一是不了人我在有他这中大来上国个到说们为子和你地出道也时年"
    "得就那要下以生会自着去之过家学对可她里后小么心多天而能好都然"
    "没日于起还发成事只作当想看文无开手十用主行方又如前所本见经头"
    "面公同三已老从动两长知民样现分将外但身些与高意进把法此实回二"
    "理美点月明其种声全工己话儿者向情部正名定女问力机给等几很业最"
    "间新什打便位因重被走电四第门相次东政海口使教西再平真听世气信"
    "北少关并内加化由却代军产入先山五太水万市眼体别处总才场师书比"
    "住员九笑性通目华报立马命张活难神数件安表原车白应路期叫死常提"
    "感金何更反合放做系计或司利受光王果亲界及今京务制解各任至清物"
    "台象记边共风战干接它许八特觉望直服毛林题建南度统色字请交爱让"
    "认算论百吃义科怎元社术结六功指思非流每青管夫连远资队跟带花快"
    "条院变联言权往展该领传近留红治决周保达办运武半候七必城父强步"
    "完革深区即求品士转量空甚众技轻程告江语英基派满式李息写呢识极"
    "令黄德收脸钱党倒未持取设始版双历越史商千片容研像找友孩站广改"
    "议形委早房音火际则首单据导影失拿网香似斯专石若兵弟谁校读志飞"
    "观争究包组造落视济喜离虽坏兴切支阿們這來個為說時會過後對裡麼"
    "開發當還學國動與點現種無頭見長問間經實應關於東車寫電話語讀書"
    "聽氣門馬貝風飛魚鳥";

// A byte of a character that texts of its script are mostly written in: common Han characters,
// and the kana and punctuation of Chinese and Japanese.
constexpr double common_weight = 1;

// Whether `point` is one of common_han, or kana, or CJK punctuation.
bool is_common(char32_t point) {
    if (point >= 0x3000 && point < 0x3100) {
        return true;
    }
    static const std::vector<char32_t> han = [] {
        std::vector<char32_t> points;
        for (std::size_t at = 0; at + 3 <= common_han.size(); at += 3) {
            const auto byte = [&](std::size_t next) {
                return static_cast<char32_t>(static_cast<unsigned char>(common_han[at + next]));
            };
            points.push_back(((byte(0) & 0x0FU) << 12U) | ((byte(1) & 0x3FU) << 6U) |
                             (byte(2) & 0x3FU));
        }
        std::sort(points.begin(), points.end());
        return points;
    }();
    return std::binary_search(han.begin(), han.end(), point);
}

// A byte of a character of a script other than the text's own: a text is written in one script,
// with ASCII and punctuation between, where a wrong shift moves some of its letters into the
// blocks beside it.
constexpr double mixed_weight = -2;

// A byte that is no part of a well-formed UTF-8 character.
constexpr double invalid_weight = -4;

// Reads the bytes from 0x80 up of `bytes` as UTF-8: their summed weight, and how many were part of
// a well-formed character that is no control.
struct HighBytes {
    double weight = 0;
    std::uint64_t count = 0;
    std::uint64_t good = 0;
    std::array<std::uint64_t, indic + indic_scripts> scripts{};  // bytes a script
};

// The character that starts `bytes`, where a well-formed UTF-8 one of more than one byte does:
// its code point, and its length (0 where none starts there).
struct Character {
    char32_t point = 0;
    std::size_t length = 0;
};

Character character_at(std::span<const std::uint8_t> bytes) noexcept {
    const std::uint8_t lead = bytes.front();
    const std::size_t size = utf8_size(lead);
    if (size == 0 || size > bytes.size()) {
        return {};
    }
    char32_t point = lead & (0x7FU >> size);
    for (std::size_t at = 1; at < size; ++at) {
        if (!utf8_continues(lead, at, bytes[at])) {
            return {};
        }
        point = (point << 6U) | (bytes[at] & 0x3FU);
    }
    return {point, size};
}

HighBytes read_high_bytes(std::span<const std::uint8_t> bytes) noexcept {
    HighBytes high;
    for (std::size_t at = 0; at < bytes.size();) {
        if (bytes[at] < 0x80) {
            ++at;
            continue;
        }
        const Character character = character_at(bytes.subspan(at));
        if (character.length == 0) {
            high.weight += invalid_weight;
            ++high.count;
            ++at;
            continue;
        }
        const Block& block = block_of(character.point);
        const double common = block.script == cjk && is_common(character.point) ? common_weight : 0;
        const auto length = static_cast<double>(character.length);
        high.weight += (block.weight + common) * length;
        high.count += character.length;
        high.good += block.weight > -2 ? character.length : 0;
        high.scripts[static_cast<std::size_t>(block.script)] += character.length;
        at += character.length;
    }
    // Letters of scripts other than the text's most written one, but for Latin's, which mixes
    // with any.
    std::size_t most = latin + 1;
    for (std::size_t script = latin + 1; script < high.scripts.size(); ++script) {
        most = high.scripts[script] > high.scripts[most] ? script : most;
    }
    for (std::size_t script = latin + 1; script < high.scripts.size(); ++script) {
        if (script != most) {
            high.weight += mixed_weight * static_cast<double>(high.scripts[script]);
        }
    }
    return high;
}

// Where window `index` of the kept values begins.
std::uint64_t window_place(std::size_t index) noexcept {
    constexpr std::size_t windows = KeyFinder::windows;
    if (index < windows) {
        return KeyFinder::start_values + index * KeyFinder::window_values;
    }
    const std::size_t doublings = index - windows;
    return doublings < 52 ? std::uint64_t{2 * KeyFinder::start_values} << doublings
                          : std::numeric_limits<std::uint64_t>::max();
}

}  // namespace

KeyFinder::KeyFinder() {
    first_.reserve(start_values);
    for (std::vector<std::uint8_t>& window : windows_) {
        window.reserve(window_values);
    }
}

void KeyFinder::take(std::span<const std::uint8_t> values) noexcept {
    count_bytes(values, counts_);
    total_ += values.size();
    keep(values);
}

void KeyFinder::keep(std::span<const std::uint8_t> values) {
    const std::uint64_t from = seen_;
    const std::uint64_t to = from + values.size();
    seen_ = to;
    // Adds to `into`, which holds the first values of those from `begin` on, the rest of the
    // `size` from `begin` that are among these; never past its room.
    const auto add = [&](std::vector<std::uint8_t>& into, std::uint64_t begin, std::size_t size) {
        const std::uint64_t first = std::max<std::uint64_t>(begin + into.size(), from);
        const std::uint64_t last = std::min<std::uint64_t>(begin + size, to);
        if (first < last) {
            into.insert(into.end(), values.begin() + static_cast<std::ptrdiff_t>(first - from),
                        values.begin() + static_cast<std::ptrdiff_t>(last - from));
        }
    };
    add(first_, 0, start_values);
    // The window begun last may go on in these values; those after it begin where they reach.
    if (begun_ > 0) {
        add(windows_[(begun_ - 1) % windows], window_place(begun_ - 1), window_values);
    }
    while (window_place(begun_) < to) {
        std::vector<std::uint8_t>& window = windows_[begun_ % windows];
        window.clear();
        add(window, window_place(begun_), window_values);
        ++begun_;
    }
}

std::vector<std::uint8_t> KeyFinder::kept() const {
    std::vector<std::uint8_t> values(first_);
    for (std::size_t index = begun_ - std::min(begun_, windows); index < begun_; ++index) {
        const std::vector<std::uint8_t>& window = windows_[index % windows];
        values.insert(values.end(), window.begin(), window.end());
    }
    return values;
}

void KeyFinder::add_counts(const ByteCounts& counts) noexcept {
    for (std::size_t value = 0; value < counts.size(); ++value) {
        counts_[value] += counts[value];
        total_ += counts[value];
    }
}

namespace {

// The most a byte of a character from `first` up to `end` can weigh, whatever its script.
constexpr double heaviest(char32_t first, char32_t end) noexcept {
    double most = invalid_weight;
    for (std::size_t at = 0; at + 1 < blocks.size(); ++at) {
        if (blocks[at].first < end && blocks[at + 1].first > first) {
            most =
                std::max(most, blocks[at].weight + (blocks[at].script == cjk ? common_weight : 0));
        }
    }
    return most;
}

// A character of `length` bytes in place of as many bytes that form none: what it can gain at
// most, and the continuation bytes it takes.
struct Formed {
    double gain;
    double continuations;
};
constexpr std::array<Formed, 3> formed_characters() {
    constexpr std::array<char32_t, 4> starts = {0x80, 0x800, 0x10000, 0x110000};
    std::array<Formed, 3> formed{};
    for (std::size_t at = 0; at < formed.size(); ++at) {
        const auto length = static_cast<double>(at + 2);
        formed[at] = {length * (heaviest(starts[at], starts[at + 1]) - invalid_weight), length - 1};
    }
    // Most gain a continuation byte first (sorted by hand: not every library's sort is constexpr).
    const auto before = [](const Formed& one, const Formed& other) {
        return one.gain / one.continuations > other.gain / other.continuations;
    };
    for (std::size_t pass = 0; pass < formed.size(); ++pass) {
        for (std::size_t at = 0; at + 1 < formed.size(); ++at) {
            if (before(formed[at + 1], formed[at])) {
                std::swap(formed[at], formed[at + 1]);
            }
        }
    }
    return formed;
}
constexpr std::array<Formed, 3> formed_by_length = formed_characters();

// Each shift's bytes below 0x80 weighed from the counts of all values, how many of them read as
// text, and a bound on all its bytes' weight. Of the kept values, its bytes from 0x80 up weigh
// no more than if each lead byte began the heaviest character of its length wherever the
// continuation bytes, which each character needs one fewer of than its length, reach; all other
// bytes from 0x80 up form none.
struct ShiftWeights {
    std::array<double, 256> ascii{};
    std::array<double, 256> good{};
    std::array<double, 256> bound{};
};

// The most that `high` bytes from 0x80 up can weigh, of which `leads` (by length, 2 to 4) lead a
// character and `continuations` may continue one.
double heaviest_high_bytes(double high, const std::array<double, 3>& leads, double continuations) {
    double weight = high * invalid_weight;
    for (const Formed& formed : formed_by_length) {
        const auto length = static_cast<std::size_t>(formed.continuations) - 1;
        const double characters = std::min(leads[length], continuations / formed.continuations);
        weight += characters * formed.gain;
        continuations -= characters * formed.continuations;
    }
    return weight;
}

ShiftWeights weigh_shifts(const std::array<std::uint64_t, 256>& counts,
                          std::span<const std::uint8_t> first, double scale, double total) {
    std::array<double, 256> kept{};
    for (const std::uint8_t value : first) {
        ++kept[value];
    }
    ShiftWeights weights;
    for (unsigned shift = 0; shift < 256; ++shift) {
        const auto kept_at = [&](unsigned byte) { return kept[(byte - shift) & 0xFFU]; };
        const auto count_of = [&](unsigned byte) {
            return static_cast<double>(counts[(byte - shift) & 0xFFU]);
        };
        // A text written in capitals (a licence's warranty, a heading: words between blanks)
        // weighs its capitals as other texts weigh their small letters, and those as capitals.
        double capitals = 0;
        double small = 0;
        for (unsigned letter = 0; letter < 26; ++letter) {
            capitals += count_of('A' + letter);
            small += count_of('a' + letter);
        }
        const bool in_capitals =
            capitals > 4 * small && 12 * (count_of(' ') + count_of('\n')) >= capitals;
        double ascii = 0;
        double good = 0;
        auto high = static_cast<double>(first.size());
        for (unsigned byte = 0; byte < 0x80; ++byte) {
            const double count = count_of(byte);
            const bool letter = (byte | 0x20U) >= 'a' && (byte | 0x20U) <= 'z';
            ascii += ascii_weights[in_capitals && letter ? byte ^ 0x20U : byte] * count;
            good += ascii_weights[byte] > -1 ? count : 0;
            high -= kept_at(byte);
        }
        double continuations = 0;
        std::array<double, 3> leads{};
        for (unsigned byte = 0x80; byte < 0x100; ++byte) {
            const std::size_t length = utf8_size(static_cast<unsigned char>(byte));
            if (length != 0) {
                leads[length - 2] += kept_at(byte);
            } else if (byte < 0xC0) {
                continuations += kept_at(byte);
            }
        }
        weights.ascii[shift] = ascii;
        weights.good[shift] = good;
        weights.bound[shift] =
            (ascii + heaviest_high_bytes(high, leads, continuations) * scale) / total;
    }
    return weights;
}

// Each guess's share of the likelihood, as if each byte's weight were a log-likelihood, from as
// many bytes as make a difference of one byte a sure one. Needs the likeliest first.
// The bytes of a text whose weight a share counts: a weight w below the best one's shares
// exp(share_bytes * (w - best)) of it.
double share_bytes(double total) { return std::min(total, 64.0); }

void share_likelihood(std::vector<KeyGuess>& guesses, double total) {
    const double bytes = share_bytes(total);
    double sum = 0;
    for (KeyGuess& guess : guesses) {
        guess.confidence = std::exp(bytes * (guess.score - guesses.front().score));
        sum += guess.confidence;
    }
    for (KeyGuess& guess : guesses) {
        guess.confidence /= sum;
    }
}

}  // namespace

std::vector<KeyGuess> KeyFinder::rank(std::size_t exact, const ShiftSet& possible) const {
    constexpr double bound_rounding = 1e-9;
    std::vector<KeyGuess> guesses(256);
    const auto total = static_cast<double>(total_);
    // What the kept values say of the bytes from 0x80 up stands for all of them.
    const std::vector<std::uint8_t> sample = kept();
    const double scale = total / static_cast<double>(std::max<std::size_t>(sample.size(), 1));
    const ShiftWeights weights = weigh_shifts(counts_, sample, scale, total);
    // The bytes from 0x80 up read as UTF-8, likeliest bound first, for as long as a shift could
    // still be among the first `exact`, or take a share of the likelihood above a trillionth of
    // the best one's: the rest keep their bound, above what they weigh, and share too little
    // under it to change any share shown, whatever `exact` is.
    const double share_reach = 28.0 / share_bytes(total);  // e^-28 is under a trillionth
    double best = -std::numeric_limits<double>::infinity();
    std::array<unsigned, 256> order{};
    std::iota(order.begin(), order.end(), 0U);
    std::stable_sort(order.begin(), order.end(), [&weights](unsigned one, unsigned other) {
        return weights.bound[one] > weights.bound[other];
    });
    std::vector<double> weighed;
    std::vector<std::uint8_t> shifted(sample.size());
    for (const unsigned shift : order) {
        KeyGuess& guess = guesses[shift];
        guess.shift = static_cast<std::uint8_t>(shift);
        guess.score = weights.bound[shift];
        if (!possible[shift]) {
            continue;
        }
        if (weighed.size() >= exact) {
            std::nth_element(weighed.begin(),
                             weighed.begin() + static_cast<std::ptrdiff_t>(exact - 1),
                             weighed.end(), std::greater<>());
            // A bound summed in another order than the weight may round below it: one that only
            // ties is weighed, so that ties fall as they do where all are weighed.
            if (weights.bound[shift] < weighed[exact - 1] - bound_rounding &&
                weights.bound[shift] < best - share_reach) {
                continue;
            }
        }
        std::transform(sample.begin(), sample.end(), shifted.begin(), [shift](std::uint8_t value) {
            return static_cast<std::uint8_t>(value + shift);
        });
        const HighBytes high = read_high_bytes(shifted);
        guess.score = (weights.ascii[shift] + high.weight * scale) / total;
        guess.text_like =
            weights.good[shift] + static_cast<double>(high.good) * scale >= 0.95 * total &&
            guess.score > 0.5;
        weighed.push_back(guess.score);
        best = std::max(best, guess.score);
    }
    std::erase_if(guesses, [&possible](const KeyGuess& guess) { return !possible[guess.shift]; });
    std::stable_sort(
        guesses.begin(), guesses.end(),
        [](const KeyGuess& one, const KeyGuess& other) { return one.score > other.score; });
    share_likelihood(guesses, total);
    return guesses;
}

bool KeyFinder::one_value() const noexcept {
    return std::count_if(counts_.begin(), counts_.end(),
                         [](std::uint64_t count) { return count != 0; }) == 1;
}

std::string KeyFinder::text_start(std::uint8_t shift, std::size_t size) const {
    std::string text;
    for (std::size_t at = 0; at < std::min(size, first_.size()); ++at) {
        text.push_back(static_cast<char>(static_cast<std::uint8_t>(first_[at] + shift)));
    }
    return text;
}

namespace {

// Calls `use` with the value (its last 62 digits) and the count of digits of every number of
// `row` that a blank ends, as decrypt reads a row (after a byte order mark, up to a stray byte),
// until `use` returns false; false then.
template <class Use>
bool for_each_whole_number(std::string_view row, Use use) {
    if (row.starts_with(byte_order_mark)) {
        row.remove_prefix(byte_order_mark.size());
    }
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (const char byte : row) {
        if (byte == '0' || byte == '1') {
            value = digits < 62 ? (value << 1U) | static_cast<std::uint64_t>(byte == '1') : value;
            ++digits;
            continue;
        }
        if (!row::is_blank(byte)) {
            break;  // decrypt stops at a stray byte; the number it cuts short names nothing
        }
        if (digits != 0 && !use(value, digits)) {
            return false;
        }
        value = 0;
        digits = 0;
    }
    // A number the start cuts off may be longer than it shows: only whole ones count.
    return true;
}

// The key of an amount from -2^31 to 2^31: '+' and it, '-' and its negation where it is below 0
// (as a person writes it), or '-' and -2^31 for 2^31; nothing outside.
std::optional<ShiftKey> key_of_amount(std::int64_t amount) {
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t smallest = std::numeric_limits<std::int32_t>::min();
    if (amount > largest + 1 || amount < smallest) {
        return std::nullopt;
    }
    if (amount == largest + 1) {
        return ShiftKey{'-', static_cast<std::int32_t>(smallest)};
    }
    if (amount >= 0 || amount == smallest) {
        return ShiftKey{'+', static_cast<std::int32_t>(amount)};
    }
    return ShiftKey{'-', static_cast<std::int32_t>(-amount)};
}

}  // namespace

RowAmounts::RowAmounts(std::string_view row_start) {
    std::vector<std::uint64_t> values;
    for_each_whole_number(row_start, [&values](std::uint64_t value, std::size_t digits) {
        if (value != 0 && digits <= 62) {
            values.push_back(value);
        }
        return true;
    });
    any_named_ = !values.empty();
    for (unsigned shift = 0; shift < 256; ++shift) {
        agreeing_[shift] = std::all_of(values.begin(), values.end(), [&](std::uint64_t value) {
            // The byte is the value's low 8 bits shifted, taken as a signed 8-bit value; its
            // code is the byte plus the amount.
            const auto unsigned_byte = static_cast<std::uint8_t>((value & 0xFFU) + shift);
            const std::int64_t byte = unsigned_byte < 128 ? unsigned_byte : unsigned_byte - 256;
            const std::int64_t amount = static_cast<std::int64_t>(value) - byte;
            if (amounts_[shift] && *amounts_[shift] != amount) {
                return false;
            }
            amounts_[shift] = amount;
            return true;
        });
    }
}

std::optional<ShiftKey> RowAmounts::exact_key(std::uint8_t shift) const {
    if (!agreeing_[shift] || !amounts_[shift]) {
        return std::nullopt;
    }
    return key_of_amount(*amounts_[shift]);
}

ShiftSet RowAmounts::possible_shifts() const {
    return any_named_ && agreeing_.any() ? agreeing_ : ShiftSet{}.set();
}

ShiftKey class_key(std::uint8_t shift) noexcept {
    return ShiftKey{'+', static_cast<std::int32_t>((256U - shift) & 0xFFU)};
}

std::string key_text(const ShiftKey& key) {
    if (key.sign == '+' && key.amount == std::numeric_limits<std::int32_t>::min()) {
        return "-2147483648";
    }
    std::string text(1, key.sign);
    text += std::to_string(key.amount);
    return text;
}

}  // namespace qvx
