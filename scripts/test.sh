#!/usr/bin/env bash
# Builds and runs every test: the normal build (warnings as errors), then the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# dialog tests on a real X display, then a short fixed-time run of each fuzz
# target.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh
jobs=${KV_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

for preset in dev asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

# What only a real display shows (focus, frames, owners, the wheel): the
# dialog tests of label "display" on Xvfb with a window manager, one at a time.
echo "== display"
scripts/with-x-display.sh ctest --preset dev -L display --output-on-failure

if [ -d fuzz ]; then
  echo "== fuzz"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs" --target kv_fuzzers
  scripts/run-fuzzers.sh build/fuzz "${KV_FUZZ_SECONDS:-20}"
fi
