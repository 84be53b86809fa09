#!/usr/bin/env bash
# Configures and builds Orvane in ./build (optimised, with line tables for backtraces: full debug
# information would make the build half as slow again).
#
#   bash scripts/build.sh              the program, the tests and the benchmarks
#   bash scripts/build.sh orvane       only the program and what it needs (scripts/run.sh)
#
# ORVANE_BUILD_BENCH=OFF leaves the benchmarks out (scripts/test.sh); ORVANE_JOBS sets the
# number of build jobs (default: the processor count).
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DORVANE_WERROR="$werror" \
  -DORVANE_BUILD_BENCH="${ORVANE_BUILD_BENCH:-ON}" >/dev/null
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build build --parallel "${ORVANE_JOBS:-$(nproc)}" "${targets[@]}"
