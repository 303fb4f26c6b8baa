#!/bin/sh
# A project the host cannot write into: gendata must exit non-zero, naming the folder once and each
# file that was not written once, and gen_check must not show the report an earlier run left there.
# Usage: read-only-project.sh COREHOST EXAMPLE WORK_FOLDER
#
# Root writes anywhere: run as root, the host runs as an unprivileged user (nobody). When that user
# cannot reach the build (a clone in /root, or under a folder of mode 700), the host program, its
# libraries and the project are staged in a folder of their own under /tmp that it can reach;
# when even that fails, the test is skipped (exit 77) saying why.
corehost=$1
example=$2
work=$3
unprivileged="setpriv --reuid=65534 --regid=65534 --clear-groups"
stage=
if [ "$(id -u)" = 0 ] && ! $unprivileged "$corehost" --help >/dev/null 2>&1; then
  stage=$(mktemp -d /tmp/kvq-read-only.XXXXXX) || exit 1
  trap 'rm -rf "$stage"' EXIT
  chmod 755 "$stage"
  mkdir "$stage/bin"
  bin=$(dirname "$corehost")
  # Hard links where the stage shares the build's file system, else copies.
  for file in "$bin/corehost" "$bin"/*.so; do
    ln "$file" "$stage/bin/" 2>/dev/null || cp "$file" "$stage/bin/"
  done
  [ -d "$bin/config" ] && cp -r "$bin/config" "$stage/bin/"
  chmod -R a+rX "$stage"
  corehost=$stage/bin/corehost
  work=$stage/project
  if ! $unprivileged "$corehost" --help >/dev/null 2>&1; then
    echo "skipped: the unprivileged user (uid 65534) cannot run the host program, not even from $stage"
    exit 77
  fi
  echo "the unprivileged user cannot reach the build: the host program runs from $stage"
fi
rm -rf "$work"
cp -r "$example" "$work"
mkdir -p "$work/设计结果"
printf '\377\376[old]:\000' > "$work/设计结果/check.out"
chmod -R a-w,a+rX "$work"
if [ "$(id -u)" = 0 ]; then
  set -- $unprivileged "$corehost" "$work" gendata gen_check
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
# One message names the folder; after it each file that was not written, once.
folder_lines=$(printf "%s\n" "$output" | grep -c "the project folder .* cannot be written into")
[ "$folder_lines" -eq 1 ] || { echo "FAIL: $folder_lines messages name the read-only folder, not 1"; exit 1; }
repeated=$(printf "%s\n" "$output" | sed -n '/cannot be written into/,$p' | grep '^  ' | sort | uniq -d)
[ -z "$repeated" ] || { echo "FAIL: files listed more than once: $repeated"; exit 1; }
echo "exit status $status"
