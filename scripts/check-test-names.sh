#!/usr/bin/env bash
# Checks that test names do not depend on the build: every build folder given
# runs the same test cases by the same names, each CTest test is named as its
# GoogleTest case (or suite, in a build with KV_TEST_PER_SUITE), and every
# parameterised case has a readable suffix from its name generator, not a
# bare index.
# Usage: scripts/check-test-names.sh <build dir> [<build dir>...]
# The case names of each build are written to <build dir>/test-names.txt.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 <build dir> [<build dir>...]" >&2
  exit 2
fi

failed=0
first=""
for build in "$@"; do
  # One line per CTest test: its name, a tab, its program and its gtest filter
  # (both empty for a test that is not a GoogleTest program).
  ctest --test-dir "$build" -N -V | awk '
    /^[0-9]+: Test command: / {
      program = $4; filter = ""
      if (match($0, /"--gtest_filter=[^"]*"/)) filter = substr($0, RSTART + 16, RLENGTH - 17)
      next
    }
    /^ *Test +#[0-9]+: / { sub(/^ *Test +#[0-9]+: /, ""); print $0 "\t" (filter == "" ? "" : program) "\t" filter; filter = "" }
  ' >"$build/ctest-tests.txt"

  # A CTest test is named as what it runs.
  awk -F'\t' '$3 != "" && $1 != $3 && $1 ".*" != $3 { print "named " $1 " but runs " $3; bad = 1 } END { exit bad }' \
    "$build/ctest-tests.txt" || failed=1

  {
    awk -F'\t' '$3 == "" { print $1 }' "$build/ctest-tests.txt"
    awk -F'\t' '$2 != "" { print $2 }' "$build/ctest-tests.txt" | sort -u | while read -r program; do
      "$program" --gtest_list_tests | awk '/^[^ ]/ { suite = $1; next } /^  / { print suite $1 }'
    done
  } | sort >"$build/test-names.txt"

  if grep -E '/[0-9]+$|#' "$build/test-names.txt"; then
    echo "$build: the cases above have no readable name (give their suite a name generator)" >&2
    failed=1
  fi
  if [ -z "$first" ]; then
    first=$build
  elif ! diff -u "$first/test-names.txt" "$build/test-names.txt"; then
    echo "$first and $build run different test names" >&2
    failed=1
  fi
done
exit $failed
