#!/usr/bin/env bash
# Installs what is needed, builds the program (not the tests or the benchmarks) and starts it (on
# a virtual display when there is none).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh orvane
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/src/app/orvane
else
  echo "No display: starting Orvane on a virtual X display (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ./build/src/app/orvane
fi
