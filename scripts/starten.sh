#!/usr/bin/env bash
# Builds everything (installing missing Debian packages first) and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bauen.sh >/dev/null
bin=build/bin
if [[ -x $bin/vespera && ( -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ) ]]; then
  exec "$bin/vespera" "$@"
fi
echo "Das Programmfenster ist noch nicht verfügbar; es folgt das Kommandozeilenprogramm."
echo "Jahre mit Datendatei:"
"$bin/vespera-cli" jahre
