#!/usr/bin/env bash
# Builds the tool (installing the Debian packages it needs first) and starts
# the host program, which opens the catalogue of models.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh
cmake --preset dev >/dev/null
# Only what starting the tool needs; scripts/test.sh builds the tests.
cmake --build --preset dev -j "${KV_JOBS:-3}" --target kv_tool
exec build/dev/bin/tarnel
