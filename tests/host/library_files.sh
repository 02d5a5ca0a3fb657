#!/usr/bin/env bash
# The host against library files it must not be fooled by.
#   library_files.sh platform <tarnel> <entry library>
#     started from a folder holding an empty libkv_platform.so, with
#     LD_LIBRARY_PATH naming that folder (".", or an empty entry as in "::"),
#     the host still runs on its own platform library beside it.
#   library_files.sh cut <tarnel> <tool library> <entry>
#     the tool library cut short (an interrupted copy) is refused with a
#     message and exit code 1, never a crash inside the loader.
set -euo pipefail
mode=$1
tarnel=$2
library=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$work"

case $mode in
  platform)
    : >libkv_platform.so
    for search in "::" "." ":$work" "$work:"; do
      LD_LIBRARY_PATH=$search "$tarnel" "$library" TestEntry >out.txt 2>&1 ||
        fail "LD_LIBRARY_PATH='$search': $(cat out.txt)"
    done
    echo "the host took its own platform library every time"
    ;;
  cut)
    entry=$4
    size=$(stat -c %s "$library")
    for percent in 1 10 50 99; do
      head -c $((size * percent / 100)) "$library" >"$work/cut.so"
      rc=0
      "$tarnel" "$work/cut.so" "$entry" >out.txt 2>&1 || rc=$?
      [ "$rc" -eq 1 ] || fail "cut to $percent %: exit code $rc: $(cat out.txt)"
      grep -q "cut short" out.txt || fail "cut to $percent %: $(cat out.txt)"
    done
    echo "every cut library was refused"
    ;;
  *) fail "unknown mode $mode" ;;
esac
