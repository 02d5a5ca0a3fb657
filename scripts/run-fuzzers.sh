#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a fixed time each, starting from
# its seed corpus in fuzz/corpus/<target>/ when there is one.
# Usage: scripts/run-fuzzers.sh <build dir> [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/fuzz}
seconds=${2:-20}
found=0
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  found=1
  name=$(basename "$target")
  work=$(mktemp -d)
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  echo "== $name (${seconds}s)"
  "$target" -max_total_time="$seconds" -max_len=65536 -artifact_prefix="$work/" "$work" "${seeds[@]}" \
    > "$work/log" 2>&1 || { tail -40 "$work/log"; echo "$name failed; artifacts in $work"; exit 1; }
  tail -1 "$work/log"
  rm -rf "$work"
done
[ "$found" = 1 ] || { echo "no fuzz targets in $build/fuzz"; exit 1; }
