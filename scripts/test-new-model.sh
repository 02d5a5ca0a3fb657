#!/usr/bin/env bash
# Adds the example model of docs/adding-a-model.md (KV999) to a scratch copy
# of the tree by the guide's steps, and only those: its folder (the files of
# tests/newmodel/kv999), its kv_model_library line and its catalogue row, both
# taken from the guide's own text. Then builds the copy with the preset "dev"
# as the guide says and runs the tests with something per model: every test
# that runs for KV431, a model of the same kind, must run and pass for KV999
# too, although no test names it, and the catalogue's tests must pass with
# the new row. A step the guide forgets fails here.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${KV_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
guide=docs/adding-a-model.md
work=build/newmodel
src=$work/src

# The guide's lines for the example model.
line_of() {
  local found
  found=$(grep -E "$1" "$guide" | sed 's/^    //' || true)
  if [ "$(grep -c . <<<"$found")" != 1 ]; then
    echo "$guide: expected one line matching $1" >&2
    exit 1
  fi
  printf '%s\n' "$found"
}
cmake_line=$(line_of '^    kv_model_library\(KV999 ')
catalogue_row=$(line_of '^    \{\{"KV999", ')

# The copy: what git knows of the tree as it is now (a tree without git: all
# but build/). Unchanged files keep their times, so a second run builds little.
rm -rf "$src"
mkdir -p "$src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    tar --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -xf - -C "$src"
else
  tar --exclude=./build -cf - . | tar -xf - -C "$src"
fi

# 1. The folder.
cp -r tests/newmodel/kv999 "$src/models/kv999"
# 2. The line, after the others.
awk -v add="$cmake_line" '{ lines[NR] = $0 } /^kv_model_library\(/ { last = NR }
  END { for (i = 1; i <= NR; i++) { print lines[i]; if (i == last) print add } }' \
  models/CMakeLists.txt >"$src/models/CMakeLists.txt"
# 3. The catalogue row, at the end of the table.
awk -v add="$catalogue_row" '/kCatalogue = / { inside = 1 }
  inside && /^}\);/ { print "    " add; inside = 0 } { print }' \
  catalogue/CatalogueTable.h >"$src/catalogue/CatalogueTable.h"
grep -qF "$catalogue_row" "$src/catalogue/CatalogueTable.h" || { echo "no catalogue row added" >&2; exit 1; }

# 4. Build and test, in a build folder of its own beside the copy.
cmake -S "$src" --preset dev -B "$work/build" >/dev/null
cmake --build "$work/build" -j "$jobs" \
  --target test_models test_model_windows test_connect test_header catalogue_tests catalogue_host_tests

# The names of the tests of the built test programs ("#" and what follows is
# the parameter's printout, not the name).
names=$(ctest --test-dir "$work/build" -N | sed -n 's/^ *Test *#[0-9]*: \([^ ]*\).*/\1/p')
per_model=$(grep -E '/KV431$' <<<"$names" || true)
if [ -z "$per_model" ]; then
  echo "no per-model test runs for KV431" >&2
  exit 1
fi
missing=0
while read -r name; do
  if ! grep -qxF "${name%/KV431}/KV999" <<<"$names"; then
    echo "not run for the new model: ${name%/KV431}/KV999" >&2
    missing=1
  fi
done <<<"$per_model"
[ "$missing" = 0 ]
echo "$(wc -l <<<"$per_model") per-model tests run for KV999"

# The new model's tests, the checks that compare every built model with the
# tables that must name it, and the catalogue with its new row.
ctest --test-dir "$work/build" -j "$jobs" --timeout 180 --output-on-failure \
  -R '/KV999( |$)|Coverage|Catalogue|LaunchTest|HostTest'
