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

// How often the true key ranks first for pieces of 32 bytes of `of`, under keys of every class,
// and the first few it missed.
struct Firsts {
    std::size_t cases = 0;
    std::size_t first = 0;
    std::string missed;
};

Firsts firsts_at_32_bytes(const std::vector<std::string_view>& of) {
    Firsts firsts;
    for (const std::string_view text : of) {
        std::size_t at = 0;
        for (const ShiftKey& key : keys_of_every_class()) {
            const std::string_view part = piece(text, at, 32);
            at = (at + 7) % (text.size() - 40);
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

TEST(KeyFinderTest, RanksTheTrueKeyFirstFrom32BytesInAnyScript) {
    const Firsts found = firsts_at_32_bytes(texts);
    EXPECT_GE(found.first * 100, found.cases * 99)
        << found.first << " of " << found.cases << "; missed:\n"
        << found.missed;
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

TEST(KeyFinderTest, RanksTheTrueKeyFirstMostlyInScriptsBesideOthers) {
    const Firsts found = firsts_at_32_bytes(scripts_beside);
    // 1,215 of 1,536 when these blocks came to weigh as much as others' (none before): not yet
    // the 99 in 100 of the scripts above.
    EXPECT_GE(found.first * 100, found.cases * 75) << found.first << " of " << found.cases;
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
    EXPECT_GE(among_three * 10, cases * 9) << among_three << " of " << cases;
}

// Listing only the likeliest few weighs the rest by a bound above their weight: it must never
// push one of those few out, nor change their order or scores.
TEST(KeyFinderTest, SharesTheLikelihoodAsTheWeightsSay) {
    // Two texts' first shares, as the weights of all 256 texts give them, listing one or all: one
    // of 5 bytes, and one of 36 whose share counts the weight of its first 36.
    const struct {
        std::string_view text;
        ShiftKey key;
        double share;
    } cases[] = {{"# Net", {'+', 3}, 0.657},
                 {"QmFzZTY0IGlzIGEgZ3JvdXAgb2YgYmluYXJ5", {'+', 300}, 0.983}};
    for (const auto& each : cases) {
        KeyFinder finder;
        finder.take(row_values(each.text, each.key));
        for (const std::size_t listed : {1U, 2U, 256U}) {
            const std::vector<KeyGuess> guesses = finder.rank(listed);
            EXPECT_EQ(guesses[0].shift, shift_of(each.key)) << each.text << ", " << listed;
            EXPECT_NEAR(guesses[0].confidence, each.share, 0.001) << each.text << ", " << listed;
        }
        const std::vector<KeyGuess> all = finder.rank();
        EXPECT_NEAR(std::accumulate(
                        all.begin(), all.end(), 0.0,
                        [](double sum, const KeyGuess& guess) { return sum + guess.confidence; }),
                    1.0, 1e-12)
            << each.text;
    }
}

TEST(KeyFinderTest, RanksTheLikeliestFewAsItRanksAll) {
    std::vector<std::vector<std::uint8_t>> rows;
    for (const std::string_view text : texts) {
        std::size_t at = 0;
        const std::vector<ShiftKey> keys = keys_of_every_class();
        for (std::size_t key = 0; key < keys.size(); key += 13) {  // both signs, classes apart
            for (const std::size_t size : {8U, 32U, 100U}) {
                const std::string_view part = piece(text, at % text.size(), size);
                if (!part.empty()) {
                    rows.push_back(row_values(part, keys[key]));
                }
            }
            at += 11;
        }
    }
    std::uint32_t seed = 1;
    for (std::size_t size = 1; size < 3000; size = size * 3 + 1) {
        std::vector<std::uint8_t> noise(size);
        for (std::uint8_t& value : noise) {
            seed = seed * 1103515245U + 12345U;
            value = static_cast<std::uint8_t>(seed >> 24U);
        }
        rows.push_back(noise);
    }
    std::size_t differing = 0;
    for (const std::vector<std::uint8_t>& values : rows) {
        KeyFinder finder;
        finder.take(values);
        const std::vector<KeyGuess> all = finder.rank();
        for (const std::size_t few : {1U, 3U, 5U}) {
            const std::vector<KeyGuess> first = finder.rank(few);
            for (std::size_t at = 0; at < few; ++at) {
                // A share is the key's among all 256, whatever the few listed.
                differing += first[at].shift != all[at].shift || first[at].score != all[at].score ||
                                     first[at].text_like != all[at].text_like ||
                                     std::abs(first[at].confidence - all[at].confidence) > 1e-9
                                 ? 1U
                                 : 0U;
            }
        }
    }
    EXPECT_EQ(differing, 0U) << "of " << rows.size() << " rows";
}

}  // namespace
}  // namespace qvx
