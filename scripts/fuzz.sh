#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the core's and, with Qt Core, the importer's)
# and runs each for a bounded time; prints per target the executions and what was found.
# Usage: scripts/fuzz.sh [SEKUNDEN_JE_ZIEL] [ZIEL ...]   (default 60 s, all targets)
# Seeds come from fuzz/seeds/<ziel>/, the growing corpus lives in build-fuzz/korpus/<ziel>,
# inputs that crash in build-fuzz/funde/<ziel>/. Exit status 1 when a target fails to
# build, finds a crash, a leak or a timeout, or stops without its final statistics.
set -uo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-60}
shift || true
scripts/abhaengigkeiten.sh || exit 1
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DVESPERA_NUR_KERN=ON -DVESPERA_MIT_IMPORT=ON \
  -DVESPERA_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1

if (($#)); then
  ziele=("$@")
else
  ziele=()
  for quelle in fuzz/*_fuzz.cpp; do
    ziele+=("$(basename "$quelle" .cpp)")
  done
fi

status=0
for name in "${ziele[@]}"; do
  echo "== $name ($sekunden s)"
  if ! cmake --build build-fuzz --target "$name" -j"$(nproc)" >build-fuzz/bau-"$name".log 2>&1; then
    echo "   Bau fehlgeschlagen (build-fuzz/bau-$name.log)"
    tail -n 20 build-fuzz/bau-"$name".log
    status=1
    continue
  fi
  korpus=build-fuzz/korpus/$name
  funde=build-fuzz/funde/$name
  mkdir -p "$korpus" "$funde"
  seeds=()
  [[ -d fuzz/seeds/$name ]] && seeds=(fuzz/seeds/"$name")
  protokoll=build-fuzz/lauf-$name.log
  # New inputs go into the first folder (the corpus); the seeds are only read.
  build-fuzz/fuzz/"$name" -max_total_time="$sekunden" -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$funde/" "$korpus" "${seeds[@]}" >"$protokoll" 2>&1
  ergebnis=$?
  ausfuehrungen=$(grep -oP 'stat::number_of_executed_units:\s*\K[0-9]+' "$protokoll" | tail -n 1)
  speicher=$(grep -oP 'stat::peak_rss_mb:\s*\K[0-9]+' "$protokoll" | tail -n 1)
  funde_anzahl=$(find "$funde" -type f | wc -l)
  wo=""
  ((funde_anzahl > 0)) && wo=" in $funde/"
  echo "   Ausführungen: ${ausfuehrungen:-?}, Speicher höchstens ${speicher:-?} MB, Funde: $funde_anzahl$wo"
  if ((ergebnis != 0)) || ! grep -q 'stat::number_of_executed_units' "$protokoll"; then
    echo "   FEHLER (Status $ergebnis), Protokoll: $protokoll"
    grep -E -A 25 'ERROR|SUMMARY|Test unit written' "$protokoll" | head -n 60
    status=1
  fi
done
exit $status
