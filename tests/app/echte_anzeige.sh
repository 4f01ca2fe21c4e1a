#!/usr/bin/env bash
# Runs a window test program on a real X display: Xvfb at 1366x768 with the openbox
# window manager, with or without an accessibility bus (a session bus that starts the
# AT-SPI bus, with Qt's bridge switched on). Fails when the program fails or dies.
#   echte_anzeige.sh PROGRAMM mit-bus|ohne-bus [ARGUMENTE...]
set -uo pipefail
programm=$1
bus=$2
shift 2

for werkzeug in Xvfb openbox xdotool xprop dbus-run-session; do
  if ! command -v "$werkzeug" >/dev/null; then
    echo "FEHLER: $werkzeug fehlt (scripts/pakete.txt)"
    exit 1
  fi
done

arbeit=$(mktemp -d)
pids=()
aufraeumen() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

# Xvfb picks a free display and names it on the descriptor.
Xvfb -displayfd 5 -screen 0 1366x768x24 -nolisten tcp 5>"$arbeit/anzeige" 2>"$arbeit/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s "$arbeit/anzeige" ]] && break; sleep 0.1; done
if [[ ! -s "$arbeit/anzeige" ]]; then
  echo "FEHLER: Xvfb startet nicht"; cat "$arbeit/xvfb.log"; exit 1
fi
export DISPLAY=":$(head -n1 "$arbeit/anzeige")"

openbox --sm-disable >"$arbeit/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# Nothing outside the test: own home and folders, no browser or file manager started.
export HOME="$arbeit/home" XDG_CONFIG_HOME="$arbeit/home/.config" XDG_DATA_HOME="$arbeit/home/.local/share"
export XDG_RUNTIME_DIR="$arbeit/laufzeit"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QTWEBENGINE_DISABLE_SANDBOX=1

status=0
case "$bus" in
  mit-bus)
    # The session bus starts the accessibility bus on request (org.a11y.Bus).
    dbus-run-session -- env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
      "$programm" "$@" || status=$?
    ;;
  ohne-bus)
    env -u DBUS_SESSION_BUS_ADDRESS NO_AT_BRIDGE=1 "$programm" "$@" || status=$?
    ;;
  *)
    echo "FEHLER: mit-bus oder ohne-bus, nicht $bus"; exit 2
    ;;
esac
if ((status > 128)); then
  echo "FEHLER: das Programm ist mit Signal $((status - 128)) abgestürzt"
fi
exit "$status"
