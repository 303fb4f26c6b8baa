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
ctest --test-dir build/bench -L bench --no-tests=error --output-on-failure --verbose
