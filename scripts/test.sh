#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs all tests but the
# benchmarks, KVQ_JOBS compile and test jobs at a time (one a core unless set). The benchmarks are
# compiled, so that a change cannot break them unseen, and run only by scripts/bench.sh.
# The build is compiled by clang (Debian's clang++, which scripts/install-deps.sh installs): it
# takes about half of GCC's processor time for this code, and the build is most of CI's time.
# KVQ_TEST_CXX=g++ compiles it with GCC instead; without clang GCC is taken. Under CI (CI set and not
# "false") a compiler warning fails the build. GCC's own warnings are looked for by
# scripts/gcc-warnings.sh (not run here: it would take CI past its time) and by the main job's
# build under CI. Ends with where the time went (configure, build, tests; the build's split by
# scripts/build-times.py), then ctest's own summary line.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
bash scripts/install-deps.sh
werror=OFF
if [ -n "${CI:-}" ] && [ "${CI}" != false ]; then werror=ON; fi
cxx=${KVQ_TEST_CXX:-}
if [ -z "$cxx" ]; then
  cxx=g++
  if command -v clang++ >/dev/null; then cxx=clang++; fi
fi
if ! command -v "$cxx" >/dev/null; then echo "no compiler '$cxx' found" >&2; exit 2; fi
cxx=$(command -v "$cxx")
# A build folder configured for another compiler is configured afresh. The compiler is given by its
# full path, so the cache holds that path whatever type CMake records it under.
cache=build/sanitize/CMakeCache.txt
if [ -f "$cache" ] && [ "$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")" != "$cxx" ]; then rm -rf build/sanitize; fi
t0=$(date +%s)
cmake -S . -B build/sanitize -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Debug -DKVQ_SANITIZE=ON \
  -DKVQ_BUILD_BENCH=ON -DKVQ_WERROR=$werror >/dev/null
t1=$(date +%s)
cmake --build build/sanitize -j "$kvq_jobs"
t2=$(date +%s)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
log=build/sanitize/ctest.log
# A failing program's whole output is shown (up to 4 MB, its middle cut beyond): its failed cases
# are named at its end.
set +e
ctest --test-dir build/sanitize -LE bench --output-on-failure --test-output-size-failed 4000000 \
  --test-output-truncation middle -j "$kvq_jobs" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
t3=$(date +%s)
echo "time: configure $((t1 - t0)) s, build $((t2 - t1)) s ($(basename "$cxx")), tests $((t3 - t2)) s, $kvq_jobs jobs on $(nproc) cores"
python3 scripts/build-times.py build/sanitize . || true
grep -E '^[0-9]+% tests passed' "$log" | tail -1 || echo "ctest gave no summary"
exit $status
