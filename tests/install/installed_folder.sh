#!/usr/bin/env bash
# Installs the tool into a temporary prefix, moves that folder elsewhere and
# starts the host from it (from another current directory, which holds a
# decoy platform library named by LD_LIBRARY_PATH): the catalogue must come
# up with the moved folder's own libraries, none from the build or the decoy.
set -euo pipefail
cmake=$1
build=$(cd "$2" && pwd -P)

work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
root=$(cd "$work/moved/bin" && pwd -P)

for f in tarnel libkv_platform.so lib/KV610_V2.0.so lib/KV431.so; do
  [ -e "$root/$f" ] || fail "$f is not installed"
done
if [ -d "$build/bin/config" ]; then
  [ -n "$(ls -A "$root/config")" ] || fail "config/ is not installed"
fi

# Every run-time search path is relative to the file that carries it.
for f in "$root/tarnel" "$root/libkv_platform.so" "$root"/lib/*.so; do
  paths=$(readelf -d "$f" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]/\2/p')
  # An empty entry would search the current directory.
  case $paths in :* | *: | *::*) fail "$(basename "$f") has an empty search path entry: '$paths'" ;; esac
  IFS=: read -r -a entries <<<"$paths"
  for entry in "${entries[@]}"; do
    case $entry in
      '$ORIGIN'*) ;;
      *) fail "$(basename "$f") searches '$entry' (all: '$paths')" ;;
    esac
  done
done

# The host's own search path comes before LD_LIBRARY_PATH (an RPATH, not a
# RUNPATH), so a platform library in the current folder never replaces it.
readelf -d "$root/tarnel" | grep -q '(RPATH)' || fail "tarnel carries no RPATH: $(readelf -d "$root/tarnel" | grep PATH)"
mkdir "$work/cwd"
: >"$work/cwd/libkv_platform.so"
cd "$work/cwd"
LD_LIBRARY_PATH=:: "$root/tarnel" >"$work/out.txt" 2>&1 &
pid=$!
for _ in $(seq 100); do
  grep -q "$root/lib/KV610_V2.0.so" "/proc/$pid/maps" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || fail "tarnel ended: $(cat "$work/out.txt")"
  sleep 0.1
done
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "tarnel ended: $(cat "$work/out.txt")"
maps=$(cat "/proc/$pid/maps")
grep -q "$root/lib/KV610_V2.0.so" <<<"$maps" || fail "the catalogue library is not loaded"
grep -q "$root/libkv_platform.so" <<<"$maps" || fail "the platform library is not the installed one"
if grep -q "$build" <<<"$maps"; then fail "files of the build folder are loaded"; fi
echo "catalogue running from $root"
