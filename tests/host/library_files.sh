#!/usr/bin/env bash
# The host against library files it must not be fooled by.
#   library_files.sh platform <tarnel> <entry library>
#     started from a folder holding an empty libkv_platform.so, with
#     LD_LIBRARY_PATH naming that folder (".", or an empty entry as in "::"),
#     the host still runs on its own platform library beside it.
#   library_files.sh cut <tarnel> <tool library> <entry>
#     the tool library cut short (an interrupted copy) is refused with a
#     message and exit code 1, never a crash inside the loader.
#   library_files.sh special <tarnel>
#     a pipe, a link to one, a folder, a device named as the library are
#     refused at once, as a missing library is (a pipe never holds the host).
#   library_files.sh installed <build folder> <install folder> <file>:<entry>...
#     an installed copy starts each model library: the loader finds what the
#     library needs though the library is loaded through its descriptor.
set -euo pipefail
mode=$1
tarnel=$2
library=${3:-}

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
  special)
    mkfifo fifo.so
    ln -s fifo.so fifo-link.so
    mkdir folder.so
    ln -s /dev/zero device.so
    for name in fifo.so fifo-link.so folder.so device.so missing.so; do
      rc=0
      timeout 10 "$tarnel" "$work/$name" TestEntry >out.txt 2>&1 || rc=$?
      [ "$rc" -eq 1 ] || fail "$name: exit code $rc: $(cat out.txt)"
      grep -q "cannot open the library" out.txt || fail "$name: $(cat out.txt)"
    done
    echo "every file that is no library was refused"
    ;;
  installed)
    build=$2
    prefix=$3
    shift 3
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    pids=()
    for model in "$@"; do
      file=${model%%:*}
      [ -f "$prefix/bin/lib/$file" ] || continue  # built for the tests only
      # Started from another folder; the tool runs until the time is up.
      (rc=0
       timeout 5 "$prefix/bin/tarnel" "${file%.so}" "${model#*:}" >"$work/$file.txt" 2>&1 || rc=$?
       [ "$rc" -eq 124 ] || fail "$file: exit code $rc: $(cat "$work/$file.txt")") &
      pids+=($!)
    done
    [ ${#pids[@]} -gt 0 ] || fail "no model library installed"
    for pid in "${pids[@]}"; do wait "$pid" || exit 1; done
    rm -rf "$prefix"
    echo "the installed copy started ${#pids[@]} model libraries"
    ;;
  *) fail "unknown mode $mode" ;;
esac
