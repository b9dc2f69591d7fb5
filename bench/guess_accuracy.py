#!/usr/bin/env python3
"""Measures how often qvx guess names the true key, per language, on texts no one here wrote.

The texts are the translated messages of the system's gettext catalogues (/usr/share/locale/
LANG/LC_MESSAGES/DOMAIN.mo; GTK's gtk30.mo, from Debian's libgtk-3-common, holds one for more
than a hundred languages): each language's messages joined with blanks. From each, pieces of
--lengths bytes are cut at whole characters (and, with --any-byte, at any byte), each put under
a random key that keeps every byte ('+' and 256 m + c, m from 1), written as the row qvx encrypt
writes, and given to `qvx guess -n 3`: the table gives, for each length, how often the true key
was first and among the first three, over all languages and for the worst few. With
--annotations the texts are instead each language's names of the emoji in CLDR (the model is
built from CLDR's letters, not from these names): more than a hundred languages; with --manuals,
the system's translated manual pages (/usr/share/man/LANG/, the first 80 of each), without
their troff requests.
Usage: python3 bench/guess_accuracy.py [--program build/qvx] [--domain gtk30] [--pieces N]
       [--lengths 8,16,32,64] [--any-byte] [--seed S] [--only th,km] [--by-script]
       [--annotations | --manuals]
"""
import argparse
import concurrent.futures
import glob
import gzip
import html
import os
import random
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "tools", "text_model"))
from texts import catalogue_messages, script_of  # noqa: E402  (shared with the generator)

ANNOTATIONS = "/usr/share/unicode/cldr/common/annotations"


def annotations(path):
    """The names CLDR gives the emoji in one language (its text-to-speech names), as bytes."""
    with open(path, encoding="utf-8") as file:
        names = re.findall(r'<annotation cp="[^"]*" type="tts">([^<]*)</annotation>', file.read())
    return html.unescape(" ".join(names)).encode()


def manuals(folder, count=80):
    """The text of the first manual pages translated into one language, without their troff
    requests and font changes, as bytes."""
    text = []
    for path in sorted(glob.glob(f"{folder}man*/*.gz"))[:count]:
        try:
            with gzip.open(path) as file:
                page = file.read().decode("utf-8")
        except (OSError, UnicodeDecodeError):
            continue
        lines = [line for line in page.splitlines()
                 if line and not line.startswith((".", "'", '\\"'))]
        text.append(re.sub(r"\\f[BIRP]|\\-|\\\(..|\\&|\\e", "", " ".join(lines)))
    return " ".join(text).encode()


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
    parser.add_argument("--manuals", action="store_true",
                        help="measure on the system's translated manual pages instead "
                             "(/usr/share/man/LANG/)")
    parser.add_argument("--annotations", action="store_true",
                        help="measure on CLDR's names of the emoji in each language instead "
                             f"({ANNOTATIONS}, Debian's unicode-cldr-core)")
    parser.add_argument("--by-script", action="store_true",
                        help="add a table of each script's languages (as Markdown)")
    options = parser.parse_args()
    lengths = [int(length) for length in options.lengths.split(",")]
    random.seed(options.seed)

    texts = {}
    if options.manuals:
        found = sorted(glob.glob("/usr/share/man/*/"))
        named = [(path.split("/")[-2], manuals(path)) for path in found
                 if not path.split("/")[-2].startswith("man")]
    elif options.annotations:
        found = sorted(glob.glob(f"{ANNOTATIONS}/*.xml"))
        named = [(path.split("/")[-1][:-4], annotations(path)) for path in found]
        # A locale of a region (de_CH) holds only what differs from its language's.
        named = [(language, text) for language, text in named if "_" not in language]
    else:
        found = sorted(glob.glob(f"/usr/share/locale/*/LC_MESSAGES/{options.domain}.mo"))
        named = [(path.split("/")[4], b" ".join(catalogue_messages(path, least=4))) for path in found]
    for language, text in named:
        if options.only and language not in options.only.split(","):
            continue
        if len(text) >= max(4 * max(lengths), 3000 if options.annotations or options.manuals else 0):
            texts[language] = text
    if not texts:
        sys.exit("no texts to measure on: " +
                 (ANNOTATIONS if options.annotations else f"{options.domain}.mo catalogues"))

    def listed_keys(piece, amount):
        listed = subprocess.run([options.program, "guess", "-n", "3"],
                                input=row_of(piece, amount).encode(),
                                capture_output=True).stdout.decode(errors="replace")
        keys = [line.split()[0] for line in listed.splitlines() if line[:1] in "+-"]
        return keys[:1] == [f"+{amount}"], f"+{amount}" in keys[:3]

    # first[length][language], three[...]: the shares of true keys found first, and among three
    first = {length: {} for length in lengths}
    three = {length: {} for length in lengths}
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        runs = {}
        for language, text in texts.items():
            starts = list(range(len(text))) if options.any_byte else character_starts(text)
            for length in lengths:
                usable = [at for at in starts if at + length <= len(text)]
                for _ in range(options.pieces):
                    at = random.choice(usable)
                    end = at + length
                    if not options.any_byte:
                        while end < len(text) and 0x80 <= text[end] < 0xC0:
                            end += 1
                    amount = 256 * random.randint(1, 2**22) + random.randint(0, 255)
                    runs.setdefault((length, language), []).append(
                        pool.submit(listed_keys, text[at:end], amount))
        for (length, language), found in runs.items():
            results = [run.result() for run in found]
            first[length][language] = sum(hit for hit, _ in results) / options.pieces
            three[length][language] = sum(top for _, top in results) / options.pieces

    source = ("translated manual pages" if options.manuals else
              "CLDR's emoji names" if options.annotations else f"{options.domain}.mo")
    print(f"{len(texts)} languages of {source}, {options.pieces} pieces each a length, "
          f"cut at {'any byte' if options.any_byte else 'whole characters'}")
    print(f"{'bytes':>6} {'first':>7} {'of three':>9}  the worst first")
    for length in lengths:
        mean = sum(first[length].values()) / len(texts)
        mean_three = sum(three[length].values()) / len(texts)
        worst = sorted(first[length].items(), key=lambda item: item[1])[:6 if not options.only else None]
        print(f"{length:>6} {100 * mean:>6.1f}% {100 * mean_three:>8.1f}%  " +
              ", ".join(f"{language} {100 * share:.0f}%" for language, share in worst))
    if options.by_script:
        by_script = {}
        for language, text in texts.items():
            by_script.setdefault(script_of(text), []).append(language)
        print()
        print("| script | languages | " + " | ".join(f"first at {length}" for length in lengths) +
              f" | of three at {lengths[0]} |")
        print("|---|---|" + "---|" * (len(lengths) + 1))
        for script, languages in sorted(by_script.items(), key=lambda item: -len(item[1])):
            cells = [sum(first[length][language] for language in languages) / len(languages)
                     for length in lengths]
            among = sum(three[lengths[0]][language] for language in languages) / len(languages)
            print(f"| {script.title() if script != 'CJK' else script} | {len(languages)} | " +
                  " | ".join(f"{100 * cell:.1f}%" for cell in cells) + f" | {100 * among:.1f}% |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
