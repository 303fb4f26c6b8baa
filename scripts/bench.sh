#!/usr/bin/env bash
# Builds optimised and runs the benchmarks. They are not part of the test run: each measures
# ratios against its own reference in one run and exits non-zero when it misses its bound. KVQ_JOBS
# compile jobs at a time (one a core unless set).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
bash scripts/install-deps.sh
# The wall-mesh benchmark compares against gmsh when its Debian package can be installed.
if ! command -v gmsh >/dev/null && apt-cache show gmsh >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq gmsh || echo "gmsh not installed: the wall-mesh comparison is left out"
fi
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVQ_BUILD_TESTS=OFF -DKVQ_BUILD_BENCH=ON >/dev/null
cmake --build build/bench -j "$kvq_jobs"
# Each benchmark prints its figures with their bounds ("...: 1.23 (at most 2.00)"); they are listed
# again at the end, one a line, and a benchmark that misses one fails the run.
log=build/bench/bench.log
status=0
ctest --test-dir build/bench -L bench --no-tests=error --output-on-failure --verbose 2>&1 | tee "$log" || status=$?
echo "== figures against their bounds"
grep -E '\((at most|bound) [0-9.]+\)' "$log" | sed -E 's/^[0-9]+: //' || true
exit "$status"
