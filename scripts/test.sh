#!/usr/bin/env bash
# Installs what is missing, then builds everything (the desktop program too)
# twice and runs every test in both builds (the desktop ones under Xvfb):
# with AddressSanitizer and UBSan (BUILD_DIR, default build-asan), and
# optimised as a player's build is (RELEASE_BUILD_DIR, default build-rel).
# JOBS sets the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=${JOBS:-$(nproc)}

asan=${BUILD_DIR:-build-asan}
cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTABLORA_SANITIZE=ON -DTABLORA_DESKTOP=ON
cmake --build "$asan" -j"$jobs"
(
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --test-dir "$asan" --output-on-failure -j"$jobs" --timeout 300
)

release=${RELEASE_BUILD_DIR:-build-rel}
cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTABLORA_DESKTOP=ON
cmake --build "$release" -j"$jobs"
ctest --test-dir "$release" --output-on-failure -j"$jobs" --timeout 300
