#!/bin/sh
# A project on a full disk: gendata must exit with status 8 (a file was not written), naming the
# files, and every file an earlier run wrote must stay as it was.
# Usage: full-disk-project.sh COREHOST EXAMPLE WORK_FOLDER. Exits 77 (skipped) when a small tmpfs
# cannot be mounted here.
corehost=$1
example=$2
work=$3
disk="$work/disk"
umount "$disk" 2>/dev/null
rm -rf "$work"
mkdir -p "$disk"
if ! mount -t tmpfs -o size=256k tmpfs "$disk" 2>/dev/null; then
  echo "mounting a small tmpfs is not permitted here: skipped"
  exit 77
fi
trap 'cd /; umount "$disk"' EXIT
project="$disk/$(basename "$example")"
cp -r "$example" "$project"
"$corehost" "$project" gendata > "$work/first.log" 2>&1 || { cat "$work/first.log"; echo "FAIL: gendata with room on the disk"; exit 1; }
# The files of the project apart from the check report, which every run writes anew with its time,
# and the output stamp, which records that a run started.
files() { (cd "$project" && find . -type f ! -path './设计结果/check.out' ! -path './outputs.stamp' | sort | xargs md5sum); }
before=$(files)

# Fill the disk; the filler's own failure is the point.
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
"$corehost" "$project" gendata > "$work/second.log" 2>&1
status=$?
cat "$work/second.log"
after=$(files)
if [ "$status" -ne 8 ]; then
  echo "FAIL: gendata on a full disk exited $status, not 8"
  exit 1
fi
grep -q 'was not written' "$work/second.log" || { echo "FAIL: no file was reported as not written"; exit 1; }
if [ "$before" != "$after" ]; then
  echo "FAIL: files of the earlier run changed:"
  printf "%s\n" "$before" > "$work/before.txt"
  printf "%s\n" "$after" > "$work/after.txt"
  diff "$work/before.txt" "$work/after.txt"
  exit 1
fi
echo "exit status $status"
