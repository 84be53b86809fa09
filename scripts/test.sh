#!/usr/bin/env bash
# Installs what is needed, builds and runs every test through CTest: once from ./build (GCC,
# optimised), once more built with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# ./build-asan, then a short run of each fuzz target. The benchmarks are not built here. Ends with
# the time each step took.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

steps=()
step() { # name, command...
  local name=$1 start=$SECONDS
  shift
  "$@"
  steps+=("$(printf '%-40s %6d s' "$name" $((SECONDS - start)))")
}

settings_dir=$(mktemp -d)
trap 'rm -rf "$settings_dir"' EXIT
export QT_QPA_PLATFORM=offscreen
export ORVANE_WINDIR="$settings_dir/windows"
export XDG_CONFIG_HOME="$settings_dir/config"
mkdir -p "$ORVANE_WINDIR" "$XDG_CONFIG_HOME"

step "build (GCC, build/)" env ORVANE_BUILD_BENCH=OFF bash scripts/build.sh
step "tests (build/)" bash -c 'cd build && ctest --output-on-failure --parallel "$(nproc)"'

# The whole suite once more, built with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# ./build-asan (options in scripts/sanitizers.env): any finding fails its test.
step "build (clang, sanitizers, build-asan/)" bash scripts/build-asan.sh
step "tests (build-asan/)" bash -c 'source scripts/sanitizers.env && cd build-asan && ctest --output-on-failure --parallel "$(nproc)"'

# Then each fuzz target of that tree for a short run (ORVANE_FUZZ_SMOKE seconds, 30 unless set;
# 0 leaves them out): anything found fails the run.
smoke="${ORVANE_FUZZ_SMOKE:-30}"
if [ "$smoke" != 0 ]; then
  step "fuzz smoke run (${smoke} s a target)" \
    env ORVANE_FUZZ_PARALLEL="${ORVANE_FUZZ_PARALLEL:-$(nproc)}" bash scripts/fuzz.sh --no-build "$smoke"
fi

echo
printf '%s\n' "${steps[@]}"
