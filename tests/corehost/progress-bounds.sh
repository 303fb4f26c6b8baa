#!/bin/sh
# The progress display of a whole run never shows a position beyond its range ("(23/5)").
# Usage: progress-bounds.sh COREHOST EXAMPLE WORK_FOLDER
rm -rf "$3"
cp -r "$2" "$3" || exit 1
output=$("$1" "$3" gendata 2>&1)
status=$?
[ "$status" -eq 0 ] || { printf '%s\n' "$output"; echo "FAIL: gendata exited $status"; exit 1; }
shown=$(printf '%s\n' "$output" | grep '^\[progress\]')
[ -n "$shown" ] || { echo "FAIL: no progress was shown"; exit 1; }
beyond=$(printf '%s\n' "$shown" | awk '{ if (match($0, /\(-?[0-9]+\/-?[0-9]+\)$/)) {
  split(substr($0, RSTART + 1, RLENGTH - 2), n, "/"); if (n[1] + 0 > n[2] + 0) print } }')
[ -z "$beyond" ] || { printf '%s\n' "$beyond"; echo "FAIL: positions beyond their range"; exit 1; }
echo "$(printf '%s\n' "$shown" | wc -l) progress lines, all within their range"
