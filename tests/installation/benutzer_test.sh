#!/bin/bash
# The installed program as an ordinary account uses it: the prefix is read-only for it,
# its HOME is its own, and there is no XDG_RUNTIME_DIR (as under su or ssh). The CLI lists
# the shipped years, writes a year into that user's output folder and records the run in
# that user's settings file, imports a year into that user's folder; the window rewrites
# its previews and writes its settings file there; the lock excludes on one System folder
# and never across two users' folders, and is taken over after kill -9. Nothing in the
# prefix changes. Run as root, the account is "nobody"; otherwise the calling user.
#   benutzer_test.sh <cmake> <build folder> <jahrgang_xml> <fenster_benutzer>
set -u
cmake=$1
bau=$2
jahrgang_xml=$3
fenster_benutzer=$4
source "$(dirname "$0")/pruefhilfe.sh"
chmod 755 "$arbeit"
praefix=$arbeit/praefix
pruefen "cmake --install --prefix" still "$cmake" --install "$bau" --prefix "$praefix" || ende
chmod -R a+rX,a-w "$praefix"

heim=$arbeit/heim
mkdir -p "$heim"
if ((EUID == 0)); then
  chown nobody:nogroup "$heim"
  als_benutzer=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
  als_benutzer=()
fi
# als <befehl...>: runs as the ordinary account, with nothing of this environment but
# its HOME and the settings the offscreen window needs.
als() {
  env -i HOME="$heim" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
    QTWEBENGINE_DISABLE_SANDBOX=1 "${als_benutzer[@]}" "$@"
}
cli=$praefix/bin/vespera-cli
daten=$heim/.local/share/Lumbra/Vespera
stand() { (cd "$praefix" && find . -printf '%P %s %T@ %m\n' | LC_ALL=C sort); }
vorher=$(stand)

pruefen "der Benutzer kann in den Präfix nicht schreiben" \
  als bash -c "! touch '$praefix/share/vespera/System/probe' 2>/dev/null"
pruefen "jahre nennt die mitgelieferten Jahre" gleich $'2026\n2027' "$(als "$cli" jahre)"
pruefen "erstellen 2026 --ja" still als "$cli" erstellen 2026 --ja
pruefen "die Seiten liegen im Ausgabeordner des Benutzers" \
  test -f "$daten/Internet/losung/2026/0417.html" -a -f "$daten/Internet/losung/heute.html"
pruefen "der Lauf steht in der Einstellungsdatei des Benutzers" \
  env LC_ALL=C grep -q $'f\xfcr 2026: ' "$daten/System/ilOptions4.dat"
pruefen "die Vorschau-Seiten des Benutzerordners sind da" test -f "$daten/System/beisp.html"

"$jahrgang_xml" 2031 "$arbeit/losungen_2031.xml"
chmod 644 "$arbeit/losungen_2031.xml"
pruefen "importieren einer XML-Datei" still als "$cli" importieren "$arbeit/losungen_2031.xml"
pruefen "das eingelesene Jahr liegt im Benutzerordner" \
  test -f "$daten/System/Tägliche Losungen 2031 00.wwo"
pruefen "jahre nennt das eingelesene Jahr" gleich $'2026\n2027\n2031' "$(als "$cli" jahre)"

# The window of the installed program, offscreen, as that user.
pruefen "das Fenster arbeitet im Benutzerordner" still als "$fenster_benutzer" "$praefix/share/vespera"

# The lock beside the settings file: a holder on the user's System folder keeps a run of
# the same user out, with or without XDG_RUNTIME_DIR, but not another user's run.
halter=$bau/tests/cli_sperre_halten
# exec: $! is the holder itself (env and setpriv exec it in turn), so kill -9 hits it.
(exec env -i HOME="$heim" PATH=/usr/bin:/bin "${als_benutzer[@]}" "$halter" "$daten/System" 60 \
  >"$arbeit/halter.txt") &
halter_pid=$!
for _ in $(seq 50); do grep -q gesperrt "$arbeit/halter.txt" && break; sleep 0.1; done
pruefen "der Sperrhalter hält die Sperre" grep -q gesperrt "$arbeit/halter.txt"
# Refused with status 1 and the message that names the holder (its program and process),
# not by any failure.
abgewiesen() { # abgewiesen [env ...]: a run of the same user meets the held lock
  als "$@" "$cli" erstellen 2027 --ja >"$arbeit/zweiter.out" 2>"$arbeit/zweiter.err"
  test $? -eq 1 && grep -qF "Vespera läuft bereits (cli_sperre_halt, Prozess $halter_pid)" "$arbeit/zweiter.err"
}
pruefen "ein Lauf desselben Benutzers wird abgewiesen und nennt den Halter" abgewiesen env
mkdir -m 700 "$arbeit/laufzeit" && chown --reference="$heim" "$arbeit/laufzeit"
pruefen "auch mit XDG_RUNTIME_DIR" abgewiesen env XDG_RUNTIME_DIR="$arbeit/laufzeit"
anderer=$arbeit/anderer
mkdir -p "$anderer"
pruefen "ein anderer Benutzerordner wird nicht gesperrt" \
  still env -i HOME="$anderer" PATH=/usr/bin:/bin "$cli" erstellen 2027 --ja
kill -9 "$halter_pid"
wait "$halter_pid" 2>/dev/null
pruefen "nach kill -9 wird die Sperre übernommen" still als "$cli" erstellen 2027 --ja

pruefen "im Präfix hat sich nichts geändert" gleich "$vorher" "$(stand)"
chmod -R u+w "$praefix"
ende
