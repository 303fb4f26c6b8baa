#!/usr/bin/env bash
# Builds optimised and runs the benchmarks. They are not part of the test run: each measures
# ratios against its own reference in one run and exits non-zero when it misses its bound.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVQ_BUILD_TESTS=OFF -DKVQ_BUILD_BENCH=ON >/dev/null
cmake --build build/bench
ctest --test-dir build/bench/bench -L bench --output-on-failure --verbose
