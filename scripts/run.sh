#!/usr/bin/env bash
# Sets up, builds and starts Kelvasto; arguments go to the program
# (default: the bundled sample package).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVASTO_TESTS=OFF >/dev/null
cmake --build build --target kelvasto mvbuild kelvasto_help samples
if [ $# -eq 0 ] && [ -f build/samples/tidewatch/MORVANTE.DIZ ]; then
  set -- build/samples/tidewatch/MORVANTE.DIZ
fi
exec build/bin/kelvasto "$@"
