"""How the text model's generator and guess's accuracy benchmark read texts: a gettext
catalogue's messages, and the script a text is written in."""
import collections
import struct
import unicodedata


def catalogue_messages(path, least=1):
    """The translated strings of a gettext catalogue (.mo) of at least `least` bytes."""
    with open(path, "rb") as file:
        data = file.read()
    if len(data) < 28:
        return []
    order = "<" if struct.unpack("<I", data[:4])[0] == 0x950412DE else ">"
    _, count, _, translations = struct.unpack(order + "4I", data[4:20])
    found = []
    for index in range(1, count):  # entry 0 is the catalogue's header
        length, offset = struct.unpack(order + "2I", data[translations + 8 * index:
                                                         translations + 8 * index + 8])
        found.extend(text for text in data[offset:offset + length].split(b"\0")
                     if len(text) >= least)
    return found


def script_of(text):
    """The script most of a text's letters are written in, by their names: LATIN, GREEK, CJK."""
    counts = collections.Counter()
    for character in text.decode("utf-8", "replace")[:20_000]:
        if character.isalpha():
            counts[unicodedata.name(character, "UNKNOWN").split()[0]] += 1
    for kana in ("HIRAGANA", "KATAKANA"):
        counts["CJK"] += counts.pop(kana, 0)  # Japanese is written in both
    return counts.most_common(1)[0][0] if counts else "NONE"
