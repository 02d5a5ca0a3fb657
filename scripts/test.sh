#!/usr/bin/env bash
# Builds and runs every test: the normal build (warnings as errors), then the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# tests with threads (board, connect, KV610 link and burn) under
# ThreadSanitizer, then the per-model tests on a throwaway model, then the
# dialog tests on a real X display, then a short
# fixed-time run of each fuzz target. Jobs: KV_JOBS (default: every processor).
# The sanitizer builds run each test suite in one process (KV_TEST_PER_SUITE),
# the normal build each case; every stage runs every case it builds.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh
jobs=${KV_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

# Tests write only into build/: anything newer than this in the source tree
# was written by the run.
mkdir -p build
started=build/.test-run-started
touch "$started"

stage() {
  local start=$SECONDS
  echo "== $1"
  "${@:2}"
  echo "== $1: $((SECONDS - start)) s"
}
build_and_test() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
  ctest --preset "$1" -j "$jobs"
}

stage dev build_and_test dev
stage asan build_and_test asan
stage tsan build_and_test tsan

# A model added as docs/adding-a-model.md says (its example, tests/newmodel,
# on a scratch copy of the tree) is built and tested by every per-model test.
stage newmodel scripts/test-new-model.sh

# What only a real display shows (focus, frames, owners, the wheel): the
# dialog tests of label "display" on Xvfb with a window manager, one at a time.
stage display scripts/with-x-display.sh ctest --preset dev -L display --output-on-failure

# The same cases by the same names in two builds (no parameter bytes in a name).
stage "test names" scripts/check-test-names.sh build/dev build/asan

if [ -d fuzz ]; then
  fuzz() {
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz -j "$jobs" --target kv_fuzzers
    scripts/run-fuzzers.sh build/fuzz "${KV_FUZZ_SECONDS:-20}"
  }
  stage fuzz fuzz
fi

written=$(find . -path ./build -prune -o -path ./.git -prune -o -type f -newer "$started" -print)
if [ -n "$written" ]; then
  echo "written into the source tree during the test run (tests must write into build/):" >&2
  echo "$written" >&2
  exit 1
fi
