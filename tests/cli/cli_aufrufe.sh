#!/usr/bin/env bash
# The command lines of vespera-cli as a table: each row runs one command line in a shared
# temporary program folder and checks its exit status and a fragment of its output
# (standard output "out" or standard error "err"). Rows run in order; later rows see
# what earlier ones wrote.
# Usage: cli_aufrufe.sh PROGRAMMORDNER TESTORDNER
set -uo pipefail
bin=$1
testbin=$2
cli=$bin/vespera-cli

t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
mkdir -p "$t/prog/System" "$t/aus" "$t/daten"
export XDG_DATA_HOME=$t/daten
cp "$bin"/System/*.gif "$bin"/System/*.html "$t/prog/System/"
"$testbin/cli_jahresdatei" 2026 "$t/prog/System"
"$testbin/cli_jahresdatei" 2025 "$t/prog/System" --ohne-index 100 # day 100 unreadable
mkdir -p "$t/ohne_bilder/System"                                 # data file only
"$testbin/cli_jahresdatei" 2026 "$t/ohne_bilder/System"
printf 'kaputt' >"$t/prog/System/Tägliche Losungen 2023 00.wwo"
datei2031="$t/prog/System/Tägliche Losungen 2031 00.wwo"

fehler=0
# fall STATUS KANAL FRAGMENT [ARGUMENTE...]: runs vespera-cli with the program and output
# folders of the test and the arguments; FRAGMENT must occur in KANAL ("-" checks
# nothing but the status).
fall() {
  local soll=$1 kanal=$2 fragment=$3; shift 3
  "$cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/aus" "$@" \
    >"$t/out" 2>"$t/err" </dev/null
  local ist=$?
  local text; text=$(cat "$t/$kanal" 2>/dev/null || true)
  if [[ $ist -ne $soll || ( $fragment != - && $text != *"$fragment"* ) ]]; then
    echo "FEHLGESCHLAGEN: vespera-cli $*"
    echo "  Status $ist (erwartet $soll); $kanal soll »$fragment« enthalten:"
    sed 's/^/  | /' "$t/out" "$t/err"
    fehler=1
  fi
}
# pruefe_nicht BESCHREIBUNG FRAGMENT KANAL: the last call's output lacks FRAGMENT.
pruefe_nicht() {
  if grep -qF -- "$2" "$t/$3"; then
    echo "FEHLGESCHLAGEN: $1"
    fehler=1
  fi
}
# ohne_ordner STATUS KANAL FRAGMENT [ARGUMENTE...]: as fall, without the folder options.
ohne_ordner() {
  local soll=$1 kanal=$2 fragment=$3; shift 3
  "$cli" "$@" >"$t/out" 2>"$t/err" </dev/null
  local ist=$?
  if [[ $ist -ne $soll || $(cat "$t/$kanal") != *"$fragment"* ]]; then
    echo "FEHLGESCHLAGEN: vespera-cli $* (Status $ist, erwartet $soll)"; cat "$t/out" "$t/err"
    fehler=1
  fi
}

# Help and version, in every spelling.
ohne_ordner 0 out "Aufruf: vespera-cli [OPTIONEN] BEFEHL"  --help
ohne_ordner 0 out "Befehle:"                             -h
ohne_ordner 0 out "vespera-cli 3.8.0"                    --version
ohne_ordner 0 out "vespera-cli 3.8.0"                    -V
ohne_ordner 0 out "Aufruf: vespera-cli erstellen JAHR... [--einstellung NAME] [--ja]" erstellen --help
ohne_ordner 0 out "Aufruf: vespera-cli erstellen JAHR"   help erstellen
ohne_ordner 0 out "Aufruf: vespera-cli jahre"            jahre -h
ohne_ordner 0 out "Aufruf: vespera-cli einstellungen [--nur-namen]" help einstellungen
ohne_ordner 0 out "Aufruf: vespera-cli vorschau [--einstellung NAME]" vorschau --help
ohne_ordner 0 out "Aufruf: vespera-cli importieren DATEI [--ersetzen]" --help importieren
ohne_ordner 0 out "Aufruf: vespera-cli packen JAHR DATEI.zip" help packen
ohne_ordner 0 out "Befehle:"                             help
# Usage errors: exit 2, a German message, a suggestion where one is near.
ohne_ordner 2 err "Kein Befehl angegeben."
fall 2 err "Unbekannter Befehl »erstelen«. Meinten Sie »erstellen«?" erstelen 2026
fall 2 err "Meinten Sie »einstellungen«?"                einstelungen
fall 2 err "Meinten Sie »importieren«?"                  imp datei.xml
fall 2 err "Unbekannter Befehl »gibtsnicht«."            help gibtsnicht
fall 2 err "Unbekannte Option für erstellen: --einstelung. Meinten Sie »--einstellung«?" erstellen 2026 --einstelung=x
fall 2 err "Unbekannte Option für jahre: --unbekannt."   --unbekannt jahre
ohne_ordner 2 err "Unbekannte Option: -x."            -x
fall 2 err "Die Option --ersetzen gibt es bei erstellen nicht." erstellen 2026 --ersetzen
fall 2 err "Die Option --einstellung braucht einen Wert" erstellen 2026 --einstellung
fall 2 err "Die Option --ja nimmt keinen Wert an."       erstellen 2026 --ja=nein
fall 2 err "Die Option --einstellung braucht einen Wert." vorschau --einstellung=
ohne_ordner 2 err "Die Option --programm-ordner braucht einen Wert (ORDNER)." --programm-ordner
fall 2 err "jahre erwartet keine Argumente."             jahre zuviel
fall 2 err "erstellen braucht ein Jahr, z. B.: erstellen 2026" erstellen --ja
fall 2 err "importieren erwartet genau eine Datei."      importieren a.xml b.xml
fall 2 err "importieren braucht die Datei des Jahrgangs" importieren --ersetzen
fall 2 err "help erwartet höchstens einen Befehl."      help jahre erstellen
fall 2 err "packen braucht das Jahr und die ZIP-Datei"   packen 2026
fall 2 err "packen erwartet ein Jahr und eine ZIP-Datei." packen 2026 a.zip b.zip
fall 2 err "(nicht »../x«)"                              packen ../x a.zip
fall 2 err "Das Jahr muss vierstellig sein, z. B. 2026 (nicht »abcd«)." erstellen abcd --ja
fall 2 err "(nicht »../x«)"                              erstellen ../x --ja
fall 2 err "(nicht »20261«)"                             erstellen 2026 20261 --ja
# A year is four digits and not 0000: each near miss is a usage error of every command
# that takes a year, before any file is looked for (0000 would be "data file missing").
for jahr in 0000 202 02026 202a 2O26 " 2026" "2026 " +202 "20 6" 2026. "２０２６"; do
  fall 2 err "Das Jahr muss vierstellig sein, z. B. 2026 (nicht »$jahr«)." erstellen "$jahr" --ja
  fall 2 err "(nicht »$jahr«)" packen "$jahr" "$t/jahr.zip"
  fall 2 err "(nicht »$jahr«)" hochladen "$jahr"
done
fall 2 err "Keine gespeicherte Einstellung heißt"        erstellen 2026 --ja --einstellung "Gibt es nicht"
fall 2 err "Unbekannte Ausgabeform »neu«: möglich sind klassisch und modern." erstellen 2026 --ja --ausgabeform neu
fall 2 err "Meinten Sie »modern«?"                       erstellen 2026 --ja --ausgabeform=moden
fall 2 err "Die Option --ausgabeform braucht einen Wert (FORM)." erstellen 2026 --ausgabeform
fall 2 err "Die Option --ausgabeform gibt es bei jahre nicht." jahre --ausgabeform modern
ohne_ordner 0 out "[--ja] [--ausgabeform FORM]"          erstellen --help
# Checked before the question: the data file, with its real path (nothing written).
fall 1 err "Die Datendatei für 2031 ist nicht vorhanden."  erstellen 2031
fall 1 err "$datei2031"                                  erstellen 2031 --ja
fall 1 err "Die Datendatei für 2023 ist beschädigt"      erstellen 2026 2023 --ja
fall 1 err "Ohne Terminal kann nicht nachgefragt werden" erstellen 2026
[[ -z $(ls "$t/aus") && ! -e "$t/prog/System/ilOptions4.dat" ]] ||
  { echo "FEHLGESCHLAGEN: vor der Rückfrage geschrieben"; fehler=1; }
# Options before or after the command, "=" or a separate value.
fall 0 out "2026"                                        jahre --programm-ordner="$t/prog"
fall 0 out "* z.B.: Lemon"                               einstellungen
fall 0 out "  z.B.: Schwarz Neon
  Kontrast zu gering: Hyperlinkfarbe auf Hintergrundfarbe: Kontrast 2,4:1 – empfohlen sind mindestens 4,5:1" einstellungen
fall 0 out "z.B.: Lemon"                                 --ausgabe-ordner="$t/aus" einstellungen --nur-namen
fall 0 out "Die Internet-Losungen für 2026 liegen in $t/aus/2026/" erstellen --einstellung="z.B.: Zeitung" 2026 --ja
# A year whose day 100 cannot be read stops there, alone or as the second of two; the
# year before it stays complete. (Its folder is checked at the end.)
fall 1 err "Die Datendatei für die Losungen ist nicht vorhanden oder beschädigt!" erstellen 2025 --ja
fall 1 err "$t/prog/System/Tägliche Losungen 2025 00.wwo
Die Datendatei für die Losungen ist nicht vorhanden oder beschädigt!" erstellen 2026 2025 --ja
fall 0 out "für 2026: "                                  einstellungen
pruefe_nicht "kein Laufeintrag für das gescheiterte 2025" "für 2025: " out
fall 0 out "für 2026: "                                  einstellungen
# The shipped files are checked for the commands that need them.
"$cli" --programm-ordner "$t/ohne_bilder" --ausgabe-ordner "$t/aus2" erstellen 2026 --ja \
  >"$t/out" 2>"$t/err" </dev/null
[[ $? -eq 1 ]] && grep -q "$t/ohne_bilder/System/xgdown001.gif" "$t/err" &&
  grep -q "Die Datei ist beschädigt oder nicht vorhanden!" "$t/err" && [[ ! -e $t/aus2/2026 ]] ||
  { echo "FEHLGESCHLAGEN: erstellen ohne mitgelieferte Dateien"; cat "$t/err"; fehler=1; }
"$cli" --programm-ordner "$t/ohne_bilder" vorschau >"$t/out" 2>"$t/err" </dev/null
[[ $? -eq 1 ]] && grep -q "xgdown001.gif" "$t/err" ||
  { echo "FEHLGESCHLAGEN: vorschau ohne mitgelieferte Dateien"; cat "$t/err"; fehler=1; }

# Two full year runs were checked by their folders:
for jahr in 2026 2025; do
  n=$(find "$t/aus/$jahr" -maxdepth 1 -name '[01][0-9][0-3][0-9].html' | wc -l)
  soll=$([[ $jahr == 2026 ]] && echo 365 || echo 99)
  [[ $n -eq $soll ]] || { echo "FEHLGESCHLAGEN: $jahr hat $n Tagesseiten, erwartet $soll"; fehler=1; }
done
[[ -s $t/aus/2026/kalender.html && ! -e $t/aus/2025/kalender.html ]] ||
  { echo "FEHLGESCHLAGEN: Kalender"; fehler=1; }
# 2025 stopped at day 100 (10 April): no page for it, and neither images nor calendar,
# which a run writes after the days.
[[ -s $t/aus/2025/0409.html && ! -e $t/aus/2025/0410.html ]] ||
  { echo "FEHLGESCHLAGEN: 2025 endet mit Tag 99"; fehler=1; }
[[ -z $(find "$t/aus/2025" -name '*.gif') ]] ||
  { echo "FEHLGESCHLAGEN: Bilder in 2025"; fehler=1; }
exit $fehler
