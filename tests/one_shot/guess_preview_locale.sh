#!/bin/bash
# guess shows a text's start as the locale's character set says, as names in messages are shown:
# outside UTF-8 (the C locale's ASCII, here), a terminal may take bytes 0x80 to 0x9F for controls
# (0x9B is CSI), so no byte from 0x80 up is written; in UTF-8 a valid character is written as it is.
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
emulator=("$@")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
failed=0

printf 'Dear Ana, the caf\xc4\x9b2J opens at nine tomorrow; bring the keys and the map.' >text
"${emulator[@]}" "$program" encrypt +300 text >row || exit 1
LC_ALL=C "${emulator[@]}" "$program" guess -n 1 row >plain
if LC_ALL=C grep -q -P '[\x80-\xff]' plain; then
  printf 'FAILED: the C locale got bytes from 0x80 up: %s\n' "$(od -c plain | head -3)"
  failed=1
fi
grep -q -F 'caf\xC4M-^[2J' plain || { printf 'FAILED: C locale: [%s]\n' "$(cat plain)"; failed=1; }
LC_ALL=C.UTF-8 "${emulator[@]}" "$program" guess -n 1 row >utf8
grep -q -F "caf"$'\xc4\x9b'"2J" utf8 || { printf 'FAILED: UTF-8: [%s]\n' "$(cat utf8)"; failed=1; }
exit "$failed"
