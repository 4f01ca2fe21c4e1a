#!/bin/bash
# Builds the Debian package with cpack into a scratch folder and checks it: the file
# name, exactly the files of dateiliste.txt under /usr with root ownership and the
# right modes, the control fields (found shared-library dependencies and the named
# ones, the recommended xdg-utils), the documentation Debian asks for (copyright file
# in the machine-readable format with the licence of LICENSE, the changelog naming this
# version, man pages and changelog compressed reproducibly), and that the packaged,
# stripped vespera-cli runs.
#   paket_test.sh <cpack> <build folder> <project version> <Debian revision>
set -u
cpack=$1
bau=$2
version=$3
paketversion=$3-$4
source "$(dirname "$0")/pruefhilfe.sh"

# libarchive turns the file names ("Tägliche Losungen ...") into bytes by the locale.
pruefen "cpack -G DEB" still env LC_ALL=C.UTF-8 "$cpack" -G DEB --config "$bau/CPackConfig.cmake" -B "$arbeit" || ende
deb=$arbeit/vespera_${paketversion}_$(dpkg --print-architecture).deb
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
      programm = $6 ~ /^\.\/usr\/(bin|libexec\/vespera)\//
      if ((programm && $1 != "-rwxr-xr-x") || (!programm && $1 != "-rw-r--r--")) print
    }')"

feld() { dpkg-deb -f "$deb" "$1"; }
pruefen "Package: vespera" gleich vespera "$(feld Package)"
pruefen "Version: $paketversion" gleich "$paketversion" "$(feld Version)"
pruefen "Maintainer" gleich "Vespera-Team <vespera@example.org>" "$(feld Maintainer)"
pruefen "Section und Description" test -n "$(feld Section)" -a -n "$(feld Description)"
abhaengig=$(feld Depends)
for paket in libc6 libqt6widgets6 libqt6webenginewidgets6 libqt6keychain1 libsecret-1-0 libcurl4 \
             qt6-translations-l10n fonts-liberation2; do
  pruefen "Depends nennt $paket" grep -qE "(^|, )$paket( |,|$)" <<<"$abhaengig"
done
pruefen "Recommends nennt xdg-utils (für »Ordner öffnen«)" \
  grep -qE "(^|, )xdg-utils( |,|$)" <<<"$(feld Recommends)"

# The packaged programs, unpacked: stripped, and vespera-cli runs.
dpkg-deb -x "$deb" "$arbeit/entpackt"
pruefen "vespera-cli aus dem Paket läuft" \
  gleich "vespera-cli $version" "$("$arbeit/entpackt/usr/bin/vespera-cli" --version)"
pruefen "die Programme im Paket tragen keine Debug-Daten" \
  gleich "" "$(readelf -S "$arbeit/entpackt/usr/bin/vespera" "$arbeit/entpackt/usr/bin/vespera-cli" |
              grep -o '\.debug_[a-z]*' | sort -u)"

# Documentation: every .gz is gzip without name and time (gzip -9n: the same bytes at
# every build); the man pages and the changelog are compressed.
doku=$arbeit/entpackt/usr/share/doc/vespera
for gz in $(cd "$arbeit/entpackt/usr" && find . -name '*.gz' | sed 's|^\./||'); do
  pruefen "$gz: gzip ohne Name und Zeit" gleich "1f 8b 08 00 00 00 00 00" \
    "$(od -An -tx1 -N8 "$arbeit/entpackt/usr/$gz" | xargs)"
  pruefen "$gz: gzip -t" gzip -t "$arbeit/entpackt/usr/$gz"
done
pruefen "keine unkomprimierte Handbuchseite" \
  gleich "" "$(find "$arbeit/entpackt/usr/share/man" -type f ! -name '*.gz')"
pruefen "changelog.Debian.gz beginnt mit dieser Version" \
  gleich "vespera ($paketversion) unstable; urgency=medium" "$(zcat "$doku/changelog.Debian.gz" | head -1)"
pruefen "copyright im maschinenlesbaren Format" \
  gleich "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
         "$(head -1 "$doku/copyright")"
# The licence of "Files: *" is the one LICENSE names (DEP-5 short name against SPDX).
lizenz=$(awk '/^Files: \*$/ { f = 1 } f && /^License:/ { print $2; exit }' "$doku/copyright")
spdx=$(sed -n 's/^SPDX-License-Identifier: //p' "$quelle/../../LICENSE")
pruefen "copyright nennt die Lizenz von LICENSE ($spdx)" \
  gleich "$spdx" "$(sed -E 's/^GPL-([0-9])\+$/GPL-\1.0-or-later/' <<<"$lizenz")"

ende
