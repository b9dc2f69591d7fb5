#!/usr/bin/env python3
"""Builds the text model that qvx guess ranks a row's texts by, from data Debian ships.

The model is a byte bigram: how likely each byte is after the byte before it, in text people
write, over UTF-8 text of every script CLDR has letters for and of every kind a row may hold
(prose, code, markup, numbers, URLs, hex, base64, capitals, emoji). Each kind and each language
counts by the weight given it here, not by how much text it has, so that a script with little
text is weighed as a script, and English does not outweigh the rest. The inputs, their packages
and their licences are in SOURCES.md beside this file.

Writes src/cipher/text_model_table.cpp (or --output): the levels of -ln P, a fifth of a unit a
level, one character a level, a row of 256 for each byte before.
Usage: python3 tools/text_model/build.py [--output FILE] [--list]
       python3 tools/text_model/build.py --check FILE...
"""
import argparse
import base64
import collections
import glob
import gzip
import math
import os
import random
import re
import sys

from texts import catalogue_messages, script_of

STEP = 0.2  # the units of -ln P a level stands for
LEVELS = "".join(chr(code) for code in range(0x23, 0x7F) if chr(code) not in "?\\")  # 90 levels
KIND_SHARE = 0.01  # of a pair's likelihood, what its bytes' kinds say
UNSEEN_WEIGHT = 2  # the counts its second byte alone stands for
SCRIPT_BALANCE = 0.5  # a script of n languages' prose weighs n ** (1 - this) times one of one
HELD_OUT = {"gtk30", "gtk30-properties"}  # bench/guess_accuracy.py measures on these

# Each kind's share of the model; within a kind, each unit (a language, a file type) shares
# alike, times its own weight.
KINDS = {
    "prose": 0.41,
    "capitals": 0.12,
    "code": 0.13,
    "markup": 0.10,
    "numbers": 0.06,
    "hex": 0.04,
    "base64": 0.06,
    "urls": 0.03,
    "emoji": 0.03,
    "troff": 0.02,
}


def catalogues(limit):
    """Each language's translated messages, of every catalogue but those held out."""
    by_language = collections.defaultdict(list)
    for path in sorted(glob.glob("/usr/share/locale/*/LC_MESSAGES/*.mo")):
        domain = os.path.basename(path)[:-3]
        if domain in HELD_OUT:
            continue
        by_language[path.split("/")[4]].append(path)
    for language, paths in sorted(by_language.items()):
        texts = []
        size = 0
        for path in paths:
            for text in catalogue_messages(path):
                try:
                    text.decode("utf-8")
                except UnicodeDecodeError:
                    continue
                texts.append(text)
                size += len(text) + 1
            if size >= limit:
                break
        if size >= 2000:
            yield language, b"\n".join(texts)[:limit]


def hunspell_words(rng, count):
    """Words of each hunspell dictionary, as text: words between blanks."""
    for path in sorted(glob.glob("/usr/share/hunspell/*.dic")):
        if os.path.islink(path) and os.path.realpath(path) != path:
            real = os.path.realpath(path)
            if os.path.dirname(real) == os.path.dirname(path):
                continue  # one dictionary under several names
        encoding = "utf-8"
        affix = path[:-4] + ".aff"
        if os.path.exists(affix):
            with open(affix, "rb") as file:
                for line in file:
                    if line.startswith(b"SET "):
                        encoding = line.split()[1].decode("ascii", "replace")
                        break
        try:
            with open(path, "rb") as file:
                lines = file.read().decode(encoding, "replace").splitlines()[1:]
        except LookupError:
            continue
        words = [line.split("/")[0].split("\t")[0].strip() for line in lines]
        words = [word for word in words if word and "\ufffd" not in word]
        if len(words) < 100:
            continue
        picked = [rng.choice(words) for _ in range(count)]
        yield os.path.basename(path)[:-4], " ".join(picked).encode("utf-8")


def unicode_set(text):
    """The characters of a CLDR UnicodeSet such as [a b {ch} á-é \\u102D]."""
    text = re.sub(r"\\u([0-9A-Fa-f]{4})", lambda match: chr(int(match.group(1), 16)), text)
    text = re.sub(r"\\U([0-9A-Fa-f]{8})", lambda match: chr(int(match.group(1), 16)), text)
    text = re.sub(r"\\x\{([0-9A-Fa-f]+)\}", lambda match: chr(int(match.group(1), 16)), text)
    text = text.strip()[1:-1]
    items = []
    for token in text.split():
        if token.startswith("{") and token.endswith("}"):
            items.append(token[1:-1])
            continue
        token = token.replace("\\", "")
        if len(token) == 3 and token[1] == "-":
            items.extend(chr(code) for code in range(ord(token[0]), ord(token[2]) + 1))
        else:
            items.extend(token)
    return [item for item in items if item.strip()]


def exemplar_texts(rng, size):
    """Words made of each CLDR locale's letters, so that every script people write in has
    its letters in the model, though no text of it is on the system."""
    for path in sorted(glob.glob("/usr/share/unicode/cldr/common/main/*.xml")):
        with open(path, encoding="utf-8") as file:
            found = re.search(r"<exemplarCharacters>([^<]*)</exemplarCharacters>", file.read())
        if not found:
            continue
        letters = unicode_set(found.group(1).replace("&amp;", "&"))
        if not letters:
            continue
        words = []
        length = 0
        while length < size:
            word = "".join(rng.choice(letters) for _ in range(rng.randint(2, 8)))
            word += rng.choice(" " * 12 + ",.\n")
            words.append(word if not word.endswith((",", ".")) else word + " ")
            length += len(word.encode("utf-8"))
        yield os.path.basename(path)[:-4], "".join(words).encode("utf-8")


def files_text(patterns, limit, rng, each=200_000, opener=open):
    """Up to `limit` bytes of the files the patterns find, taken in a random order."""
    paths = sorted({path for pattern in patterns for path in glob.glob(pattern, recursive=True)})
    rng.shuffle(paths)
    parts = []
    size = 0
    for path in paths:
        if size >= limit or not os.path.isfile(path):
            continue
        try:
            with opener(path, "rb") as file:
                data = file.read(each)
        except OSError:
            continue
        if b"\0" in data:
            continue
        try:
            data.decode("utf-8")
        except UnicodeDecodeError:
            continue
        parts.append(data)
        size += len(data)
    return b"\n".join(parts)[:limit]


def script_files(limit, rng):
    """Shell scripts among the system's programs."""
    parts = []
    size = 0
    paths = sorted(glob.glob("/usr/bin/*") + glob.glob("/usr/sbin/*"))
    rng.shuffle(paths)
    for path in paths:
        if size >= limit:
            break
        try:
            with open(path, "rb") as file:
                data = file.read(100_000)
        except OSError:
            continue
        if data.startswith(b"#!") and b"sh" in data[:30] and b"\0" not in data:
            parts.append(data)
            size += len(data)
    return b"\n".join(parts)


def numbers_text(rng, size):
    """Numbers as tables, logs and lists write them: CSV rows, decimals, dates and times."""
    lines = []
    length = 0
    while length < size:
        form = rng.randrange(6)
        cells = rng.randint(2, 8)
        if form == 0:
            line = ",".join(str(rng.randint(0, 10 ** rng.randint(1, 6))) for _ in range(cells))
        elif form == 1:
            line = ",".join(f"{rng.uniform(-1000, 100000):.{rng.randint(1, 4)}f}"
                            for _ in range(cells))
        elif form == 2:
            line = (f"{rng.randint(1990, 2030)}-{rng.randint(1, 12):02}-{rng.randint(1, 28):02} "
                    f"{rng.randint(0, 23):02}:{rng.randint(0, 59):02}:{rng.randint(0, 59):02}"
                    f" {rng.randint(0, 99999)}")
        elif form == 3:
            line = rng.choice(["\t", " ", ";", " | "]).join(
                str(rng.randint(-500, 50000)) for _ in range(cells))
        elif form == 4:
            line = " ".join(f"{rng.randint(0, 255)}.{rng.randint(0, 255)}.{rng.randint(0, 255)}"
                            f".{rng.randint(0, 255)}" for _ in range(rng.randint(1, 3)))
        else:
            line = f"{rng.randint(1, 9)}{rng.randint(0, 10 ** 12)} " * rng.randint(1, 4)
        lines.append(line + ("\r\n" if rng.random() < 0.3 else "\n"))
        length += len(lines[-1])
    return "".join(lines).encode()


def hex_text(rng, size, sample):
    """Hex as dumps, digests, constants and colours write it, in both cases."""
    lines = []
    length = 0
    while length < size:
        form = rng.randrange(5)
        chunk = sample[rng.randrange(max(1, len(sample) - 64)):][:rng.randint(4, 32)]
        if form == 0:
            line = f"{rng.randrange(1 << 24):08x}: " + " ".join(
                f"{byte:02x}" for byte in chunk[:16])
        elif form == 1:
            line = bytes(rng.randrange(256) for _ in range(32)).hex()
        elif form == 2:
            line = ", ".join(f"0x{rng.randrange(1 << 32):08X}" for _ in range(rng.randint(2, 6)))
        elif form == 3:
            line = "-".join(bytes(rng.randrange(256) for _ in range(count)).hex()
                            for count in (4, 2, 2, 2, 6))
        else:
            line = " ".join(f"#{rng.randrange(1 << 24):06x}" for _ in range(rng.randint(1, 5)))
        if rng.random() < 0.3:
            line = line.upper()
        lines.append(line)
        length += len(line) + 1
    return "\n".join(lines).encode()


def program_bytes(limit, rng):
    """Bytes of the system's programs, which base64 is often written of."""
    paths = sorted(glob.glob("/usr/lib/x86_64-linux-gnu/*.so*") + glob.glob("/usr/bin/*"))
    rng.shuffle(paths)
    parts = []
    for path in paths[:200]:
        if os.path.isfile(path):
            with open(path, "rb") as file:
                file.seek(rng.randrange(4096))
                parts.append(file.read(limit // 100))
    return b"".join(parts)[:limit]


def base64_text(rng, size, sample, programs):
    """base64 of bytes of every kind, in lines of 76 and unbroken."""
    parts = []
    length = 0
    while length < size:
        form = rng.randrange(6)  # a sixth of programs' bytes, whose zeros run as AAAA
        source = programs if form == 0 else sample
        start = rng.randrange(max(1, len(source) - 4096))
        data = source[start:start + rng.randint(16, 3000)]
        if form == 1:
            data = gzip.compress(data, mtime=0)
        elif form >= 3:
            data = bytes(rng.randrange(256) for _ in range(rng.randint(16, 600)))
        text = base64.b64encode(data)
        if rng.random() < 0.5:
            text = b"\n".join(text[at:at + 76] for at in range(0, len(text), 76))
        parts.append(text)
        length += len(text) + 1
    return b"\n".join(parts)


def rules_text(rng, size, words):
    """Lines drawn with one character over and over, as headings, comments, tables and boxes
    are: ----, ====, ****, ####, ────, ═══, between words."""
    drawn = "-=*#_~+.─━═│┃║"
    boxes = ["┌┐└┘├┤┬┴┼", "╔╗╚╝╠╣╦╩╬"]
    lines = []
    length = 0
    while length < size:
        character = rng.choice(drawn)
        rule = character * rng.randint(3, 70)
        form = rng.randrange(5)
        if form == 0:
            line = rule
        elif form == 1:
            line = f"/* {rule} */" if rng.random() < 0.5 else f"# {rule}"
        elif form == 2:
            line = f"{rule} {' '.join(rng.choice(words) for _ in range(rng.randint(1, 4)))} {rule}"
        elif form == 3:
            corners = rng.choice(boxes)
            line = corners[0] + rule + corners[1] + "\n" + rng.choice("│║") + " " + " ".join(
                rng.choice(words) for _ in range(3)) + "\n" + corners[2] + rule + corners[3]
        else:
            line = " ".join(rng.choice(words) for _ in range(rng.randint(2, 9)))
        lines.append(line)
        length += len(line.encode()) + 1
    return "\n".join(lines).encode()


def urls_text(limit, rng):
    """The URLs, mail addresses and paths of the system's documentation."""
    text = files_text(["/usr/share/doc/*/copyright", "/usr/share/doc/*/README*"], 20 * limit, rng)
    found = re.findall(rb"(?:https?|ftp)://[^\s<>\"')\]]+|[\w.+-]+@[\w-]+\.[\w.]+|/usr/[\w./-]+",
                       text)
    rng.shuffle(found)
    joined = b""
    for url in found:
        joined += url + rng.choice([b" ", b"\n", b" ", b", "])
        if len(joined) >= limit:
            break
    return joined


def emoji_text(rng, size, words):
    """Emoji among words, as messages write them."""
    emoji = []
    with open("/usr/share/unicode/emoji/emoji-test.txt", encoding="utf-8") as file:
        for line in file:
            if "; fully-qualified" in line and "#" in line:
                emoji.append(line.split("#", 1)[1].split()[0])
    parts = []
    length = 0
    while length < size:
        piece = " ".join(rng.choice(words) for _ in range(rng.randint(0, 6)))
        piece += " " + "".join(rng.choice(emoji) for _ in range(rng.randint(1, 3)))
        parts.append(piece)
        length += len(piece.encode())
    return " ".join(parts).encode()


def units(rng):
    """(kind, name, weight, text) of each unit the model is built from."""
    for language, text in catalogues(400_000):
        yield "prose", "catalogue " + language, 1.0, text
    for name, text in hunspell_words(rng, 30_000):
        yield "prose", "hunspell " + name, 0.5, text
    for name, text in exemplar_texts(rng, 6_000):
        yield "prose", "cldr " + name, 0.15, text
    licences = files_text(["/usr/share/common-licenses/*"], 2_000_000, rng)
    yield "prose", "licences", 2.0, licences
    yield "prose", "licences, lines ended CR LF", 0.5, licences.replace(b"\n", b"\r\n")
    yield "capitals", "licences in capitals", 1.0, licences.upper()
    english = files_text(["/usr/share/doc/*/README*", "/usr/share/doc/*/NEWS*"], 1_000_000, rng)
    yield "capitals", "documentation in capitals", 1.0, english.upper()
    yield "code", "C and C++ headers", 1.0, files_text(["/usr/include/**/*.h"], 3_000_000, rng)
    yield "code", "Python", 1.0, files_text(["/usr/lib/python3.11/**/*.py"], 3_000_000, rng)
    yield "code", "shell", 0.6, script_files(1_000_000, rng)
    yield "code", "Perl", 0.3, files_text(["/usr/share/perl/5*/**/*.pm"], 800_000, rng)
    yield "markup", "HTML", 1.0, files_text(["/usr/share/doc/**/*.html"], 2_000_000, rng)
    yield "markup", "XML", 0.7, files_text(["/usr/share/**/*.xml"], 1_500_000, rng,
                                           each=40_000)
    yield "markup", "JSON", 0.7, files_text(["/usr/share/**/*.json", "/usr/lib/python3/**/*.json"],
                                            1_500_000, rng, each=40_000)
    yield "markup", "Markdown", 0.5, files_text(["/usr/share/doc/**/*.md"], 1_000_000, rng)
    with open("/usr/share/dict/words", encoding="utf-8", errors="replace") as file:
        words = [word for word in file.read().split() if "'" not in word]
    yield "markup", "rules and boxes", 0.4, rules_text(rng, 400_000, words)
    yield "troff", "manual pages", 1.0, files_text(["/usr/share/man/man*/*.gz"], 1_000_000, rng,
                                                   each=60_000, opener=gzip.open)
    yield "numbers", "numbers", 1.0, numbers_text(rng, 1_000_000)
    sample = files_text(["/usr/include/*.h"], 400_000, rng)
    yield "hex", "hex", 1.0, hex_text(rng, 600_000, sample)
    yield "base64", "base64", 1.0, base64_text(rng, 900_000, sample, program_bytes(2_000_000, rng))
    yield "urls", "URLs", 1.0, urls_text(600_000, rng)
    yield "emoji", "emoji among words", 1.0, emoji_text(rng, 400_000, words)


def build(listing):
    rng = random.Random(2027)
    joint = [[0.0] * 256 for _ in range(256)]
    by_kind = collections.defaultdict(list)
    for kind, name, weight, text in units(rng):
        if len(text) < 1000:
            continue
        by_kind[kind].append((name, weight, text))
    # Prose shares alike among the scripts first, as SCRIPT_BALANCE says, so that a script that
    # few languages are written in is not outweighed by one that many are.
    scripts = {name: script_of(text) for name, _, text in by_kind["prose"]}
    languages = collections.Counter(scripts.values())
    for kind, members in by_kind.items():
        if kind == "prose":
            members = [(name, weight / languages[scripts[name]] ** SCRIPT_BALANCE, text)
                       for name, weight, text in members]
        total_weight = sum(weight for _, weight, _ in members)
        for name, weight, text in members:
            share = KINDS[kind] * weight / total_weight
            counts = collections.Counter(zip(text, text[1:]))
            pairs = sum(counts.values())
            for (before, byte), count in counts.items():
                joint[before][byte] += share * count / pairs
            if listing:
                script = scripts.get(name, "")
                print(f"{kind:9} {share:8.5f} {len(text):9} {name} {script}", file=sys.stderr)
    return joint


def levels(joint):
    """The pair table and the byte table as levels of -ln P."""
    effective = 2e7  # the counts the mixture stands for, against which unseen pairs are weighed
    single = [sum(joint[before][byte] for before in range(256)) for byte in range(256)]
    single = [(value * effective + 0.5) / (effective + 128) for value in single]
    single_sum = sum(single)
    single = [value / single_sum for value in single]

    def level(probability):
        return min(len(LEVELS) - 1, max(0, round(-math.log(probability) / STEP)))

    # A pair unseen, or seen seldom, is weighed as its bytes' kinds are seen together (a digit
    # before a mark of punctuation: "2027!"), times how often its second byte is among its kind;
    # a pair of kinds that text never holds (a lead byte before ASCII) stays as unlikely as the
    # second byte alone says, against all the counts.
    kinds = [kind_of(byte) for byte in range(256)]
    kind_count = max(kinds) + 1
    kind_pairs = [[0.0] * kind_count for _ in range(kind_count)]
    for before in range(256):
        for byte in range(256):
            kind_pairs[kinds[before]][kinds[byte]] += joint[before][byte]
    kind_single = [0.0] * kind_count
    for byte in range(256):
        kind_single[kinds[byte]] += single[byte]

    def by_kinds(before, byte):
        row = kind_pairs[kinds[before]]
        total = sum(row)
        return (row[kinds[byte]] / total if total > 0 else 0) * single[byte] / kind_single[
            kinds[byte]]

    rows = []
    for before in range(256):
        row_total = sum(joint[before]) * effective
        rows.append([level((1 - KIND_SHARE) * (joint[before][byte] * effective + UNSEEN_WEIGHT *
                                                single[byte]) / (row_total + UNSEEN_WEIGHT) +
                           KIND_SHARE * by_kinds(before, byte)) for byte in range(256)])
    return rows, [level(value) for value in single]


def kind_of(byte):
    """A byte's kind, for weighing pairs seldom seen: controls, line ends and tabs, the blank,
    digits, capitals, small letters, other marks, and the bytes of UTF-8 by their place."""
    if byte < 0x80:
        character = chr(byte)
        return (2 if character == " " else 1 if character in "\t\n\r\v\f" else
                0 if byte < 0x20 or byte == 0x7F else 3 if character.isdigit() else
                4 if character.isupper() else 5 if character.islower() else 6)
    return (7 if byte < 0xC0 else 8 if byte < 0xE0 and byte >= 0xC2 else 9 if 0xE0 <= byte < 0xF0
            else 10 if 0xF0 <= byte <= 0xF4 else 11)


def write(output, rows, single):
    def literal(values):
        return '"' + "".join(LEVELS[value] for value in values) + '"'

    lines = [
        "// The text model's tables, written by tools/text_model/build.py from the data that",
        "// tools/text_model/SOURCES.md names: not to be edited by hand.",
        '#include "cipher/text_model.hpp"',
        "",
        "namespace qvx::text_model {",
        "",
        "// -ln P of each byte in text, in levels.",
        "const std::string_view byte_levels =",
    ]
    lines += [f"    {literal(single[at:at + 64])}" for at in range(0, 256, 64)]
    lines[-1] += ";"
    lines += ["", "// -ln P of each byte after each byte, in levels: a row for each byte before,",
              "// in four lines of 64.", "const std::array<std::string_view, 256> pair_levels = {{"]
    for before, row in enumerate(rows):
        pieces = [literal(row[at:at + 64]) for at in range(0, 256, 64)]
        lines.append(f"    // {before:#04x}")
        lines += [f"    {piece}" for piece in pieces[:-1]]
        lines.append(f"    {pieces[-1]},")
    lines += ["}};", "", "}  // namespace qvx::text_model", ""]
    with open(output, "w", encoding="ascii", newline="\n") as file:
        file.write("\n".join(lines))


def check(path):
    """Whether the tables written at `path` have the form the program reads: 256 levels of bytes
    and 256 rows of 256, every one a level's character; a line saying what is wrong where not."""
    with open(path, encoding="ascii") as file:
        source = file.read()
    single = "".join(re.findall(r'"([^"]*)"', source[source.index("byte_levels ="):
                                                     source.index("pair_levels")]))
    body = source[source.index("pair_levels = {{"):]
    rows = [("".join(re.findall(r'"([^"]*)"', row))) for row in body.split(",\n")[:-1]]
    wrong = [text for text in [single] + rows if len(text) != 256 or set(text) - set(LEVELS)]
    if len(rows) != 256 or wrong:
        print(f"{path}: {len(rows)} rows, {len(wrong)} not 256 levels", file=sys.stderr)
        return False
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "../../src/cipher/text_model_table.cpp"))
    parser.add_argument("--list", action="store_true", help="list each unit and its share")
    parser.add_argument("--check", metavar="FILE", nargs="+",
                        help="check that tables written before have the program's form")
    options = parser.parse_args()
    if options.check:
        return 0 if all([check(path) for path in options.check]) else 1
    rows, single = levels(build(options.list))
    write(os.path.normpath(options.output), rows, single)
    return 0 if check(options.output) else 1


if __name__ == "__main__":
    sys.exit(main())
