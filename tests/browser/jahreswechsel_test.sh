#!/bin/bash
# The change of year: writes two output roots with the real modern run, then
#   seiten   lets jahreswechsel_test.mjs open them in chromium on a fixed clock
#   kalender reads the calendar of all years with Debian's python3-icalendar
#   jahreswechsel_test.sh <jahreswechsel_schreiben> <check> <ordner mit den Prüfskripten und node_modules>
set -eu
programm=$1
pruefung=$2
skripte=$3
quelle=$(cd "$(dirname "$0")" && pwd)
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
"$programm" "$ordner"
case "$pruefung" in
  seiten) node "$skripte/jahreswechsel_test.mjs" "$ordner" ;;
  kalender) /usr/bin/python3 "$quelle/jahreswechsel_ics.py" "$ordner" ;;
  *) echo "unknown check: $pruefung" >&2; exit 2 ;;
esac
