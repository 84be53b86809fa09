#!/usr/bin/env bash
# Checks that two revisions show the user the same: builds orvane-snapshot at both (each in a git
# worktree of its own), runs both into two folders and compares them byte for byte.
#
#   bash scripts/same-output.sh [BASE] [HEAD]
#
# BASE defaults to the commit that brought in the snapshot tool, HEAD to the commit checked out
# here (uncommitted changes are not part of it: commit them first). Each revision is built with its
# own tool: after a change of what the tool writes, name a BASE that has the change. Exits 0 only when every file
# is the same; otherwise lists the files that differ and where to see them (ORVANE_KEEP_OUTPUT=1
# keeps both output folders).
#
# The worktrees live in a temporary folder beside the repository (SAME_OUTPUT_TMPDIR to choose
# another), so that the shared compiler cache serves their builds; ORVANE_JOBS sets the number of
# build jobs (default: the processor count).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(git rev-parse --show-toplevel)

tool_source=tests/support/snapshot_main.cpp
base_arg=${1:-$(git log --diff-filter=A --format=%H -- "$tool_source" | tail -1)}
head_arg=${2:-HEAD}
if [ -z "$base_arg" ]; then
  echo "same-output: no commit brings in $tool_source; name BASE" >&2
  exit 2
fi
base=$(git rev-parse --verify "$base_arg^{commit}")
head=$(git rev-parse --verify "$head_arg^{commit}")

work=$(mktemp -d "${SAME_OUTPUT_TMPDIR:-$(dirname "$repo")}/same-output.XXXXXX")
worktrees=()
cleanup() {
  for wt in "${worktrees[@]}"; do
    git -C "$repo" worktree remove --force "$wt" >/dev/null 2>&1 || true
  done
  git -C "$repo" worktree prune >/dev/null 2>&1 || true
  if [ "${ORVANE_KEEP_OUTPUT:-}" = 1 ]; then
    find "$work" -mindepth 1 -maxdepth 1 ! -name out-base ! -name out-head -exec rm -rf {} +
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT

jobs=${ORVANE_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

# snapshot NAME COMMIT: builds the tool at the commit and writes its output to $work/out-NAME.
snapshot() {
  local name=$1 commit=$2 wt="$work/wt-$1" started=$SECONDS
  git -C "$repo" worktree add --detach --quiet "$wt" "$commit"
  worktrees+=("$wt")
  if [ ! -f "$wt/$tool_source" ]; then
    echo "same-output: $commit has no $tool_source" >&2
    exit 2
  fi
  # The flags of scripts/build.sh, so that the compiler cache knows the objects.
  cmake -S "$wt" -B "$wt/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DORVANE_WERROR=OFF \
    -DORVANE_BUILD_BENCH=OFF >"$work/configure-$name.log" 2>&1 ||
    { cat "$work/configure-$name.log" >&2; exit 2; }
  cmake --build "$wt/build" --parallel "$jobs" --target orvane-snapshot >"$work/build-$name.log" 2>&1 ||
    { tail -40 "$work/build-$name.log" >&2; exit 2; }
  mkdir -p "$work/settings-$name/windows" "$work/settings-$name/config"
  ORVANE_WINDIR="$work/settings-$name/windows" XDG_CONFIG_HOME="$work/settings-$name/config" \
    "$wt/build/tests/support/orvane-snapshot" "$work/out-$name" >/dev/null
  echo "$name ${commit:0:12}: $(find "$work/out-$name" -type f | wc -l) files ($((SECONDS - started)) s)"
}

snapshot base "$base"
snapshot head "$head"

if diff -r "$work/out-base" "$work/out-head" >"$work/diff.txt" 2>&1; then
  echo "same-output: identical"
  exit 0
fi
changed=$(diff -rq "$work/out-base" "$work/out-head" |
  sed -e "s|^Files $work/out-base/\(.*\) and .* differ\$|differs:      \1|" \
    -e "s|^Only in $work/out-\(base\|head\): |only in \1: |" || true)
count=$(printf '%s\n' "$changed" | grep -c .)
kinds=$(printf '%s\n' "$changed" | sed -n 's/.*\.\([a-z]*\)$/\1/p' | sort | uniq -c | awk '{printf "%s%s .%s", sep, $1, $2; sep=", "}')
echo "same-output: $count files differ ($kinds)"
printf '%s\n' "$changed" | head -40
[ "$count" -le 40 ] || echo "... and $((count - 40)) more"
if [ "${ORVANE_KEEP_OUTPUT:-}" = 1 ]; then
  echo "outputs kept in $work/out-base and $work/out-head"
else
  echo "(ORVANE_KEEP_OUTPUT=1 keeps both outputs for a closer look)"
fi
exit 1
