#!/usr/bin/env bash
# Plants the faults of scripts/fehler_pflanzen.tabelle one at a time into a scratch clone
# of the committed state (HEAD) and tells for each whether the tests noticed it: the
# fault is applied alone, only its build targets are rebuilt, only its tests run, and
# the file is restored before the next one. Slow (every fault rebuilds and runs tests);
# not part of scripts/testen.sh.
#
#   scripts/fehler_pflanzen.sh [--ort ORDNER] [--nur MUSTER] [--liste]
#
#   --ort ORDNER   where the clone and its build folder lie (default
#                  /var/tmp/vespera-pflanzen, outside the repository); kept between calls,
#                  so a second call rebuilds only what changed since
#   --nur MUSTER   only the faults whose name matches the extended regular expression
#   --liste        lists the faults and checks that each search text is found, nothing else
#
# Exit status: 0 when every fault was noticed, 1 when one survived or could not be tried.
set -uo pipefail

repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel) || exit 1
tabelle=$repo/scripts/fehler_pflanzen.tabelle
ort=/var/tmp/vespera-pflanzen
nur=
liste=0
while (($#)); do
  case $1 in
    --ort) ort=$2; shift 2 ;;
    --nur) nur=$2; shift 2 ;;
    --liste) liste=1; shift ;;
    -h|--help) sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "Unbekannte Angabe: $1" >&2; exit 2 ;;
  esac
done
case $ort in
  "$repo"|"$repo"/*) echo "Der Ort muss außerhalb des Repositorys liegen: $ort" >&2; exit 2 ;;
esac

# The table as records of six fields (name, rule, file, kind, search or sed expression,
# replacement, targets, tests) separated by the unit separator, one record per line.
tabelle_lesen() {
  python3 - "$tabelle" "$nur" <<'PY'
import re, sys
bloecke, block = [], {}
for zeile in open(sys.argv[1], encoding="utf-8").read().splitlines() + [""]:
    if zeile.startswith("#"):
        continue
    if not zeile.strip():
        if block:
            bloecke.append(block)
        block = {}
        continue
    schluessel, _, wert = zeile.partition(":")
    block[schluessel.strip()] = wert[1:] if wert.startswith(" ") else wert
for b in bloecke:
    fehlt = [k for k in ("fehler", "regel", "datei", "ziele", "tests") if k not in b]
    art = "sed" if "sed" in b else "text"
    if art == "text" and not ("suche" in b and "ersetze" in b):
        fehlt.append("suche/ersetze oder sed")
    if fehlt:
        sys.exit(f"Tabelle: {b.get('fehler', '?')}: es fehlt {', '.join(fehlt)}")
    if sys.argv[2] and not re.search(sys.argv[2], b["fehler"]):
        continue
    felder = [b["fehler"], b["regel"], b["datei"], art, b.get("sed", b.get("suche")),
              b.get("ersetze", ""), b["ziele"], b["tests"]]
    print("\x1f".join(felder))
PY
}

# pflanzen DATEI ART SUCHE ERSETZE: applies the fault; fails when the search text is not
# found exactly once (the table no longer fits the code) or the sed expression changes
# nothing.
pflanzen() {
  python3 - "$@" <<'PY'
import subprocess, sys
datei, art, suche, ersetze = sys.argv[1:5]
text = open(datei, encoding="utf-8").read()
if art == "sed":
    neu = subprocess.run(["sed", "-E", suche, datei], capture_output=True, text=True,
                         check=True).stdout
    if neu == text:
        sys.exit("der sed-Ausdruck ändert nichts")
else:
    if text.count(suche) != 1:
        sys.exit(f"der Suchtext steht {text.count(suche)}-mal in der Datei")
    neu = text.replace(suche, ersetze)
open(datei, "w", encoding="utf-8").write(neu)
PY
}

mapfile -t faelle < <(tabelle_lesen) || exit 1
((${#faelle[@]})) || { echo "Keine Fehler in der Tabelle (oder keiner passt zu »$nur«)." >&2; exit 1; }

if ((liste)); then
  rc=0
  for fall in "${faelle[@]}"; do
    IFS=$'\x1f' read -r name regel datei art suche ersetze ziele tests <<<"$fall"
    kopie=$(mktemp); git -C "$repo" show "HEAD:$datei" >"$kopie" 2>/dev/null
    if meldung=$(pflanzen "$kopie" "$art" "$suche" "$ersetze" 2>&1); then
      printf '%-44s %s\n' "$name" "$regel"
    else
      printf '%-44s NICHT ANWENDBAR (%s): %s\n' "$name" "$datei" "$meldung"; rc=1
    fi
    rm -f "$kopie"
  done
  exit $rc
fi

# The scratch clone of HEAD: made once, moved to the current HEAD on later calls.
klon=$ort/quelle
bau=$klon/build-pflanzen
mkdir -p "$ort"
if [[ -d $klon/.git ]]; then
  git -C "$klon" fetch -q "$repo" HEAD && git -C "$klon" checkout -q -f --detach FETCH_HEAD ||
    exit 1
else
  git clone -q --no-hardlinks "$repo" "$klon" || exit 1
  git -C "$klon" checkout -q --detach "$(git -C "$repo" rev-parse HEAD)" || exit 1
fi
echo "Klon: $klon ($(git -C "$klon" log -1 --format='%h %s'))"
if [[ ! -f $bau/CMakeCache.txt ]]; then
  cmake -S "$klon" -B "$bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESPERA_WERROR=OFF \
    >"$ort/konfigurieren.log" 2>&1 || { echo "Konfigurieren gescheitert: $ort/konfigurieren.log"; exit 1; }
fi
protokoll=$ort/protokoll
mkdir -p "$protokoll"

# Builds TARGETS...; the log goes to the file named first.
bauen() {
  local log=$1; shift
  # shellcheck disable=SC2086 # the targets are a list of words
  cmake --build "$bau" -j2 --target "$@" >"$log" 2>&1
}
# Runs the tests matching REGEX; the log goes to LOG. 0: all passed; 1: a test failed;
# 3: no test matches.
testen() {
  local regex=$1 log=$2
  local anzahl
  anzahl=$(ctest --test-dir "$bau" -N -R "$regex" | sed -n 's/^Total Tests: //p')
  [[ ${anzahl:-0} -gt 0 ]] || return 3
  ctest --test-dir "$bau" -R "$regex" -j2 --output-on-failure >"$log" 2>&1 && return 0
  return 1
}

# Before any fault: the unchanged code must build and pass every test a fault is checked
# with, else a failing test would say nothing about the fault.
alle_ziele=$(for fall in "${faelle[@]}"; do IFS=$'\x1f' read -r _ _ _ _ _ _ z _ <<<"$fall"; echo "$z"; done |
  tr ' ' '\n' | sort -u | tr '\n' ' ')
echo "Grundlauf: Ziele bauen: $alle_ziele"
# shellcheck disable=SC2086
bauen "$protokoll/grundlauf_bau.log" $alle_ziele ||
  { echo "Der unveränderte Stand baut nicht: $protokoll/grundlauf_bau.log"; exit 1; }
declare -A grund
for fall in "${faelle[@]}"; do
  IFS=$'\x1f' read -r _ _ _ _ _ _ _ tests <<<"$fall"
  [[ -n ${grund[$tests]:-} ]] && continue
  testen "$tests" "$protokoll/grundlauf_$(printf '%s' "$tests" | md5sum | cut -c1-8).log"
  grund[$tests]=$?
  [[ ${grund[$tests]} -eq 0 ]] || echo "Grundlauf: Tests »$tests« nicht grün (Status ${grund[$tests]})"
done

ergebnisse=()
unbemerkt=0
nummer=0
for fall in "${faelle[@]}"; do
  IFS=$'\x1f' read -r name regel datei art suche ersetze ziele tests <<<"$fall"
  nummer=$((nummer + 1))
  log=$protokoll/$(printf '%02d' $nummer)_$(printf '%s' "$name" | tr -c 'A-Za-z0-9_-' '_')
  beginn=$SECONDS
  pfad=$klon/$datei
  if [[ ${grund[$tests]} -ne 0 ]]; then
    ergebnis="nicht geprüft (Tests im Grundlauf nicht grün)"
  elif ! meldung=$(pflanzen "$pfad" "$art" "$suche" "$ersetze" 2>&1); then
    ergebnis="nicht anwendbar: $meldung"
  else
    # shellcheck disable=SC2086
    if ! bauen "$log.bau.log" $ziele; then
      ergebnis="baut nicht"
    else
      testen "$tests" "$log.test.log"
      case $? in
        0) ergebnis="nein" ;;
        1) ergebnis="ja" ;;
        *) ergebnis="keine Tests zu »$tests«" ;;
      esac
    fi
    # Restored with a new time stamp, so that the next build compiles it again.
    git -C "$klon" show "HEAD:$datei" >"$pfad"
  fi
  [[ $ergebnis == ja ]] || unbemerkt=$((unbemerkt + 1))
  printf '%2d %-44s %-5s (%ds)\n' $nummer "$name" "${ergebnis%% *}" $((SECONDS - beginn))
  ergebnisse+=("$name"$'\x1f'"$regel"$'\x1f'"$ergebnis")
done

# The targets of the last fault are built once more from the restored code, so that the
# folder is left as HEAD builds it.
# shellcheck disable=SC2086
bauen "$protokoll/nachlauf_bau.log" $alle_ziele >/dev/null 2>&1

echo
printf '| %-44s | %-52s | %s\n' "Fehler" "Regel" "bemerkt"
printf '|%s|%s|%s\n' "$(printf -- '-%.0s' {1..46})" "$(printf -- '-%.0s' {1..54})" "--------"
for e in "${ergebnisse[@]}"; do
  IFS=$'\x1f' read -r name regel ergebnis <<<"$e"
  printf '| %-44s | %-52s | %s\n' "$name" "$regel" "$ergebnis"
done
echo
echo "$(( ${#ergebnisse[@]} - unbemerkt )) von ${#ergebnisse[@]} Fehlern bemerkt; Protokolle: $protokoll"
((unbemerkt == 0))
