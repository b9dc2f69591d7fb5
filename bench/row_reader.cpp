// Micro-benchmark of the row reader alone: bytes of typed binary numbers read per second, for
// each step the build has, on rows of short, text's (6 and 7 digits), eight-digit and long
// numbers, as the stream that a one-shot decrypt reads, and the step's passes alone on bytes in
// memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "cipher/number_row.hpp"
#include "cipher/steps/kernel_table.hpp"
#include "io/console_input.hpp"
#include "io/console_output.hpp"
#include "streams.hpp"

namespace {

// About 16 MiB of numbers of `min_digits` to `max_digits` random binary digits, one space
// after each, then the line feed that ends the row.
std::string make_row(int min_digits, int max_digits) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(min_digits, max_digits);
    std::bernoulli_distribution one(0.5);
    std::string row;
    while (row.size() < (std::size_t{16} << 20U)) {
        for (int digit = length(random); digit > 0; --digit) {
            row += one(random) ? '1' : '0';
        }
        row += ' ';
    }
    row += '\n';
    return row;
}

// Times `read` on rows of `min_digits` to `max_digits` digits with the step the benchmark's
// argument names; `read` takes the input and the step, and returns something not to optimise away.
template <class Read>
void time_reads(benchmark::State& state, int min_digits, int max_digits, Read read) {
    const auto step = static_cast<qvx::Step>(state.range(0));
    if (!qvx::runs_here(qvx::Kernel::row_reader, step)) {
        state.SkipWithError("this build or processor has no such step");
        return;
    }
    const std::string row = make_row(min_digits, max_digits);
    qvx::testing::PieceSource source(row);
    for (auto _ : state) {
        source.restart();
        qvx::testing::StringSink screen;
        qvx::ConsoleOutput out(screen);
        qvx::ConsoleInput in(source, out);
        benchmark::DoNotOptimize(read(in, step));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(row.size()));
}

void read_row(benchmark::State& state, int min_digits, int max_digits) {
    time_reads(state, min_digits, max_digits, [](qvx::ConsoleInput& in, qvx::Step step) {
        qvx::ValueList values;
        return qvx::read_number_row(in, values, step);
    });
}

// The same rows as a one-shot decrypt reads them: a stream shifted as it is read.
void read_stream(benchmark::State& state, int min_digits, int max_digits) {
    time_reads(state, min_digits, max_digits, [](qvx::ConsoleInput& in, qvx::Step step) {
        qvx::NumberStream numbers(in, 3, step);
        std::size_t bytes = 0;
        while (!numbers.ended()) {
            bytes += numbers.next().size();
        }
        return bytes;
    });
}

// The passes alone, on 64 KiB parts of the row as a stream: no input buffer, no value list.
void take_passes(benchmark::State& state, int min_digits, int max_digits) {
    const auto step = static_cast<qvx::Step>(state.range(0));
    if (!qvx::runs_here(qvx::Kernel::row_reader, step)) {
        state.SkipWithError("this build or processor has no such step");
        return;
    }
    if (step == qvx::Step::byte) {
        state.SkipWithError("the byte step has no pass: read_row times it");
        return;
    }
    const std::string row = make_row(min_digits, max_digits);
    const std::array<qvx::RowPass, 3> passes = qvx::row_passes(step);
    constexpr std::size_t part = std::size_t{64} << 10U;
    std::vector<std::uint8_t> values(part / 2 + 1 + qvx::row_spill);
    for (auto _ : state) {
        qvx::row::RowState row_state;
        row_state.syntax = qvx::row::RowSyntax::stream;
        std::size_t count = 0;
        for (std::size_t at = 0; at + part <= row.size(); at += part) {
            row_state.next = values.data();
            std::size_t taken = 0;
            for (const qvx::RowPass pass : passes) {
                if (pass != nullptr) {
                    taken += pass(row_state, row.data() + at + taken, part - taken);
                }
            }
            count += static_cast<std::size_t>(row_state.next - values.data()) + taken;
            benchmark::DoNotOptimize(values.data());
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(row.size() / part * part));
}

void steps(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("step")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
}

}  // namespace

// step: 0 byte, 1 word, 2 vector (SSE2 or NEON), 3 avx2, 4 avx512.
BENCHMARK_CAPTURE(read_row, short_numbers, 1, 3)->Apply(steps);
BENCHMARK_CAPTURE(read_row, eight_digits, 8, 8)->Apply(steps);
BENCHMARK_CAPTURE(read_row, long_numbers, 30, 60)->Apply(steps);
BENCHMARK_CAPTURE(read_stream, eight_digits, 8, 8)->Apply(steps);
BENCHMARK_CAPTURE(take_passes, short_numbers, 1, 3)->Apply(steps);
BENCHMARK_CAPTURE(take_passes, text_numbers, 6, 7)->Apply(steps);
BENCHMARK_CAPTURE(take_passes, eight_digits, 8, 8)->Apply(steps);
BENCHMARK_CAPTURE(take_passes, long_numbers, 30, 60)->Apply(steps);

BENCHMARK_MAIN();
