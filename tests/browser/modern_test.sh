#!/bin/bash
# One browser check of the modern form: writes a whole year in three looks with the core
# into a fresh folder and lets modern_test.mjs look at it in chromium.
#   modern_test.sh <modern_schreiben> <check> <ordner mit modern_test.mjs und node_modules>
set -eu
programm=$1
pruefung=$2
skripte=$3
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
"$programm" "$ordner"
node "$skripte/modern_test.mjs" "$ordner" "$pruefung"
