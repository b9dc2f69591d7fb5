#!/usr/bin/env python3
"""Times qvx against basenc (GNU coreutils) on large piped inputs and reports peak memory.

Builds the release program, makes its own inputs, and runs whole processes, alternating qvx
with its peer so that a noisy machine slows both alike. Usage: python3 bench/run.py [--runs N]
"""
import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WORDS = ("the quick brown fox jumps over a lazy dog while seven tall wizards quietly hum "
         "about binary numbers keys lines text and every byte of it").split()
ENDINGS = ["", "", "", "", ",", ".", "!", "?", ";", ":"]
MIB = 1 << 20
GNU_TIME = "/usr/bin/time"


def build(build_dir):
    subprocess.run(["cmake", "-S", ROOT, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release",
                    "-DQVX_BUILD_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_dir, "-j2"], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(build_dir, "qvx")


def make_text(size, seed):
    """A line of ordinary words and punctuation, exactly `size` bytes, with no line end."""
    rng = random.Random(seed)
    parts, length = [], 0
    while length < size:
        part = rng.choice(WORDS) + rng.choice(ENDINGS) + " "
        parts.append(part)
        length += len(part)
    return "".join(parts)[:size].encode()


def run(command, input_path, memory_path):
    """Runs one process on a file, output discarded; returns (seconds, peak resident KiB).

    GNU time starts the process and reads its peak memory: a child of this Python process
    would inherit Python's own peak, which is larger than the programs measured.
    """
    with open(input_path, "rb") as source, open(os.devnull, "wb") as sink:
        start = time.perf_counter()
        status = subprocess.run([GNU_TIME, "-f", "%M", "-o", memory_path] + command,
                                stdin=source, stdout=sink, check=False).returncode
        seconds = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{' '.join(command)} failed with status {status}")
    with open(memory_path, encoding="ascii") as report:
        return seconds, int(report.read().split()[-1])


def compare(name, ours, peer, runs, memory_path):
    """Alternates the two commands `runs` times; returns the medians and peak memories."""
    times = {"qvx": [], "peer": []}
    memory = {"qvx": 0, "peer": 0}
    for _ in range(runs):
        for who, (command, path) in (("qvx", ours), ("peer", peer)):
            seconds, kib = run(command, path, memory_path)
            times[who].append(seconds)
            memory[who] = max(memory[who], kib)
    median = {who: statistics.median(values) for who, values in times.items()}
    print(f"{name:8} qvx {median['qvx'] * 1000:7.1f} ms {memory['qvx'] / 1024:6.1f} MiB | "
          f"{' '.join(peer[0]):28} {median['peer'] * 1000:7.1f} ms {memory['peer'] / 1024:6.1f} MiB"
          f" | ratio {median['qvx'] / median['peer']:.2f}")
    return median, memory


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=9, help="runs of each command (default 9)")
    args = parser.parse_args()
    if shutil.which("basenc") is None:
        sys.exit("basenc (GNU coreutils 8.31 or later) is needed as the peer")
    if not os.access(GNU_TIME, os.X_OK):
        sys.exit("GNU time is needed at /usr/bin/time (Debian package time)")

    work = tempfile.mkdtemp(prefix="qvx-bench-")
    try:
        qvx = build(os.path.join(work, "build"))
        paths = {name: os.path.join(work, name) for name in
                 ("text", "encrypt.in", "encrypt64.in", "decrypt.in", "base2", "memory")}
        text = make_text(16 * MIB, 1)
        with open(paths["text"], "wb") as out:
            out.write(text)
        with open(paths["encrypt.in"], "wb") as out:
            out.write(b"encrypt\n+ 3\n" + text + b"\nexit\n")
        with open(paths["encrypt64.in"], "wb") as out:
            out.write(b"encrypt\n+ 3\n" + make_text(64 * MIB, 2) + b"\nexit\n")

        # The row that encrypt prints for the text, and the same text in basenc's 8-digit form.
        encrypted = subprocess.run([qvx], stdin=open(paths["encrypt.in"], "rb"),
                                   capture_output=True, check=True).stdout
        row = encrypted.split(b"text word: ", 1)[1].split(b"\n", 1)[0]
        with open(paths["decrypt.in"], "wb") as out:
            out.write(b"decrypt\n" + row + b"\n+ 3\nexit\n")
        decrypted = subprocess.run([qvx], stdin=open(paths["decrypt.in"], "rb"),
                                   capture_output=True, check=True).stdout
        if decrypted.split(b"number): ")[-1].split(b"\n", 1)[0] != text:
            sys.exit("decrypt did not give the text back")
        with open(paths["base2"], "wb") as out:
            subprocess.run(["basenc", "--base2msbf", "-w0"], stdin=open(paths["text"], "rb"),
                           stdout=out, check=True)

        numbers = len(text)
        print(f"16 MiB text of {numbers} bytes; encrypted row {len(row) / MIB:.1f} MiB; "
              f"{args.runs} runs each, medians")
        enc, enc_mem = compare("encrypt", ([qvx], paths["encrypt.in"]),
                               (["basenc", "--base2msbf", "-w0"], paths["text"]), args.runs, paths["memory"])
        dec, dec_mem = compare("decrypt", ([qvx], paths["decrypt.in"]),
                               (["basenc", "-d", "--base2msbf"], paths["base2"]), args.runs, paths["memory"])
        _, big_kib = run([qvx], paths["encrypt64.in"], paths["memory"])
        print(f"encrypt of a 64 MiB line: peak {big_kib / 1024:.1f} MiB "
              f"(16 MiB line: {enc_mem['qvx'] / 1024:.1f} MiB)")

        decrypt_limit = 1.5 * numbers / 1024 + 16 * 1024
        targets = [
            ("encrypt at most 2/3 of basenc's time", enc["qvx"] <= enc["peer"] * 2 / 3),
            ("decrypt no slower than basenc -d", dec["qvx"] <= dec["peer"]),
            ("encrypt memory flat from 16 to 64 MiB", abs(big_kib - enc_mem["qvx"]) <= 4 * 1024),
            ("decrypt memory under 1.5 B a number + 16 MiB", dec_mem["qvx"] < decrypt_limit),
        ]
        for what, met in targets:
            print(f"{'meets' if met else 'MISSES':6} {what}")
        return 0 if all(met for _, met in targets) else 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
