#!/bin/bash
# One browser check: writes the pages with the core into a fresh folder and lets
# seiten_test.mjs look at them in chromium.
#   seiten_test.sh <seiten_schreiben> <check>
set -eu
programm=$1
pruefung=$2
quelle=$(cd "$(dirname "$0")" && pwd)
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
"$programm" "$ordner"
node "$quelle/seiten_test.mjs" "$ordner" "$pruefung"
