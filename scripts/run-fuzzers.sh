#!/usr/bin/env bash
# Runs every fuzz target of a build for a fixed time each.
# Usage: scripts/run-fuzzers.sh <build dir> <seconds>
# Fails when a target finds a crash or cannot run; the targets are the fuzz_*
# programs in <build dir>/fuzz. A target fuzz_<name> starts from the seed
# inputs in fuzz/corpus/<name> when that folder exists.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <build dir> <seconds>" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
seconds=$2

mapfile -t targets < <(find "$build/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $build/fuzz" >&2
  exit 1
fi

failed=()
for target in "${targets[@]}"; do
  name=$(basename "$target")
  work=$(mktemp -d)
  echo "== $name (${seconds}s)"
  # New inputs go to a corpus in the work folder; the seeds stay as they are.
  corpus=()
  seeds="$source_dir/fuzz/corpus/${name#fuzz_}"
  if [ -d "$seeds" ]; then
    mkdir "$work/corpus"
    corpus=("$work/corpus" "$seeds")
  fi
  # Crash reproducers land in the work folder; keep it when the target fails.
  if (cd "$work" && "$target" -max_total_time="$seconds" -print_final_stats=0 "${corpus[@]}" >"$work/log" 2>&1); then
    rm -rf "$work"
  else
    echo "$name failed; its log and reproducer are in $work" >&2
    tail -n 30 "$work/log" >&2
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi
