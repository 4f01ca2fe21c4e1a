#!/usr/bin/env bash
# Runs the README's test command, scripts/testen.sh, in a fresh Debian 12 root, so that a
# package the tests need but scripts/pakete.txt does not name shows up as a failure here
# rather than on somebody's new machine.
#   scripts/frisch_pruefen.sh [ORDNER]
# ORDNER (default /var/tmp/vespera-frisch, never inside the repository) gets a new
# debootstrap --variant=minbase root of bookworm; an old root there is removed first. Only
# this machine's package sources, apt settings, npm settings and certificate authorities
# are copied in (the machine may reach the archives only through them), then the
# committed state of the repository (git archive HEAD) as /root/vespera. In the root, as
# root and with a plain environment, scripts/testen.sh is the only step. Its whole output
# goes to ORDNER.log; the end prints the test summaries and exits with its status.
# Needs root; installs debootstrap when it is missing. Takes long: every package, the
# whole build and every test.
#
# The body stands in braces so that bash reads it whole before running it: the script
# lies in the repository, which may be edited during the long run.
{
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
wurzel=${1:-/var/tmp/vespera-frisch}
wurzel=$(realpath -m "$wurzel")
protokoll=$wurzel.log
marke=.vespera-frisch

if [[ $(id -u) -ne 0 ]]; then
  echo "frisch_pruefen.sh braucht root (debootstrap, mount, chroot)." >&2
  exit 2
fi
case "$wurzel/" in
  "$repo"/*) echo "Der Ordner $wurzel liegt im Repository; bitte einen Ordner außerhalb angeben." >&2
             exit 2 ;;
  /) echo "Kein Ordner angegeben." >&2; exit 2 ;;
esac

# The mounts of the root, undone in reverse order (also those of an interrupted run).
aushaengen() {
  local ziel
  findmnt -rn -o TARGET | awk -v w="$wurzel/" 'index($0, w) == 1' | sort -r |
    while read -r ziel; do umount -l "$ziel" || true; done
}
trap aushaengen EXIT

# An old root is removed only when it is one of ours (or an empty folder).
aushaengen
if [[ -e "$wurzel" ]]; then
  if [[ -e "$wurzel/$marke" || -z "$(ls -A "$wurzel")" ]]; then
    rm -rf --one-file-system "$wurzel"
  else
    echo "$wurzel ist kein Ordner dieses Skripts (keine Datei $marke); nichts gelöscht." >&2
    exit 2
  fi
fi

command -v debootstrap >/dev/null || {
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap
}

# The Debian mirror this machine uses: the first URI of its deb822 sources, else the
# first "deb" line of sources.list.
spiegel=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
          awk '$1 == "URIs:" && $2 !~ /security/ { print $2; exit }' || true)
[[ -n "$spiegel" ]] ||
  spiegel=$(awk '$1 == "deb" && $0 !~ /security/ { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; exit } }' \
            /etc/apt/sources.list 2>/dev/null || true)
spiegel=${spiegel:-http://deb.debian.org/debian}

echo "== debootstrap --variant=minbase bookworm $wurzel $spiegel (Protokoll: $protokoll)"
mkdir -p "$wurzel"
touch "$wurzel/$marke"
: >"$protokoll"
debootstrap --variant=minbase bookworm "$wurzel" "$spiegel" >>"$protokoll" 2>&1 || {
  tail -20 "$protokoll"; echo "debootstrap fehlgeschlagen" >&2; exit 1; }

# This machine's package sources and apt settings, the keyrings they name, its
# certificate authorities and npm settings.
rm -f "$wurzel/etc/apt/sources.list" "$wurzel"/etc/apt/sources.list.d/*
if [[ -f /etc/apt/sources.list ]]; then cp -a /etc/apt/sources.list "$wurzel/etc/apt/"; fi
cp -a /etc/apt/sources.list.d/. "$wurzel/etc/apt/sources.list.d/"
cp -a /etc/apt/apt.conf.d/. "$wurzel/etc/apt/apt.conf.d/"
grep -rhoE 'Signed-By: *[^ ]+|signed-by=[^] ]+' /etc/apt/sources.list /etc/apt/sources.list.d 2>/dev/null |
  sed -E 's/^[Ss]igned-[Bb]y[:=] *//' | sort -u | while read -r ring; do
    if [[ -f "$ring" && ! -e "$wurzel$ring" ]]; then install -D -m 644 "$ring" "$wurzel$ring"; fi
  done || true
mkdir -p "$wurzel/usr/local/share/ca-certificates" "$wurzel/etc/ssl"
cp -a /usr/local/share/ca-certificates/. "$wurzel/usr/local/share/ca-certificates/" 2>/dev/null || true
cp -a /etc/ssl/certs "$wurzel/etc/ssl/"
if [[ -f /etc/npmrc ]]; then cp -a /etc/npmrc "$wurzel/etc/npmrc"; fi
cp /etc/resolv.conf "$wurzel/etc/resolv.conf"

# The repository as committed.
mkdir -p "$wurzel/root/vespera"
git -C "$repo" archive --format=tar HEAD | tar -x -C "$wurzel/root/vespera"
echo "== Stand: $(git -C "$repo" log -1 --format='%h %s')" | tee -a "$protokoll"

mount -t proc proc "$wurzel/proc"
mount -t sysfs sys "$wurzel/sys"
mount --bind /dev "$wurzel/dev"
mount --bind /dev/pts "$wurzel/dev/pts"
mount -t tmpfs -o mode=1777 shm "$wurzel/dev/shm"

echo "== scripts/testen.sh in der frischen Wurzel"
status=0
# No LANG: a minimal system has the POSIX locale, and the scripts must cope with it.
chroot "$wurzel" /usr/bin/env -i HOME=/root TERM=dumb \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  /bin/bash -c 'cd /root/vespera && scripts/testen.sh' </dev/null >>"$protokoll" 2>&1 || status=$?

# The summaries of both ctest runs and the failed tests, then the last line.
grep -aE '^[0-9]+% tests passed|^The following tests FAILED|^[[:space:]]+[0-9]+ - .*\((Failed|Timeout|Not Run|Subprocess|SEGFAULT|Exception)' \
  "$protokoll" || true
tail -1 "$protokoll"
echo "== Status $status (Protokoll: $protokoll)"
exit $status
}
