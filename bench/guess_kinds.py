#!/usr/bin/env python3
"""Measures how often qvx guess names the true key of texts that are not prose, and how often it
says a program's bytes are no text.

The texts are this project's own files, which the text model was not built from (its C++, its
scripts, its page, its lock file, its chapters and their URLs), texts made here (numbers, hex,
base64, capitals, emoji among words), and the system's programs for bytes of no text. From each
kind, pieces of --lengths bytes are cut at whole characters, each put under a random key that
keeps every byte, written as the row qvx encrypt writes, and given to `qvx guess -n 3`: the
table gives how often the true key was first, and how often guess's status said text (0), or
for programs no text (1).
Usage: python3 bench/guess_kinds.py [--program build/qvx] [--pieces N] [--lengths 64,256]
"""
import argparse
import base64
import concurrent.futures
import glob
import gzip
import os
import random
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "bench"))
from guess_accuracy import row_of  # noqa: E402  (the row qvx encrypt writes)


def files(patterns, limit=2_000_000):
    data = b""
    for pattern in patterns:
        for path in sorted(glob.glob(os.path.join(ROOT, pattern), recursive=True)):
            if os.path.isfile(path) and "node_modules" not in path:
                with open(path, "rb") as file:
                    data += file.read() + b"\n"
    return data[:limit]


def made_numbers(rng):
    rows = []
    for _ in range(3000):
        rows.append(";".join(f'"{rng.randint(1, 99999)}"' if rng.random() < 0.2 else
                             f"{rng.uniform(0, 5000):.2f}" for _ in range(rng.randint(3, 7))))
    return "\r\n".join(rows).encode()


def made_hex(rng):
    lines = []
    for _ in range(3000):
        digest = bytes(rng.randrange(256) for _ in range(rng.choice([16, 20, 32])))
        lines.append(f"{digest.hex()}  file{rng.randint(1, 999)}.txt")
    return "\n".join(lines).encode()


def made_emoji(rng, words):
    emoji = [chr(code) for code in list(range(0x1F600, 0x1F64F)) + list(range(0x1F300, 0x1F3F0))
             + list(range(0x2600, 0x26FF))]
    parts = []
    for _ in range(4000):
        parts.append(" ".join(rng.choice(words) for _ in range(rng.randint(1, 4))) + " " +
                     "".join(rng.choice(emoji) for _ in range(rng.randint(1, 2))))
    return " ".join(parts).encode()


def changelogs(limit=3_000_000):
    """The system's packages' change logs, where URLs of every kind are written."""
    data = b""
    for path in sorted(glob.glob("/usr/share/doc/*/changelog*.gz")):
        with gzip.open(path) as file:
            data += file.read(200_000)
        if len(data) >= limit:
            break
    return data


def programs(limit=4_000_000):
    data = b""
    for path in sorted(glob.glob("/usr/bin/*"))[:400]:
        if os.path.isfile(path) and not os.path.islink(path):
            with open(path, "rb") as file:
                head = file.read(20_000)
            if head.startswith(b"\x7fELF"):
                data += head
        if len(data) >= limit:
            break
    return data


def kinds(rng):
    readme = files(["README.md", "docs/*.md"])
    words = re.findall(rb"[a-z]{3,}", readme.lower())
    yield "C++", b"".join(part for part in files(["src/**/*.cpp", "src/**/*.hpp"]).split(b"\n// ")
                          if b"pair_levels = {{" not in part)
    yield "Python", files(["bench/*.py", "tests/**/*.py"])
    yield "JavaScript", files(["web/*.js", "tests/web/*.mjs"])
    yield "HTML and CSS", files(["web/*.html", "web/*.css"])
    yield "JSON", files(["web/package-lock.json"])
    yield "CMake", files(["CMakeLists.txt", "cmake/*.cmake", "CMakePresets.json"])
    yield "URLs", b" ".join(re.findall(rb"https?://[^\s)>\"]+", changelogs()))
    yield "capitals", readme.upper()
    yield "numbers", made_numbers(rng)
    yield "hex", made_hex(rng)
    yield "base64, gzip", base64.encodebytes(gzip.compress(files(["docs/*.md", "src/**/*.cpp"])))
    yield "base64, ELF", base64.b64encode(programs(300_000))
    yield "emoji", made_emoji(rng, [word.decode() for word in words])
    yield "programs", programs()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default="build/qvx")
    parser.add_argument("--pieces", type=int, default=200)
    parser.add_argument("--lengths", default="64,256")
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    lengths = [int(length) for length in options.lengths.split(",")]
    rng = random.Random(options.seed)

    def run(piece, amount):
        done = subprocess.run([options.program, "guess", "-n", "3"],
                              input=row_of(piece, amount).encode(), capture_output=True)
        keys = [line.split()[0] for line in done.stdout.decode(errors="replace").splitlines()
                if line[:1] in "+-"]
        return keys[:1] == [f"+{amount}"], done.returncode

    print("first: the true key first; status: 0 for text, 1 for programs")
    print(f"{'kind':14}" + "  bytes  first  status" * len(lengths))
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        for kind, text in kinds(rng):
            starts = [at for at, byte in enumerate(text) if byte < 0x80 or byte >= 0xC0]
            cells = []
            for length in lengths:
                jobs = []
                for _ in range(options.pieces):
                    at = rng.choice(starts[:max(1, len(starts) - length)])
                    end = min(len(text), at + length)
                    while end < len(text) and 0x80 <= text[end] < 0xC0:
                        end += 1
                    amount = 256 * rng.randint(1, 2**22) + rng.randint(0, 255)
                    jobs.append(pool.submit(run, text[at:end], amount))
                results = [job.result() for job in jobs]
                first = sum(found for found, _ in results) / len(results)
                status = sum(code == (1 if kind == "programs" else 0) for _, code in results)
                cells.append(f"{length:>5} {100 * first:6.1f}% {100 * status / len(results):6.1f}%")
            print(f"{kind:14}" + "".join(cells))
    return 0


if __name__ == "__main__":
    sys.exit(main())
