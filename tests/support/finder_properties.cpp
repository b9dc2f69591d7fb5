// What must hold for the key finder on any row.
#include "finder_properties.hpp"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "one_shot/guess.hpp"
#include "streams.hpp"
#include "utf8_reference.hpp"

namespace qvx::testing {

namespace {

// The blanks between numbers, spelled out here apart from the code under test.
bool is_blank(char byte) {
    return std::string_view(" \t\n\v\f\r").find(byte) != std::string_view::npos;
}

// The numbers of `start` (a row's first bytes, a byte order mark dropped) up to a stray byte,
// each followed by a blank, so that none was cut where the start was.
std::vector<std::string_view> whole_numbers(std::string_view start) {
    if (start.starts_with("\xEF\xBB\xBF")) {
        start.remove_prefix(3);
    }
    std::vector<std::string_view> numbers;
    std::size_t first = 0;
    for (std::size_t at = 0; at < start.size(); ++at) {
        const char byte = start[at];
        if (is_blank(byte)) {
            if (at > first) {
                numbers.push_back(start.substr(first, at - first));
            }
            first = at + 1;
        } else if (byte != '0' && byte != '1') {
            break;
        }
    }
    return numbers;
}

// The number's value, where it has no more than 62 significant digits.
std::optional<std::int64_t> value_of(std::string_view digits) {
    digits.remove_prefix(std::min(digits.find('1'), digits.size()));
    if (digits.size() > 62) {
        return std::nullopt;
    }
    return std::accumulate(
        digits.begin(), digits.end(), std::int64_t{0},
        [](std::int64_t value, char digit) { return 2 * value + (digit == '1' ? 1 : 0); });
}

// The key's amount as decrypt subtracts it: a '-' key adds its amount's negation.
std::optional<std::int64_t> amount_of(std::string_view key) {
    if (key.size() < 2 || (key[0] != '+' && key[0] != '-')) {
        return std::nullopt;
    }
    const bool minus = key[0] == '-';
    key.remove_prefix(1);
    const bool negative = key.starts_with('-');
    if (negative) {
        key.remove_prefix(1);
    }
    std::int64_t amount = 0;
    for (const char digit : key) {
        if (digit < '0' || digit > '9' || amount > (std::int64_t{1} << 40)) {
            return std::nullopt;
        }
        amount = 10 * amount + (digit - '0');
    }
    amount = negative ? -amount : amount;
    return minus ? -amount : amount;
}

bool valid_utf8_line(std::string_view text) {
    while (!text.empty()) {
        char32_t code_point = 0;
        const std::size_t size = character_at(text, code_point);
        if (size == 0 || code_point < 0x20 || code_point == 0x7F ||
            (code_point >= 0x80 && code_point < 0xA0) || code_point == 0x2028 ||
            code_point == 0x2029) {
            return false;
        }
        text.remove_prefix(size);
    }
    return true;
}

}  // namespace

std::string finder_fault(std::string_view case_bytes) {
    if (case_bytes.empty()) {
        return {};
    }
    const std::size_t listed = 1 + static_cast<unsigned char>(case_bytes[0]);
    PieceSource source{std::string(case_bytes.substr(1))};
    KeyFinder finder;
    KeptStart kept(source);
    FinderSink values(finder);
    StringSink errors;
    ByteCounts counts{};
    static_cast<void>(run_one_shot(key_search_reading("-", 1, counts), kept, values, errors));
    finder.add_counts(counts);
    if (finder.count() == 0) {
        return {};
    }
    const std::vector<FoundKey> few = likeliest_keys(finder, kept.start(), listed, true);
    const std::vector<FoundKey> all = likeliest_keys(finder, kept.start(), 256, true);
    if (all.empty() || all.size() > 256 || few.size() != std::min(listed, all.size())) {
        return "not as many keys listed as asked for";
    }
    double shares = 0;
    for (std::size_t at = 0; at < all.size(); ++at) {
        shares += all[at].confidence;
        if (at < few.size() && (few[at].key != all[at].key ||
                                std::abs(few[at].confidence - all[at].confidence) > 1e-9)) {
            return "the first keys or their shares depend on how many are listed";
        }
    }
    if (std::abs(shares - 1) > 1e-6) {
        return "the shares do not add up to the whole";
    }
    const std::vector<std::string_view> numbers = whole_numbers(kept.start());
    for (const FoundKey& key : all) {
        if (!valid_utf8_line(key.preview)) {
            return "a preview is not valid UTF-8 on one line: " + key.preview;
        }
        if (!key.exact) {
            continue;
        }
        const std::optional<std::int64_t> amount = amount_of(key.key);
        if (!amount) {
            return "an exact key is not a key: " + key.key;
        }
        // Each number that is not 0 is its byte's code: the byte's signed value plus the amount.
        for (const std::string_view digits : numbers) {
            const std::optional<std::int64_t> code = value_of(digits);
            if (!code || *code == 0) {
                continue;
            }
            const auto byte = static_cast<std::uint8_t>(*code - *amount);
            if (*code != static_cast<std::int8_t>(byte) + *amount) {
                return "an exact key does not write the row's numbers: " + key.key;
            }
        }
    }
    return {};
}

}  // namespace qvx::testing
