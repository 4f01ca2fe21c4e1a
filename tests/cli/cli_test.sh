#!/usr/bin/env bash
# One case of the vespera-cli tests: cli_test.sh FALL PROGRAMMORDNER TESTORDNER
# Each case works in a fresh temporary program folder (a copy of the build's System
# folder), output folder and data folder, so cases can run in parallel. Without
# XDG_RUNTIME_DIR: the lock lives beside the settings file and needs none.
set -uo pipefail
fall=$1
bin=$2
testbin=$3
cli=$bin/vespera-cli

t=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$t"' EXIT
mkdir -p "$t/prog/System" "$t/aus" "$t/daten"
unset XDG_RUNTIME_DIR
export XDG_DATA_HOME=$t/daten
cp "$bin"/System/*.gif "$bin"/System/*.html "$t/prog/System/"
"$testbin/cli_jahresdatei" 2026 "$t/prog/System"

fehler=0
pruefe() { # pruefe BESCHREIBUNG BEDINGUNG...
  local was=$1; shift
  if "$@"; then :; else echo "FEHLGESCHLAGEN: $was"; fehler=1; fi
}
lauf() { # lauf ARGS... ; sets $rc, $out, $err
  "$cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/aus" "$@" >"$t/out" 2>"$t/err" </dev/null
  rc=$?
  out=$(cat "$t/out"); err=$(cat "$t/err")
}
zaehle_tage() { find "$t/aus/$1" -maxdepth 1 -name '[01][0-9][0-3][0-9].html' | wc -l; }
# Every link and source of the pages in the output folder resolves to a file there (links
# to the user's own pages and the Bible display, "../../…", lie outside it); sets
# $geprueft to the number of links checked.
verweise_pruefen() {
  # One grep over all pages ("page:link" per line), each distinct link of a page once.
  fehlend=0; geprueft=0
  while IFS= read -r zeile; do
    seite=${zeile%%:*}
    ziel=${zeile#*:}
    ziel=${ziel#*\"}; ziel=${ziel%\"}; ziel=${ziel%%#*}
    [[ -z $ziel || $ziel == ../../* || $ziel == http* || $ziel == mailto:* || $ziel == javascript:* ]] && continue
    geprueft=$((geprueft + 1))
    if [[ ! -e "${seite%/*}/$ziel" ]]; then
      echo "$seite -> $ziel fehlt"; fehlend=$((fehlend + 1))
    fi
  done < <(find "$t/aus" -name '*.html' -print0 |
           xargs -0 grep -aoHE '(href|src)="[^"]*"|location.href="[^"]*"|open\("[^"]*"' | sort -u)
  echo "$geprueft Verweise geprüft"
  pruefe "alle Verweise lösen auf ($fehlend fehlen)" test $fehlend -eq 0
}

case $fall in
jahre)
  "$testbin/cli_jahresdatei" 2024 "$t/prog/System"
  touch "$t/prog/System/Tägliche Losungen  99  00.wwo" # blanks around: skipped
  lauf jahre
  pruefe "jahre endet mit 0" test $rc -eq 0
  pruefe "jahre listet 2024 und 2026 (war: $out)" test "$out" = $'2024\n2026'
  ;;
einstellungen_ohne_datei)
  lauf einstellungen
  pruefe "einstellungen endet mit 0" test $rc -eq 0
  # The looks' lines, without the contrast lines below some of them.
  namen=$(grep -v '^  Kontrast zu gering: \|^  Die modernen Seiten verwenden' "$t/out")
  pruefe "23 Beispiele" test "$(wc -l <<<"$namen")" -eq 23
  pruefe "z.B.: Lemon an Position 8 markiert" test "$(sed -n 9p <<<"$namen")" = "* z.B.: Lemon"
  pruefe "nur eine Markierung" test "$(grep -c '^\*' "$t/out")" -eq 1
  ;;
einstellungen_kontrast)
  # Below each look whose colours fall short, one line per pair; the examples with
  # enough contrast have none. --nur-namen (read by the bash completion) stays names only.
  lauf einstellungen
  pruefe "einstellungen endet mit 0 (war $rc)" test $rc -eq 0
  unter() { grep -A1 -Fx -- "$1" "$t/out" | sed -n 2p; }
  pruefe "Schwarz Neon: blaue Links auf Schwarz (war: $(unter "  z.B.: Schwarz Neon"))" \
    test "$(unter "  z.B.: Schwarz Neon")" = \
    "  Kontrast zu gering: Hyperlinkfarbe auf Hintergrundfarbe: Kontrast 2,4:1 – empfohlen sind mindestens 4,5:1"
  pruefe "Grau in Grau: DimGray auf LightGrey" \
    test "$(unter "  z.B.: Grau in Grau")" = \
    "  Kontrast zu gering: Schriftfarbe auf Hintergrundfarbe: Kontrast 3,6:1 – empfohlen sind mindestens 4,5:1"
  pruefe "Schwarz und Grün: Titelschrift auf der 2. Zeile" \
    test "$(unter "  z.B.: Schwarz und Grün")" = \
    "  Kontrast zu gering: Schriftfarbe der Titelzeilen auf Hintergrundfarbe 2. Zeile: Kontrast 4,0:1 – empfohlen sind mindestens 4,5:1"
  pruefe "Lemon reicht" test "$(unter "* z.B.: Lemon")" = "  z.B.: Orange"
  pruefe "fünf Paare in den Beispielen" test "$(grep -c '^  Kontrast zu gering: ' "$t/out")" -eq 5
  # After each such look's pairs, once, what the modern pages do about them.
  pruefe "Schwarz Neon: die modernen Seiten nehmen einen lesbaren Farbton" \
    test "$(grep -A2 -Fx -- "  z.B.: Schwarz Neon" "$t/out" | sed -n 3p)" = \
    "  Die modernen Seiten verwenden dafür den nächsten Farbton, der den Kontrast erreicht; die Einstellung und die klassischen Seiten bleiben, wie sie sind."
  pruefe "der Hinweis je Einstellung mit Mängeln einmal" \
    test "$(grep -c "^  Die modernen Seiten verwenden" "$t/out")" -eq 5
  pruefe "keine Kontrastzeile vor dem ersten Namen" test "$(head -1 "$t/out")" = "  z.B.: Beige"
  lauf einstellungen --nur-namen
  pruefe "--nur-namen: 0 (war $rc)" test $rc -eq 0
  pruefe "--nur-namen: 23 Namen" test "$(wc -l <"$t/out")" -eq 23
  pruefe "--nur-namen: ohne Kontrastzeilen" test -z "$(grep Kontrast "$t/out")"
  pruefe "--nur-namen: ohne Einrückung" test -z "$(grep '^ ' "$t/out")"
  ;;
pfade_mit_steuerzeichen_sichtbar)
  # Folder names with a terminal's escape sequences (title, clear screen) are printed
  # escaped in every success line, never raw.
  boese=$'\e]0;Titel\a\e[2J'
  mkdir -p "$t/$boese"
  "$cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/$boese/aus" erstellen 2026 --ja \
    >"$t/out" 2>"$t/err" </dev/null
  rc=$?
  pruefe "erstellen endet mit 0 (war $rc)" test $rc -eq 0
  "$cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/$boese/aus" packen 2026 "$t/$boese/j.zip" \
    >>"$t/out" 2>>"$t/err" </dev/null
  pruefe "packen endet mit 0 (war $?)" test $? -eq 0
  "$cli" --programm-ordner "$t/prog" vorschau >>"$t/out" 2>>"$t/err" </dev/null
  pruefe "vorschau endet mit 0 (war $?)" test $? -eq 0
  pruefe "kein ESC in der Ausgabe" test "$(grep -c $'\e' "$t/out" "$t/err" | awk -F: '{s+=$2} END {print s}')" -eq 0
  pruefe "der Ordner sichtbar geschrieben" grep -qF '\e]0;Titel\x07\e[2J/aus/2026' "$t/out"
  pruefe "das Archiv sichtbar genannt" grep -qF 'gepackt nach ' "$t/out"
  ;;
erstellen_einstellungen_nicht_gespeichert)
  # A folder where the settings file belongs: the run's entry cannot be recorded.
  mkdir "$t/prog/System/ilOptions4.dat"
  lauf erstellen 2026 --ja
  pruefe "endet mit 1 (war $rc)" test $rc -eq 1
  pruefe "sagt es, mit der Datei (war: $err)" \
    grep -q "Die Einstellungen konnten nicht gespeichert werden. Die Datei .*ilOptions4.dat" "$t/err"
  pruefe "die Seiten sind trotzdem geschrieben" test "$(zaehle_tage 2026)" -eq 365
  ;;
erstellen_jahr)
  lauf erstellen 2026 --ja
  pruefe "erstellen endet mit 0 (war $rc: $err)" test $rc -eq 0
  pruefe "365 Tagesseiten" test "$(zaehle_tage 2026)" -eq 365
  pruefe "Kalender" test -s "$t/aus/2026/kalender.html"
  pruefe "Heute-Seite" test -s "$t/aus/heute.html"
  pruefe "schwarze Pfeile" test -s "$t/aus/2026/xgnext001.gif"
  pruefe "Druckersymbol" test -s "$t/aus/2026/xdruckformat.gif"
  pruefe "Erfolgsmeldung" grep -q "Die Internet-Losungen wurden erstellt!" "$t/err"
  pruefe "Ausgabeordner genannt" grep -q "$t/aus/2026" "$t/out"
  pruefe "Umlaut als Entität" grep -q "M&auml;rz" "$t/aus/2026/0301.html"
  pruefe "Strich und Anführungszeichen als &#8211; &#8222; &#8220;" \
    grep -q "Tag 60 &#8211; &#8222;erfunden&#8220;\." "$t/aus/2026/0301.html"
  # Plain ASCII, so that a web server's charset cannot change what the pages show.
  pruefe "Seiten und Skript in reinem ASCII" test -z "$(find "$t/aus" \( -name '*.html' -o -name '*.js' \) -print0 |
    xargs -0 env LC_ALL=C grep -lP '[^\x00-\x7F]')"
  lauf einstellungen
  pruefe "Laufeintrag zuerst und markiert" grep -q "^\* für 2026: " <(head -1 "$t/out")
  ;;
ohne_terminal_abgelehnt)
  lauf erstellen 2026
  pruefe "ohne Terminal und ohne --ja: 1 (war $rc)" test $rc -eq 1
  pruefe "Hinweis auf --ja" grep -q -- "--ja" "$t/err"
  pruefe "nichts geschrieben" test -z "$(ls "$t/aus")"
  pruefe "keine Einstellungsdatei" test ! -e "$t/prog/System/ilOptions4.dat"
  ;;
unbekannte_einstellung)
  lauf erstellen 2026 --ja --einstellung "Gibt es nicht"
  pruefe "unbekannte Einstellung: 2 (war $rc)" test $rc -eq 2
  pruefe "nennt die vorhandenen Namen" grep -q "z.B.: Lemon" "$t/err"
  lauf erstellen 2026 --ja --einstellung "z.B.: Schwarz Neon"
  pruefe "bekannte Einstellung: 0 (war $rc)" test $rc -eq 0
  pruefe "weiße Pfeile der gewählten Einstellung" test -s "$t/aus/2026/xgnext009.gif"
  pruefe "mit Druckformatseiten" test -s "$t/aus/2026/d0301.html"
  ;;
schaltjahr_weisse_pfeile)
  "$testbin/cli_jahresdatei" 2028 "$t/prog/System"
  lauf erstellen 2028 --ja
  pruefe "Schaltjahr: 0 (war $rc)" test $rc -eq 0
  pruefe "366 Tagesseiten" test "$(zaehle_tage 2028)" -eq 366
  pruefe "29. Februar" test -s "$t/aus/2028/0229.html"
  lauf erstellen 2028 --ja --einstellung "z.B.: Schwarz Neon"
  pruefe "zweiter Lauf: 0" test $rc -eq 0
  pruefe "weiße Pfeile" test -s "$t/aus/2028/xgprev009.gif"
  pruefe "schwarze Pfeile entfernt" test ! -e "$t/aus/2028/xgprev001.gif"
  ;;
gesperrt)
  "$testbin/cli_sperre_halten" "$t/prog/System" 30 >"$t/sperre" &
  for _ in $(seq 50); do grep -q gesperrt "$t/sperre" 2>/dev/null && break; sleep 0.1; done
  lauf erstellen 2026 --ja
  pruefe "gesperrt: 1 (war $rc)" test $rc -eq 1
  pruefe "Meldung: läuft bereits" grep -q "läuft bereits" "$t/err"
  pruefe "keine Einstellungsdatei geschrieben" test ! -e "$t/prog/System/ilOptions4.dat"
  ;;
links_pruefen)
  # Every link between the pages of a whole year resolves to a file of the output
  # (links to the user's own pages and the Bible display, "../../…", lie outside it).
  lauf erstellen 2026 --ja --einstellung "z.B.: Zeitung"
  pruefe "Lauf mit Druckformatseiten: 0" test $rc -eq 0
  verweise_pruefen
  pruefe "mindestens 365*4 Verweise" test $geprueft -ge 1460
  ;;
packen)
  # The year's folder and heute.html, exactly, laid out as they are uploaded.
  lauf erstellen 2026 --ja
  lauf packen 2026 "$t/Gemeinde 2026.zip"
  pruefe "packen: 0 (war $rc: $err)" test $rc -eq 0
  pruefe "nennt die Datei" grep -qF "$t/Gemeinde 2026.zip" "$t/out"
  erwartet=$(cd "$t/aus" && { find 2026 -type f; echo heute.html; } | sort)
  gepackt=$(python3 -c 'import sys, zipfile; print("\n".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' "$t/Gemeinde 2026.zip")
  pruefe "genau die Dateien des Jahres und heute.html ($(wc -l <<<"$gepackt") Einträge)" test "$gepackt" = "$erwartet"
  pruefe "Inhalt unverändert" cmp -s <(unzip -p "$t/Gemeinde 2026.zip" 2026/0301.html) "$t/aus/2026/0301.html"
  pruefe "unzip prüft das Archiv" unzip -tq "$t/Gemeinde 2026.zip"
  # A modern year: the output root's script, style sheet and calendar of all years go
  # with it, in the upload's order (days, calendar, root files, heute.html last); a
  # classic year packed beside it takes them along too, as its upload does.
  "$testbin/cli_jahresdatei" 2027 "$t/prog/System"
  lauf erstellen 2027 --ja --ausgabeform modern
  pruefe "erstellen modern: 0 (war $rc: $err)" test $rc -eq 0
  wurzel=$'losung-heute.js\nlosung-heute.css\nlosungen.ics\nheute.html'
  for jahr in 2027 2026; do
    lauf packen $jahr "$t/$jahr.zip"
    pruefe "packen $jahr neben einem modernen Jahr: 0 (war $rc: $err)" test $rc -eq 0
    erwartet=$(cd "$t/aus" && find $jahr -type f ! -path $jahr/kalender.html | LC_ALL=C sort &&
               echo $jahr/kalender.html && echo "$wurzel")
    gepackt=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "$t/$jahr.zip")
    pruefe "$jahr: das Jahr, dann die Dateien der Wurzel ($(wc -l <<<"$gepackt") Einträge)" test "$gepackt" = "$erwartet"
  done
  pruefe "das Skript wie erstellt" cmp -s <(unzip -p "$t/2027.zip" losung-heute.js) "$t/aus/losung-heute.js"
  # A year without pages: status 1, a message, an old file left as it was.
  echo alt >"$t/alt.zip"
  lauf packen 2031 "$t/alt.zip"
  pruefe "Jahr ohne Seiten: 1 (war $rc)" test $rc -eq 1
  pruefe "Meldung" grep -q "Das ZIP-Archiv wurde nicht geschrieben." "$t/err"
  pruefe "alte Datei unverändert" test "$(cat "$t/alt.zip")" = alt
  lauf packen 2026 "$t/gibt es nicht/x.zip"
  pruefe "Ordner fehlt: 1 (war $rc)" test $rc -eq 1
  pruefe "keine Datei" test ! -e "$t/gibt es nicht"
  pruefe "keine Reste" test -z "$(ls -A "$t" | grep vespera-neu)"
  # A link in the year folder is named and not followed; an archive in the year folder
  # is refused.
  echo GEHEIM >"$t/geheim.txt"
  ln -s "$t/geheim.txt" "$t/aus/2026/geheim.html"
  lauf packen 2026 "$t/mit link.zip"
  pruefe "mit Verknüpfung: 0 (war $rc: $err)" test $rc -eq 0
  pruefe "nennt die Verknüpfung" grep -qxF "Nicht gepackt (keine gewöhnliche Datei): 2026/geheim.html" "$t/out"
  pruefe "Ziel der Verknüpfung nicht im Archiv" bash -c "! unzip -p '$t/mit link.zip' | grep -q GEHEIM"
  lauf packen 2026 "$t/aus/2026/selbst.zip"
  pruefe "Archiv im Jahresordner: 1 (war $rc)" test $rc -eq 1
  pruefe "Meldung: nicht im Jahresordner" grep -q "darf nicht im Ordner" "$t/err"
  pruefe "kein Archiv im Jahresordner" test ! -e "$t/aus/2026/selbst.zip"
  ;;
ordner_aus_der_umgebung)
  # Folders taken from the environment and the per-user settings, for an installed
  # program (its folder is share/vespera and never written): a relative XDG_DATA_HOME is
  # ignored; a home folder whose name is not UTF-8 is used as the bytes it is; "~" in
  # the chosen output folder is the home folder; a program folder that does not exist
  # is refused and not created.
  mkdir -p "$t/share/vespera" "$t/cwd" "$t/konfig/Vespera"
  cp -r "$t/prog/System" "$t/share/vespera/"
  heim=$t/home$'\xff'
  mkdir -p "$heim"
  printf '[Ausgabe]\nOrdner=~/web/losung\n' >"$t/konfig/Vespera/Vespera.conf"
  (cd "$t/cwd" && HOME=$heim XDG_DATA_HOME=rel XDG_CONFIG_HOME=$t/konfig \
    "$cli" --programm-ordner "$t/share/vespera" erstellen 2026 --ja >"$t/out" 2>"$t/err" </dev/null)
  rc=$?
  pruefe "erstellen: 0 (war $rc: $(cat "$t/err"))" test $rc -eq 0
  pruefe "Benutzerordner im Heimordner mit seinem Namen" test -f "$heim/.local/share/Lumbra/Vespera/System/beisp.html"
  pruefe "kein Ordner mit Ersatzzeichen" test -z "$(ls "$t" | grep $'\xef\xbf\xbd')"
  pruefe "relatives XDG_DATA_HOME nicht benutzt" test ! -e "$t/cwd/rel"
  pruefe "~ ist der Heimordner" test -s "$heim/web/losung/2026/kalender.html"
  pruefe "kein Ordner namens ~" test ! -e "$t/cwd/~"
  "$cli" --programm-ordner "$t/gibt es nicht" jahre >"$t/out" 2>"$t/err" </dev/null
  rc=$?
  pruefe "fehlender Programmordner: 1 (war $rc)" test $rc -eq 1
  pruefe "Meldung nennt ihn" grep -qF "Den Programmordner „$t/gibt es nicht“ gibt es nicht" "$t/err"
  pruefe "nichts angelegt" test ! -e "$t/gibt es nicht"
  ;;
ausgabe_ordner_gewaehlt)
  # The output root chosen in the window is the default; --ausgabe-ordner overrides it.
  export XDG_CONFIG_HOME=$t/konfig
  mkdir -p "$t/konfig/Vespera"
  printf '[Ausgabe]\nOrdner=%s\n' "$t/gewaehlt" >"$t/konfig/Vespera/Vespera.conf"
  "$cli" --programm-ordner "$t/prog" erstellen 2026 --ja >"$t/out" 2>"$t/err" </dev/null
  rc=$?
  pruefe "ohne --ausgabe-ordner: 0 (war $rc: $(cat "$t/err"))" test $rc -eq 0
  pruefe "in den gewählten Ordner" test -s "$t/gewaehlt/2026/kalender.html"
  pruefe "nennt den gewählten Ordner" grep -qF "$t/gewaehlt/2026/" "$t/out"
  pruefe "nicht im Standardordner" test ! -e "$t/daten/Lumbra/Vespera/Internet/losung/2026"
  lauf erstellen 2026 --ja
  pruefe "--ausgabe-ordner gilt vor der Wahl" test -s "$t/aus/2026/kalender.html"
  "$cli" --programm-ordner "$t/prog" packen 2026 "$t/g.zip" >"$t/out" 2>"$t/err" </dev/null
  rc=$?
  pruefe "packen ohne --ausgabe-ordner: 0 (war $rc: $(cat "$t/err"))" test $rc -eq 0
  pruefe "packen aus dem gewählten Ordner" unzip -tq "$t/g.zip"
  ;;
tag_ohne_text)
  "$testbin/cli_jahresdatei" 2025 "$t/prog/System" --ohne-text 64
  lauf erstellen 2025 --ja
  pruefe "Tag ohne Text: Lauf geht weiter, 0 (war $rc)" test $rc -eq 0
  pruefe "Warnung nennt den Tag" grep -q "^Warnung: 05.03.2025: kein Losungstext vorhanden!" "$t/err"
  pruefe "364 Tagesseiten" test "$(zaehle_tage 2025)" -eq 364
  pruefe "keine Seite für den 5. März" test ! -e "$t/aus/2025/0305.html"
  ;;
vorschau)
  lauf vorschau
  pruefe "vorschau: 0 (war $rc: $err)" test $rc -eq 0
  pruefe "Beispielseite" grep -q "</html>" "$t/prog/System/temp.html"
  pruefe "Beispielkalender" grep -q "</html>" "$t/prog/System/tempk.html"
  pruefe "keine Einstellungsdatei" test ! -e "$t/prog/System/ilOptions4.dat"
  lauf vorschau --einstellung "z.B.: Schwarz Neon"
  pruefe "vorschau mit Einstellung: 0" test $rc -eq 0
  pruefe "schwarzer Hintergrund" grep -qi 'bgcolor="\?#000000' "$t/prog/System/temp.html"
  lauf vorschau --einstellung "Gibt es nicht"
  pruefe "unbekannte Einstellung: 2 (war $rc)" test $rc -eq 2
  ;;
fortschritt_auf_terminal)
  # On a terminal the progress bar counts the days in German: "1 Tag", "2 Tage".
  script -qec "'$cli' --programm-ordner '$t/prog' --ausgabe-ordner '$t/aus' erstellen 2026 --ja" \
    /dev/null </dev/null >"$t/tty" 2>&1
  rc=$?
  pruefe "Lauf auf einem Terminal: 0 (war $rc)" test $rc -eq 0
  pruefe "1 Tag" grep -qa "] 1 Tag" "$t/tty"
  pruefe "nicht 1 Tage" test -z "$(grep -a "] 1 Tage" "$t/tty")"
  pruefe "viele Tage" grep -qa "] 10 Tage" "$t/tty"
  ;;
unlesbare_datendatei)
  # A data file without read permission is named before any question; root reads
  # every file, so as root the case runs as the user nobody.
  chmod 000 "$t/prog/System/Tägliche Losungen 2026 00.wwo"
  als=()
  if [[ $(id -u) -eq 0 ]]; then
    chown -R nobody "$t"; chmod a+rx "$t"
    als=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  "${als[@]}" "$cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/aus" erstellen 2026 \
    >"$t/out" 2>"$t/err" </dev/null
  rc=$?
  pruefe "unlesbare Datendatei: 1 (war $rc)" test $rc -eq 1
  pruefe "Meldung mit Grund" grep -q "Die Datendatei für 2026 kann nicht gelesen werden" "$t/err"
  pruefe "Meldung mit Pfad" grep -qF "$t/prog/System/Tägliche Losungen 2026 00.wwo" "$t/err"
  pruefe "keine Rückfrage" test -z "$(grep "Ohne Terminal" "$t/err")"
  pruefe "kein Jahresordner" test ! -e "$t/aus/2026"
  ;;
steuerzeichen_in_namen)
  # Look names from the settings file reach the terminal with their control characters
  # escaped: ESC, CR, LF, NUL and the C1 controls of the undefined Windows-1252 bytes.
  "$testbin/cli_einstellungsdatei" "$t/prog/System" 'Rot\x1b[2J' 'Zeile\r\nNeu' \
    'Null\x00Ende' 'C1\x81\x8d\x8f\x90\x9d'
  lauf einstellungen
  pruefe "einstellungen: 0 (war $rc)" test $rc -eq 0
  pruefe "kein Steuerzeichen in der Ausgabe" test -z "$(LC_ALL=C grep -P '[\x00-\x09\x0b-\x1f\x7f]|\xc2[\x80-\x9f]' "$t/out")"
  for name in 'Rot\e[2J' 'Zeile\r\nNeu' 'Null\x00Ende' 'C1\u0081\u008D\u008F\u0090\u009D'; do
    pruefe "$name sichtbar" grep -qF "$name" "$t/out"
  done
  lauf erstellen 2026 --ja --einstellung "Gibt es nicht"
  pruefe "Liste nach unbekannter Einstellung ebenso" grep -qF 'Rot\e[2J' "$t/err"
  pruefe "auch dort kein ESC" test -z "$(LC_ALL=C grep -P '\x1b' "$t/err")"
  ;;
defekte_einstellungsdatei)
  # A settings file one byte short: its looks are kept aside before anything is written
  # over it, and the user is told once where they are.
  "$testbin/cli_einstellungsdatei" "$t/prog/System" 'Meine'
  truncate -s -1 "$t/prog/System/ilOptions4.dat"
  cp "$t/prog/System/ilOptions4.dat" "$t/kaputt"
  lauf erstellen 2026 --ja
  pruefe "erstellen: 0 (war $rc)" test $rc -eq 0
  pruefe "Meldung nennt die Kopie" grep -qF "ilOptions4.dat.defekt" "$t/err"
  pruefe "die Kopie ist die alte Datei" cmp -s "$t/kaputt" "$t/prog/System/ilOptions4.dat.defekt"
  lauf einstellungen
  pruefe "beim zweiten Mal keine Meldung" test -z "$err"
  pruefe "die Kopie bleibt" cmp -s "$t/kaputt" "$t/prog/System/ilOptions4.dat.defekt"
  ;;
ausgabeform)
  # The form: --ausgabeform, else the one chosen in the window, else klassisch. A run of
  # one form removes the other form's files from the year folder.
  export XDG_CONFIG_HOME=$t/konfig
  klassische() { find "$t/aus/2026" -maxdepth 1 \( -name 'd[01]*.html' -o -name '*.gif' -o -name 'framesetnachladen*.js' \) | wc -l; }
  lauf erstellen 2026 --ja --einstellung "z.B.: Zeitung"
  pruefe "klassisch ohne Wahl: 0 (war $rc)" test $rc -eq 0
  pruefe "365 Druckseiten und 5 Bilder" test "$(klassische)" -eq 370
  pruefe "kein Stylesheet" test ! -e "$t/aus/2026/losungen.css"
  lauf erstellen 2026 --ja --ausgabeform modern
  pruefe "modern: 0 (war $rc: $err)" test $rc -eq 0
  pruefe "keine klassischen Dateien mehr ($(klassische))" test "$(klassische)" -eq 0
  pruefe "365 Tagesseiten" test "$(zaehle_tage 2026)" -eq 365
  pruefe "Stylesheet" test -s "$t/aus/2026/losungen.css"
  pruefe "moderne Tagesseite" grep -q '^<html lang="de">$' "$t/aus/2026/0301.html"
  pruefe "moderne Heute-Seite" grep -q '2026/kalender.html' "$t/aus/heute.html"
  verweise_pruefen
  pruefe "mindestens 365*4 Verweise" test $geprueft -ge 1460
  # The window's choice is the default.
  mkdir -p "$t/konfig/Vespera"
  printf '[Ausgabe]\nForm=modern\n' >"$t/konfig/Vespera/Vespera.conf"
  rm -rf "$t/aus/2026"
  lauf erstellen 2026 --ja
  pruefe "Wahl des Fensters: modern" test -s "$t/aus/2026/losungen.css"
  lauf vorschau
  pruefe "Vorschau modern" grep -q '<!DOCTYPE html>' "$t/prog/System/temp.html"
  lauf erstellen 2026 --ja --ausgabeform=klassisch
  pruefe "--ausgabeform gilt vor der Wahl" test ! -e "$t/aus/2026/losungen.css"
  pruefe "klassische Seite" grep -q '^<html>' "$t/aus/2026/0301.html"
  lauf vorschau --ausgabeform klassisch
  pruefe "Vorschau klassisch" grep -q '^<html>' "$t/prog/System/temp.html"
  ;;
gemeinde)
  # --gemeinde: the congregation's name over the modern pages, escaped, kept for the next
  # runs as the window keeps it; '' removes it.
  export XDG_CONFIG_HOME=$t/konfig
  lauf erstellen 2026 --ja --ausgabeform modern --gemeinde '  St. Marien & <Söhne> '
  pruefe "mit Namen: 0 (war $rc: $err)" test $rc -eq 0
  pruefe "Name über der Tagesseite" grep -qF '<p class="gemeinde">St. Marien &amp; &lt;S&#246;hne&gt;</p>' "$t/aus/2026/0301.html"
  pruefe "Name über dem Kalender" grep -qF '<p class="gemeinde">St. Marien' "$t/aus/2026/kalender.html"
  pruefe "gemerkt" grep -qF 'Gemeinde=St. Marien & <S' "$t/konfig/Vespera/Vespera.conf"
  lauf erstellen 2026 --ja --ausgabeform modern
  pruefe "ohne Option der gemerkte Name" grep -qF '<p class="gemeinde">St. Marien' "$t/aus/2026/0301.html"
  lauf erstellen 2026 --ja --ausgabeform modern --gemeinde ''
  pruefe "leer: 0 (war $rc: $err)" test $rc -eq 0
  pruefe "leer: kein Name mehr" test -z "$(grep -l 'class="gemeinde"' "$t/aus/2026/0301.html")"
  pruefe "leer: vergessen" test -z "$(grep Gemeinde "$t/konfig/Vespera/Vespera.conf")"
  ;;
ende_je_ausgang)
  # Each end of a run as the terminal gets it, byte for byte, and its status.
  frage=$'Internet-Losungen erstellen:\nEventuell schon vorhandene Daten für 2026 werden überschrieben!\n\nSollen die Internet-Losungen für 2026 jetzt in der klassischen Form neu erstellt werden?\n[j/n/a] j (--ja)\n'
  gleich() { [[ $(cat "$t/err"; echo x) == "$1"x ]] || { echo "erwartet:"; printf '%s' "$1"; echo "bekommen:"; cat "$t/err"; false; }; }
  # Files that cannot be written: the count and the first failure, no entry.
  mkdir -p "$t/aus/2026/0704.html/x"
  lauf erstellen 2026 --ja
  pruefe "Schreibfehler: 1 (war $rc)" test $rc -eq 1
  pruefe "Schreibfehler gemeldet" gleich "$frage"$'Fehler – Internet-Losungen erstellen:\nDie Internet-Losungen konnten nicht vollständig erstellt werden: 1 Datei konnte nicht geschrieben werden.\n\nDer erste Fehler: '"$(tail -1 "$t/err" | sed 's/^Der erste Fehler: //')"$'\n'
  pruefe "erster Fehler nennt die Seite" grep -q "^Der erste Fehler: .*0704.html" "$t/err"
  pruefe "nichts auf die Standardausgabe" test -z "$out"
  pruefe "kein Laufeintrag" test ! -e "$t/prog/System/ilOptions4.dat"
  rm -rf "$t/aus/2026"
  # A record that cannot be read stops the run on its day; the data file named in the
  # System folder in use.
  "$testbin/cli_jahresdatei" 2026 "$t/prog/System" --ohne-index 100
  lauf erstellen 2026 --ja
  pruefe "angehalten: 1 (war $rc)" test $rc -eq 1
  pruefe "Datendatei gemeldet" gleich "$frage"$'Internet-Losungen erstellen:\n'"$t/prog/System/Tägliche Losungen 2026 00.wwo"$'\nDie Datendatei für die Losungen ist nicht vorhanden oder beschädigt!\n\nDie Internet-Losungen konnten nicht erstellt werden.\n'
  pruefe "99 Tagesseiten" test "$(zaehle_tage 2026)" -eq 99
  pruefe "nichts auf die Standardausgabe" test -z "$out"
  # (A look loaded from the settings file always names its files: the refusal for a
  # missing file name cannot come up here.)
  "$testbin/cli_jahresdatei" 2026 "$t/prog/System"
  # Made: the success message, the folders on the standard output.
  rm -rf "$t/aus/2026"
  lauf erstellen 2026 --ja
  pruefe "erstellt: 0 (war $rc)" test $rc -eq 0
  pruefe "Erfolg gemeldet" gleich "$frage"$'Internet-Losungen:\nDie Internet-Losungen wurden erstellt!\n'
  pruefe "Ordner genannt" test "$out" == "Die Internet-Losungen für 2026 liegen in $t/aus/2026/"$'\n'"Kalender: $t/aus/2026/kalender.html"$'\n'"Heute-Seite: $t/aus/heute.html"
  ;;
hochladen_beispieldaten)
  # A shipped sample year (invented texts) is refused before any password or connection;
  # --beispieldaten lets it go on to the web space. A real year is not asked about.
  cp "$bin/System/Tägliche Losungen 2027 00.wwo" "$t/prog/System/"
  lauf erstellen 2026 2027 --ja --ausgabeform modern
  pruefe "erstellen endet mit 0 ($err)" test $rc -eq 0
  port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  lauf webspace "sftp://gemeinde@127.0.0.1:$port/losung"
  pruefe "webspace endet mit 0 ($err)" test $rc -eq 0
  export VESPERA_PASSWORT=geheim
  lauf hochladen 2027
  pruefe "Beispieljahr: 1 (war $rc)" test $rc -eq 1
  pruefe "Beispieljahr: Meldung ($err)" test "$err" = "vespera-cli: Die Losungen für 2027 sind die mitgelieferten Beispieldaten mit erfundenen Texten. Nichts hochgeladen. Erst die Losungen der Herausgeberin importieren (vespera-cli importieren DATEI --ersetzen) und das Jahr neu erstellen; Beispieldaten lädt nur hochladen 2027 --beispieldaten hoch."
  pruefe "Beispieljahr: nichts auf die Standardausgabe" test -z "$out"
  lauf hochladen 2027 --beispieldaten
  pruefe "--beispieldaten: bis zum Server (war $rc: $err)" grep -q "Verbindung abgelehnt" <<<"$err"
  lauf hochladen 2026
  pruefe "echtes Jahr: bis zum Server (war $rc: $err)" grep -q "Verbindung abgelehnt" <<<"$err"
  lauf erstellen 2027 --beispieldaten
  pruefe "--beispieldaten gibt es nur bei hochladen (war $rc)" test $rc -eq 2
  ;;
webspace_internetadresse)
  # The public address: only http(s), kept with the target, kept when the target
  # changes, removed with an empty value.
  lauf webspace --adresse https://www.gemeinde.de/losung/
  pruefe "ohne Ziel: 1 (war $rc)" test $rc -eq 1
  pruefe "ohne Ziel: Meldung ($err)" grep -q "noch kein Webspace eingerichtet" <<<"$err"
  lauf webspace sftp://gemeinde@web.example.org/losung --adresse https://www.gemeinde.de/losung/
  pruefe "mit Ziel: 0 ($err)" test $rc -eq 0
  pruefe "gezeigt ($out)" grep -qx "Adresse im Internet: https://www.gemeinde.de/losung/" <<<"$out"
  pruefe "gespeichert" grep -qx "internetadresse=https://www.gemeinde.de/losung/" "$t/daten/Lumbra/Vespera/Webspace/ziel.txt"
  for falsch in ftp://www.gemeinde.de/losung/ www.gemeinde.de/losung https://anna:geheim@www.gemeinde.de/ 'https://www.gemeinde.de/los ung'; do
    lauf webspace --adresse "$falsch"
    pruefe "»$falsch«: 2 (war $rc)" test $rc -eq 2
    pruefe "»$falsch«: eine Meldung ($err)" grep -q "Adresse im Internet" <<<"$err"
  done
  pruefe "Falsches ändert nichts" grep -qx "internetadresse=https://www.gemeinde.de/losung/" "$t/daten/Lumbra/Vespera/Webspace/ziel.txt"
  lauf webspace ftps://gemeinde@web.example.org/losung
  pruefe "neues Ziel behält die Adresse im Internet ($out)" grep -qx "Adresse im Internet: https://www.gemeinde.de/losung/" <<<"$out"
  lauf webspace --adresse=http://127.0.0.1:8080/x
  pruefe "Ziel bleibt ($out)" grep -qx "Adresse: ftps://gemeinde@web.example.org/losung" <<<"$out"
  pruefe "Adresse im Internet geändert ($out)" grep -qx "Adresse im Internet: http://127.0.0.1:8080/x" <<<"$out"
  lauf webspace --adresse ''
  pruefe "leer: entfernt ($out)" grep -qx "Adresse im Internet: nicht angegeben" <<<"$out"
  pruefe "leer: nicht in der Datei" bash -c "! grep -q internetadresse '$t/daten/Lumbra/Vespera/Webspace/ziel.txt'"
  ;;
jahre_erinnerung)
  # From 1 November to 31 January, jahre names on standard error what the coming year
  # still lacks; the list on standard output stays the years alone. The clock set by
  # faketime, the sample year the one the build ships.
  am() { # am DATUM ARGS... : lauf with the clock at noon of DATUM
    faketime "$1 12:00:00" "$cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/aus" \
      "${@:2}" >"$t/out" 2>"$t/err" </dev/null
    rc=$?; out=$(cat "$t/out"); err=$(cat "$t/err")
  }
  hinweis() { # hinweis DATUM ERWARTET: stdout and stderr of jahre on that day
    am "$1" jahre
    pruefe "$1: jahre endet mit 0 (war $rc)" test $rc -eq 0
    pruefe "$1: Jahre auf der Standardausgabe (war: $out)" test "$out" = "$jahre"
    pruefe "$1: Hinweis »$2« (war: »$err«)" test "$err" = "$2"
  }
  fehlt=$'Hinweis: Die Losungen für 2027 fehlen noch: vespera-cli importieren DATEI'
  jahre=2026
  for tag in 2026-10-31 2027-02-01 2028-02-29; do hinweis $tag ""; done
  for tag in 2026-11-01 2026-12-15 2026-12-31 2027-01-01 2027-01-31; do hinweis $tag "$fehlt"; done
  hinweis 2027-12-31 $'Hinweis: Die Losungen für 2028 fehlen noch: vespera-cli importieren DATEI'
  # The shipped sample file of 2027: named as such, and counted as missing.
  cp "$bin/System/Tägliche Losungen 2027 00.wwo" "$t/prog/System/"
  jahre=$'2026\n2027'
  hinweis 2026-12-15 $'Hinweis: Nur Beispieldaten mit erfundenen Texten: 2027\nHinweis: Die Losungen für 2027 fehlen noch (vorhanden sind nur Beispieldaten mit erfundenen Texten): vespera-cli importieren DATEI'
  hinweis 2026-06-15 $'Hinweis: Nur Beispieldaten mit erfundenen Texten: 2027'
  # The publisher's file replaces the sample without --ersetzen, and says so.
  "$testbin/jahrgang_xml" 2027 "$t/losungen_2027.xml"
  lauf importieren "$t/losungen_2027.xml"
  pruefe "importieren über Beispieldaten endet mit 0 (war $rc: $err)" test $rc -eq 0
  pruefe "Beispieldaten ersetzt gemeldet (war: $err)" \
    test "$err" = "Hinweis: Die Beispieldaten für 2027 (erfundene Texte) wurden durch die importierten Losungen ersetzt."
  lauf importieren "$t/losungen_2027.xml"
  pruefe "echte Daten nur mit --ersetzen (war $rc)" test $rc -eq 1
  hinweis 2026-12-15 $'Hinweis: Die Internet-Losungen für 2027 sind noch nicht erstellt: vespera-cli erstellen 2027'
  # Made: nothing more without a web space; with one, until its list holds the year.
  mkdir -p "$t/aus/2027" && echo x >"$t/aus/2027/kalender.html"
  hinweis 2026-12-15 ""
  adresse=sftp://gemeinde@127.0.0.1/losung
  lauf webspace "$adresse"
  pruefe "webspace eingerichtet (war $rc: $err)" test $rc -eq 0
  hinweis 2026-12-15 $'Hinweis: Die Internet-Losungen für 2027 sind erstellt, aber noch nicht hochgeladen: vespera-cli hochladen 2027'
  summe=$(printf '%064d' 0)
  printf '# Vespera: hochgeladene Dateien (SHA-256 Pfad) für %s\n%s 2027/0101.html\n%s 2027/kalender.html\n' \
    "$adresse" "$summe" "$summe" >"$t/daten/Lumbra/Vespera/Webspace/hochgeladen-0.txt"
  hinweis 2026-12-15 ""
  hinweis 2027-01-15 ""
  ;;
*)
  echo "unbekannter Fall: $fall"; exit 2 ;;
esac
exit $fehler
