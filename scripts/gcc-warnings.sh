#!/usr/bin/env bash
# GCC's warnings as errors over every file the test build compiles, without making code: each
# translation unit is compiled by GCC with -fsyntax-only and -Werror in build/gcc-warnings (the
# same files, batches and options as the test build, no sanitizers, the precompiled headers read as
# text; nothing is linked). The test build is compiled by clang; this finds what GCC alone warns
# about, but for the warnings GCC gives only while optimising (the main job's release build shows
# those). It takes about 40 % of a GCC build's processor time, so CI does not run it.
# KVQ_JOBS compile jobs at a time (one a core unless set).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
build=build/gcc-warnings
CXX=${KVQ_GCC:-g++} cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKVQ_SANITIZE=OFF -DKVQ_BUILD_BENCH=ON \
  -DKVQ_WERROR=ON -DKVQ_SYNTAX_ONLY=ON -DCMAKE_CXX_FLAGS_DEBUG= >/dev/null
# Only the compile steps: with -fsyntax-only there is nothing to link.
mapfile -t objects < <(ninja -C "$build" -t targets all | sed -n 's/^\(.*\.o\): CXX_COMPILER.*/\1/p')
ninja -C "$build" -j "$kvq_jobs" "${objects[@]}"
