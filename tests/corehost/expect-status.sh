#!/bin/sh
# Runs the host program on a bad input and checks what it gives: the exit status, a line of its
# output matching PATTERN (grep -E), and no sanitizer report.
# Usage: expect-status.sh [--copy EXAMPLE WORK] STATUS PATTERN COMMAND [ARG...]
# --copy first makes WORK a fresh copy of the project EXAMPLE without the results of earlier runs
# (its folder 设计结果).
if [ "$1" = --copy ]; then
  rm -rf "$3"
  cp -r "$2" "$3" || exit 1
  rm -rf "$3/设计结果"
  shift 3
fi
want=$1
pattern=$2
shift 2
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
if printf '%s\n' "$output" | grep -qE 'ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:'; then
  echo "FAIL: a sanitizer reported an error"
  exit 1
fi
[ "$status" -eq "$want" ] || { echo "FAIL: exit status $status, not $want"; exit 1; }
printf '%s\n' "$output" | grep -qE -- "$pattern" || { echo "FAIL: no line matches: $pattern"; exit 1; }
