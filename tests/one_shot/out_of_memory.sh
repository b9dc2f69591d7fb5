#!/bin/bash
# A row too long for the memory the process may have: the dialogue's decrypt keeps a byte a
# number until its key comes, and when the memory runs out qvx says so, with status 1, instead of
# aborting.
set -u
program=$1
# 150 million one-digit numbers, 150 MB of values, under a limit of 120 MB for the whole process.
got=$( (ulimit -v 120000 && yes 1 | tr '\n' ' ' | head -c 300000000 |
  { printf 'decrypt\n'; cat; } | "$program" >/dev/null) 2>&1)
status=$?
if [ "$status" -ne 1 ] || [ "$got" != "qvx: out of memory" ]; then
  printf 'FAILED: status %s, errors [%s]\n' "$status" "$got"
  exit 1
fi
