#!/usr/bin/env bash
# Installs what Kelvasto needs on Debian 12, when missing: "run" for
# building and running the program, "test" (the default) for the tests,
# sanitizer and fuzz builds and benchmarks as well.
set -euo pipefail
run_packages=(cmake ninja-build g++ pkg-config libncurses-dev ncurses-term libisal-dev zlib1g-dev nlohmann-json3-dev)
test_packages=(clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev tmux unzip)
packages=("${run_packages[@]}")
if [ "${1:-test}" != run ]; then packages+=("${test_packages[@]}"); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
