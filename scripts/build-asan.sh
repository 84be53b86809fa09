#!/usr/bin/env bash
# Configures and builds the tests in ./build-asan with AddressSanitizer and
# UndefinedBehaviorSanitizer (optimised lightly, line tables only, frame pointers kept, the first undefined
# behaviour ends the program). The benchmarks are left out: they are not part of the suite.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitizers.env
jobs="${ORVANE_JOBS:-$(nproc)}"
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
  -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" \
  -DORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "$jobs"
