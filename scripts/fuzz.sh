#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the core's and, with Qt Core, the importer's)
# and runs each for a bounded time or number of executions; prints per target the
# executions, coverage and what was found.
# Usage: scripts/fuzz.sh [--ausfuehrungen N] [SEKUNDEN_JE_ZIEL] [ZIEL ...]
#   (default 60 s, all targets; with --ausfuehrungen each target stops after N inputs, or
#   after SEKUNDEN when they are given too)
# Seeds come from fuzz/seeds/<ziel>/, the growing corpus lives in build-fuzz/korpus/<ziel>,
# inputs that crash in build-fuzz/funde/<ziel>/, the log in "$bau"/lauf-<ziel>.log.
# VESPERA_FUZZ_BAU names another build folder than build-fuzz (a long run in the
# background then keeps its programs while build-fuzz is rebuilt).
# The length limit per target fits its largest seed (whole years: about 110 KB of XML)
# with a quarter to spare, at least libFuzzer's 4,096 bytes. Exit status 1 when a target
# fails to build, finds a crash, a leak or a timeout, or stops without its final statistics.
set -uo pipefail
cd "$(dirname "$0")/.."
ausfuehrungen_ziel=""
if [[ ${1:-} == --ausfuehrungen ]]; then
  ausfuehrungen_ziel=${2:?"--ausfuehrungen braucht eine Zahl"}
  shift 2
fi
sekunden=""
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
  sekunden=$1
  shift
fi
[[ -z $ausfuehrungen_ziel && -z $sekunden ]] && sekunden=60
bau=${VESPERA_FUZZ_BAU:-build-fuzz}
# A smaller quarantine than ASan's 256 MB: a whole year allocates so much that fresh pages
# for the quarantine cost a third of the time; a use after free within one input is
# still caught.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=64}
scripts/abhaengigkeiten.sh || exit 1
CC=clang CXX=clang++ cmake -S . -B "$bau" -DVESPERA_NUR_KERN=ON -DVESPERA_MIT_IMPORT=ON \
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
  grenze=()
  [[ -n $ausfuehrungen_ziel ]] && grenze+=(-runs="$ausfuehrungen_ziel")
  [[ -n $sekunden ]] && grenze+=(-max_total_time="$sekunden")
  echo "== $name (${ausfuehrungen_ziel:+$ausfuehrungen_ziel Ausführungen}${ausfuehrungen_ziel:+${sekunden:+, höchstens }}${sekunden:+$sekunden s})"
  if ! cmake --build "$bau" --target "$name" -j"$(nproc)" >"$bau"/bau-"$name".log 2>&1; then
    echo "   Bau fehlgeschlagen ($bau/bau-$name.log)"
    tail -n 20 "$bau"/bau-"$name".log
    status=1
    continue
  fi
  korpus="$bau"/korpus/$name
  funde="$bau"/funde/$name
  mkdir -p "$korpus" "$funde"
  seeds=()
  [[ -d fuzz/seeds/$name ]] && seeds=(fuzz/seeds/"$name")
  # Without a limit libFuzzer takes the largest input it loads, at least 4,096 bytes;
  # set here so that a run from a small corpus can still grow to a whole year.
  groesste=4096
  if ((${#seeds[@]})); then
    groesste=$(find "${seeds[0]}" -type f -printf '%s\n' | sort -n | tail -n 1)
  fi
  max_len=$((groesste + groesste / 4))
  ((max_len < 4096)) && max_len=4096
  protokoll="$bau"/lauf-$name.log
  # New inputs go into the first folder (the corpus); the seeds are only read.
  "$bau"/fuzz/"$name" "${grenze[@]}" -max_len="$max_len" -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$funde/" "$korpus" "${seeds[@]}" >"$protokoll" 2>&1
  ergebnis=$?
  ausfuehrungen=$(grep -oP 'stat::number_of_executed_units:\s*\K[0-9]+' "$protokoll" | tail -n 1)
  speicher=$(grep -oP 'stat::peak_rss_mb:\s*\K[0-9]+' "$protokoll" | tail -n 1)
  sekunden_gelaufen=$(grep -oP 'Done [0-9]+ runs in \K[0-9]+' "$protokoll" | tail -n 1)
  abdeckung=$(grep -oP '#[0-9]+\s+(DONE|pulse|NEW|REDUCE)\s+\Kcov: [0-9]+ ft: [0-9]+ corp: [0-9]+/\S+' \
    "$protokoll" | tail -n 1)
  jahre=$(grep -oP '^Ganze Jahre: \K.*' "$protokoll" | tail -n 1)
  funde_anzahl=$(find "$funde" -type f | wc -l)
  wo=""
  ((funde_anzahl > 0)) && wo=" in $funde/"
  echo "   Ausführungen: ${ausfuehrungen:-?} in ${sekunden_gelaufen:-?} s, ${abdeckung:-cov: ?}," \
    "-max_len=$max_len, Speicher höchstens ${speicher:-?} MB, Funde: $funde_anzahl$wo"
  [[ -n $jahre ]] && echo "   Ganze Jahre: $jahre"
  if ((ergebnis != 0)) || ! grep -q 'stat::number_of_executed_units' "$protokoll"; then
    echo "   FEHLER (Status $ergebnis), Protokoll: $protokoll"
    grep -E -A 25 'ERROR|SUMMARY|Test unit written' "$protokoll" | head -n 60
    status=1
  fi
done
exit $status
