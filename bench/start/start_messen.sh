#!/usr/bin/env bash
# Start-up benchmark of the window program.
#   bench/start/start_messen.sh [BUILD_ORDNER] [DURCHLAEUFE]
# Measures, in fresh processes, the time from process start to the first preview loaded
# (WB1), against a minimal window that loads one local page in a web view (goal: within
# 1.3 times); and, 30 times each, a colour picked, a switch and a saved look chosen, from
# the event until the preview shows the new samples (goal: median under 30 ms), beside
# the engine's bare reload of the same page. Last line: "Vorschau nach Änderung: Median
# N ms", N the largest of the three medians. Needs a display; without one it runs itself
# under xvfb-run.
set -euo pipefail
bau=$(cd "${1:-build}" && pwd)
runden=${2:-7}
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$bau" "$runden"
fi
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
mkdir -p "$arbeit/programm" "$arbeit/lauf"
chmod 700 "$arbeit/lauf"
cp -r "$bau/bin/System" "$arbeit/programm/"
rm -f "$arbeit/programm/System/ilOptions4.dat"
export XDG_DATA_HOME=$arbeit/daten XDG_CONFIG_HOME=$arbeit/konfig XDG_RUNTIME_DIR=$arbeit/lauf
export QT_LOGGING_RULES="qt.webenginecontext.info=false"

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

fenster=() minimal=()
for ((i = 0; i < runden; i++)); do
  start=$(date +%s%N)
  fenster+=("$("$bau/bench/vespera_start_bench" "$start" "$arbeit/programm" 2>/dev/null |
    sed -n 's/^erste Vorschau geladen: \([0-9.]*\) ms$/\1/p')")
  start=$(date +%s%N)
  minimal+=("$("$bau/bench/vespera_start_minimal" "$start" "$arbeit/programm/System/beisp.html" 2>/dev/null |
    sed -n 's/^erste Seite geladen: \([0-9.]*\) ms$/\1/p')")
done
mf=$(printf '%s\n' "${fenster[@]}" | median)
mm=$(printf '%s\n' "${minimal[@]}" | median)
echo "Start bis erste Vorschau (Median aus $runden): Fenster $mf ms, Minimalfenster $mm ms," \
  "Verhaeltnis $(awk -v a="$mf" -v b="$mm" 'BEGIN {printf "%.2f", a / b}') (Ziel <= 1.30)"
echo "  Fenster:       ${fenster[*]}"
echo "  Minimalfenster: ${minimal[*]}"
# The engine's own floor for the old way: a bare web view reloading the same preview page.
start=$(date +%s%N)
"$bau/bench/vespera_start_minimal" "$start" "$arbeit/programm/System/beisp.html" 30 2>/dev/null |
  sed -n 's/^Seite neu geladen/zum Vergleich, Minimalfenster: Seite neu geladen/p'
echo "Last: $(cut -d' ' -f1-3 /proc/loadavg) auf $(nproc) Kernen"
start=$(date +%s%N)
"$bau/bench/vespera_start_bench" "$start" "$arbeit/programm" 30 2>/dev/null | grep -v '^erste'
