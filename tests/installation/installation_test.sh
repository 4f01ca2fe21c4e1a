#!/bin/bash
# Installs the build into a temporary prefix and checks what arrived: exactly the files of
# dateiliste.txt (nothing a run wrote into the build's System folder), the menu entry and
# the metainfo as the desktop tools validate them and as they refer to each other, the
# icon sizes, and the installed vespera-cli working on the installed shipped files.
#   installation_test.sh <cmake> <build folder> <project version>
set -u
cmake=$1
bau=$2
version=$3
source "$(dirname "$0")/pruefhilfe.sh"
praefix=$arbeit/praefix

pruefen "cmake --install --prefix" still "$cmake" --install "$bau" --prefix "$praefix" || ende

(cd "$praefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$arbeit/dateien"
pruefen "installiert sind genau die Dateien von dateiliste.txt" \
  diff -u "$quelle/dateiliste.txt" "$arbeit/dateien"
pruefen "kein leerer Ordner" gleich "" "$(cd "$praefix" && find . -type d -empty)"
pruefen "bin/vespera und bin/vespera-cli sind ausführbar" \
  test -x "$praefix/bin/vespera" -a -x "$praefix/bin/vespera-cli"

# Menu entry and metainfo: valid for the desktop tools, and pointing at what is installed.
desktop=$praefix/share/applications/$id.desktop
metainfo=$praefix/share/metainfo/$id.metainfo.xml
pruefen "desktop-file-validate" desktop-file-validate "$desktop"
pruefen "appstreamcli validate --no-net" still appstreamcli validate --no-net "$metainfo"
eintrag() { sed -n "s/^$1=//p" "$desktop"; }
pruefen "Exec= startet das installierte Programm" test -x "$praefix/bin/$(eintrag Exec)"
pruefen "Icon= ist das installierte Symbol" \
  test -f "$praefix/share/icons/hicolor/scalable/apps/$(eintrag Icon).svg"
pruefen "Name und Comment deutsch und englisch" \
  test -n "$(eintrag Name)" -a -n "$(eintrag 'Name\[de\]')" \
       -a -n "$(eintrag Comment)" -a -n "$(eintrag 'Comment\[de\]')"
pruefen "die Metainfo startet den Menüeintrag" \
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
pruefen "die Metainfo nennt die Version $version" \
  grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"/>" "$metainfo"
pruefen "vespera-cli --version nennt die Version $version" \
  gleich "vespera-cli $version" "$("$praefix/bin/vespera-cli" --version)"

# The window's man page, as man reads it: no warning, German, the version, its
# references.
# man comes with scripts/pakete.txt (man-db); without it the checks fail, never skip.
seite=$(MANWIDTH=80 man -l "$praefix/share/man/man1/vespera.1.gz" 2>"$arbeit/man_warnung")
pruefen "man vespera liest die Seite (Status $?)" test $? -eq 0
pruefen "man vespera ohne Warnung" gleich "" "$(cat "$arbeit/man_warnung")"
pruefen "man vespera: Name, Version, Verweise" eval \
  'grep -qE "vespera +. +Internet-Losungen" <<<"$seite" && grep -q "Vespera $version" <<<"$seite" &&
   grep -q "XDG_DATA_HOME" <<<"$seite" && grep -q "vespera.cli(1)" <<<"$seite"'

# Each PNG size holds an image of that size.
for png in "$praefix"/share/icons/hicolor/*x*/apps/$id.png; do
  ordner=$(basename "$(dirname "$(dirname "$png")")")
  pruefen "Symbol $ordner" gleich "$ordner" "$(png_groesse "$png")"
done

# The installed CLI on the installed shipped files: the sample years are offered, and a
# run writes the year with its arrow images. Its own runtime, home and data folders keep
# it apart from everything else on the machine.
export HOME=$arbeit/heim XDG_DATA_HOME=$arbeit/heim/daten XDG_RUNTIME_DIR=$arbeit/laufzeit
mkdir -p "$HOME" "$XDG_DATA_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
cli=("$praefix/bin/vespera-cli" --programm-ordner "$praefix/share/vespera")
pruefen "jahre nennt die Beispieljahre" gleich $'2026\n2027' "$("${cli[@]}" jahre)"
ausgabe=$arbeit/ausgabe
pruefen "erstellen 2026 --ja" still "${cli[@]}" --ausgabe-ordner "$ausgabe" erstellen 2026 --ja
pruefen "die Seiten von 2026 mit den Pfeilbildern sind geschrieben" \
  test -f "$ausgabe/2026/0101.html" -a -f "$ausgabe/2026/1231.html" \
       -a -f "$ausgabe/2026/xgnext001.gif"
# The upload's commands run in vespera-cli-webspace, which vespera-cli finds in
# libexec/vespera of the installation: with no target set, that program's own answer
# (the shipped sample year goes only with --beispieldaten).
pruefen "webspace läuft über libexec/vespera/vespera-cli-webspace" \
  gleich "vespera-cli: Es ist noch kein Webspace eingerichtet: vespera-cli webspace ADRESSE" \
  "$("${cli[@]}" hochladen 2026 --beispieldaten 2>&1)"

ende
