#!/usr/bin/env bash
# Benchmark of a whole year run (366 days, print pages, Bible links, all scroll-bar
# colours) as a vespera-cli process, against a plain program that writes the same bytes
# into the same number of files. Reports the median wall time of each, their ratio and
# the run's peak memory. Needs a build: scripts/bauen.sh.
# Usage: bench/lauf/lauf.sh [RUNDEN]   (default 15)
set -euo pipefail
cd "$(dirname "$0")/../.."
runden=${1:-15}
bin=build/bin
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
mkdir -p "$t/prog/System" "$t/aus" "$t/grenze"
mkdir -m 700 "$t/run"
export XDG_RUNTIME_DIR=$t/run
cp "$bin"/System/*.gif "$bin"/System/*.html "$t/prog/System/"
"$bin/bench_lauf_vorbereiten" "$t/prog/System"
cp "$t/prog/System/ilOptions4.dat" "$t/einstellungen.dat"

lauf() {
  cp "$t/einstellungen.dat" "$t/prog/System/ilOptions4.dat"
  rm -rf "$t/aus" && mkdir -p "$t/aus"
  "$bin/vespera-cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/aus" \
    erstellen 2028 --ja --einstellung Messung </dev/null >/dev/null 2>"$t/fehler"
}
lauf || { cat "$t/fehler"; exit 1; }

# The package of everything the run wrote (pages, script, images, today page).
( cd "$t/aus" && find . -type f | sort | while IFS= read -r f; do
    printf '%s\0%s\0' "${f#./}" "$(stat -c %s "$f")"; cat "$f"; done ) >"$t/paket"
dateien=$(find "$t/aus" -type f | wc -l)
bytes=$(find "$t/aus" -type f -printf '%s\n' | awk '{s+=$1} END {print s}')

ms() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
: >"$t/z_lauf"; : >"$t/z_grenze"
for _ in $(seq "$runden"); do
  # Both write into an empty output folder; the preparation is not timed.
  cp "$t/einstellungen.dat" "$t/prog/System/ilOptions4.dat"
  rm -rf "$t/aus" && mkdir -p "$t/aus"
  s=$(date +%s%N)
  "$bin/vespera-cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/aus" \
    erstellen 2028 --ja --einstellung Messung </dev/null >/dev/null 2>&1
  ms "$s" >>"$t/z_lauf"
  rm -rf "$t/grenze" && mkdir -p "$t/grenze/2028"
  s=$(date +%s%N); "$bin/bench_lauf_grenze" "$t/paket" "$t/grenze"; ms "$s" >>"$t/z_grenze"
done
m_lauf=$(median <"$t/z_lauf")
m_grenze=$(median <"$t/z_grenze")
cp "$t/einstellungen.dat" "$t/prog/System/ilOptions4.dat"
spitze=$(/usr/bin/time -f %M "$bin/vespera-cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/aus" \
  erstellen 2028 --ja --einstellung Messung 2>&1 >/dev/null </dev/null | tail -1)

echo "Jahreslauf 2028: $dateien Dateien, $bytes Bytes, $runden Runden"
echo "vespera-cli erstellen:  Median $m_lauf ms"
echo "Schreibgrenze:          Median $m_grenze ms"
awk -v a="$m_lauf" -v b="$m_grenze" 'BEGIN {printf "Verhältnis:             %.2f (Ziel: höchstens 1.5)\n", (b > 0 ? a / b : 0)}'
echo "Spitzenspeicher:        $((spitze / 1024)) MB ($spitze kB; Ziel: unter 16 MB)"
