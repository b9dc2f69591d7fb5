#!/usr/bin/env python3
"""Times a paste at a terminal: a row of binary numbers pasted into decrypt, and its text.

With --text, times instead a line pasted at encrypt's text prompt, twice: 100,000 decomposed
characters (e and U+0301, a combining acute accent) and 200,000 ASCII ones, which a line editor
must take for the same cost a character, whatever the line holds.

Starts qvx on a pseudo-terminal of 200 columns, as a person's terminal emulator would, and
writes the keys in pieces of 1 KiB while reading the screen, as the emulator pastes and draws.
Each run times from the first key of the paste to the decrypted text on the screen, and checks
that the text came back whole.
Usage: python3 bench/paste.py [--runs N] [--size MIB] [--program PATH] [--text]
"""
import argparse
import fcntl
import os
import pty
import select
import statistics
import struct
import sys
import termios
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run import build, make_text  # noqa: E402  (the other benchmark's builder and words)


def row_of(text):
    """The row that encrypt writes for `text` with the key "+ 0"."""
    return b" ".join(format(byte, "b").encode() for byte in text) + b" "


def paste(program, keys, until, limit=120.0):
    """Runs `program` on a new terminal, pastes `keys` once its banner shows, and returns the
    seconds until `until` shows up on the screen after the paste began."""
    child, terminal = pty.fork()
    if child == 0:
        os.execv(program, [program])
    fcntl.ioctl(terminal, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 200, 0, 0))
    os.set_blocking(terminal, False)
    screen = bytearray()
    written, start, found = 0, None, None
    deadline = time.perf_counter() + limit
    while found is None and time.perf_counter() < deadline:
        pasting = start is not None and written < len(keys)
        readable, writable, _ = select.select([terminal], [terminal] if pasting else [], [], 1)
        if readable:
            try:
                screen += os.read(terminal, 1 << 16)
            except OSError:
                break
        if start is None and b"encrypt or decrypt?\r\n" in screen:
            start = time.perf_counter()
            screen.clear()
        elif writable:
            try:
                written += os.write(terminal, keys[written:written + 1024])
            except BlockingIOError:
                pass
        if start is not None and written == len(keys) and until in screen:
            found = time.perf_counter() - start
    os.kill(child, 9)
    os.waitpid(child, 0)
    os.close(terminal)
    return found


def code_row(text):
    """The row that encrypt writes for `text` with the key "+ 0": bytes from 0x80 up are 0."""
    return b" ".join(format(byte, "b").encode() if byte < 0x80 else b"0" for byte in text) + b" "


def time_text(program, line, runs):
    """The median seconds of `runs` pastes of `line` at encrypt's text prompt, to its row."""
    keys = b"encrypt\n+ 0\n" + line + b"\n"
    until = code_row(line)[-256:] + b"\r\n"
    times = []
    for _ in range(runs):
        seconds = paste(program, keys, until)
        if seconds is None:
            sys.exit("the line's row did not come back whole")
        times.append(seconds)
    return statistics.median(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--size", type=float, default=1.0, help="the row's size in MiB")
    parser.add_argument("--program", help="a qvx built another way (default: build one)")
    parser.add_argument("--text", action="store_true",
                        help="time decomposed and ASCII lines pasted at encrypt's prompt")
    args = parser.parse_args()
    program = args.program or build(os.path.join(ROOT, "build-bench-paste"))
    if args.text:
        decomposed = time_text(program, "e\u0301".encode() * 50000, args.runs)
        ascii_line = time_text(program, b"e" * 200000, args.runs)
        print(f"pasted at encrypt's prompt, median of {args.runs}: 100,000 decomposed characters "
              f"{decomposed:.2f} s; 200,000 ASCII characters {ascii_line:.2f} s")
        sys.exit(0 if decomposed <= ascii_line else 1)

    # Most numbers of a row of words have seven digits and a space: a first guess, then exact.
    size = int(args.size * (1 << 20))
    text = make_text(size // 8, seed=14)
    row = row_of(text)
    text = make_text(len(text) * size // len(row) + 1, seed=14)
    row = row_of(text)
    keys = b"decrypt\n" + row + b"\n+ 0\n"
    until = b"+ 0\r\n" + text + b"\r\n"
    times = []
    for _ in range(args.runs):
        seconds = paste(program, keys, until)
        if seconds is None:
            sys.exit("the text did not come back whole")
        times.append(seconds)
    print(f"pasted a row of {len(row):,} bytes ({len(text):,} numbers) into decrypt at a "
          f"terminal: median {statistics.median(times):.2f} s over {args.runs} runs "
          f"(fastest {min(times):.2f} s, slowest {max(times):.2f} s)")


if __name__ == "__main__":
    main()
