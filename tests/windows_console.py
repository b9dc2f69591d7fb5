#!/usr/bin/env python3
"""Runs the Windows qvx.exe under Wine on a pseudo-terminal, as a person at a console meets it,
and checks that the console speaks UTF-8: typed text encrypts to the row the Linux program
writes for the same UTF-8 bytes, a decrypted row shows its UTF-8 text, a pasted row of 30,000
numbers comes back whole, and Ctrl-Z then Enter ends the input.

Usage: windows_console.py --wine WINE64 --program qvx.exe --keys qvx_console_keys.exe
Start `wineserver -p` first: a fresh Wine takes seconds to start each program otherwise.
"""
import argparse
import fcntl
import os
import pty
import random
import re
import select
import struct
import sys
import termios
import time

ESCAPES = re.compile(rb"\x1b\[[0-9;?]*[A-Za-z]")


class Console:
    """One program under Wine on a new pseudo-terminal of 250 columns."""

    def __init__(self, command):
        env = dict(os.environ, LANG="C.UTF-8", TERM="xterm", WINEDEBUG="-all")
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 250, 0, 0))
            os.execvpe(command[0], command, env)
        self.screen = b""
        self.seen = 0
        self.status = None

    def _pump(self, keys=b"", timeout=0.2):
        wants_write = [self.fd] if keys else []
        readable, writable, _ = select.select([self.fd], wants_write, [], timeout)
        if readable:
            try:
                self.screen += os.read(self.fd, 65536)
            except OSError:
                pass
        if writable:
            return os.write(self.fd, keys[:1024])
        return 0

    def text(self):
        """The screen without cursor movements and line ends, as the console wraps lines. The
        console draws spaces at the end of a line as a cursor movement, so none is seen there."""
        return ESCAPES.sub(b"", self.screen).replace(b"\r", b"").replace(b"\n", b"")

    def shows(self, wanted, timeout=60):
        """Waits until `wanted` shows after what was seen before."""
        end = time.time() + timeout
        while time.time() < end:
            found = self.text().find(wanted, self.seen)
            if found >= 0:
                self.seen = found + len(wanted)
                return True
            self._pump()
        return False

    def type(self, keys):
        """Types keys in pieces of 1 KiB, as a terminal pastes, reading the screen meanwhile.

        Waits first until Wine's console has the terminal in its raw mode: before that the
        terminal's own line mode would turn Enter into a line feed."""
        end = time.time() + 30
        while termios.tcgetattr(self.fd)[3] & termios.ICANON and time.time() < end:
            self._pump(timeout=0.05)
        while keys:
            keys = keys[self._pump(keys):]

    def wait(self, timeout=60):
        end = time.time() + timeout
        while time.time() < end:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.status = os.waitstatus_to_exitcode(status)
                return self.status
            self._pump()
        os.kill(self.pid, 9)
        return None


def row_of(data, amount):
    """The row the Linux program writes for these bytes with the key + amount."""
    numbers = []
    for byte in data:
        code = amount + (byte - 256 if byte >= 128 else byte)
        numbers.append(format(code, "b") if code > 0 else "0")
    return " ".join(numbers) + " "


def numbers_of(data):
    """The binary numbers of these bytes, which decrypt with + 0 into them."""
    return " ".join(format(byte, "b") for byte in data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wine", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--keys", required=True)
    options = parser.parse_args()
    results = []

    def check(name, passed):
        print(("ok      " if passed else "FAILED  ") + name, flush=True)
        results.append(passed)

    console = Console([options.wine, options.program])
    check("the banner shows", console.shows(b"encrypt or decrypt?"))

    text = "héllo 中文".encode()
    console.type(b"encrypt\r")
    console.shows(b"the number):")
    console.type(b"+ 200\r")
    console.shows(b"text word:")
    console.type(text + b"\r")
    check("typed UTF-8 encrypts to the Linux row (13 numbers)",
          console.shows(row_of(text, 200).rstrip().encode() + b"You can type"))

    console.type(b"decrypt\r")
    console.shows(b"separated by spaces:")
    console.type(numbers_of("é中 ok".encode()).encode() + b"\r")
    console.shows(b"the number):")
    console.type(b"+ 0\r")
    check("a decrypted UTF-8 row shows its text", console.shows("é中 okYou can type".encode()))

    random.seed(30000)
    long_text = "".join(random.choice("abcdefghijklmnopqrstuvwxyz ,.") for _ in range(30000))
    console.type(b"decrypt\r")
    console.shows(b"separated by spaces:")
    console.type(numbers_of(long_text.encode()).encode() + b"\r")
    console.shows(b"the number):", timeout=120)
    console.type(b"+ 0\r")
    check("a pasted row of 30,000 numbers decrypts whole",
          console.shows(long_text.encode() + b"You can type", timeout=120))

    console.type(b"exit\r")
    check("exit ends with status 0", console.wait() == 0)

    # Wine's console drops a Ctrl-Z that comes from the terminal, so a helper types it into the
    # console ahead of qvx.
    for keys, status, name in [("hello\\r\\z\\r", 0, "between commands, with status 0"),
                               ("encrypt\\r\\z\\r", 1, "inside a command, with status 1")]:
        console = Console([options.wine, options.keys, keys, options.program])
        ended = console.wait()
        check("Ctrl-Z then Enter ends the input " + name,
              ended == status and b"Bye~" in console.text())

    failed = results.count(False)
    print(f"{len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
