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
# man comes with scripts/pakete.txt (man-db).
text=$(MANWIDTH=80 man -l "$seite" 2>"$t/warn")
pruefe "man ohne Warnung" test ! -s "$t/warn"
pruefe "Handbuchseite auf Deutsch mit den Befehlen" grep -q "BEFEHLE" <<<"$text"
pruefe "Version in der Handbuchseite" grep -q "Vespera 3.8.0" <<<"$text"

# A stand-in vespera-cli on PATH answers the completion's questions as the real one does.
mkdir -p "$t/pfad"
cat >"$t/pfad/vespera-cli" <<'S'
#!/bin/sh
case "$*" in
*jahre*) printf '2026\n2027\n' ;;
*einstellungen*) printf 'z.B.: Lemon\nMeine Seite\n' ;;
esac
S
chmod +x "$t/pfad/vespera-cli"
# vervollstaendigen WORT... : the offers for the last word, the words joined by blanks as
# the line; zeile_vervollst ZEILE WORT... gives the line when bash splits it otherwise.
zeile_vervollst() {
  PATH="$t/pfad:$PATH" bash -c '
    source "$1"; COMP_LINE=$2; COMP_POINT=${#2}; shift 2
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _vespera_cli; printf "%s\n" "${COMPREPLY[@]}"' _ "$vervollst" "$@"
}
vervollstaendigen() { zeile_vervollst "$*" "$@"; }
pruefe "Befehle angeboten" test "$(vervollstaendigen vespera-cli "" | sort | tr '\n' ' ')" = \
  "einstellungen erstellen help importieren jahre packen vorschau "
pruefe "Befehl nach Präfix" test "$(vervollstaendigen vespera-cli er)" = "erstellen"
pruefe "Befehl nach globaler Option" test "$(vervollstaendigen vespera-cli --programm-ordner /x e | sort | tr '\n' ' ')" = "einstellungen erstellen "
pruefe "Optionen von erstellen" grep -qx -- "--einstellung" <(vervollstaendigen vespera-cli erstellen --)
pruefe "keine fremde Option" test -z "$(vervollstaendigen vespera-cli erstellen --er)"
pruefe "Jahre mit Datendatei" test "$(vervollstaendigen vespera-cli erstellen 20 | tr '\n' ' ')" = "2026 2027 "
pruefe "packen: erst das Jahr" test "$(vervollstaendigen vespera-cli packen 20 | tr '\n' ' ')" = "2026 2027 "
pruefe "packen: dann die Datei" grep -qxF "$t/pfad" <(vervollstaendigen vespera-cli packen 2026 "$t/pf")
pruefe "Namen der Einstellungen" grep -qxF 'z.B.:\ Lemon' <(vervollstaendigen vespera-cli erstellen --einstellung z)
pruefe "Namen nach =" grep -qxF 'Meine\ Seite' <(zeile_vervollst "vespera-cli vorschau --einstellung=M" vespera-cli vorschau --einstellung = M)
# bash splits "z.B.:\ Le" into "z.B.", ":" and "\ Le": only the last word is replaced.
pruefe "Namen mit Doppelpunkt" grep -qxF '\ Lemon' <(zeile_vervollst 'vespera-cli erstellen --einstellung z.B.:\ Le' vespera-cli erstellen --einstellung z.B. : '\ Le')
pruefe "Befehl nach einem Namen mit Doppelpunkt" grep -qx -- "--ja" <(zeile_vervollst 'vespera-cli --einstellung z.B.:\ Lemon erstellen --' vespera-cli --einstellung z.B. : '\ Lemon' erstellen --)
exit $fehler
