#!/usr/bin/env bash
# Configures and builds, with clang, the tests and the fuzz targets in ./build-asan under
# AddressSanitizer and UndefinedBehaviorSanitizer (optimised lightly, line tables only, frame
# pointers kept, the first undefined behaviour ends the program). The code is also built with the
# fuzzer's coverage counters, so that one tree serves both the test suite and the fuzz targets
# (scripts/fuzz.sh). Each test executable is one CTest test here (all its cases in one process:
# the sanitizers make each process start slow). The benchmarks are left out: they are not part of
# the suite.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitizers.env
jobs="${ORVANE_JOBS:-$(nproc)}"
# A tree configured earlier with another compiler is made anew.
if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' build-asan/CMakeCache.txt; then
  rm -rf build-asan
fi
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_CXX_FLAGS="$sanitize -fsanitize=fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
  -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" \
  -DORVANE_BUILD_BENCH=OFF -DORVANE_BUILD_FUZZ=ON -DORVANE_TEST_PER_CASE=OFF >/dev/null
cmake --build build-asan --parallel "$jobs"
