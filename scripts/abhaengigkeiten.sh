#!/usr/bin/env bash
# Installs the Debian packages of scripts/pakete.txt that are missing (needs root or sudo).
set -euo pipefail
cd "$(dirname "$0")"
fehlend=()
while read -r paket; do
  [[ -z "$paket" || "$paket" == \#* ]] && continue
  dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$paket")
done < pakete.txt
# Node.js with npm for the browser tests: any installed node/npm will do.
command -v npm >/dev/null 2>&1 || fehlend+=(nodejs npm)
if ((${#fehlend[@]})); then
  echo "Installiere fehlende Pakete: ${fehlend[*]}"
  als_root=()
  [[ $(id -u) -ne 0 ]] && als_root=(sudo)
  "${als_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq "${fehlend[@]}"
fi
