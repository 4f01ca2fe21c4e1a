#!/usr/bin/env bash
# Renders the PNG sizes of the application icon from the SVG (needs rsvg-convert from
# librsvg2-bin). Run it after changing the SVG and commit the PNG files with it.
set -euo pipefail
cd "$(dirname "$0")"
for groesse in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$groesse" -h "$groesse" org.example.Vespera.svg -o "${groesse}x${groesse}.png"
done
