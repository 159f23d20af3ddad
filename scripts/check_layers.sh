#!/usr/bin/env bash
# Fails when the source folders include each other in a circle: every
# folder may include only folders below it. Usage: check_layers.sh [ROOT]
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"
edges=$(
  for dir in */; do
    dir=${dir%/}
    case $dir in tests|fuzz|bench|build*|scripts|help|data|samples) continue ;; esac
    grep -rhoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[A-Za-z0-9_]+/' "$dir" \
        --include='*.h' --include='*.cpp' --include='*.hpp' --include='*.cc' 2>/dev/null |
      sed -E 's/.*"([A-Za-z0-9_]+)\/$/\1/' | sort -u |
      while read -r target; do
        [ "$target" != "$dir" ] && [ -d "$target" ] && echo "$dir $target"
      done || true
  done
)
if [ -z "$edges" ]; then exit 0; fi
if ! out=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null) || [ -n "$out" ]; then
  echo "Folders include each other in a circle:" >&2
  printf '%s\n' "$out" | grep -v '^tsort: -: input contains a loop:' >&2 || true
  exit 1
fi
