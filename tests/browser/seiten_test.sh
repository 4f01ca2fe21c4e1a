#!/bin/bash
# One browser check: writes the pages with the core into a fresh folder and lets
# seiten_test.mjs look at them in chromium.
#   seiten_test.sh <seiten_schreiben> <check> <ordner mit seiten_test.mjs und node_modules>
set -eu
programm=$1
pruefung=$2
skripte=$3
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
"$programm" "$ordner"
node "$skripte/seiten_test.mjs" "$ordner" "$pruefung"
