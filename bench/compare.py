#!/usr/bin/env python3
"""Runs two builds side by side: their micro-benchmarks, or with --programs their whole programs.

Each benchmark is run in turn in one build and the other, several times, so that a machine that
gets busier slows both alike; the table gives each one's median speed and the second build's
speed as a multiple of the first's (above 1: faster), and the same for the best runs, which a
shared machine's slow spells do not reach. Typical use, to compare the work tree with an earlier commit:

  git worktree add /tmp/before COMMIT
  cmake -S /tmp/before -B /tmp/before/build-bench -DQVX_BUILD_BENCHMARKS=ON -DQVX_BUILD_TESTS=OFF
  cmake --build /tmp/before/build-bench --target qvx_row_bench qvx_code_bench
  (the same for this tree, in build-bench)
  python3 bench/compare.py /tmp/before/build-bench build-bench

With --programs, BEFORE and AFTER name two qvx programs instead (built with -DQVX_WIDEST_STEP
to compare a step, or not): each runs `qvx decrypt +3` on the row of a text of --size MiB of
words (64: a row of 496 MiB) and `qvx encrypt +3` on the text, in turn with the other and with
`cat` of the row (the larger side of both), --rounds times, output to /dev/null; the table gives each one's median
time, and its time as a multiple of cat's. --cpus pins every run to those processors (taskset),
as on a machine with that many.

Usage: python3 bench/compare.py BEFORE AFTER [--rounds N] [--filter REGEX]
       python3 bench/compare.py --programs BEFORE_QVX AFTER_QVX [--size MIB] [--cpus 0,1]
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

PROGRAMS = ("qvx_row_bench", "qvx_code_bench")
STEP_NAMES = ("byte", "word", "vector", "avx2", "avx512")


def run(build, program, name, min_time):
    """One run of one benchmark: the bytes it takes a second, or None if it skipped."""
    result = subprocess.run(
        [os.path.join(build, "bench", program), f"--benchmark_filter=^{name}$",
         "--benchmark_format=json", f"--benchmark_min_time={min_time}"],
        check=True, capture_output=True, text=True)
    if not result.stdout.strip():
        return None  # a benchmark this build does not have
    for entry in json.loads(result.stdout)["benchmarks"]:
        if entry.get("error_occurred") or entry.get("skipped"):
            return None
        return entry["bytes_per_second"]
    return None


def names(build, program, pattern):
    listed = subprocess.run(
        [os.path.join(build, "bench", program), "--benchmark_list_tests",
         f"--benchmark_filter={pattern}"], check=True, capture_output=True, text=True)
    return listed.stdout.split()


def timed(command, input_path):
    """Seconds one run of `command` takes on the file, its output discarded."""
    with open(input_path, "rb") as source, open(os.devnull, "wb") as sink:
        start = time.perf_counter()
        subprocess.run(command, stdin=source, stdout=sink, check=True)
        return time.perf_counter() - start


def compare_programs(options):
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from run import make_text  # the same words and punctuation as bench/run.py's
    pin = ["taskset", "-c", options.cpus] if options.cpus else []
    with tempfile.TemporaryDirectory() as folder:
        text = os.path.join(folder, "text")
        row = os.path.join(folder, "row")
        with open(text, "wb") as out:
            out.write(make_text(options.size << 20, 1))
        with open(text, "rb") as source, open(row, "wb") as out:
            subprocess.run([options.after, "encrypt", "+3"], stdin=source, stdout=out, check=True)
        row_mib = os.path.getsize(row) / (1 << 20)
        print(f"text {options.size} MiB, row {row_mib:.1f} MiB, "
              f"{options.rounds} rounds, cpus {options.cpus or 'all'}")
        print(f"{'command':<10} {'before ms':>10} {'after ms':>10} {'cat ms':>10} "
              f"{'before/cat':>11} {'after/cat':>10}")
        for command, input_path in (("decrypt", row), ("encrypt", text)):
            times = {"before": [], "after": [], "cat": []}
            contenders = (("before", pin + [options.before, command, "+3"]),
                          ("after", pin + [options.after, command, "+3"]), ("cat", pin + ["cat"]))
            for _ in range(options.rounds):
                for who, line in contenders:
                    times[who].append(timed(line, row if who == "cat" else input_path))
            medians = {who: statistics.median(taken) * 1000 for who, taken in times.items()}
            print(f"{command:<10} {medians['before']:>10.1f} {medians['after']:>10.1f} "
                  f"{medians['cat']:>10.1f} {medians['before'] / medians['cat']:>11.2f} "
                  f"{medians['after'] / medians['cat']:>10.2f}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--min-time", default="0.1")
    parser.add_argument("--filter", default="(take_passes|write_codes)/.*/step:[234]")
    parser.add_argument("--programs", action="store_true",
                        help="BEFORE and AFTER are qvx programs: time them whole")
    parser.add_argument("--size", type=int, default=64, help="with --programs: MiB of text")
    parser.add_argument("--cpus", help="with --programs: the processors to run on (taskset)")
    options = parser.parse_args()
    if options.programs:
        return compare_programs(options)
    print(f"{'':<36} {'median GB/s':^32} {'best GB/s':^32}")
    print(f"{'benchmark':<36} " + f"{'before':>10} {'after':>10} {'after/before':>12}" * 2)
    for program in PROGRAMS:
        for name in names(options.after, program, options.filter):
            times = {options.before: [], options.after: []}
            for _ in range(options.rounds):
                for build in (options.before, options.after):
                    took = run(build, program, name, options.min_time)
                    if took is not None:
                        times[build].append(took)
            before, after = times[options.before], times[options.after]
            family, _, step = name.rpartition("/step:")
            shown = f"{family} {STEP_NAMES[int(step)]}"
            if not before or not after:
                print(f"{shown:<36} {'not run on this processor':>34}")
                continue
            row = f"{shown:<36}"
            for b, a in ((statistics.median(before), statistics.median(after)),
                         (max(before), max(after))):
                row += f" {b / 1e9:>10.2f} {a / 1e9:>10.2f} {a / b:>12.2f}"
            print(row)
    return 0


if __name__ == "__main__":
    sys.exit(main())
