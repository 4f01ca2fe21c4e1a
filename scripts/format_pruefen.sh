#!/usr/bin/env bash
# Checks that every C++ source is formatted as .clang-format says (Debian's clang-format,
# a dry run): lists each file that differs and fails. `scripts/format_pruefen.sh --anwenden`
# formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' dateien < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0 | sort -z)
if [[ ${1:-} == --anwenden ]]; then
  clang-format -i "${dateien[@]}"
  exit 0
fi
clang-format --dry-run --Werror "${dateien[@]}"
echo "${#dateien[@]} Dateien im Format von .clang-format"
