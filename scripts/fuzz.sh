#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [SEKUNDEN_JE_ZIEL]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-60}
scripts/abhaengigkeiten.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DVESPERA_NUR_KERN=ON -DVESPERA_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
status=0
for ziel in build-fuzz/fuzz/*_fuzz; do
  name=$(basename "$ziel")
  korpus=build-fuzz/korpus/$name
  mkdir -p "$korpus"
  # Seeds: fuzz/seeds/<name>/ when present.
  seeds=()
  [[ -d fuzz/seeds/$name ]] && seeds=(fuzz/seeds/"$name")
  echo "== $name ($sekunden s)"
  "$ziel" -max_total_time="$sekunden" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    "$korpus" "${seeds[@]}" 2>&1 | grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Done' || status=1
done
exit $status
