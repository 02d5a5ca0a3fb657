#!/usr/bin/env bash
# A Qt-free floor includes nothing that lies above it. Two floors:
#   shared  shared/: the base every floor may use, the platform included, so
#           it includes and links only itself, the standard library and the
#           system's C headers: never platform/, toolui/, either tool or Qt.
#   logic   modeltool/logic, the page and Direct panel rules: modeltool/core,
#           itself, shared/ and the standard library only.
# Quoted includes go by those paths or name a file beside the includer;
# bracketed ones are lower-case names (<vector>, <sys/stat.h>, never
# <QWidget>). The folder's libraries link only libraries of those folders.
# Usage: include_floors.sh <source dir> shared|logic
set -euo pipefail
cd "$1"
case "${2:-}" in
  shared)
    folder=shared quoted='shared/' links='kv_shared_[a-z]+'
    bracketed='^<([a-z_0-9]+|(sys|arpa|netinet)/[a-z_0-9]+)(\.h)?>$' ;;
  logic)
    folder=modeltool/logic quoted='(modeltool/core|modeltool/logic|shared)/'
    links='kv_model_core|kv_shared_[a-z]+' bracketed='^<[a-z_]+>$' ;;
  *) echo "usage: $0 <source dir> shared|logic" >&2; exit 2 ;;
esac

bad=$(grep -rnE '^[[:space:]]*#[[:space:]]*include' "$folder" | while IFS= read -r hit; do
  file=${hit%%:*}
  name=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*//; s/[[:space:]]*(\/\/.*)?$//' <<<"$hit")
  case "$name" in
    \"*\")
      path=${name//\"/}
      if [[ "$path" =~ ^($quoted) ]]; then :
      elif [[ "$path" == */* ]] || [ ! -f "$(dirname "$file")/$path" ]; then echo "$hit"; fi ;;
    \<*\>) [[ "$name" =~ $bracketed ]] || echo "$hit" ;;
    *) echo "$hit" ;;
  esac
done)

# Every library the folder's CMake files link, and any Qt they ask for.
links_seen=$(find "$folder" -name CMakeLists.txt -exec cat {} + | tr '\n' ' ' |
  grep -oE 'target_link_libraries\([^)]*\)' | sed -E 's/^target_link_libraries\([^ ]+//; s/\)$//' |
  tr ' ' '\n' | grep -vxE "PUBLIC|PRIVATE|INTERFACE|$links|" || true)
[ -z "$links_seen" ] || bad+=$'\n'"$folder links: "$(echo $links_seen)
qt=$(grep -rnE 'find_package\(Qt|Qt[0-9]*::' --include=CMakeLists.txt "$folder" || true)
[ -z "$qt" ] || bad+=$'\n'"$qt"

if [ -n "$bad" ]; then
  echo "$folder includes what lies above it:" >&2
  echo "$bad" >&2
  exit 1
fi
