#!/bin/bash
# One browser check: writes pages with the core into a fresh folder and lets a check
# script look at them in chromium.
#   seiten_test.sh <schreibprogramm> <check> <ordner mit den Prüfskripten und node_modules> [skript]
# skript: seiten_test.mjs (the classic pages, the default) or modern_test.mjs (a whole
# modern year in three looks).
set -eu
programm=$1
pruefung=$2
skripte=$3
skript=${4:-seiten_test.mjs}
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
"$programm" "$ordner"
node "$skripte/$skript" "$ordner" "$pruefung"
