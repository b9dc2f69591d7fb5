// The codec's steps as the page's module runs them, checked under Node.js against the byte step:
// the fuzzers' cases named on the command line, then generated ones. Prints the steps it ran and
// exits 1 at the first case where a step differs.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "cipher/steps/steps.hpp"
#include "steps_properties.hpp"

namespace {

bool passes(std::string_view case_bytes, const std::string& name) {
    const std::string fault = qvx::testing::steps_fault(case_bytes);
    if (fault.empty()) {
        return true;
    }
    std::printf("%s: %s\n", name.c_str(), fault.c_str());
    return false;
}

// A case of the fuzzers' form: 7 bytes that pick a key, a read size and room, then up to 700
// bytes of input, which `add_more` appends to a piece at a time.
template <class AddMore>
std::string case_of(std::mt19937& random, AddMore add_more) {
    std::uniform_int_distribution<int> any_byte(0, 255);
    std::string bytes;
    for (int k = 0; k < 7; ++k) {
        bytes += static_cast<char>(any_byte(random));
    }
    const int length = std::uniform_int_distribution<int>(0, 700)(random);
    while (static_cast<int>(bytes.size()) < 7 + length) {
        add_more(bytes);
    }
    return bytes;
}

// Runs of digits, blanks and letters, with a stray byte now and then, so that the row reader
// meets numbers of every length and ends in every place of a step, and the code writer short and
// long codes.
std::string generated_case(std::mt19937& random) {
    static constexpr std::string_view pieces[] = {"0", "1", " ", "\t", "\n", "\r\n", "a", "Z", "~"};
    std::uniform_int_distribution<int> any_byte(0, 255);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> run(1, 12);
    return case_of(random, [&](std::string& bytes) {
        const std::string_view chosen = pieces[piece(random)];
        for (int k = run(random); k > 0; --k) {
            bytes += chosen;
        }
        if (any_byte(random) == 0) {
            bytes += static_cast<char>(any_byte(random));
        }
    });
}

// Dense rows: numbers of 1 to 3 digits, one blank between them, so that a step of 32 bytes holds
// from a few numbers to 16, on both sides of the count at which the row step stops cutting each
// number from the masks and forms every byte's value instead; now and then a longer number, so
// that steps of every count of numbers come.
std::string dense_case(std::mt19937& random) {
    static constexpr std::string_view blanks[] = {" ", " ", " ", "\t", "\n"};
    std::uniform_int_distribution<int> any_byte(0, 255);
    std::uniform_int_distribution<std::size_t> blank(0, std::size(blanks) - 1);
    std::uniform_int_distribution<int> digits(1, 3);
    std::uniform_int_distribution<int> longer(0, 7);
    return case_of(random, [&](std::string& bytes) {
        for (int k = longer(random) == 0 ? 9 : digits(random); k > 0; --k) {
            bytes += (any_byte(random) & 1) != 0 ? '1' : '0';
        }
        bytes += blanks[blank(random)];
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::string ran;
    for (const qvx::Step step : qvx::all_steps) {
        if (qvx::runs_here(qvx::Kernel::row_reader, step) ||
            qvx::runs_here(qvx::Kernel::code_writer, step)) {
            ran += std::string(" ") + qvx::name_of(step);
        }
    }
    std::printf("steps:%s\n", ran.c_str());
    int cases = 0;
    for (int k = 1; k < argc; ++k) {
        for (const auto& entry : std::filesystem::directory_iterator(argv[k])) {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string input{std::istreambuf_iterator<char>(file), {}};
            if (!passes(input, entry.path().string())) {
                return 1;
            }
            ++cases;
        }
    }
    std::mt19937 random(39);
    for (int k = 0; k < 4000; ++k, ++cases) {
        if (!passes(generated_case(random), "generated case " + std::to_string(k))) {
            return 1;
        }
    }
    for (int k = 0; k < 4000; ++k, ++cases) {
        if (!passes(dense_case(random), "dense case " + std::to_string(k))) {
            return 1;
        }
    }
    std::printf("cases: %d\n", cases);
    return 0;
}
