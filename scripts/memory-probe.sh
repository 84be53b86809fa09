#!/usr/bin/env bash
# Starts Orvane on a virtual X display, opens ten new set-up documents as a user does (File, New
# with Ctrl+N, a variant chosen in the model selection, OK; five titan and five fulmar) and
# reports the program's resident size at start, after one and after ten documents.
#
#   bash scripts/memory-probe.sh [path/to/orvane]     (default: build/src/app/orvane)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/src/app/orvane}
target_mb=80

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "memory-probe: $tool is missing (scripts/install-deps.sh)"; exit 1; }
done

display=":$((90 + RANDOM % 100))"
workdir=$(mktemp -d)
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT
export DISPLAY=$display
sleep 1

# A settings folder of its own, so that no earlier run changes what the program shows.
ORVANE_WINDIR="$workdir" XDG_CONFIG_HOME="$workdir" "$program" >/dev/null 2>&1 &
program_pid=$!

rss_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$program_pid/status"; }
wait_for_window() { # name, seconds
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 && return 0
    sleep 0.1
  done
  echo "memory-probe: no window \"$1\"" >&2
  return 1
}

main_window=$(wait_for_window "Orvane Ver" 30)
sleep 4 # the splash goes
# On a first start (no settings file yet) the options dialog asks for the settings: keep them.
if options=$(xdotool search --onlyvisible --name "Orvane Options" 2>/dev/null | head -n 1) && [ -n "$options" ]; then
  xdotool windowfocus --sync "$options" 2>/dev/null || true
  xdotool key Return
  sleep 1
fi
wait_for_window "Select Inverter Type" 10 >/dev/null
sleep 1
start=$(rss_mb)

# The variants stand 1440 twips apart in the model selection; their option buttons start at
# (1200, 360) twips, OK at (120, 5880): 15 twips a pixel on this display.
click_twips() { # window, x, y
  xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15)) click 1
}
new_document() { # variant: 2 fulmar, 3 titan
  local dialog
  # The start-up opens the model selection by itself; later File, New does.
  if ! dialog=$(xdotool search --onlyvisible --name "Select Inverter Type" 2>/dev/null | head -n 1) || [ -z "$dialog" ]; then
    xdotool windowfocus --sync "$main_window" 2>/dev/null || true
    xdotool key ctrl+n
    dialog=$(wait_for_window "Select Inverter Type" 10)
  fi
  sleep 0.3
  click_twips "$dialog" 1400 $((360 + 120 + $1 * 1440))
  sleep 0.2
  click_twips "$dialog" $((120 + 660)) $((5880 + 180))
  sleep 1.5
}

new_document 3
after1=$(rss_mb)
for variant in 2 3 2 3 2 3 2 3 2; do
  new_document "$variant"
done
after10=$(rss_mb)

printf '\n%-44s %10s %10s %8s\n' "resident size of the program" "MB" "target MB" "ratio"
printf '%-44s %10s %10s %8s\n' "at start (model selection open)" "$start" "-" "-"
printf '%-44s %10s %10s %8s\n' "after 1 document (titan)" "$after1" "-" "-"
ratio=$(awk -v a="$after10" -v t="$target_mb" 'BEGIN { printf "%.2f", a / t }')
printf '%-44s %10s %10s %8s\n' "after 10 documents (5 titan, 5 fulmar)" "$after10" "$target_mb" "$ratio"
