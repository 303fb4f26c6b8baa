#!/usr/bin/env bash
# Builds the module and the host program (nothing else: no tests, no benchmarks) optimised in
# build/release and runs the main job on the bundled example project. KVQ_JOBS compile jobs at a
# time (one a core unless set). A bundled example (examples/NAME) runs in a fresh copy,
# build/examples/NAME, so that the tracked examples stay as they are; any other project folder given
# runs where it is. Under CI (CI set and not "false") a compiler warning fails the build, so that
# GCC's warnings, optimised included, fail a CI run of the main job (the test build is clang's).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
bash scripts/install-deps.sh
werror=OFF
if [ -n "${CI:-}" ] && [ "${CI}" != false ]; then werror=ON; fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVQ_BUILD_TESTS=OFF -DKVQ_BUILD_BENCH=OFF \
  -DKVQ_WERROR=$werror >/dev/null
cmake --build build/release -j "$kvq_jobs" --target corehost kvqVorn
project=${1:-examples/frame-2storey}
if [ "$(cd "$(dirname "$project")" 2>/dev/null && pwd)" = "$PWD/examples" ]; then
  copy="build/examples/$(basename "$project")"
  rm -rf "$copy"
  mkdir -p build/examples
  cp -r "$project" "$copy"
  project=$copy
fi
echo "generating in $project"
./build/release/bin/corehost "$project" gendata
