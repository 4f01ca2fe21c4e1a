#!/usr/bin/env bash
# Runs every test: the normal build (core, CLI, window and browser tests), then the core,
# the importer and their tests once more under AddressSanitizer and
# UndefinedBehaviorSanitizer. Warnings of the project's own code count as errors here.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/utf8.sh
scripts/bauen.sh -DVESPERA_WERROR=ON || exit 1
status=0
ctest --test-dir build --output-on-failure -j"$(nproc)" || status=1

cmake -S . -B build-san -DVESPERA_NUR_KERN=ON -DVESPERA_MIT_IMPORT=ON -DVESPERA_SANITIZE=ON \
      -DVESPERA_WERROR=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null || exit 1
cmake --build build-san -j"$(nproc)" || exit 1
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-san --output-on-failure -j"$(nproc)" || status=1

if ((status)); then echo "TESTS FEHLGESCHLAGEN"; else echo "Alle Tests bestanden."; fi
exit $status
