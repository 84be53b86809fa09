#!/usr/bin/env bash
# Runs each fuzz target (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer; built with the
# sanitizer suite in ./build-asan by scripts/build-asan.sh) for a given time on its seed corpus
# (fuzz/corpus/<target>).
#
#   scripts/fuzz.sh [seconds] [target...]      default: 30 seconds, every target
#   scripts/fuzz.sh --build-only
#   scripts/fuzz.sh --no-build [seconds] [target...]   the tree is built already
#
# ORVANE_JOBS: build jobs (default: the processor count). ORVANE_FUZZ_PARALLEL: targets run at
# once (default 1). Each run grows its corpus in build-asan/fuzz-runs/corpus/<target>, keeps an
# input that fails in build-asan/fuzz-runs/crashes/<target>/ and writes its log to
# build-asan/fuzz-runs/logs/<target>.log; the script fails when any run found something. A finding
# is rerun with: build-asan/fuzz/<target> <file>
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/sanitizers.env

targets_all=(fuzz_ro100_setup_file fuzz_da300_setup_file fuzz_open_setup_file fuzz_kyvplus_import
             fuzz_vpx_import fuzz_settings_file fuzz_link_replies fuzz_monitor_reads fuzz_operator_display
             fuzz_download_refusal fuzz_upload_image fuzz_user_settings fuzz_compare_files)
build_only=false
build=true
seconds=30
if [ "${1:-}" = "--build-only" ]; then
  build_only=true
  shift
elif [ "${1:-}" = "--no-build" ]; then
  build=false
  shift
fi
if [ -n "${1:-}" ]; then
  seconds=$1
  shift
fi
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${targets_all[@]}")

$build && bash scripts/build-asan.sh
$build_only && exit 0

# Leak detection stays on: libFuzzer checks for leaks after an input that allocated more than it
# freed, with the suppressions of scripts/lsan.supp.
export QT_QPA_PLATFORM=offscreen
runs="$root/build-asan/fuzz-runs"
mkdir -p "$runs/logs"
run_one() {
  local target=$1
  local corpus="$runs/corpus/$target" crashes="$runs/crashes/$target" log="$runs/logs/$target.log"
  mkdir -p "$corpus" "$crashes"
  local work
  work=$(mktemp -d)
  if (cd "$work" && XDG_CONFIG_HOME="$work" ORVANE_WINDIR="$work" \
        "$root/build-asan/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$crashes/" "$corpus" "$root/fuzz/corpus/$target") \
        >"$log" 2>&1; then
    echo "$target: $(grep -E '^(#[0-9]+\s+DONE|stat::number_of_executed_units)' "$log" | tr '\n' ' ')"
  else
    echo "$target: FOUND SOMETHING, see $log and $crashes" >&2
    rm -rf "$work"
    return 1
  fi
  rm -rf "$work"
}

parallel="${ORVANE_FUZZ_PARALLEL:-1}"
failed=0
running=0
# A new run starts as soon as any of the running ones ends.
for target in "${targets[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
  run_one "$target" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
