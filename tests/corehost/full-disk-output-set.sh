#!/bin/sh
# The output set on a full disk: a run of a changed model that cannot write every file keeps every
# file of the earlier run (never the new .pmd beside the old fea.dat), and gen_check in a later
# process does not show the earlier run's report as the last run's.
# Usage: full-disk-output-set.sh COREHOST EXAMPLE WORK_FOLDER (EXAMPLE: frame-shear-wall). Exits 77
# (skipped) when a tmpfs cannot be mounted here.
corehost=$1
example=$2
work=$3
disk="$work/disk"
umount "$disk" 2>/dev/null
rm -rf "$work"
mkdir -p "$disk"
if ! mount -t tmpfs -o size=8m tmpfs "$disk" 2>/dev/null; then
  echo "mounting a tmpfs is not permitted here: skipped"
  exit 77
fi
trap 'cd /; umount "$disk"' EXIT
name=$(basename "$example")
project="$disk/$name"
cp -r "$example" "$project"
"$corehost" "$project" gendata > "$work/first.log" 2>&1 || { cat "$work/first.log"; echo "FAIL: the first gendata"; exit 1; }
mkdir "$work/first"
cp "$project/fea.dat" "$project/$name.pmd" "$project/$name.2ds" "$project/设计结果/check.out" "$work/first/"

# A changed model, and a disk with room for some of its files only.
sed -i 's/"b": 600, "h": 600/"b": 650, "h": 650/' "$project/$name.building.json"
dd if=/dev/zero of="$disk/filler" bs=4096 2>/dev/null
truncate -s -120000 "$disk/filler"
"$corehost" "$project" gendata > "$work/second.log" 2>&1
status=$?
cat "$work/second.log"
[ "$status" -eq 8 ] || { echo "FAIL: gendata on a full disk exited $status, not 8"; exit 1; }
for file in fea.dat "$name.pmd" "$name.2ds" 设计结果/check.out; do
  cmp -s "$project/$file" "$work/first/$(basename "$file")" || { echo "FAIL: $file is not the earlier run's"; exit 1; }
done
if ls -a "$project" "$project/设计结果" | grep -q '\.tmp[0-9]'; then echo "FAIL: temporary files stayed"; exit 1; fi

rm -f "$disk/filler"
"$corehost" "$project" gen_check > "$work/check.log" 2>&1
cat "$work/check.log"
grep -q '没有可查看的' "$work/check.log" || { echo "FAIL: gen_check did not say the results are not the last run's"; exit 1; }
if grep -qE '^\[(shell open|editor)\]' "$work/check.log"; then echo "FAIL: gen_check opened the earlier report"; exit 1; fi
echo "exit status $status"
