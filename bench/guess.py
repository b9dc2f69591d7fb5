#!/usr/bin/env python3
"""Times qvx guess beside qvx decrypt on the same large row, alternating, and reports peak memory.

Builds the release program (or takes one built another way), makes a text of words and its rows
under keys that keep every byte, and runs both commands on each row as a file, as a script runs
them, each writing what it finds to a file, alternating, so that a noisy machine slows both
alike.
Usage: python3 bench/guess.py [--runs N] [--size MIB] [--keys K,K] [--program PATH]
Status 0 where guess was no slower under every key, 3 where it was slower under one, 1 for an
error.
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
import run as bench  # noqa: E402  (the build and the text of bench/run.py)

MIB = 1 << 20


def timed(command, output_path):
    """Runs one process, its output to a file; returns its seconds.

    Nothing stands between this and the process: a timing program would add its own start and
    noise to both commands. What the run before wrote is flushed first, so that one command's
    writing does not slow the next.
    """
    os.sync()
    with open(output_path, "wb") as sink:
        start = time.perf_counter()
        status = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=sink,
                                check=False).returncode
        seconds = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{' '.join(command)} failed with status {status}")
    return seconds


def peak_kib(command, memory_path):
    """Runs one process under GNU time, output discarded; returns its peak resident KiB."""
    subprocess.run([bench.GNU_TIME, "-f", "%M", "-o", memory_path] + command,
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, check=True)
    with open(memory_path, encoding="ascii") as report:
        return int(report.read().split()[-1])


def compare(qvx, key, text_path, work, runs):
    """Times both commands on the text's row under `key`, alternating; True where guess is no
    slower."""
    row_path = os.path.join(work, "row")
    with open(row_path, "wb") as out:
        subprocess.run([qvx, "encrypt", key, text_path], stdout=out, check=True)
    found = subprocess.run([qvx, "guess", "--key-only", row_path], capture_output=True,
                           check=True).stdout.decode().strip()
    if found != key:
        sys.exit(f"guess named {found}, not {key}")
    size = os.path.getsize(row_path)
    print(f"row of {size / MIB:.0f} MiB under {key}; {runs} runs each, medians")
    commands = {"decrypt": [qvx, "decrypt", key, row_path], "guess": [qvx, "guess", row_path]}
    times = {name: [] for name in commands}
    for _ in range(runs):
        for name, command in commands.items():
            times[name].append(timed(command, os.path.join(work, f"{name}.out")))
    peaks = {name: peak_kib(command, os.path.join(work, "memory"))
             for name, command in commands.items()}
    median = {name: statistics.median(values) for name, values in times.items()}
    for name in commands:
        print(f"{name:8} {median[name] * 1000:8.1f} ms  {size / MIB / median[name]:7.0f} MiB/s"
              f"  peak {peaks[name] / 1024:6.1f} MiB")
    met = median["guess"] <= median["decrypt"]
    print(f"{'meets' if met else 'MISSES'} guess no slower than decrypt "
          f"({median['guess'] / median['decrypt']:.2f} of its time)")
    return met


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=7, help="runs of each command (default 7)")
    parser.add_argument("--size", type=int, default=256,
                        help="MiB of row under +300, about (default 256)")
    parser.add_argument("--keys", default="+300,+1",
                        help="keys to time under, comma-separated (default +300,+1: codes of 9 "
                        "digits, and of 6 and 7, the most numbers a MiB of row)")
    parser.add_argument("--program", help="time this qvx program instead of building one")
    args = parser.parse_args()
    if not os.access(bench.GNU_TIME, os.X_OK):
        sys.exit("GNU time is needed at /usr/bin/time (Debian package time)")
    work = tempfile.mkdtemp(prefix="qvx-guess-bench-")
    try:
        qvx = os.path.abspath(args.program) if args.program else bench.build(
            os.path.join(work, "build"))
        print(f"program: {qvx}")
        text_path = os.path.join(work, "text")
        with open(text_path, "wb") as out:
            out.write(bench.make_text(args.size * MIB // 10, 1))  # +300's row is 10 times it
        met = [compare(qvx, key, text_path, work, args.runs) for key in args.keys.split(",")]
        return 0 if all(met) else 3
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
