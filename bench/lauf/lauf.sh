#!/usr/bin/env bash
# Benchmark of a whole year run (366 days, print pages, Bible links, all scroll-bar
# colours) as a vespera-cli process, against a plain C program that reads the same bytes
# in one piece and writes them into the same files (open, write, close), and against the
# same program writing them crash-safe as the run must (per file a temporary file,
# written, closed and renamed over the target). Reports the median wall time of each,
# the run's ratio to both, the start of vespera-cli alone (--version) and the run's peak
# memory. Then the same year in the modern form (--ausgabeform modern):
# its median, its ratio to the classic run (goal: no slower) and the bytes of all its
# files against the classic form's (goal: smaller). All programs run in turn in every
# round, so a busy machine slows them alike. Needs a build: scripts/bauen.sh.
# Usage: bench/lauf/lauf.sh [RUNDEN]   (default 15)
set -euo pipefail
cd "$(dirname "$0")/../.."
runden=${1:-15}
bin=build/bin
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
mkdir -p "$t/prog/System" "$t/aus" "$t/grenze" "$t/sicher"
cp "$bin"/System/*.gif "$bin"/System/*.html "$t/prog/System/"
"$bin/bench_lauf_vorbereiten" "$t/prog/System"
cp "$t/prog/System/ilOptions4.dat" "$t/einstellungen.dat"

lauf() {
  cp "$t/einstellungen.dat" "$t/prog/System/ilOptions4.dat"
  rm -rf "$t/aus" && mkdir -p "$t/aus"
  "$bin/vespera-cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/aus" \
    erstellen 2028 --ja --einstellung Messung --ausgabeform klassisch </dev/null >/dev/null 2>"$t/fehler"
}
lauf || { cat "$t/fehler"; exit 1; }

# The package of everything the run wrote (pages, script, images, today page).
( cd "$t/aus" && find . -type f | sort | while IFS= read -r f; do
    printf '%s\0%s\0' "${f#./}" "$(stat -c %s "$f")"; cat "$f"; done ) >"$t/paket"
dateien=$(find "$t/aus" -type f | wc -l)
bytes=$(find "$t/aus" -type f -printf '%s\n' | awk '{s+=$1} END {print s}')
# The same year in the modern form: its files and bytes.
cp "$t/einstellungen.dat" "$t/prog/System/ilOptions4.dat"
rm -rf "$t/aus" && mkdir -p "$t/aus"
"$bin/vespera-cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/aus" \
  erstellen 2028 --ja --einstellung Messung --ausgabeform modern </dev/null >/dev/null 2>"$t/fehler" ||
  { cat "$t/fehler"; exit 1; }
dateien_modern=$(find "$t/aus" -type f | wc -l)
bytes_modern=$(find "$t/aus" -type f -printf '%s\n' | awk '{s+=$1} END {print s}')

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
# messen NAME BEFEHL...: times the program alone as a whole process (bench_lauf_zeit:
# the clock read around fork and reaping, the CPU time from the kernel's accounting of
# the child) and appends the wall time in ms to $t/w_NAME, the CPU time (user and system)
# to $t/c_NAME. Neither the shell nor the preparation of the folders is in the timed
# region. On a machine shared with other work the CPU time is the steadier figure.
messen() {
  local name=$1; shift
  local zeiten
  zeiten=$("$bin/bench_lauf_zeit" "$@") || { echo "$* ist fehlgeschlagen" >&2; exit 1; }
  echo "${zeiten% *}" >>"$t/w_$name"
  echo "${zeiten#* }" >>"$t/c_$name"
}
for _ in $(seq "$runden"); do
  # Both write into an empty output folder; the preparation is not timed.
  cp "$t/einstellungen.dat" "$t/prog/System/ilOptions4.dat"
  rm -rf "$t/aus" && mkdir -p "$t/aus"
  messen lauf "$bin/vespera-cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/aus" \
    erstellen 2028 --ja --einstellung Messung --ausgabeform klassisch
  rm -rf "$t/grenze" && mkdir -p "$t/grenze/2028"
  messen grenze "$bin/bench_lauf_grenze" "$t/paket" "$t/grenze"
  rm -rf "$t/sicher" && mkdir -p "$t/sicher/2028"
  messen sicher "$bin/bench_lauf_grenze" --sicher "$t/paket" "$t/sicher"
  messen start "$bin/vespera-cli" --version
  cp "$t/einstellungen.dat" "$t/prog/System/ilOptions4.dat"
  rm -rf "$t/aus" && mkdir -p "$t/aus"
  messen modern "$bin/vespera-cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/aus" \
    erstellen 2028 --ja --einstellung Messung --ausgabeform modern
done
zeile() { # zeile TEXT NAME: the medians of one program
  printf '%-24s Median %7.1f ms   CPU %7.1f ms\n' "$1" "$(median <"$t/w_$2")" "$(median <"$t/c_$2")"
}
verhaeltnis() { # verhaeltnis w|c [ZAEHLER NENNER]
  awk -v a="$(median <"$t/$1_${2:-lauf}")" -v b="$(median <"$t/$1_${3:-grenze}")" \
  'BEGIN {printf "%.2f", (b > 0 ? a / b : 0)}'; }
cp "$t/einstellungen.dat" "$t/prog/System/ilOptions4.dat"
spitze=$(/usr/bin/time -f %M "$bin/vespera-cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/aus" \
  erstellen 2028 --ja --einstellung Messung --ausgabeform klassisch 2>&1 >/dev/null </dev/null | tail -1)

echo "Jahreslauf 2028: $dateien Dateien, $bytes Bytes, $runden Runden"
zeile "vespera-cli erstellen:" lauf
zeile "Schreibgrenze (C):" grenze
zeile "Sicher schreibend (C):" sicher
zeile "Start (--version):" start
printf 'Verh\u00e4ltnis:              %s (Wandzeit), CPU-Zeit %s\n' "$(verhaeltnis w)" "$(verhaeltnis c)"
printf 'Zum sicheren Schreiben:  %s (Wandzeit; Ziel: h\u00f6chstens 1.5), CPU-Zeit %s\n' \
  "$(verhaeltnis w lauf sicher)" "$(verhaeltnis c lauf sicher)"
echo "Spitzenspeicher:         $((spitze / 1024)) MB ($spitze kB; Ziel: unter 16 MB)"
echo "Moderne Form 2028:       $dateien_modern Dateien, $bytes_modern Bytes" \
  "($(awk -v a="$bytes_modern" -v b="$bytes" 'BEGIN {printf "%.0f", 100 * a / b}') % der klassischen; Ziel: weniger)"
zeile "erstellen (modern):" modern
printf 'Modern / klassisch:      %s (Wandzeit; Ziel: h\u00f6chstens 1.0), CPU-Zeit %s\n' \
  "$(verhaeltnis w modern lauf)" "$(verhaeltnis c modern lauf)"
