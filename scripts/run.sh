#!/usr/bin/env bash
# Builds the tool (installing the Debian packages it needs first) and starts
# the host program, which opens the catalogue of models. A warm start skips
# what has not changed: the package check (see setup-deps.sh) and the
# configure step, which runs only when the build folder is not configured yet
# or the presets changed (Ninja configures again by itself when a
# CMakeLists.txt changes).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh
if [ ! -f build/dev/build.ninja ] || [ ! -f build/dev/CMakeCache.txt ] ||
   [ CMakePresets.json -nt build/dev/CMakeCache.txt ]; then
  cmake --preset dev >/dev/null
fi
# Only what starting the tool needs; scripts/test.sh builds the tests.
cmake --build --preset dev -j "${KV_JOBS:-3}" --target kv_tool
exec build/dev/bin/tarnel
