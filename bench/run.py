#!/usr/bin/env python3
"""Times qvx against basenc (GNU coreutils) on large piped inputs and reports peak memory.

Builds the release program (or takes one built another way), makes its own inputs, and runs
whole processes, alternating qvx with its peer and with cat, the floor of any program that
reads and writes the same bytes, so that a noisy machine slows all alike.
Usage: python3 bench/run.py [--runs N] [--size MIB] [--program PATH | --preset NAME | --widest STEP]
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


def build(build_dir, widest=""):
    """Builds the release program; `widest` caps its steps (byte, word, vector, avx2, avx512)."""
    subprocess.run(["cmake", "-S", ROOT, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release",
                    "-DQVX_BUILD_TESTS=OFF", f"-DQVX_WIDEST_STEP={widest}"], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_dir, "-j2"], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(build_dir, "qvx")


def build_preset(preset):
    """Builds the program of one of the project's CMake presets, in its own build folder."""
    subprocess.run(["cmake", "--preset", preset], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", preset, "--target", "qvx"], cwd=ROOT,
                   check=True, stdout=subprocess.DEVNULL)
    return os.path.join(ROOT, f"build-{preset}", "qvx")


def make_text(size, seed):
    """A line of ordinary words and punctuation, exactly `size` bytes, with no line end."""
    rng = random.Random(seed)
    parts, length = [], 0
    while length < size:
        part = rng.choice(WORDS) + rng.choice(ENDINGS) + " "
        parts.append(part)
        length += len(part)
    return "".join(parts)[:size].encode()


def numbers_in_row(row):
    return row.count(b" ")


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


def compare(name, ours, peer, floor, runs, memory_path):
    """Alternates the three commands `runs` times; returns the medians and peak memories."""
    contenders = (("qvx", ours), ("peer", peer), ("cat", floor))
    times = {who: [] for who, _ in contenders}
    memory = {who: 0 for who, _ in contenders}
    for _ in range(runs):
        for who, (command, path) in contenders:
            seconds, kib = run(command, path, memory_path)
            times[who].append(seconds)
            memory[who] = max(memory[who], kib)
    median = {who: statistics.median(values) for who, values in times.items()}
    print(f"{name:18} qvx {median['qvx'] * 1000:7.1f} ms {memory['qvx'] / 1024:6.1f} MiB | "
          f"{' '.join(peer[0]):24} {median['peer'] * 1000:7.1f} ms {memory['peer'] / 1024:5.1f} MiB"
          f" | {median['qvx'] / median['peer']:.2f} of basenc"
          f" | cat {median['cat'] * 1000:6.1f} ms, qvx {median['qvx'] / median['cat']:.1f}x cat")
    return median, memory


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=9, help="runs of each command (default 9)")
    parser.add_argument("--size", type=int, default=16, help="MiB of text (default 16)")
    which = parser.add_mutually_exclusive_group()
    which.add_argument("--program", help="time this qvx program instead of building one")
    which.add_argument("--preset", help="build and time the program of this CMake preset")
    which.add_argument("--widest", choices=["byte", "word", "vector", "avx2", "avx512"],
                       help="build and time a program whose steps go no wider than this")
    args = parser.parse_args()
    if shutil.which("basenc") is None:
        sys.exit("basenc (GNU coreutils 8.31 or later) is needed as the peer")
    if not os.access(GNU_TIME, os.X_OK):
        sys.exit("GNU time is needed at /usr/bin/time (Debian package time)")

    work = tempfile.mkdtemp(prefix="qvx-bench-")
    try:
        if args.program:
            qvx = os.path.abspath(args.program)
        elif args.preset:
            qvx = build_preset(args.preset)
        else:
            qvx = build(os.path.join(work, "build"), args.widest or "")
        print(f"program: {qvx}")
        paths = {name: os.path.join(work, name) for name in
                 ("text", "encrypt.in", "encrypt.out", "encrypt64.in", "decrypt.in", "base2",
                  "row", "memory")}
        text = make_text(args.size * MIB, 1)
        with open(paths["text"], "wb") as out:
            out.write(text)
        with open(paths["encrypt.in"], "wb") as out:
            out.write(b"encrypt\n+ 3\n" + text + b"\nexit\n")
        with open(paths["encrypt64.in"], "wb") as out:
            out.write(b"encrypt\n+ 3\n" + make_text(64 * MIB, 2) + b"\nexit\n")

        # The row that encrypt prints for the text, and the same text in basenc's 8-digit form.
        encrypted = subprocess.run([qvx], stdin=open(paths["encrypt.in"], "rb"),
                                   capture_output=True, check=True).stdout
        with open(paths["encrypt.out"], "wb") as out:
            out.write(encrypted)
        row = encrypted.split(b"text word: ", 1)[1].split(b"\n", 1)[0]
        if numbers_in_row(row) != len(text):
            sys.exit("encrypt did not write a number for every byte")
        with open(paths["decrypt.in"], "wb") as out:
            out.write(b"decrypt\n" + row + b"\n+ 3\nexit\n")
        with open(paths["row"], "wb") as out:
            out.write(row + b"\n")
        decrypted = subprocess.run([qvx], stdin=open(paths["decrypt.in"], "rb"),
                                   capture_output=True, check=True).stdout
        if decrypted.split(b"number): ")[-1].split(b"\n", 1)[0] != text:
            sys.exit("decrypt did not give the text back")
        with open(paths["base2"], "wb") as out:
            subprocess.run(["basenc", "--base2msbf", "-w0"], stdin=open(paths["text"], "rb"),
                           stdout=out, check=True)

        numbers = len(text)
        print(f"{args.size} MiB text of {numbers} bytes; encrypted row {len(row) / MIB:.1f} MiB; "
              f"{args.runs} runs each, medians")
        # The floor of each command is cat of its larger side: encrypt's output, decrypt's input.
        enc, enc_mem = compare("encrypt", ([qvx], paths["encrypt.in"]),
                               (["basenc", "--base2msbf", "-w0"], paths["text"]),
                               (["cat"], paths["encrypt.out"]), args.runs, paths["memory"])
        dec, dec_mem = compare("decrypt", ([qvx], paths["decrypt.in"]),
                               (["basenc", "-d", "--base2msbf"], paths["base2"]),
                               (["cat"], paths["decrypt.in"]), args.runs, paths["memory"])
        # The one-shot commands: the text file in, the row out, and back.
        if subprocess.run([qvx, "encrypt", "+3", paths["text"]], capture_output=True,
                          check=True).stdout != row + b"\n":
            sys.exit("the one-shot encrypt did not write the dialogue's row")
        if subprocess.run([qvx, "decrypt", "+3", paths["row"]], capture_output=True,
                          check=True).stdout != text:
            sys.exit("the one-shot decrypt did not give the text back")
        one_enc, one_enc_mem = compare(
            "encrypt (one-shot)", ([qvx, "encrypt", "+3"], paths["text"]),
            (["basenc", "--base2msbf", "-w0"], paths["text"]), (["cat"], paths["row"]),
            args.runs, paths["memory"])
        one_dec, one_dec_mem = compare(
            "decrypt (one-shot)", ([qvx, "decrypt", "+3"], paths["row"]),
            (["basenc", "-d", "--base2msbf"], paths["base2"]), (["cat"], paths["row"]),
            args.runs, paths["memory"])
        _, big_kib = run([qvx], paths["encrypt64.in"], paths["memory"])
        print(f"encrypt of a 64 MiB line: peak {big_kib / 1024:.1f} MiB "
              f"({args.size} MiB line: {enc_mem['qvx'] / 1024:.1f} MiB)")

        decrypt_limit = numbers / 1024 + 8 * 1024
        targets = [
            ("encrypt at most 2/3 of basenc's time", enc["qvx"] <= enc["peer"] * 2 / 3),
            ("decrypt at most 1/2 of basenc -d's time", dec["qvx"] <= dec["peer"] / 2),
            ("encrypt memory flat from 16 to 64 MiB", abs(big_kib - enc_mem["qvx"]) <= 4 * 1024),
            ("decrypt memory at most 1 B a number + 8 MiB", dec_mem["qvx"] <= decrypt_limit),
            ("one-shot encrypt below 16 MiB", one_enc_mem["qvx"] < 16 * 1024),
            ("one-shot decrypt below 16 MiB", one_dec_mem["qvx"] < 16 * 1024),
        ]
        for what, met in targets:
            print(f"{'meets' if met else 'MISSES':6} {what}")
        return 0 if all(met for _, met in targets) else 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
