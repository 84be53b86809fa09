#!/usr/bin/env bash
# Configures and builds Orvane in ./build (optimised, with line tables for backtraces: full debug
# information would make the build half as slow again).
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DORVANE_WERROR="$werror" >/dev/null
cmake --build build --parallel "$(nproc)"
