#!/usr/bin/env bash
# Builds optimised and runs the benchmarks. They are not part of the test run: each measures
# ratios against its own reference and exits non-zero when the median of its rounds misses its
# bound. KVQ_JOBS compile jobs at a time (one a core unless set); KVQ_BENCH_ROUNDS rounds of each
# whole-process benchmark (3 unless set).
#
#   scripts/bench.sh              every benchmark but the exporters'
#   scripts/bench.sh exporters    each export command against gendata on 60 and 120 storeys
#                                 (about 2 minutes a round on a quiet machine)
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") label='^bench$' ;;
  exporters) label='^exporters_bench$' ;;
  *)
    echo "usage: scripts/bench.sh [exporters]" >&2
    exit 2
    ;;
esac
source scripts/jobs.sh
bash scripts/install-deps.sh
# The wall-mesh benchmark compares against gmsh when its Debian package can be installed.
if [ -z "${1:-}" ] && ! command -v gmsh >/dev/null && apt-cache show gmsh >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq gmsh || echo "gmsh not installed: the wall-mesh comparison is left out"
fi
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVQ_BUILD_TESTS=OFF -DKVQ_BUILD_BENCH=ON >/dev/null
cmake --build build/bench -j "$kvq_jobs"
# Each benchmark prints its figures with their bounds ("...: 1.23 (at most 2.00)", with the spread
# of its rounds where it takes several); they are listed again at the end, one a line, and a
# benchmark whose median misses one fails the run.
log=build/bench/bench${1:+-$1}.log
status=0
started=$SECONDS
ctest --test-dir build/bench -L "$label" --no-tests=error --output-on-failure --verbose 2>&1 | tee "$log" || status=$?
echo "== figures against their bounds"
grep -E '\((at most|bound) [0-9.]+\)' "$log" | sed -E 's/^[0-9]+: //' || true
# How long each benchmark ran and the whole run took (the build not counted), to see where the
# time goes.
echo "== run time"
grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$log" | sed -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 s \1/' | sort -rn || true
echo "benchmarks: $((SECONDS - started)) s"
exit "$status"
