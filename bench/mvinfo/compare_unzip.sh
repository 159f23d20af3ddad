#!/usr/bin/env bash
# mvinfo over many packages beside unzip -tqq over the same files: packages
# per second for each and their ratio (goal: mvinfo at least as fast).
# The packages are made once with mvbuild from the rich sample, each with
# its own product name, their records stored, shrunk or imploded in turn.
# Usage: bench/mvinfo/compare_unzip.sh [build dir] [count]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
count=${2:-10000}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$build/bench_mvinfo
packages=$work/packages
methods=(stored shrink implode-4k-2 implode-4k-3 implode-8k-2 implode-8k-3)

if [ "$(find "$packages" -name '*.DIZ' 2>/dev/null | wc -l)" -ne "$count" ]; then
  rm -rf "$work"
  mkdir -p "$work/descriptions" "$packages"
  cp "$root/samples/tidewatch/text.txt" "$work/descriptions/"
  for m in "${methods[@]}"; do
    sed -e "s/^@method = .*/@method = $m/" -e '/^@output/d' -e '/^@packing-list/d' \
        "$root/samples/tidewatch/package.mvb" > "$work/descriptions/$m.mvb"
  done
  echo "making $count packages with mvbuild ..." >&2
  # Packages first to last, in steps of two, so two cores share the work.
  make_packages() {
    for ((i = $1; i <= count; i += 2)); do
      local method=${methods[$((i % ${#methods[@]}))]}
      local d=$work/descriptions/$method-$i.mvb
      sed "s/^pp = .*/pp = Package $i/" "$work/descriptions/$method.mvb" > "$d"
      "$build/bin/mvbuild" "$d" --files "$root/samples/tidewatch/files" -o "$packages/P$i.DIZ"
      rm "$d"
    done
  }
  make_packages 1 & make_packages 2 & wait
fi

# Wall-clock and CPU seconds (user + system, children included) of a
# command; the better of three runs of each, so a busy moment of a shared
# machine counts less. The CPU figure is the one to compare on a loaded
# machine.
measure() {
  local best_wall=1e9 best_cpu=1e9
  for _ in 1 2 3; do
    local t
    t=$( { TIMEFORMAT="%R %U %S"; time "$@" >/dev/null 2>&1 || true; } 2>&1 | tail -1 )
    read -r wall user sys <<<"$t"
    best_wall=$(awk -v a="$wall" -v b="$best_wall" 'BEGIN { print (a < b) ? a : b }')
    best_cpu=$(awk -v a="$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" -v b="$best_cpu" \
                   'BEGIN { print (a < b) ? a : b }')
  done
  echo "$best_wall $best_cpu"
}

unzip_each() { find "$packages" -name '*.DIZ' -exec unzip -tqq {} \; ; }

read -r ours_wall ours_cpu < <(measure "$build/bin/mvinfo" -r "$packages")
# unzip expands the quoted wildcard itself: one process tests every file.
read -r one_wall one_cpu < <(measure unzip -tqq "$packages/*.DIZ")
read -r each_wall each_cpu < <(measure unzip_each)
failed=$("$build/bin/mvinfo" -r "$packages" | awk -F'\t' '$2 != "ok"' | wc -l)
awk -v n="$count" -v f="$failed" -v ow="$ours_wall" -v oc="$ours_cpu" -v uw="$one_wall" -v uc="$one_cpu" \
    -v ew="$each_wall" -v ec="$each_cpu" 'BEGIN {
  printf "%d packages (%d did not load in mvinfo)\n", n, f
  printf "%-34s %9s %12s %9s %12s\n", "", "wall s", "packages/s", "CPU s", "packages/s"
  printf "%-34s %9.3f %12.0f %9.3f %12.0f\n", "mvinfo -r (one process)", ow, n / ow, oc, n / oc
  printf "%-34s %9.3f %12.0f %9.3f %12.0f\n", "unzip -tqq \"*.DIZ\" (one process)", uw, n / uw, uc, n / uc
  printf "%-34s %9.3f %12.0f %9.3f %12.0f\n", "unzip -tqq FILE (one per file)", ew, n / ew, ec, n / ec
  printf "ratio mvinfo/unzip, packages per second (wall, CPU):\n"
  printf "  against one unzip process:    %.2f  %.2f\n", uw / ow, uc / oc
  printf "  against one unzip per file:   %.2f  %.2f\n", ew / ow, ec / oc
}'
