#!/usr/bin/env bash
# vespera-cli webspace and hochladen against a real SFTP server (rclone on 127.0.0.1 at a
# free port, its own host key, ended by its process id): a generated year in the modern
# form arrives byte for byte; an address without a user name; the unknown host key
# without a terminal and on one (a pseudo-terminal by script(1)), where the process shows
# neither the password in its environment nor allows a core file; the fingerprint in the
# forms users paste; trust kept for another folder on the same server, not for another
# port; nothing twice; what readers get at the public address afterwards; a key file
# removed again; a wrong password; a changed host key, refused also on a terminal.
# cli_webspace.sh PROGRAMMORDNER TESTORDNER
set -uo pipefail
bin=$1
testbin=$2
cli=$bin/vespera-cli
for programm in rclone ssh-keygen script; do
  command -v $programm >/dev/null || { echo "FEHLGESCHLAGEN: $programm fehlt (scripts/pakete.txt)"; exit 1; }
done

t=$(mktemp -d)
server=
webserver=
trap '[[ -n $server ]] && kill $server 2>/dev/null; [[ -n $webserver ]] && kill $webserver 2>/dev/null; rm -rf "$t"' EXIT
mkdir -p "$t/prog/System" "$t/aus" "$t/daten" "$t/server"
unset XDG_RUNTIME_DIR VESPERA_PASSWORT
export XDG_DATA_HOME=$t/daten HOME=$t/heim
cp "$bin"/System/*.gif "$bin"/System/*.html "$t/prog/System/"
"$testbin/cli_jahresdatei" 2026 "$t/prog/System"

fehler=0
pruefe() { local was=$1; shift; if "$@"; then :; else echo "FEHLGESCHLAGEN: $was"; fehler=1; fi; }
lauf() { # lauf ARGS... ; sets $rc, $out, $err
  "$cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/aus" "$@" >"$t/out" 2>"$t/err" </dev/null
  rc=$?; out=$(cat "$t/out"); err=$(cat "$t/err")
}
# terminal ANTWORT ARGS... : the command on a pseudo-terminal; once it asks ("[j/N]"),
# what its process shows of itself goes to $t/prozess, then ANTWORT is typed. Sets $rc
# and $tty (all it wrote), $gefragt (1 when it asked).
terminal() {
  local antwort=$1; shift
  local befehl
  befehl=$(printf '%q ' "$cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/aus" "$@")
  rm -f "$t/tty" "$t/tty.pid" "$t/prozess"
  ( for _ in $(seq 300); do
      [[ -s $t/tty.pid ]] && grep -q '\[j/N\]' "$t/tty" 2>/dev/null && break
      [[ -s $t/tty.pid ]] && ! kill -0 "$(cat "$t/tty.pid")" 2>/dev/null && break
      sleep 0.1
    done
    pid=$(cat "$t/tty.pid" 2>/dev/null)
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
      { grep '^Max core file size' "/proc/$pid/limits"
        if [[ -r /proc/$pid/environ ]]; then
          tr '\0' '\n' <"/proc/$pid/environ" | grep -c -e 'Turm 3' -e VESPERA_PASSWORT
        else
          echo "environ nicht lesbar, Eigentümer $(stat -c %u "/proc/$pid/environ")"
        fi
      } >"$t/prozess"
      echo "$antwort"
      while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
    fi
  ) | script -qfec "echo \$\$ >'$t/tty.pid'; exec $befehl" "$t/tty" >/dev/null
  rc=$?; tty=$(cat "$t/tty"); gefragt=0
  grep -q '\[j/N\]' <<<"$tty" && gefragt=1
}
port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
starten() { # starten HOSTSCHLUESSEL
  rclone serve sftp "$t/server" --addr 127.0.0.1:$port --user gemeinde --pass 'Turm 3' --key "$1" \
    --authorized-keys "$t/keine_schluessel" --config "$t/rclone.conf" >>"$t/server.log" 2>&1 &
  server=$!
  for _ in $(seq 100); do (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null && return; sleep 0.1; done
  echo "FEHLGESCHLAGEN: SFTP-Server startet nicht"; cat "$t/server.log"; exit 1
}
: >"$t/keine_schluessel"
ssh-keygen -q -t ed25519 -N '' -f "$t/host" </dev/null
ssh-keygen -q -t ed25519 -N '' -f "$t/host2" </dev/null
fingerabdruck=$(ssh-keygen -lf "$t/host.pub" | cut -d' ' -f2)
starten "$t/host"

lauf erstellen 2026 --ja --ausgabeform modern
pruefe "erstellen endet mit 0 ($err)" test $rc -eq 0

lauf hochladen 2026
pruefe "hochladen ohne Ziel endet mit 1" test $rc -eq 1
pruefe "hochladen ohne Ziel nennt webspace ($err)" grep -q "vespera-cli webspace ADRESSE" <<<"$err"
lauf webspace "ftp://gemeinde@127.0.0.1:$port/x"
pruefe "ftp:// ohne Terminal und ohne --unverschluesselt endet mit 1" test $rc -eq 1
pruefe "ftp:// warnt vor dem lesbaren Passwort ($err)" grep -q "lesbar" <<<"$err"
lauf webspace "gopher://h/x"
pruefe "falsche Adresse endet mit 2" test $rc -eq 2
# Without a user name FTP would log in anonymously with the password, SFTP as nobody.
lauf webspace "sftp://127.0.0.1:$port/www/losung"
pruefe "Adresse ohne Benutzer endet mit 2" test $rc -eq 2
pruefe "Adresse ohne Benutzer nennt die Form ($err)" grep -q "braucht einen Benutzernamen, z. B. sftp://NAME@127.0.0.1:$port/www/losung" <<<"$err"
lauf webspace "https://web.example.org/dav/losung"
pruefe "https:// nennt davs:// ($err)" grep -q "davs://NAME@web.example.org/dav/losung" <<<"$err"

adresse="sftp://gemeinde@127.0.0.1:$port/www/losung"
lauf webspace "$adresse"
pruefe "webspace ADRESSE endet mit 0 ($err)" test $rc -eq 0
export VESPERA_PASSWORT='Turm 3'
lauf hochladen 2026
pruefe "unbekannter Hostschlüssel ohne Terminal endet mit 1" test $rc -eq 1
pruefe "nennt den Fingerabdruck und --fingerabdruck ($err)" grep -q -- "--fingerabdruck $fingerabdruck" <<<"$err"
pruefe "nichts angekommen" test -z "$(find "$t/server" -type f)"

# On a terminal the unknown key is asked about; meanwhile the process allows no core file
# and its environment holds the password no more (unreadable to the user's other
# processes, as it is not dumpable; root sees that it is gone).
terminal n hochladen 2026
pruefe "unbekannter Hostschlüssel auf dem Terminal: gefragt ($tty)" test $gefragt -eq 1
pruefe "Nein: endet mit 1 ($tty)" test $rc -eq 1
pruefe "Nein: nicht vertraut ($tty)" grep -q "nicht vertraut" <<<"$tty"
pruefe "Nein: nichts angekommen" test -z "$(find "$t/server" -type f)"
pruefe "während der Frage keine Kerndatei erlaubt ($(cat "$t/prozess"))" grep -Eq '^Max core file size +0 +0 ' "$t/prozess"
if (( $(id -u) == 0 )); then
  pruefe "während der Frage kein Passwort in der Umgebung ($(cat "$t/prozess"))" grep -qx 0 "$t/prozess"
else
  pruefe "während der Frage Umgebung nicht lesbar ($(cat "$t/prozess"))" grep -q "nicht lesbar, Eigentümer 0" "$t/prozess"
fi
lauf webspace
pruefe "Nein: kein Fingerabdruck gemerkt ($out)" grep -q "Fingerabdruck: noch keiner bestätigt" <<<"$out"

# The fingerprint as users paste it: with the key type before it, or the Base64 alone
# with its padding, as openssl and base64 write it; kept in the form the program shows.
for form in "ED25519 $fingerabdruck" "${fingerabdruck#SHA256:}="; do
  lauf webspace "$adresse" --fingerabdruck "$form"
  pruefe "--fingerabdruck '$form' endet mit 0 ($err)" test $rc -eq 0
  pruefe "--fingerabdruck '$form' gemerkt als $fingerabdruck ($out)" grep -qx "Fingerabdruck: $fingerabdruck" <<<"$out"
done
lauf webspace "$adresse" --fingerabdruck "16:27:ac:a5:76:28:2d:36:63:1b:56:4d:eb:df:a6:48"
pruefe "MD5-Fingerabdruck endet mit 2 ($err)" test $rc -eq 2
pruefe "MD5-Fingerabdruck: erklärt ($err)" grep -q "Hexadezimalziffern" <<<"$err"
lauf webspace
pruefe "webspace zeigt Adresse und Fingerabdruck ($out)" grep -q "Fingerabdruck: $fingerabdruck" <<<"$out"
# Trust belongs to the server: another folder or user keeps it, another port does not.
lauf webspace "sftp://andere@127.0.0.1:$port/www/anderswo"
pruefe "anderer Benutzer und Ordner: Fingerabdruck bleibt ($out)" grep -qx "Fingerabdruck: $fingerabdruck" <<<"$out"
lauf webspace "sftp://gemeinde@127.0.0.1:$((port == 65535 ? port - 1 : port + 1))/www/losung"
pruefe "anderer Port: Fingerabdruck vergessen ($out)" grep -q "Fingerabdruck: noch keiner bestätigt" <<<"$out"
lauf webspace "$adresse" --fingerabdruck "$fingerabdruck"
lauf hochladen 2026
pruefe "hochladen endet mit 0 ($err)" test $rc -eq 0
pruefe "Jahr und Heute-Seite kommen Byte für Byte an" \
  diff -r "$t/aus/2026" "$t/server/www/losung/2026"
pruefe "heute.html angekommen" cmp -s "$t/aus/heute.html" "$t/server/www/losung/heute.html"
pruefe "losung-heute.js angekommen" cmp -s "$t/aus/losung-heute.js" "$t/server/www/losung/losung-heute.js"
pruefe "losung-heute.css angekommen" cmp -s "$t/aus/losung-heute.css" "$t/server/www/losung/losung-heute.css"
pruefe "keine vorläufigen Namen bleiben" test -z "$(find "$t/server" -name '.vespera-hoch.*')"
lauf hochladen 2026
pruefe "zweites hochladen sendet nichts ($out)" grep -q "Nichts hochzuladen" <<<"$out"

# A change of form: what only the other form wrote and this program uploaded goes from the
# server (not with --ohne-loeschen); pages placed there by hand stay; --alles sends all.
echo "von Hand" >"$t/server/www/losung/eigene-seite.html"
echo "von Hand" >"$t/server/www/losung/2026/eigene-seite.html"
lauf erstellen 2026 --ja --ausgabeform klassisch
pruefe "klassisch erstellen endet mit 0 ($err)" test $rc -eq 0
lauf hochladen 2026 --ohne-loeschen
pruefe "--ohne-loeschen endet mit 0 ($err)" test $rc -eq 0
pruefe "--ohne-loeschen löscht nichts ($out)" bash -c "! grep -q gelöscht <<<'$out'"
lauf hochladen 2026
pruefe "nach dem Formwechsel endet hochladen mit 0 ($err)" test $rc -eq 0
pruefe "nennt die gelöschten Dateien ($out)" grep -q "nicht mehr erstellte Dateien auf dem Server gelöscht" <<<"$out"
pruefe "auf dem Server nur noch die klassische Form" \
  diff -r -x eigene-seite.html "$t/aus/2026" "$t/server/www/losung/2026"
for datei in losung-heute.js losung-heute.css losungen.ics; do
  [[ -e $t/aus/$datei ]] || pruefe "$datei auch auf dem Server gelöscht" test ! -e "$t/server/www/losung/$datei"
done
pruefe "von Hand gelegte Seiten bleiben" \
  test -f "$t/server/www/losung/eigene-seite.html" -a -f "$t/server/www/losung/2026/eigene-seite.html"
lauf hochladen 2026 --alles
pruefe "--alles sendet jede Datei ($out)" grep -q "hochgeladen, 0 Dateien unverändert" <<<"$out"
lauf erstellen 2026 --ja --ausgabeform modern
lauf hochladen 2026
pruefe "zurück zur modernen Form ($err)" test $rc -eq 0
pruefe "wieder die moderne Form" diff -r -x eigene-seite.html "$t/aus/2026" "$t/server/www/losung/2026"

# With a public address, what readers get there, in one line: the uploaded folder served
# by a web server (http_server.py) on 127.0.0.1; a page that is not there is a warning.
hport=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
/usr/bin/python3 "$(dirname "$0")/http_server.py" --port $hport --ordner "$t/server/www" \
  --protokoll "$t/anfragen.txt" >>"$t/webserver.log" 2>&1 &
webserver=$!
for _ in $(seq 100); do (exec 3<>/dev/tcp/127.0.0.1/$hport) 2>/dev/null && break; sleep 0.1; done
heute=$(date +%Y)
tag=$([[ $heute == 2026 ]] && date +%m%d || echo 0101)
lauf webspace --adresse "http://127.0.0.1:$hport/utf8/losung/"
pruefe "webspace --adresse endet mit 0 ($err)" test $rc -eq 0
lauf hochladen 2026
pruefe "hochladen mit Adresse im Internet endet mit 0 ($err)" test $rc -eq 0
pruefe "sagt, was Leser bekommen ($out)" grep -qx "Im Internet erreichbar: http://127.0.0.1:$hport/utf8/losung/heute.html und http://127.0.0.1:$hport/utf8/losung/2026/$tag.html (Zeichensatz laut Server: UTF-8)." <<<"$out"
lauf webspace --adresse "http://127.0.0.1:$hport/woanders/"
lauf hochladen 2026
pruefe "nicht erreichbar: trotzdem 0 ($err)" test $rc -eq 0
pruefe "nicht erreichbar: Warnung mit Status und Adresse ($err)" grep -qx "Warnung: Im Internet nicht erreichbar: http://127.0.0.1:$hport/woanders/heute.html (HTTP-Status 404), http://127.0.0.1:$hport/woanders/2026/$tag.html (HTTP-Status 404)." <<<"$err"
pruefe "Leser-Abrufe ohne Passwort" bash -c "! grep -qi -e 'Turm' -e 'Authorization' '$t/anfragen.txt'"
pruefe "zwei Seiten je Hochladen abgerufen" test "$(grep -c '^GET ' "$t/anfragen.txt")" -eq 4
kill $webserver; wait $webserver 2>/dev/null; webserver=
lauf webspace --adresse ''

# A key file, and back to the password with --schluessel ''.
lauf webspace "$adresse" --schluessel "$t/host"
pruefe "--schluessel gemerkt ($out)" grep -q "^Schlüsseldatei: $t/host\$" <<<"$out"
lauf webspace "$adresse" --schluessel ''
pruefe "--schluessel '' endet mit 0 ($err)" test $rc -eq 0
pruefe "--schluessel '' entfernt die Schlüsseldatei ($out)" bash -c "! grep -q '^Schlüsseldatei' <<<\"\$1\"" _ "$out"
pruefe "--schluessel '': Fingerabdruck bleibt ($out)" grep -qx "Fingerabdruck: $fingerabdruck" <<<"$out"

pruefe "das Passwort steht in keiner Datei" bash -c "! grep -rq 'Turm 3' '$t/daten'"
VESPERA_PASSWORT=falsch lauf hochladen 2026
echo "x" >>"$t/aus/2026/kalender.html"
VESPERA_PASSWORT=falsch lauf hochladen 2026
pruefe "falsches Passwort endet mit 1" test $rc -eq 1
pruefe "falsches Passwort: Anmeldung abgelehnt ($err)" grep -q "Anmeldung wurde abgelehnt" <<<"$err"

kill $server; wait $server 2>/dev/null
starten "$t/host2"
lauf hochladen 2026
pruefe "geänderter Hostschlüssel endet mit 1" test $rc -eq 1
pruefe "geänderter Hostschlüssel warnt ($err)" grep -q "WARNUNG: Der Schlüssel des Servers hat sich geändert" <<<"$err"
for teil in "Angriff" "neu eingerichtet" "bisher $fingerabdruck" "vespera-cli webspace $adresse --fingerabdruck NEU"; do
  pruefe "geänderter Hostschlüssel: »$teil« ($err)" grep -qF -- "$teil" <<<"$err"
done
pruefe "kalender.html nicht gesendet" bash -c "! cmp -s '$t/aus/2026/kalender.html' '$t/server/www/losung/2026/kalender.html'"
# Also on a terminal: refused, never asked.
terminal j hochladen 2026
pruefe "geänderter Hostschlüssel auf dem Terminal endet mit 1 ($tty)" test $rc -eq 1
pruefe "geänderter Hostschlüssel auf dem Terminal: nicht gefragt ($tty)" test $gefragt -eq 0
pruefe "geänderter Hostschlüssel auf dem Terminal warnt ($tty)" grep -q "WARNUNG" <<<"$tty"
lauf webspace
pruefe "geänderter Hostschlüssel: alter Fingerabdruck bleibt ($out)" grep -qx "Fingerabdruck: $fingerabdruck" <<<"$out"

kill $server; wait $server 2>/dev/null
lauf hochladen 2026
pruefe "gestoppter Server: Verbindung abgelehnt ($err)" grep -q "Verbindung abgelehnt" <<<"$err"
server=
exit $fehler
