#!/usr/bin/env bash
# The upload of a whole year on a line with a round trip of 2×MS milliseconds: over SFTP
# to OpenSSH's sshd on 127.0.0.1 (its own configuration, host key and port; key login of
# the current user), and over WebDAV to nginx (its own configuration, dav://), each
# reached through verzoegerung.py, which delays each direction by MS ms. A year made by
# vespera-cli erstellen (modern form) is uploaded by vespera-cli hochladen into an empty
# folder, then once more with --alles (the same files over the old ones: every page
# replaced); the figures: files, seconds, round trips per file (goal: at most 1.0), and
# the same without the delay.
# hochladen.sh [BUILD_ORDNER] [MS]
set -uo pipefail
bau=${1:-build}
ms=${2:-10}
hier=$(cd "$(dirname "$0")" && pwd)
cli=$bau/bin/vespera-cli
[[ -x $cli ]] || { echo "vespera-cli fehlt in $bau/bin (erst bauen)"; exit 1; }
[[ -x /usr/sbin/sshd ]] || { echo "/usr/sbin/sshd fehlt (openssh-server, scripts/pakete.txt)"; exit 1; }

t=$(mktemp -d /var/tmp/vespera-bench-hochladen.XXXXXX)
sshd=; proxy=; nginx=; proxy2=
trap 'for p in $sshd $proxy $nginx $proxy2; do kill $p 2>/dev/null; done; rm -rf "$t"' EXIT
frei() { /usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
warten() { for _ in $(seq 100); do (exec 3<>/dev/tcp/127.0.0.1/$1) 2>/dev/null && return 0; sleep 0.1; done; return 1; }

mkdir -p "$t/prog/System" "$t/aus" "$t/daten" "$t/heim" "$t/server"
unset XDG_RUNTIME_DIR VESPERA_PASSWORT
export XDG_DATA_HOME=$t/daten HOME=$t/heim
cp "$bau"/bin/System/*.gif "$bau"/bin/System/*.html "$t/prog/System/"
# A year file of the tests' own (the shipped samples are refused by hochladen).
"$bau/tests/cli_jahresdatei" 2026 "$t/prog/System" || { echo "cli_jahresdatei fehlt in $bau/tests"; exit 1; }
run() { "$cli" --programm-ordner "$t/prog" --ausgabe-ordner "$t/aus" "$@" </dev/null; }
run erstellen 2026 --ja --ausgabeform modern >/dev/null 2>"$t/err" || { cat "$t/err"; exit 1; }

ssh-keygen -q -t ed25519 -N '' -f "$t/host" </dev/null
ssh-keygen -q -t ed25519 -N '' -f "$t/benutzer" </dev/null
fingerabdruck=$(ssh-keygen -lf "$t/host.pub" | cut -d' ' -f2)
sport=$(frei)
[[ $(id -u) -eq 0 ]] && mkdir -p /run/sshd
cat >"$t/sshd_config" <<KONF
Port $sport
ListenAddress 127.0.0.1
HostKey $t/host
PidFile $t/sshd.pid
AuthorizedKeysFile $t/benutzer.pub
Subsystem sftp internal-sftp
UsePAM no
StrictModes no
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
LogLevel ERROR
KONF
/usr/sbin/sshd -D -e -f "$t/sshd_config" 2>>"$t/sshd.log" &
sshd=$!
warten $sport || { echo "sshd startet nicht"; cat "$t/sshd.log"; exit 1; }

messen() { # messen PORT NAME [dav]: into an empty folder, then --alles; prints the figures
  local port=$1 name=$2 art=${3:-sftp} ordner=$t/server/$2 a b n s
  mkdir -p "$ordner"
  rm -rf "$t/daten/Lumbra/Vespera/Webspace"
  if [[ $art == dav ]]; then
    ordner=$t/dav/$name
    mkdir -p "$ordner"
    run webspace "dav://gemeinde@127.0.0.1:$port/$name" --unverschluesselt >/dev/null 2>"$t/err" \
      || { cat "$t/err"; exit 1; }
    export VESPERA_PASSWORT='Turm 3'
  else
    unset VESPERA_PASSWORT
    run webspace "sftp://$(id -un)@127.0.0.1:$port$ordner" --fingerabdruck "$fingerabdruck" \
      --schluessel "$t/benutzer" >/dev/null 2>"$t/err" || { cat "$t/err"; exit 1; }
  fi
  for art in neu alles; do
    a=$(date +%s.%N)
    if [[ $art == neu ]]; then run hochladen 2026 >"$t/out" 2>"$t/err"; else run hochladen 2026 --alles >"$t/out" 2>"$t/err"; fi
    [[ $? -eq 0 ]] || { echo "hochladen scheitert: $(cat "$t/err")"; exit 1; }
    b=$(date +%s.%N)
    n=$(grep -o '^[0-9]* Dateien hochgeladen' "$t/out" | cut -d' ' -f1)
    s=$(awk "BEGIN{print $b - $a}")
    if [[ $name == verzoegert ]]; then
      printf '%-11s %-6s %4d Dateien  %6.2f s  %5.1f ms je Datei  %.2f Rundreisen je Datei (Ziel: höchstens 1,0)\n' \
        "$name" "$art" "$n" "$s" "$(awk "BEGIN{print $s * 1000 / $n}")" "$(awk "BEGIN{print $s * 1000 / $n / (2 * $ms)}")"
    else
      printf '%-11s %-6s %4d Dateien  %6.2f s  %5.1f ms je Datei\n' "$name" "$art" "$n" "$s" "$(awk "BEGIN{print $s * 1000 / $n}")"
    fi
  done
  diff -r "$t/aus/2026" "$ordner/2026" >/dev/null || { echo "FEHLER: der Server hat nicht das Jahr"; exit 1; }
  rm -rf "$ordner"
}

# nginx's WebDAV as the tests run it: its own configuration, basic auth.
nport=$(frei)
mkdir -p "$t/dav" "$t/nginx-temp"
printf 'gemeinde:%s\n' "$(openssl passwd -apr1 'Turm 3')" >"$t/htpasswd"
cat >"$t/nginx.conf" <<KONF
worker_processes 1;
pid $t/nginx.pid;
error_log $t/nginx.log;
$([[ $(id -u) -eq 0 ]] && echo "user root root;")
events { worker_connections 64; }
http {
  access_log off;
  client_body_temp_path $t/nginx-temp/body;
  proxy_temp_path $t/nginx-temp/proxy;
  fastcgi_temp_path $t/nginx-temp/fastcgi;
  uwsgi_temp_path $t/nginx-temp/uwsgi;
  scgi_temp_path $t/nginx-temp/scgi;
  server {
    listen 127.0.0.1:$nport;
    root $t/dav;
    client_max_body_size 0;
    location / {
      dav_methods PUT DELETE MKCOL COPY MOVE;
      auth_basic "Vespera";
      auth_basic_user_file $t/htpasswd;
    }
  }
}
KONF
/usr/sbin/nginx -p "$t" -c "$t/nginx.conf" -e "$t/nginx.log" -g 'daemon off;' &
nginx=$!
warten $nport || { echo "nginx startet nicht"; cat "$t/nginx.log"; exit 1; }

pport=$(frei)
/usr/bin/python3 "$hier/verzoegerung.py" --port $pport --ziel-port $sport --ms "$ms" \
  --bereit "$t/bereit" 2>>"$t/proxy.log" &
proxy=$!
warten $pport || { echo "Verzögerer startet nicht"; exit 1; }
pport2=$(frei)
/usr/bin/python3 "$hier/verzoegerung.py" --port $pport2 --ziel-port $nport --ms "$ms" \
  2>>"$t/proxy.log" &
proxy2=$!
warten $pport2 || { echo "Verzögerer startet nicht"; exit 1; }
echo "SFTP zu OpenSSH's sshd, Rundreise $((2 * ms)) ms (verzoegerung.py), Jahr 2026 modern:"
messen $pport verzoegert
echo "ohne Verzögerung:"
messen $sport direkt
echo "WebDAV (dav://) zu nginx, Rundreise $((2 * ms)) ms:"
messen $pport2 verzoegert dav
echo "ohne Verzögerung:"
messen $nport direkt dav
