#!/bin/bash
# Every name and argument in a message is quoted as the shell reads it back: one line on standard
# error, with no byte that could act on a terminal, whatever a file's name holds.
set -u
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
emulator=("$@")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
failed=0

# expect ERRORS COMMAND...: runs qvx with the arguments, standard output to out, and checks
# standard error.
expect() {
  local errors=$1
  shift
  local got
  got=$("${emulator[@]}" "$program" "$@" 2>&1 >out)
  if [ "$got" != "$errors" ]; then
    printf 'FAILED: %q: errors [%s], expected [%s]\n' "$*" "$got" "$errors"
    failed=1
  fi
}

enoent='No such file or directory'
expect "qvx: cannot open \$'\\033'']0;pwned'\$'\\a': $enoent" decrypt +3 $'\e]0;pwned\a'
expect "qvx: cannot open 'no'\$'\\n''such': $enoent" decrypt +3 $'no\nsuch'
expect "qvx: cannot open 'caf'\$'\\351': $enoent" encrypt +3 $'caf\xe9'
expect "qvx: invalid key '+3'\$'\\033''[2J': a key is '+' or '-' and a whole number from -2147483648 to 2147483647
Try 'qvx --help' for more information." encrypt $'+3\e[2J' f
# Outside UTF-8 (the C locale's ASCII, here), a terminal may take bytes 0x80 to 0x9F for controls
# (0x9B is CSI): every byte from 0x80 up is escaped, valid UTF-8 too, as coreutils quotes there.
got=$(LC_ALL=C "${emulator[@]}" "$program" encrypt +1 -- $'\xc4\x9b2J' 2>&1 >out)
[ "$got" = "qvx: cannot open \$'\\304\\233''2J': $enoent" ] || {
  printf 'FAILED: C locale: [%s]\n' "$got"
  failed=1
}
got=$(LC_ALL=C.UTF-8 "${emulator[@]}" "$program" encrypt +1 -- $'\xc4\x9b2J' 2>&1 >out)
[ "$got" = "qvx: cannot open '"$'\xc4\x9b'"2J': $enoent" ] || {
  printf 'FAILED: UTF-8 locale: [%s]\n' "$got"
  failed=1
}
printf '1 10\n1x' >$'a\nb.row'
expect "qvx: 'a'\$'\\n''b.row':2:2: 'x' is not a binary digit or a blank" decrypt +0 $'a\nb.row'
printf 'hi' >$'c\rd'
got=$("${emulator[@]}" "$program" encrypt +3 $'c\rd' 2>&1 >>$'c\rd')
[ "$got" = "qvx: 'c'\$'\\r''d': input file is output file" ] || {
  printf 'FAILED: own output: [%s]\n' "$got"
  failed=1
}
[ "$failed" = 0 ] && echo "every message as expected"
exit "$failed"
