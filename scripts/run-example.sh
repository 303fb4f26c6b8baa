#!/usr/bin/env bash
# Builds the module and the host program and runs the main job on the bundled example project.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVQ_BUILD_TESTS=OFF >/dev/null
cmake --build build/release
project=${1:-examples/frame-2storey}
./build/release/bin/corehost "$project" gendata
