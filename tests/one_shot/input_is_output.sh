#!/bin/sh
# A one-shot command whose input is the file its output goes to, where it would read its own
# output back: refused before anything is written, as `cat` refuses it. Its file size is capped,
# so that a program that reads on cannot fill the disk.
set -u
# The program, then the emulator that runs it, if any: ./qvx in the test's folder runs it.
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
{
  echo '#!/bin/sh'
  printf 'exec'
  for word in "$@" "$program"; do printf " '%s'" "$word"; done
  echo ' "$@"'
} >"$folder/qvx"
chmod +x "$folder/qvx"
cd "$folder" || exit 1
ulimit -f 64
failed=0

# expect STATUS ERRORS CONTENTS COMMAND...: runs COMMAND, then checks its status, its standard
# error and what f holds.
expect() {
  status=$1 errors=$2 contents=$3
  shift 3
  printf 'hi' >f
  got_errors=$( (eval "$@") 2>&1)
  got_status=$?
  got_contents=$(cat f)
  if [ "$got_status" != "$status" ] || [ "$got_errors" != "$errors" ] ||
    [ "$got_contents" != "$contents" ]; then
    echo "FAILED: $*: status $got_status, errors [$got_errors], f [$got_contents]"
    failed=1
  fi
}

refused='qvx: f: input file is output file'
expect 1 "$refused" hi './qvx encrypt +3 f >>f'
expect 1 "$refused" hi './qvx encrypt +3 f 1<>f'
expect 1 "$refused" hi './qvx decrypt +3 f >>f'
expect 1 "$refused" hi './qvx encrypt -w 8 -- +3 f >>f'
expect 1 'qvx: -: input file is output file' hi './qvx encrypt +3 <f >>f'
expect 1 "$refused" hi '{ printf hi; ./qvx encrypt +3 f; } 1<>f'
# The dialogue too: each word it does not know is answered with more of them.
expect 1 'qvx: -: input file is output file' hi './qvx <f >>f'
expect 1 'qvx: -: input file is output file' hi './qvx 1<>f <f'
# A closed standard output is no file to refuse: the file opened would take its place.
closed='qvx: cannot write to standard output: Bad file descriptor'
expect 1 "$closed" hi './qvx encrypt +3 f >&-'
expect 1 "$closed" hi './qvx decrypt +3 f >&-'
expect 1 "$closed" hi './qvx <f >&-'
# A file emptied first, or read to its end, has nothing left to read back.
expect 0 '' '' './qvx encrypt +3 f >f'
expect 0 '' 'hi' '{ cat >/dev/null; ./qvx decrypt +3; } <f >>f'
[ "$failed" = 0 ] && echo "every case as expected"
exit "$failed"
