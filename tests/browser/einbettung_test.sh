#!/bin/bash
# One check of the embed files: writes two synthetic years with the core into a fresh
# folder, then
#   heute, fehlt, gestaltung, trusted
#                 lets einbettung_test.mjs include losung-heute.js in chromium
#   kalender      reads the .ics files with Debian's python3-icalendar, and writes the
#                 years a second time: the files must come out byte for byte the same
#   einbettung_test.sh <einbettung_schreiben> <check> <ordner mit einbettung_test.mjs und node_modules>
set -eu
programm=$1
pruefung=$2
skripte=$3
quelle=$(cd "$(dirname "$0")" && pwd)
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
"$programm" "$ordner/eins"
case "$pruefung" in
  heute|fehlt|gestaltung|trusted)
    node "$skripte/einbettung_test.mjs" "$ordner/eins" "$pruefung"
    ;;
  kalender)
    if ! /usr/bin/python3 -c 'import icalendar' 2>/dev/null; then
      echo "python3-icalendar ist nicht installiert (apt-get install python3-icalendar)." >&2
      exit 1
    fi
    /usr/bin/python3 "$quelle/einbettung_ics.py" "$ordner/eins"
    "$programm" "$ordner/zwei"
    diff -r "$ordner/eins" "$ordner/zwei"
    echo "ok   a second run writes the same bytes"
    ;;
  *)
    echo "unknown check: $pruefung" >&2
    exit 2
    ;;
esac
