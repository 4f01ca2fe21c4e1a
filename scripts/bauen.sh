#!/usr/bin/env bash
# Configures and builds the program into build/ (executables and shipped files in build/bin).
# Further arguments go to the configuration (scripts/testen.sh: -DVESPERA_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/utf8.sh
scripts/abhaengigkeiten.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"$(nproc)"
