#!/usr/bin/env bash
# Measures Orvane's start-up on a virtual X display: ten starts (or --runs N), each from the start
# of the program to its main window and to the model selection that follows the splash box, with
# the medians (build/bench/startup_probe; bench/startup_probe.cpp says how).
#
#   bash scripts/startup-probe.sh [--runs N] [path/to/orvane]     (default: build/src/app/orvane)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v Xvfb >/dev/null || { echo "startup-probe: Xvfb is missing (scripts/install-deps.sh)"; exit 1; }
bash scripts/build.sh startup_probe orvane >/dev/null
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" build/bench/startup_probe "$@"
