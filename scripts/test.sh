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

# The whole suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer in
# ./build-asan (options in scripts/sanitizers.env): any finding fails its test.
bash scripts/build-asan.sh
source scripts/sanitizers.env
(cd build-asan && ctest --output-on-failure --parallel "$(nproc)")

# The fuzz targets (clang, libFuzzer, in ./build-fuzz) for a short run each when asked:
# ORVANE_FUZZ_SMOKE=<seconds>. Off by default: their build adds several minutes on two cores.
if [ -n "${ORVANE_FUZZ_SMOKE:-}" ]; then
  bash scripts/fuzz.sh "$ORVANE_FUZZ_SMOKE"
fi
