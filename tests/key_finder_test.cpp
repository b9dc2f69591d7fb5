// Finding a row's key without it: the true key first for texts of any script from 32 bytes, among
// the first three from 8, under keys of every class modulo 256, and the exact key its codes name.
#include "cipher/key_finder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/code_table.hpp"
#include "cipher/shift_key.hpp"

namespace qvx {
namespace {

// Texts of several scripts, as people write them.
const std::vector<std::string_view> texts = {
    "The quick brown fox jumps over the lazy dog while the farmer sleeps under an old oak tree "
    "and dreams of rain, of the harvest and of the long winter evenings by the fire.",
    "Le petit prince regardait les étoiles et se demandait pourquoi les grandes personnes "
    "aimaient tant les chiffres. « Dessine-moi un mouton », dit-il à l'aviateur étonné.",
    "Über den Wolken muss die Freiheit wohl grenzenlos sein. Alle Ängste, alle Sorgen, sagt man, "
    "blieben darunter verborgen, und dann würde, was uns groß und wichtig erscheint.",
    "Мороз и солнце; день чудесный! Ещё ты дремлешь, друг прелестный, пора, красавица, проснись: "
    "открой сомкнуты негой взоры навстречу северной Авроры.",
    "Η γλώσσα μου έδωσαν ελληνική· το σπίτι φτωχικό στις αμμουδιές του Ομήρου. Μονάχη έγνοια η "
    "γλώσσα μου στις αμμουδιές του Ομήρου.",
    "في البدء كان الكلمة، والكلمة كانت عند الله. هذه جملة عربية طويلة بعض الشيء لاختبار "
    "البرنامج على نصوص من لغات مختلفة.",
    "בראשית ברא אלהים את השמים ואת הארץ. והארץ היתה תהו ובהו וחשך על פני תהום ורוח אלהים "
    "מרחפת על פני המים.",
    "हिन्दी भारत की एक प्रमुख भाषा है और इसे देवनागरी लिपि में लिखा जाता है। यह वाक्य परीक्षण के "
    "लिए लिखा गया है।",
    "床前明月光，疑是地上霜。举头望明月，低头思故乡。白日依山尽，黄河入海流。欲穷千里目，更上一层楼"
    "。"
    "春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。",
    "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所で"
    "ニャーニャー泣いていた事だけは記憶している。",
    "모든 인간은 태어날 때부터 자유로우며 그 존엄과 권리에 있어 동등하다. 인간은 천부적으로 이성과 "
    "양심을 부여받았으며 서로 형제애의 정신으로 행동하여야 한다.",
    "En un lugar de la Mancha, de cuyo nombre no quiero acordarme, no ha mucho tiempo que vivía "
    "un hidalgo de los de lanza en astillero, adarga antigua, rocín flaco y galgo corredor.",
    "WITHOUT ANY WARRANTY; WITHOUT EVEN THE IMPLIED WARRANTY OF MERCHANTABILITY OR FITNESS FOR "
    "A PARTICULAR PURPOSE. SEE THE GNU GENERAL PUBLIC LICENSE FOR MORE DETAILS.",
    "int main(int argc, char** argv) {\n    for (int i = 0; i < argc; ++i) {\n        "
    "printf(\"%s\\n\", argv[i]);\n    }\n    return 0;\n}\n",
};

// The low 8 bits of the numbers of `text`'s row under `key`, as decrypt reads them.
std::vector<std::uint8_t> row_values(std::string_view text, const ShiftKey& key) {
    std::vector<std::uint8_t> values;
    for (const char byte : text) {
        const std::int64_t code = code_of(static_cast<unsigned char>(byte), key);
        values.push_back(static_cast<std::uint8_t>(code < 1 ? 0 : code & 0xFF));
    }
    return values;
}

// Where the true shift ranks among the 256 for `text` under `key`: 0 is first.
std::size_t rank_of(std::string_view text, const ShiftKey& key) {
    KeyFinder finder;
    finder.take(row_values(text, key));
    const std::vector<KeyGuess> guesses = finder.rank();
    const auto found = std::find_if(guesses.begin(), guesses.end(), [&key](const KeyGuess& guess) {
        return guess.shift == shift_of(key);
    });
    return static_cast<std::size_t>(found - guesses.begin());
}

// Keys of every class modulo 256 that keep every byte: '+' and 256 m + c, '-' and -(256 m + c).
std::vector<ShiftKey> keys_of_every_class() {
    std::vector<ShiftKey> keys;
    for (std::int32_t amount = 0; amount < 256; ++amount) {
        keys.push_back({'+', 256 * (1 + amount % 5) + amount});
        keys.push_back({'-', -(256 * (1 + amount % 3) + amount)});
    }
    return keys;
}

// A text's bytes from `at`, `size` of them, not cutting a character.
std::string_view piece(std::string_view text, std::size_t at, std::size_t size) {
    const auto continues = [&text](std::size_t place) {
        return place < text.size() && (static_cast<unsigned char>(text[place]) & 0xC0U) == 0x80U;
    };
    while (continues(at)) {
        ++at;
    }
    std::size_t end = std::min(text.size(), at + size);
    while (continues(end)) {
        ++end;
    }
    return text.substr(at, end - at);
}

// How often the true key ranks first for pieces of `size` bytes of `of`, under keys of every
// class, and the first few it missed.
struct Firsts {
    std::size_t cases = 0;
    std::size_t first = 0;
    std::string missed;
};

Firsts firsts_at(const std::vector<std::string_view>& of, std::size_t size) {
    Firsts firsts;
    for (const std::string_view text : of) {
        std::size_t at = 0;
        for (const ShiftKey& key : keys_of_every_class()) {
            const std::string_view part = piece(text, at, size);
            at = (at + 7) % (text.size() - size - 8);
            ++firsts.cases;
            const std::size_t rank = rank_of(part, key);
            if (rank == 0) {
                ++firsts.first;
            } else if (firsts.missed.size() < 2000) {
                firsts.missed.append(part).append(" under ").append(key_text(key));
                firsts.missed.append(" ranked ").append(std::to_string(rank)).append("\n");
            }
        }
    }
    return firsts;
}

// Scripts whose letters have blocks of their own beside those of bigger scripts, which a shift of
// a lead byte reaches: Ethiopic and Georgian (beside Hangul Jamo and Myanmar), Khmer.
const std::vector<std::string_view> scripts_beside = {
    "ሁሉም የሰው ልጆች ሲወለዱ ነጻና በክብርና በመብትም እኩልነት ያላቸው ናቸው። የተፈጥሮ ማስተዋልና ሕሊና "
    "ስላላቸው አንዱ ሌላውን በወንድማማችነት መንፈስ መመልከት ይገባዋል።",
    "ყველა ადამიანი იბადება თავისუფალი და თანასწორი თავისი ღირსებითა და უფლებებით. მათ "
    "მინიჭებული აქვთ გონება და სინდისი და ერთმანეთის მიმართ უნდა იქცეოდნენ ძმობის სულისკვეთებით.",
    "មនុស្សទាំងអស់ កើតមកមានសេរីភាព និងសមភាព ក្នុងផ្នែកសេចក្ដីថ្លៃថ្នូរ និងសិទ្ធិ។ "
    "មនុស្សគ្រប់រូប សុទ្ធតែមានវិចារណញ្ញាណ និងសតិសម្បជញ្ញៈ ហើយត្រូវប្រព្រឹត្ដចំពោះគ្នាទៅវិញទៅមក "
    "ក្នុងស្មារតីភាតរភាពជាបងប្អូន។",
};

TEST(KeyFinderTest, RanksTheTrueKeyFirstFrom32BytesInAnyScript) {
    for (const auto* const of : {&texts, &scripts_beside}) {
        const Firsts found = firsts_at(*of, 32);
        EXPECT_GE(found.first * 100, found.cases * 99)
            << found.first << " of " << found.cases << "; missed:\n"
            << found.missed;
    }
}

// Texts that are not prose: code, markup, data, numbers, URLs, hex, base64, rules drawn with one
// character over and over, and emoji, each judged by its characters' neighbours (a digit among
// digits), not by its letters alone.
const std::vector<std::string_view> not_prose = {
    "static int count_lines(const char *path) {\n\tFILE *file = fopen(path, \"r\");\n\tint n = 0;"
    "\n\tfor (int c; (c = getc(file)) != EOF;) n += c == '\\n';\n\treturn n;\n}\n",
    "{\"name\": \"qvx\", \"version\": \"2.0.1\", \"files\": [\"a.txt\", \"b.txt\"], "
    "\"size\": 40960, \"ok\": true, \"tags\": {\"os\": \"linux\", \"arch\": \"x86_64\"}, "
    "\"count\": 17}",
    "<div class=\"menu\"><a href=\"/index.html\">Home</a> | <a href=\"/docs/\">Docs</a>"
    "</div>\n<p style=\"color: #333; margin: 0 4px\">Last change: 2026-11-02</p>\n",
    "https://example.org/downloads/v2.3/file.tar.gz https://www.debian.org/doc/ "
    "http://localhost:8080/api/items?id=42&sort=name mailto:someone@example.com",
    "date,station,min,max,rain\n2026-01-01,4012,-3.5,4.2,0.0\n2026-01-02,4012,-1.0,6.8,12.4"
    "\n2026-01-03,4012,0.4,7.9,3.1\n2026-01-04,4012,-2.2,5.0,0.0\n",
    "3f786850e387550fdab836ed7e6dc881de23001b  a.txt\n89e6c98d92887913cadf06b2adb97f26cde4849b"
    "  b.txt\n0x7FFF, 0x00FF, 0xDEADBEEF, 0x1000 #a0c4ff #ffb703\n",
    "TG9yZW0gaXBzdW0gZG9sb3Igc2l0IGFtZXQsIGNvbnNlY3RldHVyIGFkaXBpc2NpbmcgZWxpdCwgc2VkIGRvIGVp"
    "dXNtb2QgdGVtcG9yIGluY2lkaWR1bnQgdXQgbGFib3JlIGV0IGRvbG9yZSBtYWduYSBhbGlxdWEu",
    "/* ************************************************************ */\n# ==== Settings ===="
    "========\n┌──────────────┐\n│ name │ size "
    "│\n├──────────────┤\n-----------------------------\n",
    "Happy birthday! 🎉🎂 See you at the party tonight 😀 Bring snacks 🍕🍩 and music 🎶 "
    "Weather looks fine ☀️ so we can sit outside 🌳",
};

TEST(KeyFinderTest, RanksTheTrueKeyFirstForTextThatIsNotProse) {
    for (const std::string_view text : not_prose) {
        const Firsts found = firsts_at({text}, 64);
        EXPECT_GE(found.first * 100, found.cases * 95)
            << found.first << " of " << found.cases << "; missed:\n"
            << found.missed;
    }
}

// Bytes of a program: zeros, small counts and addresses among bytes of any value.
std::vector<std::uint8_t> program_bytes(std::size_t size) {
    std::vector<std::uint8_t> bytes;
    std::uint32_t seed = 7;
    const auto next = [&seed] {
        seed = seed * 1103515245U + 12345U;
        return seed >> 16U;
    };
    while (bytes.size() < size) {
        const unsigned kind = next() % 4;
        const std::size_t run = 1 + next() % 8;
        for (std::size_t at = 0; at < run; ++at) {
            bytes.push_back(static_cast<std::uint8_t>(kind == 0   ? 0
                                                      : kind == 1 ? next() % 16
                                                                  : next() & 0xFFU));
        }
    }
    bytes.resize(size);
    return bytes;
}

// Short texts with a pair of bytes that text holds seldom (a digit before '!' or '%'), which
// must not count as bytes no text holds.
TEST(KeyFinderTest, ReadsShortTextsWithARarePairAsText) {
    for (const std::string_view text : {"Grüße aus Köln, 2027!\n", "Sale: 50% off, today only",
                                        "Version 3! Now faster.", "Tel. 030/12 34 56-7"}) {
        KeyFinder finder;
        finder.take(row_values(text, {'+', 300}));
        const KeyGuess first = finder.rank().front();
        EXPECT_EQ(first.shift, shift_of({'+', 300})) << text;
        EXPECT_TRUE(first.text_like) << text;
    }
}

TEST(KeyFinderTest, SaysWhetherTheFirstTextReadsAsText) {
    const std::vector<std::uint8_t> program = program_bytes(1 << 14);
    const std::string_view program_text(reinterpret_cast<const char*>(program.data()),
                                        program.size());
    const struct {
        std::vector<std::string_view> of;
        bool text;
    } cases[] = {{texts, true}, {not_prose, true}, {{program_text}, false}};
    for (const auto& each : cases) {
        std::size_t pieces = 0;
        std::size_t right = 0;
        for (const std::string_view text : each.of) {
            for (std::size_t at = 0; at + 64 <= text.size(); at += 37) {
                KeyFinder finder;
                finder.take(row_values(piece(text, at, 64), {'+', 256 + static_cast<int>(at)}));
                ++pieces;
                right += finder.rank().front().text_like == each.text ? 1U : 0U;
            }
        }
        EXPECT_GE(right * 100, pieces * 95) << right << " of " << pieces << ", text " << each.text;
    }
}

TEST(KeyFinderTest, RanksTheTrueKeyAmongTheFirstThreeFrom8Bytes) {
    std::size_t cases = 0;
    std::size_t among_three = 0;
    for (const std::string_view text : texts) {
        std::size_t at = 0;
        for (const ShiftKey& key : keys_of_every_class()) {
            const std::string_view part = piece(text, at, 8);
            at = (at + 5) % (text.size() - 16);
            ++cases;
            among_three += rank_of(part, key) < 3 ? 1U : 0U;
        }
    }
    EXPECT_GE(among_three * 100, cases * 98) << among_three << " of " << cases;
}

// A share is a text's likelihood by the model against all the others'.
TEST(KeyFinderTest, SharesTheLikelihoodAsTheWeightsSay) {
    // Two texts' first shares, as the model's likelihoods of all 256 texts give them: one of 5
    // bytes, and one of 27 whose share counts the likelihood of all 27 (the figures move with
    // the model's tables).
    const struct {
        std::string_view text;
        ShiftKey key;
        double share;
    } cases[] = {{"Hello", {'+', 3}, 0.274}, {"WARRANTY OF MERCHANTABILITY", {'+', 300}, 0.917}};
    for (const auto& each : cases) {
        KeyFinder finder;
        finder.take(row_values(each.text, each.key));
        const std::vector<KeyGuess> all = finder.rank();
        EXPECT_EQ(all[0].shift, shift_of(each.key)) << each.text;
        EXPECT_NEAR(all[0].confidence, each.share, 0.001) << each.text;
        EXPECT_NEAR(std::accumulate(
                        all.begin(), all.end(), 0.0,
                        [](double sum, const KeyGuess& guess) { return sum + guess.confidence; }),
                    1.0, 1e-12)
            << each.text;
    }
}

}  // namespace
}  // namespace qvx
