#!/usr/bin/env bash
# The layer check passes on a copy of the tree, and fails once a low
# folder includes one from the top.
set -euo pipefail
src=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
(cd "$src" && find . \( -path './build*' -o -path ./.git \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print |
   xargs cp --parents -t "$copy")
"$src/scripts/check_layers.sh" "$copy" || { echo "the untouched copy failed"; exit 1; }
echo '#include "app/startup.h"' >> "$copy/host/file.cpp"
if "$src/scripts/check_layers.sh" "$copy" 2>/dev/null; then
  echo "a cycle through host/ and app/ went unnoticed"
  exit 1
fi
