#!/usr/bin/env bash
# Regenerates every picture of docs/: builds the dev preset and runs the tests
# that make them with KV_DOCS_DIR=docs (an ordinary test run writes them into
# the build folder). Fails when a picture of docs/ was not remade, such as one
# whose test was renamed or removed. Check `git diff --stat docs` afterwards:
# commit only the pictures that really changed.
#
# --check: remakes them into a scratch folder (build/dev/pictures-check)
# instead, leaves docs/ alone and fails, naming them, when a picture is not
# the same, byte for byte, as the one in docs/ (or is missing there). On the
# machine that made docs/, a run that fails here, such as one on a busy
# machine, took a picture at a moment that shows.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

scripts/setup-deps.sh
jobs=${KV_JOBS:-$(nproc)}
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"

out="$(pwd)/docs"
if [ "$check" = 1 ]; then
  out="$(pwd)/build/dev/pictures-check"
  rm -rf "$out"
  mkdir -p "$out"
fi

started=$(mktemp)
trap 'rm -f "$started"' EXIT
KV_DOCS_DIR="$out" ctest --preset dev -j "$jobs" -R 'PictureOfTheMainDialog|ForTheDocumentation'

stale=()
while IFS= read -r picture; do
  [ "$out/${picture#docs/}" -nt "$started" ] || stale+=("$picture")
done < <(find docs -name '*.png' | sort)
if [ ${#stale[@]} -ne 0 ]; then
  printf 'not remade by any test: %s\n' "${stale[@]}" >&2
  exit 1
fi

if [ "$check" = 1 ]; then
  differ=()
  while IFS= read -r picture; do
    cmp -s "$out/$picture" "docs/$picture" || differ+=("docs/$picture")
  done < <(cd "$out" && find . -name '*.png' | sed 's|^\./||' | sort)
  if [ ${#differ[@]} -ne 0 ]; then
    echo "remade differently (the new ones are in $out):" >&2
    printf '  %s\n' "${differ[@]}" >&2
    exit 1
  fi
  echo "remade $(find docs -name '*.png' | wc -l) pictures in $out, each the same as in docs/"
  exit 0
fi
echo "remade $(find docs -name '*.png' | wc -l) pictures in docs/"
