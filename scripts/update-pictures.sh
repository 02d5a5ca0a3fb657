#!/usr/bin/env bash
# Regenerates every picture of docs/: builds the dev preset and runs the tests
# that make them with KV_DOCS_DIR=docs (an ordinary test run writes them into
# the build folder). Fails when a picture of docs/ was not remade, such as one
# whose test was renamed or removed. Check `git diff --stat docs` afterwards:
# commit only the pictures that really changed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-deps.sh
jobs=${KV_JOBS:-$(nproc)}
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"

started=$(mktemp)
trap 'rm -f "$started"' EXIT
KV_DOCS_DIR="$(pwd)/docs" ctest --preset dev -j "$jobs" -R 'PictureOfTheMainDialog|ForTheDocumentation'

stale=()
while IFS= read -r picture; do
  [ "$picture" -nt "$started" ] || stale+=("$picture")
done < <(find docs -name '*.png' | sort)
if [ ${#stale[@]} -ne 0 ]; then
  printf 'not remade by any test: %s\n' "${stale[@]}" >&2
  exit 1
fi
echo "remade $(find docs -name '*.png' | wc -l) pictures in docs/"
