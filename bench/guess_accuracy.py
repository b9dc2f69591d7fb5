#!/usr/bin/env python3
"""Measures how often qvx guess names the true key, per language, on texts no one here wrote.

The texts are the translated messages of the system's gettext catalogues (/usr/share/locale/
LANG/LC_MESSAGES/DOMAIN.mo; GTK's gtk30.mo, from Debian's libgtk-3-common, holds one for more
than a hundred languages): each language's messages joined with blanks. From each, pieces of
--lengths bytes are cut at whole characters (and, with --any-byte, at any byte), each put under
a random key that keeps every byte ('+' and 256 m + c, m from 1), written as the row qvx encrypt
writes, and given to `qvx guess -n 3`: the table gives, for each length, how often the true key
was first and among the first three, over all languages and for the worst few.
Usage: python3 bench/guess_accuracy.py [--program build/qvx] [--domain gtk30] [--pieces N]
       [--lengths 8,16,32,64] [--any-byte] [--seed S] [--only th,km]
"""
import argparse
import glob
import os
import random
import struct
import subprocess
import sys


def messages(path):
    """The translated strings of a .mo file, as bytes."""
    with open(path, "rb") as file:
        data = file.read()
    if len(data) < 28:
        return []
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412DE else ">"
    _, count, _, translations = struct.unpack(order + "4I", data[4:20])
    found = []
    for index in range(1, count):  # entry 0 is the catalogue's header
        length, offset = struct.unpack(order + "2I", data[translations + 8 * index:
                                                         translations + 8 * index + 8])
        for text in data[offset:offset + length].split(b"\0"):
            if len(text) >= 4:
                found.append(text)
    return found


def row_of(piece, amount):
    """The row qvx encrypt writes for `piece` under '+' and `amount`: each byte's code, its
    signed value plus the amount, in binary digits, a space after each."""
    codes = [(byte - 256 if byte >= 128 else byte) + amount for byte in piece]
    return " ".join(format(code, "b") for code in codes) + " \n"


def character_starts(text):
    return [at for at, byte in enumerate(text) if byte < 0x80 or byte >= 0xC0]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default="build/qvx")
    parser.add_argument("--domain", default="gtk30")
    parser.add_argument("--pieces", type=int, default=40)
    parser.add_argument("--lengths", default="8,16,32,64")
    parser.add_argument("--any-byte", action="store_true")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--only", help="languages to measure, by their folders' names: th,km")
    options = parser.parse_args()
    lengths = [int(length) for length in options.lengths.split(",")]
    random.seed(options.seed)

    texts = {}
    for path in sorted(glob.glob(f"/usr/share/locale/*/LC_MESSAGES/{options.domain}.mo")):
        language = path.split("/")[4]
        if options.only and language not in options.only.split(","):
            continue
        text = b" ".join(messages(path))
        if len(text) >= 4 * max(lengths):
            texts[language] = text
    if not texts:
        sys.exit(f"no catalogues of {options.domain} under /usr/share/locale")

    # first[length][language], among_three[...]: the counts of true keys found
    first = {length: {} for length in lengths}
    three = {length: {} for length in lengths}
    for language, text in texts.items():
        starts = list(range(len(text))) if options.any_byte else character_starts(text)
        for length in lengths:
            hits = top = 0
            usable = [at for at in starts if at + length <= len(text)]
            for _ in range(options.pieces):
                at = random.choice(usable)
                end = at + length
                if not options.any_byte:
                    while end < len(text) and 0x80 <= text[end] < 0xC0:
                        end += 1
                amount = 256 * random.randint(1, 2**22) + random.randint(0, 255)
                listed = subprocess.run([options.program, "guess", "-n", "3"],
                                        input=row_of(text[at:end], amount).encode(),
                                        capture_output=True).stdout.decode(errors="replace")
                keys = [line.split()[0] for line in listed.splitlines() if line[:1] in "+-"]
                hits += keys[:1] == [f"+{amount}"]
                top += f"+{amount}" in keys[:3]
            first[length][language] = hits / options.pieces
            three[length][language] = top / options.pieces

    print(f"{len(texts)} languages of {options.domain}.mo, {options.pieces} pieces each a length, "
          f"cut at {'any byte' if options.any_byte else 'whole characters'}")
    print(f"{'bytes':>6} {'first':>7} {'of three':>9}  the worst first")
    for length in lengths:
        mean = sum(first[length].values()) / len(texts)
        mean_three = sum(three[length].values()) / len(texts)
        worst = sorted(first[length].items(), key=lambda item: item[1])[:6 if not options.only else None]
        print(f"{length:>6} {100 * mean:>6.1f}% {100 * mean_three:>8.1f}%  " +
              ", ".join(f"{language} {100 * share:.0f}%" for language, share in worst))
    return 0


if __name__ == "__main__":
    sys.exit(main())
