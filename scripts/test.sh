#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs all tests. Ends
# with where the time went (configure, build, tests; the build's split by scripts/build-times.py).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
t0=$(date +%s)
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKVQ_SANITIZE=ON >/dev/null
t1=$(date +%s)
cmake --build build/sanitize
t2=$(date +%s)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
ctest --test-dir build/sanitize --output-on-failure -j "$(nproc)" || status=$?
t3=$(date +%s)
echo "time: configure $((t1 - t0)) s, build $((t2 - t1)) s, tests $((t3 - t2)) s on $(nproc) cores"
python3 scripts/build-times.py build/sanitize . || true
exit $status
