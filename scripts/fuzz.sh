#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# ./build-fuzz, then runs each for a given time on its seed corpus (fuzz/corpus/<target>).
#
#   scripts/fuzz.sh [seconds] [target...]      default: 30 seconds, every target
#   scripts/fuzz.sh --build-only
#
# ORVANE_JOBS: build jobs (default: the processor count). ORVANE_FUZZ_PARALLEL: targets run at
# once (default 1). Each run grows its corpus in build-fuzz/corpus/<target>, keeps an input that
# fails in build-fuzz/crashes/<target>/ and writes its log to build-fuzz/logs/<target>.log; the
# script fails when any run found something. A finding is rerun with: build-fuzz/fuzz/<target> <file>
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/sanitizers.env

targets_all=(fuzz_ro100_setup_file fuzz_da300_setup_file fuzz_open_setup_file fuzz_kyvplus_import
             fuzz_vpx_import fuzz_settings_file fuzz_link_replies)
build_only=false
seconds=30
if [ "${1:-}" = "--build-only" ]; then
  build_only=true
  shift
elif [ -n "${1:-}" ]; then
  seconds=$1
  shift
fi
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${targets_all[@]}")

jobs="${ORVANE_JOBS:-$(nproc)}"
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_CXX_FLAGS="$sanitize -fsanitize=fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
  -DORVANE_BUILD_BENCH=OFF -DORVANE_BUILD_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel "$jobs" --target "${targets[@]}"
$build_only && exit 0

# A leak check per input would stop at the caches Qt fills on first use.
export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
export QT_QPA_PLATFORM=offscreen
mkdir -p build-fuzz/logs
run_one() {
  local target=$1
  local corpus="$root/build-fuzz/corpus/$target" crashes="$root/build-fuzz/crashes/$target"
  mkdir -p "$corpus" "$crashes"
  local work
  work=$(mktemp -d)
  if (cd "$work" && XDG_CONFIG_HOME="$work" ORVANE_WINDIR="$work" \
        "$root/build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$crashes/" "$corpus" "$root/fuzz/corpus/$target") \
        >"$root/build-fuzz/logs/$target.log" 2>&1; then
    echo "$target: $(grep -E '^(#[0-9]+\s+DONE|stat::number_of_executed_units)' "$root/build-fuzz/logs/$target.log" | tr '\n' ' ')"
  else
    echo "$target: FOUND SOMETHING, see build-fuzz/logs/$target.log and $crashes" >&2
    rm -rf "$work"
    return 1
  fi
  rm -rf "$work"
}

parallel="${ORVANE_FUZZ_PARALLEL:-1}"
failed=0
pids=()
for target in "${targets[@]}"; do
  run_one "$target" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$parallel" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
exit $failed
