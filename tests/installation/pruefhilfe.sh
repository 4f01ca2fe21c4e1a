# Shared by the installation checks: a scratch folder removed at the end, and pruefen,
# which runs one check, prints "ok"/"FAIL" with its text and counts the failures, so
# that one run reports every failed check. `ende` sets the exit status.
arbeit=$(mktemp -d)
trap 'chmod -R u+w "$arbeit" 2>/dev/null; rm -rf "$arbeit"' EXIT
quelle=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
id=org.example.Vespera
fehler=0

# pruefen <text> <befehl> [argumente...]
pruefen() {
  local text=$1
  shift
  if "$@"; then
    echo "ok   $text"
  else
    echo "FAIL $text"
    fehler=$((fehler + 1))
    return 1
  fi
}

# gleich <erwartet> <tatsaechlich>: equal, or both shown
gleich() {
  [[ "$1" == "$2" ]] && return 0
  printf '     erwartet:    %q\n     tatsächlich: %q\n' "$1" "$2"
  return 1
}

# still <befehl> [argumente...]: runs the command with its output in a log file that is
# shown only when it fails
still() {
  local protokoll
  protokoll=$(mktemp -p "$arbeit")
  "$@" >"$protokoll" 2>&1 && return 0
  local status=$?
  sed 's/^/     | /' "$protokoll"
  return $status
}

# Width and height of a PNG file from its header, as "BxH".
png_groesse() {
  local b h
  read -r b h < <(od -An -tu1 -j16 -N8 "$1" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  echo "${b}x${h}"
}

ende() {
  if ((fehler)); then
    echo "$fehler Prüfung(en) fehlgeschlagen"
    exit 1
  fi
  echo "alle Prüfungen bestanden"
}
