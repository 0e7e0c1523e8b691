#!/usr/bin/env bash
# Installs what is missing, builds an optimised game and starts it.
# Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh game
build=${BUILD_DIR:-build-release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABLORA_TESTS=OFF -DTABLORA_BENCH=OFF
cmake --build "$build" -j"$(nproc)"
if [ -x "$build/desktop/tablora" ]; then
  exec "$build/desktop/tablora" "$@"
fi
exec "$build/driver/tablora-driver" "$@" < scripts/demo.txt
