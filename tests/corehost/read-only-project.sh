#!/bin/sh
# A project the host cannot write into: gendata must exit non-zero, and gen_check must not show the
# report an earlier run left there.  Usage: read-only-project.sh COREHOST EXAMPLE WORK_FOLDER
corehost=$1
example=$2
work=$3
rm -rf "$work"
cp -r "$example" "$work"
mkdir -p "$work/设计结果"
printf '\377\376[old]:\000' > "$work/设计结果/check.out"
chmod -R a-w "$work"
# root writes anywhere: the run then goes as an unprivileged user
if [ "$(id -u)" = 0 ]; then
  set -- setpriv --reuid=65534 --regid=65534 --clear-groups "$corehost" "$work" gendata gen_check
else
  set -- "$corehost" "$work" gendata gen_check
fi
output=$("$@" 2>&1)
status=$?
chmod -R u+w "$work"
printf "%s\n" "$output"
if [ "$status" -eq 0 ]; then
  echo "FAIL: gendata on a read-only project exited 0"
  exit 1
fi
if printf "%s\n" "$output" | grep -q 'check.out' && printf "%s\n" "$output" | grep -qE '^\[(shell open|editor)\]'; then
  echo "FAIL: gen_check opened the report of an earlier run"
  exit 1
fi
printf "%s\n" "$output" | grep -q '没有可查看的数检结果' || { echo "FAIL: gen_check did not say the report is missing"; exit 1; }
echo "exit status $status"
