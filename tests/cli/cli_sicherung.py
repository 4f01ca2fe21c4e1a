#!/usr/bin/env python3
"""The files that cannot be made again reach the disk: the settings file (written by
`vespera-cli erstellen`) and a year data file (written by `vespera-cli importieren`) are
each flushed before they are renamed over the old file, and their folder after the rename.
The system calls are watched with strace, one trace file per thread (the replace runs in
one thread, so each file keeps its order).

Usage: cli_sicherung.py PROGRAMMORDNER TESTORDNER JAHRGANG_XML
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

SYSTEMAUFRUFE = "fsync,fdatasync,rename,renameat,renameat2"
# "fsync(3</pfad>) = 0", "rename(\"/alt\", \"/neu\") = 0", "renameat2(AT_FDCWD</x>, \"/alt\", ...)"
ZEILE = re.compile(r"^(\w+)\((.*)\)\s+=\s+(-?\d+)")
DESKRIPTOR = re.compile(r"^\d+<(.*)>$")
ZEICHENKETTE = re.compile(r'"((?:[^"\\]|\\.)*)"')
TEMPORAER = re.compile(r"/\.vespera-neu\.(.+)\.[A-Za-z0-9]{6}$")


def aufrufe(spurordner):
    """The successful calls of each thread in order: lists of (name, arguments)."""
    for datei in sorted(spurordner.iterdir()):
        folge = []
        for zeile in datei.read_text(errors="replace").splitlines():
            treffer = ZEILE.match(zeile)
            if treffer and treffer.group(3) == "0":
                folge.append((treffer.group(1), treffer.group(2)))
        yield folge


def gesichert(spurordner, ordner, endung):
    """Problems of the replace of the file in `ordner` whose name ends in `endung`: a
    rename of its temporary file over it, the temporary file flushed before, the folder
    flushed after. Paths are compared as strace writes them (non-ASCII bytes escaped)."""
    for folge in aufrufe(spurordner):
        geflusht = set()
        for nummer, (name, argumente) in enumerate(folge):
            if name in ("fsync", "fdatasync"):
                pfad = DESKRIPTOR.match(argumente)
                if pfad:
                    geflusht.add(pfad.group(1))
                continue
            pfade = ZEICHENKETTE.findall(argumente)
            if len(pfade) != 2:
                continue
            quelle, ziel = pfade
            temporaer = TEMPORAER.search(quelle)
            if not (ziel.startswith(ordner + "/") and ziel.endswith(endung) and temporaer):
                continue
            probleme = []
            if quelle not in geflusht:
                probleme.append(f"{quelle} vor dem Umbenennen nicht auf die Platte geschrieben")
            if not any(n in ("fsync", "fdatasync") and DESKRIPTOR.match(a)
                       and DESKRIPTOR.match(a).group(1) == ordner
                       for n, a in folge[nummer + 1:]):
                probleme.append(f"Ordner {ordner} nach dem Umbenennen nicht auf die Platte geschrieben")
            return probleme
    return [f"keine Ersetzung von …{endung} in {ordner} gefunden"]


def main():
    bindir, testbin, jahrgang_xml = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3]
    cli = str(bindir / "vespera-cli")
    if not shutil.which("strace"):
        print("FEHLGESCHLAGEN: strace fehlt (Paket strace, scripts/pakete.txt)")
        return 1
    fehler = 0
    with tempfile.TemporaryDirectory() as wurzel:
        wurzel = Path(wurzel)
        system = wurzel / "prog" / "System"
        system.mkdir(parents=True)
        for datei in list(bindir.glob("System/*.gif")) + list(bindir.glob("System/*.html")):
            shutil.copy(datei, system)
        subprocess.run([str(testbin / "cli_jahresdatei"), "2026", str(system)], check=True)
        subprocess.run([jahrgang_xml, "2027", str(wurzel / "losungen_2027.xml")], check=True)
        umgebung = {k: v for k, v in os.environ.items() if k != "XDG_RUNTIME_DIR"}
        umgebung["XDG_DATA_HOME"] = str(wurzel / "daten")
        umgebung["XDG_CONFIG_HOME"] = str(wurzel / "konfig")
        ordner = os.path.realpath(system)
        faelle = [
            ("Einstellungsdatei", ["erstellen", "2026", "--ja"], "/ilOptions4.dat"),
            ("Jahresdatei", ["importieren", str(wurzel / "losungen_2027.xml")], " 2027 00.wwo"),
        ]
        for name, argumente, endung in faelle:
            spur = wurzel / ("spur_" + name)
            spur.mkdir()
            befehl = ["strace", "-ff", "-qq", "-y", "-o", str(spur / "s"), "-e",
                      "trace=" + SYSTEMAUFRUFE, cli, "--programm-ordner", str(wurzel / "prog"),
                      "--ausgabe-ordner", str(wurzel / "aus"), *argumente]
            lauf = subprocess.run(befehl, env=umgebung, stdin=subprocess.DEVNULL,
                                  capture_output=True, text=True)
            probleme = [] if lauf.returncode == 0 else [f"Status {lauf.returncode}: {lauf.stderr}"]
            probleme += gesichert(spur, ordner, endung)
            if probleme:
                fehler = 1
                print(f"FEHLGESCHLAGEN: {name}: " + "; ".join(probleme))
            else:
                print(f"ok: {name}")
    return fehler


if __name__ == "__main__":
    sys.exit(main())
