// Micro-benchmark of the code writer alone: bytes of text written as their code texts per
// second, for each step the build has, on text of letters, ordinary words, every byte value, and
// under keys whose codes need 8 and 9 digits.
#include "cipher/code_writer.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// About 16 MiB of text of one kind.
std::string make_text(std::string_view kind) {
    std::mt19937 random(11);
    constexpr std::size_t size = std::size_t{16} << 20U;
    std::string text;
    text.reserve(size);
    if (kind == "words") {
        const std::string_view words[] = {"the",    "cipher", "binary", "of",  "a",     "row",
                                          "number", "text",   "key",    "and", "shift", "qvx"};
        const std::string_view endings[] = {"", "", "", ",", ".", "s"};
        std::uniform_int_distribution<std::size_t> word(0, std::size(words) - 1);
        std::uniform_int_distribution<std::size_t> ending(0, std::size(endings) - 1);
        while (text.size() < size) {
            text.append(words[word(random)]).append(endings[ending(random)]).append(" ");
        }
        text.resize(size);
        return text;
    }
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1);
    std::uniform_int_distribution<int> any_byte(0, 255);
    while (text.size() < size) {
        text += kind == "letters" ? letters[letter(random)] : static_cast<char>(any_byte(random));
    }
    return text;
}

// Times the code writer of the step that the benchmark's argument names, writing `kind` of text
// under `amount` with sign '+', into room of a console buffer's size as encrypt gives it.
void write_codes(benchmark::State& state, std::string_view kind, int amount) {
    const auto step = static_cast<qvx::Step>(state.range(0));
    if (!qvx::runs_here(qvx::Kernel::code_writer, step)) {
        state.SkipWithError("this build or processor has no such step");
        return;
    }
    const std::string text = make_text(kind);
    const qvx::CodeWriter writer({'+', amount}, step);
    std::vector<char> room(std::size_t{1} << 18U);
    for (auto _ : state) {
        std::string_view left = text;
        std::size_t written = 0;
        while (!left.empty()) {
            const qvx::CodeWriter::Written step_written = writer.write(left, room);
            left.remove_prefix(step_written.taken);
            written += step_written.written;
            benchmark::DoNotOptimize(room.data());
        }
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void steps(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("step")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
}

}  // namespace

// step: 0 byte (the table's copies), 1 word, 2 vector (NEON), 3 avx2, 4 avx512.
BENCHMARK_CAPTURE(write_codes, letters, "letters", 3)->Apply(steps);
BENCHMARK_CAPTURE(write_codes, words, "words", 3)->Apply(steps);
BENCHMARK_CAPTURE(write_codes, every_byte, "every_byte", 128)->Apply(steps);
BENCHMARK_CAPTURE(write_codes, eight_digits, "letters", 100)->Apply(steps);
BENCHMARK_CAPTURE(write_codes, nine_digits, "letters", 200)->Apply(steps);

BENCHMARK_MAIN();
