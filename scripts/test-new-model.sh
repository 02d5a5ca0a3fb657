#!/usr/bin/env bash
# Adds the throwaway model of tests/newmodel the way docs/adding-a-model.md
# says (preset "newmodel": its folder and its one kv_model_library line),
# builds only the test programs with tests that run per model (and the
# catalogue's check) and runs them for it: every test
# that runs for KV431, a model of the same kind, must run and pass for KVTEST
# too, although no test names it.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${KV_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

cmake --preset newmodel >/dev/null
cmake --build --preset newmodel -j "$jobs" \
  --target test_models test_model_windows test_connect test_header catalogue_tests

# The names of the tests of the built test programs ("#" and what follows is
# the parameter's printout, not the name).
names=$(ctest --preset newmodel -N | sed -n 's/^ *Test *#[0-9]*: \([^ ]*\).*/\1/p')
per_model=$(grep -E '/KV431$' <<<"$names" || true)
if [ -z "$per_model" ]; then
  echo "no per-model test runs for KV431" >&2
  exit 1
fi
missing=0
while read -r name; do
  if ! grep -qxF "${name%/KV431}/KVTEST" <<<"$names"; then
    echo "not run for the new model: ${name%/KV431}/KVTEST" >&2
    missing=1
  fi
done <<<"$per_model"
[ "$missing" = 0 ]
echo "$(wc -l <<<"$per_model") per-model tests run for KVTEST"

# The new model's tests, and the checks that compare every built model with
# the tables that must name it.
ctest --preset newmodel -j "$jobs" -R '/KVTEST( |$)|Coverage|CatalogueModels'
