#!/usr/bin/env python3
"""Runs the row reader's and the code writer's micro-benchmarks of two builds side by side.

Each benchmark is run in turn in one build and the other, several times, so that a machine that
gets busier slows both alike; the table gives each one's median speed and the second build's
speed as a multiple of the first's (above 1: faster), and the same for the best runs, which a
shared machine's slow spells do not reach. Typical use, to compare the work tree with an earlier commit:

  git worktree add /tmp/before COMMIT
  cmake -S /tmp/before -B /tmp/before/build-bench -DQVX_BUILD_BENCHMARKS=ON -DQVX_BUILD_TESTS=OFF
  cmake --build /tmp/before/build-bench --target qvx_row_bench qvx_code_bench
  (the same for this tree, in build-bench)
  python3 bench/compare.py /tmp/before/build-bench build-bench

Usage: python3 bench/compare.py BEFORE_BUILD AFTER_BUILD [--rounds N] [--filter REGEX]
"""
import argparse
import json
import os
import statistics
import subprocess
import sys

PROGRAMS = ("qvx_row_bench", "qvx_code_bench")
STEP_NAMES = ("byte", "word", "vector", "avx2", "avx512")


def run(build, program, name, min_time):
    """One run of one benchmark: the bytes it takes a second, or None if it skipped."""
    result = subprocess.run(
        [os.path.join(build, "bench", program), f"--benchmark_filter=^{name}$",
         "--benchmark_format=json", f"--benchmark_min_time={min_time}"],
        check=True, capture_output=True, text=True)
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--min-time", default="0.1")
    parser.add_argument("--filter", default="(take_passes|write_codes)/.*/step:[234]")
    options = parser.parse_args()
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
