#!/bin/sh
# The web space dialog with a real keyring: a private session bus (dbus-run-session)
# with a Secret Service of its own (gnome-keyring-daemon; its login keyring made and
# unlocked with a throwaway password: with an empty one the daemon makes none), whose
# files lie outside the home folder the test searches for the password.
# The daemon ends with the bus when the test has ended.
# Usage: schluesselbund_test.sh <vespera_webspacedialog_tests>
set -eu
programm=$1
for werkzeug in dbus-run-session gnome-keyring-daemon; do
    if ! command -v "$werkzeug" >/dev/null 2>&1; then
        echo "$werkzeug fehlt (Pakete dbus-daemon, gnome-keyring)" >&2
        exit 1
    fi
done
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT INT TERM
mkdir -m 700 "$ordner/laufzeit" "$ordner/schluesselbund"
export VESPERA_SB_ORDNER="$ordner" VESPERA_SB_PROGRAMM="$programm"
exec dbus-run-session -- sh -c '
    set -eu
    export XDG_RUNTIME_DIR="$VESPERA_SB_ORDNER/laufzeit"
    printf "vespera-probe" | HOME="$VESPERA_SB_ORDNER/schluesselbund" XDG_DATA_HOME="$VESPERA_SB_ORDNER/schluesselbund" \
        gnome-keyring-daemon --unlock --components=secrets >/dev/null
    exec env QT_QPA_PLATFORM=offscreen VESPERA_SCHLUESSELBUND_TEST=1 "$VESPERA_SB_PROGRAMM" schluesselbund_echt'
