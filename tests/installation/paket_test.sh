#!/bin/bash
# Builds the Debian package with cpack into a scratch folder and checks it: the file
# name, exactly the files of dateiliste.txt under /usr with root ownership and the
# right modes, the control fields (found shared-library dependencies and the named
# ones), and that the packaged, stripped vespera-cli runs.
#   paket_test.sh <cpack> <build folder> <project version>
set -u
cpack=$1
bau=$2
version=$3
source "$(dirname "$0")/pruefhilfe.sh"

pruefen "cpack -G DEB" still "$cpack" -G DEB --config "$bau/CPackConfig.cmake" -B "$arbeit" || ende
deb=$arbeit/vespera_${version}_$(dpkg --print-architecture).deb
pruefen "Paketdatei $(basename "$deb")" test -f "$deb" || ende

# dpkg-deb -c: "<mode> <owner/group> <size> <date> <time> ./usr/<path>"
dpkg-deb -c "$deb" >"$arbeit/inhalt"
grep -v '^d' "$arbeit/inhalt" | sed -E 's/^([^ ]+ +){5}\.\/usr\///' | LC_ALL=C sort >"$arbeit/dateien"
pruefen "das Paket enthält genau die Dateien von dateiliste.txt unter /usr" \
  diff -u "$quelle/dateiliste.txt" "$arbeit/dateien"
pruefen "alle Einträge gehören root/root" \
  gleich "" "$(awk '$2 != "root/root"' "$arbeit/inhalt")"
pruefen "Programme -rwxr-xr-x, andere Dateien -rw-r--r--" gleich "" "$(
  grep -v '^d' "$arbeit/inhalt" | awk '{
      programm = $6 ~ /^\.\/usr\/bin\//
      if ((programm && $1 != "-rwxr-xr-x") || (!programm && $1 != "-rw-r--r--")) print
    }')"

feld() { dpkg-deb -f "$deb" "$1"; }
pruefen "Package: vespera" gleich vespera "$(feld Package)"
pruefen "Version: $version" gleich "$version" "$(feld Version)"
pruefen "Maintainer" gleich "Vespera-Team <vespera@example.org>" "$(feld Maintainer)"
pruefen "Section und Description" test -n "$(feld Section)" -a -n "$(feld Description)"
abhaengig=$(feld Depends)
for paket in libc6 libqt6widgets6 libqt6webenginewidgets6 \
             qt6-translations-l10n fonts-liberation2; do
  pruefen "Depends nennt $paket" grep -qE "(^|, )$paket( |,|$)" <<<"$abhaengig"
done

# The packaged programs, unpacked: stripped, and vespera-cli runs.
dpkg-deb -x "$deb" "$arbeit/entpackt"
pruefen "vespera-cli aus dem Paket läuft" \
  gleich "vespera-cli $version" "$("$arbeit/entpackt/usr/bin/vespera-cli" --version)"
pruefen "die Programme im Paket tragen keine Debug-Daten" \
  gleich "" "$(readelf -S "$arbeit/entpackt/usr/bin/vespera" "$arbeit/entpackt/usr/bin/vespera-cli" |
              grep -o '\.debug_[a-z]*' | sort -u)"

ende
