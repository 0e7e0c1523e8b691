#!/usr/bin/env bash
# The fuzz campaign (tests/fuzz/README.md): builds the libFuzzer targets
# (clang, ASan + UBSan) in BUILD_DIR (default build-fuzz) and runs each for
# FUZZ_SECONDS (default 600), JOBS at a time (default 4), from its committed
# corpus and seeds. Each target's new inputs, crashes and log go to
# OUT/<target> (default OUT=/tmp/tablora-fuzz), with its CPU time. Names
# given run only those targets. Fails when a target found a crash, a hang or
# an out-of-memory input.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh fuzz
build=${BUILD_DIR:-build-fuzz}
seconds=${FUZZ_SECONDS:-600}
jobs=${JOBS:-4}
out=${OUT:-/tmp/tablora-fuzz}

# name | program under the build's tests/ | libFuzzer options | seed folders
targets="layout_fuzz|engine/ui/layout_fuzz/layout_fuzz||tests/engine/ui/layout_fuzz/corpus assets/layouts tests/engine/ui/fixtures/layouts
image_fuzz|engine/services/image_fuzz/image_fuzz|-max_len=16384|tests/engine/services/image_fuzz/corpus
cardseq_fuzz|levels/fuzz/cardseq_fuzz||tests/levels/fuzz/corpus
settings_store_fuzz|engine/settings_fuzz/settings_store_fuzz|-max_len=40000|tests/engine/settings_fuzz/corpus"
for feed in 1 2 3 4 5; do
  targets+="
promo_feed${feed}_fuzz|promo/fuzz/promo_feed${feed}_fuzz|-max_len=4096 -dict=tests/promo/fuzz/feeds.dict|tests/promo/fuzz/corpus/feed$feed tests/promo/fixtures"
done
if [ $# -gt 0 ]; then
  targets=$(printf '%s\n' "$targets" | grep -E "^($(IFS='|'; echo "$*"))\|")
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTABLORA_FUZZ=ON -DTABLORA_DESKTOP=OFF -DTABLORA_BENCH=OFF > /dev/null
cmake --build "$build" -j"$jobs" --target $(printf '%s\n' "$targets" | cut -d'|' -f1)

run() {
  IFS='|' read -r name program options seeds <<< "$1"
  mkdir -p "$out/$name/corpus"
  # The layout target keeps the engine's singletons alive: no leak check.
  local leaks=1
  [ "$name" = layout_fuzz ] && leaks=0
  local TIMEFORMAT="%U %S"
  { time ASAN_OPTIONS=detect_leaks=$leaks UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$build/tests/$program" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2560 -malloc_limit_mb=512 -print_final_stats=1 \
      -artifact_prefix="$out/$name/" $options "$out/$name/corpus" $seeds > "$out/$name/log" 2>&1 || true; } \
    2> "$out/$name/cpu"
}
export -f run
export build seconds out
printf '%s\n' "$targets" | tr '\n' '\0' | xargs -0 -P "$jobs" -I{} bash -c 'run "$1"' _ {}

found=0
printf '%-18s %12s %9s %10s %s\n' target runs cpu-min coverage found
while IFS='|' read -r name _; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$name/log")
  cov=$(grep -o 'cov: [0-9]*' "$out/$name/log" | tail -1 | cut -d' ' -f2)
  cpu=$(awk '{printf "%.1f", ($1 + $2) / 60}' "$out/$name/cpu")
  faults=$(find "$out/$name" -maxdepth 1 \( -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  printf '%-18s %12s %9s %10s %s\n' "$name" "${runs:-?}" "$cpu" "${cov:-?}" "$faults"
  [ "$faults" -eq 0 ] || found=1
done <<< "$targets"
exit $found
