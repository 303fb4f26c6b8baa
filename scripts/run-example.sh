#!/usr/bin/env bash
# Builds the module and the host program (nothing else: no tests, no benchmarks) optimised in
# build/release and runs the main job on the bundled example project. KVQ_JOBS compile jobs at a
# time (one a core unless set).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVQ_BUILD_TESTS=OFF -DKVQ_BUILD_BENCH=OFF >/dev/null
cmake --build build/release -j "$kvq_jobs" --target corehost kvqVorn
project=${1:-examples/frame-2storey}
./build/release/bin/corehost "$project" gendata
