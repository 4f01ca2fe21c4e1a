#!/usr/bin/env bash
# Builds everything (installing missing Debian packages first) and starts the program.
# Without a graphical display it says so and creates a year with the command-line
# program instead.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/utf8.sh
scripts/bauen.sh >/dev/null
bin=$PWD/build/bin
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$bin/vespera" "$@"
fi

jahr=$("$bin/vespera-cli" jahre | head -n 1)
cat <<TEXT
Keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt),
deshalb kann das Programmfenster hier nicht starten.

Die Internet-Losungen lassen sich auch ohne Fenster erstellen:
  $bin/vespera-cli jahre                  # Jahre mit Datendatei
  $bin/vespera-cli einstellungen          # gespeicherte Einstellungen
  $bin/vespera-cli erstellen JAHR --ja    # ein Jahr erstellen
  $bin/vespera-cli --help                 # alle Befehle

TEXT
if [[ -z "$jahr" ]]; then
  echo "Im Ordner $bin/System liegt noch keine Datendatei."
  exit 0
fi
echo "Zur Probe wird jetzt das Jahr $jahr mit der aktuellen Einstellung erstellt:"
echo
exec "$bin/vespera-cli" erstellen "$jahr" --ja
