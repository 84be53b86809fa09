#!/usr/bin/env bash
# Installs what is needed, builds and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
settings_dir=$(mktemp -d)
trap 'rm -rf "$settings_dir"' EXIT
export QT_QPA_PLATFORM=offscreen
export ORVANE_WINDIR="$settings_dir/windows"
export XDG_CONFIG_HOME="$settings_dir/config"
mkdir -p "$ORVANE_WINDIR" "$XDG_CONFIG_HOME"
(cd build && ctest --output-on-failure --parallel "$(nproc)")

# The whole suite once more, built with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# ./build-asan (options in scripts/sanitizers.env): any finding fails its test.
bash scripts/build-asan.sh
source scripts/sanitizers.env
(cd build-asan && ctest --output-on-failure --parallel "$(nproc)")

# Then each fuzz target of that tree for a short run (ORVANE_FUZZ_SMOKE seconds, 30 unless set;
# 0 leaves them out): anything found fails the run.
smoke="${ORVANE_FUZZ_SMOKE:-30}"
if [ "$smoke" != 0 ]; then
  ORVANE_FUZZ_PARALLEL="${ORVANE_FUZZ_PARALLEL:-$(nproc)}" bash scripts/fuzz.sh --no-build "$smoke"
fi
