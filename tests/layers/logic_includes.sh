#!/usr/bin/env bash
# The Qt-free page and Direct panel rules (modeltool/logic) include only
# modeltool/core, themselves, shared/'s Qt-free folders and the standard
# library: quoted includes by those paths or beside the file, bracketed ones
# by plain lower-case names (<vector>, <cstdint>, never <QWidget>). Its
# library links only libraries of those folders.
# Usage: logic_includes.sh <source dir>
set -euo pipefail
cd "$1"
bad=$(grep -rnE '^[[:space:]]*#[[:space:]]*include' modeltool/logic | while IFS= read -r hit; do
  file=${hit%%:*}
  name=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*//' <<<"$hit")
  case "$name" in
    \"shared/ui/*) echo "$hit" ;;
    \"modeltool/core/*|\"modeltool/logic/*|\"shared/*) ;;
    \"*/*\") echo "$hit" ;;
    \"*\") [ -f "$(dirname "$file")/${name//\"/}" ] || echo "$hit" ;;
    \<*\>) [[ "$name" =~ ^\<[a-z_]+\>$ ]] || echo "$hit" ;;
    *) echo "$hit" ;;
  esac
done)
links=$(tr '\n' ' ' <modeltool/logic/CMakeLists.txt | grep -oE 'target_link_libraries\(kv_model_logic[^)]*\)' |
  tr ' ()' '\n\n\n' | grep -vxE 'target_link_libraries|kv_model_logic|PUBLIC|PRIVATE|INTERFACE|kv_model_core|kv_shared_(text|files|frames|serial|templates)|' || true)
[ -z "$links" ] || bad+=$'\n'"modeltool/logic/CMakeLists.txt links: $links"
if [ -n "$bad" ]; then
  echo "modeltool/logic includes what lies above it:" >&2
  echo "$bad" >&2
  exit 1
fi
