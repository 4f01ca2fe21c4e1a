#!/usr/bin/env bash
# The man page and the bash completion of vespera-cli in an install: both files are
# where man and bash-completion look, the man page is read by man without warnings, and
# the completion, sourced in bash, offers the commands, the options of a command and
# the years with a data file.
# Usage: cli_installation.sh BUILDORDNER
set -uo pipefail
build=$1
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
cmake --install "$build" --prefix "$t/prefix" --component Unspecified >"$t/log" 2>&1 ||
  { cat "$t/log"; exit 1; }
fehler=0
pruefe() { local was=$1; shift; "$@" || { echo "FEHLGESCHLAGEN: $was"; fehler=1; }; }

seite=$t/prefix/share/man/man1/vespera-cli.1.gz
vervollst=$t/prefix/share/bash-completion/completions/vespera-cli
pruefe "Handbuchseite installiert" test -s "$seite"
pruefe "Vervollständigung installiert" test -s "$vervollst"
# man comes with scripts/pakete.txt (man-db); without it the checks fail, never skip.
text=$(MANWIDTH=80 man -l "$seite" 2>"$t/warn")
pruefe "man liest die Seite (Status $?)" test $? -eq 0
pruefe "man ohne Warnung" test ! -s "$t/warn"
pruefe "Handbuchseite auf Deutsch mit den Befehlen" grep -q "BEFEHLE" <<<"$text"
pruefe "Version in der Handbuchseite" grep -q "Vespera 3.8.0" <<<"$text"

# The completion asks the installed vespera-cli (first on PATH), which works from this
# test's own user folder (the shipped sample years 2026 and 2027, the example looks).
# A prepared program folder holds other years and looks, so that an answer shows
# whether --programm-ordner from the line reached the program. The full listing of
# "einstellungen" indents the names and marks one, so a name is offered as it is only
# when the completion asks for --nur-namen.
export HOME=$t/heim XDG_DATA_HOME=$t/daten XDG_CONFIG_HOME=$t/konfig
unset XDG_RUNTIME_DIR
mkdir -p "$HOME/prog/System"
cp "$t"/prefix/share/vespera/System/*.gif "$t"/prefix/share/vespera/System/*.html "$HOME/prog/System/"
for jahr in 2031 2033; do
  "$build/tests/cli_jahresdatei" $jahr "$HOME/prog/System" || exit 1
done
"$build/tests/cli_einstellungsdatei" "$HOME/prog/System" "Meine Seite" "Gemeinde: Advent" \
  "Mein Blau" || exit 1
prog=$HOME/prog
echo "vespera-cli auf dem Pfad: $(PATH="$t/prefix/bin:$PATH" command -v vespera-cli)"
# vervollstaendigen WORT... : the offers for the last word, the words joined by blanks as
# the line; zeile_vervollst ZEILE WORT... gives the line when bash splits it otherwise.
zeile_vervollst() {
  PATH="$t/prefix/bin:$PATH" bash -c '
    source "$1"; COMP_LINE=$2; COMP_POINT=${#2}; shift 2
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _vespera_cli; printf "%s\n" "${COMPREPLY[@]}"' _ "$vervollst" "$@"
}
vervollstaendigen() { zeile_vervollst "$*" "$@"; }
pruefe "Befehle angeboten" test "$(vervollstaendigen vespera-cli "" | sort | tr '\n' ' ')" = \
  "einstellungen erstellen help hochladen importieren jahre packen vorschau webspace "
pruefe "Befehl nach Präfix" test "$(vervollstaendigen vespera-cli er)" = "erstellen"
pruefe "Befehl nach globaler Option" test "$(vervollstaendigen vespera-cli --programm-ordner /x e | sort | tr '\n' ' ')" = "einstellungen erstellen "
pruefe "Optionen von erstellen" grep -qx -- "--einstellung" <(vervollstaendigen vespera-cli erstellen --)
pruefe "keine fremde Option" test -z "$(vervollstaendigen vespera-cli erstellen --er)"
# The years and names the installed program gives for its own folder ...
pruefe "Jahre mit Datendatei" test "$(vervollstaendigen vespera-cli erstellen 20 | tr '\n' ' ')" = "2026 2027 "
pruefe "packen: erst das Jahr" test "$(vervollstaendigen vespera-cli packen 20 | tr '\n' ' ')" = "2026 2027 "
pruefe "hochladen: das Jahr" test "$(vervollstaendigen vespera-cli hochladen 20 | tr '\n' ' ')" = "2026 2027 "
pruefe "packen: dann die Datei" grep -qxF "$t/prefix" <(vervollstaendigen vespera-cli packen 2026 "$t/pre")
pruefe "Namen der Einstellungen" grep -qxF 'z.B.:\ Lemon' <(vervollstaendigen vespera-cli erstellen --einstellung z)
# bash splits "z.B.:\ Le" into "z.B.", ":" and "\ Le": only the last word is replaced.
pruefe "Namen mit Doppelpunkt" test "$(zeile_vervollst 'vespera-cli erstellen --einstellung z.B.:\ Le' vespera-cli erstellen --einstellung z.B. : '\ Le')" = '\ Lemon'
pruefe "Befehl nach einem Namen mit Doppelpunkt" grep -qx -- "--ja" <(zeile_vervollst 'vespera-cli --einstellung z.B.:\ Lemon erstellen --' vespera-cli --einstellung z.B. : '\ Lemon' erstellen --)
# ... and for the program folder given on the line, in each spelling.
pruefe "Jahre des Programmordners" test "$(vervollstaendigen vespera-cli --programm-ordner "$prog" erstellen "" | tr '\n' ' ')" = "2031 2033 "
pruefe "Jahre des Programmordners, Option nach dem Befehl" test "$(vervollstaendigen vespera-cli erstellen --programm-ordner "$prog" 20 | tr '\n' ' ')" = "2031 2033 "
pruefe "Jahre des Programmordners nach =" test "$(zeile_vervollst "vespera-cli --programm-ordner=$prog erstellen 20" vespera-cli --programm-ordner = "$prog" erstellen 20 | tr '\n' ' ')" = "2031 2033 "
pruefe "Jahre des Programmordners mit ~" test "$(vervollstaendigen vespera-cli --programm-ordner '~/prog' packen 20 | tr '\n' ' ')" = "2031 2033 "
pruefe "alle Namen des Programmordners, nur die Namen" test "$(vervollstaendigen vespera-cli --programm-ordner "$prog" erstellen --einstellung "" | sort | tr '\n' '|')" = \
  'Gemeinde:\ Advent|Mein\ Blau|Meine\ Seite|'
pruefe "Namen nach =" test "$(zeile_vervollst "vespera-cli --programm-ordner $prog vorschau --einstellung=Meine" vespera-cli --programm-ordner "$prog" vorschau --einstellung = Meine)" = 'Meine\ Seite'
pruefe "Name mit Doppelpunkt des Programmordners" test "$(zeile_vervollst "vespera-cli erstellen --programm-ordner $prog --einstellung Gemeinde:\\ Ad" vespera-cli erstellen --programm-ordner "$prog" --einstellung Gemeinde : '\ Ad')" = '\ Advent'
exit $fehler
