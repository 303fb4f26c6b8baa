#!/usr/bin/env bash
# Fuzzes the readers: fuzz.sh [SECONDS] [TARGET...]. Builds the libFuzzer targets (fuzz/targets)
# with clang, AddressSanitizer and UndefinedBehaviorSanitizer in build/fuzz, and runs each target
# (all without names) for SECONDS (600 unless given) from its checked-in corpus (fuzz/corpus/<target>),
# KVQ_FUZZ_JOBS targets at a time (1 unless set). Inputs that reach new code are kept in
# build/fuzz/corpus/<target>; a crash, a leak, a timeout or a round trip that does not hold stops
# the target and is kept in build/fuzz/crashes/<target>/ to become a reproducer (replay it with
# build/fuzz/bin/fuzz_<target> FILE). The targets change the current directory: libFuzzer is given
# absolute paths only. Ends with each target's executions and coverage (libFuzzer's
# cov: and ft: figures) and what it found; exits non-zero when a target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
build=$(realpath -m "${KVQ_FUZZ_BUILD:-build/fuzz}")
corpus=$PWD/fuzz/corpus
jobs=${KVQ_FUZZ_JOBS:-1}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/targets/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

# The clang of scripts/install-deps.sh (Debian's, clang 14 on bookworm) unless CC and CXX name
# another.
if ! command -v "${CXX:-clang++}" >/dev/null; then
  echo "fuzz.sh: ${CXX:-clang++} not found: run scripts/install-deps.sh (as root)" >&2
  exit 2
fi
CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DKVQ_FUZZ=ON -DKVQ_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/logs"
touch "$build/logs/started"

# One target: its log in build/fuzz/logs/<target>.log.
fuzz_one() {
  local target=$1
  mkdir -p "$build/corpus/$target" "$build/crashes/$target"
  "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$build/crashes/$target/" \
    "$build/corpus/$target" "$corpus/$target" >"$build/logs/$target.log" 2>&1 || true
}
export -f fuzz_one
export build corpus seconds
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_one {}'

status=0
printf '%-22s %12s %8s %8s  %s\n' target executions cov ft found
for target in "${targets[@]}"; do
  log="$build/logs/$target.log"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -1 || true)
  cov=$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.*ft: \([0-9]*\).*/\1/p' <<<"$last")
  found=$(find "$build/crashes/$target" -type f -newer "$build/logs/started" -printf '%f ' 2>/dev/null || true)
  if grep -qE '^==[0-9]+==ERROR|^SUMMARY: |fuzz target: |deadly signal|ALARM: working on the last Unit' "$log"; then
    status=1
    found=${found:-see $log}
  fi
  printf '%-22s %12s %8s %8s  %s\n' "$target" "${runs:-?}" "${cov:-?}" "${ft:-?}" "${found:-nothing}"
done
exit $status
