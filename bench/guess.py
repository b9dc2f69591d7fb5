#!/usr/bin/env python3
"""Times qvx guess beside qvx decrypt on the same large row, alternating, and reports peak memory.

Builds the release program (or takes one built another way), makes a text of words and its row
under a key that keeps every byte, and runs both commands on the row as a file, as a script runs
them, each writing what it finds to a file, alternating, so that a noisy machine slows both
alike.
Usage: python3 bench/guess.py [--runs N] [--size MIB] [--program PATH]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run as bench  # noqa: E402  (the timing and the text of bench/run.py)

MIB = 1 << 20


def timed(command, output_path, memory_path):
    """Runs one process, its output to a file; returns (seconds, peak resident KiB)."""
    with open(output_path, "wb") as sink:
        start = time.perf_counter()
        status = subprocess.run([bench.GNU_TIME, "-f", "%M", "-o", memory_path] + command,
                                stdin=subprocess.DEVNULL, stdout=sink, check=False).returncode
        seconds = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{' '.join(command)} failed with status {status}")
    with open(memory_path, encoding="ascii") as report:
        return seconds, int(report.read().split()[-1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=7, help="runs of each command (default 7)")
    parser.add_argument("--size", type=int, default=256, help="MiB of row, about (default 256)")
    parser.add_argument("--program", help="time this qvx program instead of building one")
    args = parser.parse_args()
    if not os.access(bench.GNU_TIME, os.X_OK):
        sys.exit("GNU time is needed at /usr/bin/time (Debian package time)")
    work = tempfile.mkdtemp(prefix="qvx-guess-bench-")
    try:
        qvx = os.path.abspath(args.program) if args.program else bench.build(
            os.path.join(work, "build"))
        key = "+300"  # codes of 9 digits: a row 10 times its text
        text_path, row_path, memory = (os.path.join(work, name)
                                       for name in ("text", "row", "memory"))
        with open(text_path, "wb") as out:
            out.write(bench.make_text(args.size * MIB // 10, 1))
        with open(row_path, "wb") as out:
            subprocess.run([qvx, "encrypt", key, text_path], stdout=out, check=True)
        found = subprocess.run([qvx, "guess", "--key-only", row_path], capture_output=True,
                               check=True).stdout.decode().strip()
        if found != key:
            sys.exit(f"guess named {found}, not {key}")
        size = os.path.getsize(row_path)
        print(f"program: {qvx}\nrow of {size / MIB:.0f} MiB under {key}; {args.runs} runs each, "
              "medians")
        commands = {"decrypt": [qvx, "decrypt", key, row_path], "guess": [qvx, "guess", row_path]}
        times = {name: [] for name in commands}
        peaks = {name: 0 for name in commands}
        for _ in range(args.runs):
            for name, command in commands.items():
                seconds, kib = timed(command, os.path.join(work, f"{name}.out"), memory)
                times[name].append(seconds)
                peaks[name] = max(peaks[name], kib)
        median = {name: statistics.median(values) for name, values in times.items()}
        for name in commands:
            print(f"{name:8} {median[name] * 1000:8.1f} ms  {size / MIB / median[name]:7.0f} MiB/s"
                  f"  peak {peaks[name] / 1024:6.1f} MiB")
        met = median["guess"] <= median["decrypt"]
        print(f"{'meets' if met else 'MISSES'} guess no slower than decrypt "
              f"({median['guess'] / median['decrypt']:.2f} of its time)")
        return 0 if met else 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
