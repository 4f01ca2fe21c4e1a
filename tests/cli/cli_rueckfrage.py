#!/usr/bin/env python3
"""The run's question answered on a terminal: `vespera-cli erstellen` without --ja on a
pseudo-terminal (standard input, output and error), as a user types. Each row of the
table answers the prompts in turn, each answer only once its prompt has appeared, and
checks the exit status, how often the question was asked, which years were written and
which run entries the settings file holds. None as an answer is the end of input
(Ctrl+D at the start of a line).

Usage: cli_rueckfrage.py PROGRAMMORDNER TESTORDNER
"""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PROMPT = b"Ja, Nein oder Abbrechen? [j/n/a] "
# The question ends alike for every year and form.
FRAGE = " Form neu erstellt werden?".encode()
ENDE = None

# name, years, answers, status, prompts, years written
FAELLE = [
    ("j", ["2026"], ["j"], 0, 1, {"2026"}),
    ("J", ["2026"], ["J"], 0, 1, {"2026"}),
    ("ja ausgeschrieben", ["2026"], ["ja"], 0, 1, {"2026"}),
    ("Ja ausgeschrieben", ["2026"], ["Ja"], 0, 1, {"2026"}),
    ("n", ["2026"], ["n"], 1, 1, set()),
    ("N", ["2026"], ["N"], 1, 1, set()),
    ("nein ausgeschrieben", ["2026"], ["nein"], 1, 1, set()),
    ("Nein ausgeschrieben", ["2026"], ["Nein"], 1, 1, set()),
    ("a", ["2026"], ["a"], 1, 1, set()),
    ("A", ["2026"], ["A"], 1, 1, set()),
    ("abbrechen ausgeschrieben", ["2026"], ["abbrechen"], 1, 1, set()),
    ("Abbrechen ausgeschrieben", ["2026"], ["Abbrechen"], 1, 1, set()),
    ("anderes wird erneut gefragt, dann j", ["2026"], ["x", "", " j", "jaa", "j"], 0, 5, {"2026"}),
    ("anderes wird erneut gefragt, dann n", ["2026"], ["vielleicht", "n"], 1, 2, set()),
    ("anderes wird erneut gefragt, dann a", ["2026"], ["nee", "a"], 1, 2, set()),
    ("Ende der Eingabe bricht ab", ["2026"], [ENDE], 1, 1, set()),
    ("Ende der Eingabe nach anderem", ["2026"], ["x", ENDE], 1, 2, set()),
    ("zwei Jahre: beide j", ["2026", "2027"], ["j", "j"], 0, 2, {"2026", "2027"}),
    ("zwei Jahre: j, dann n", ["2026", "2027"], ["j", "n"], 1, 2, {"2026"}),
    ("zwei Jahre: j, dann Ende der Eingabe", ["2026", "2027"], ["j", ENDE], 1, 2, {"2026"}),
    ("zwei Jahre: a beim ersten fragt nicht weiter", ["2026", "2027"], ["a"], 1, 1, set()),
]


def auf_terminal(befehl, antworten, umgebung, frist=30.0):
    """Runs befehl with a pseudo-terminal as its terminal; sends each answer once the
    prompt it answers has appeared. Returns (status, output, prompts)."""
    master, slave = os.openpty()
    prozess = subprocess.Popen(befehl, stdin=slave, stdout=slave, stderr=slave,
                               env=umgebung, start_new_session=True)
    os.close(slave)
    ausgabe = b""
    gesendet = 0
    ende = time.monotonic() + frist
    try:
        while time.monotonic() < ende:
            if gesendet < len(antworten) and ausgabe.count(PROMPT) > gesendet:
                antwort = antworten[gesendet]
                os.write(master, b"\x04" if antwort is ENDE else antwort.encode() + b"\n")
                gesendet += 1
            bereit, _, _ = select.select([master], [], [], 0.2)
            if bereit:
                try:
                    stueck = os.read(master, 65536)
                except OSError:  # EIO: every holder of the terminal has closed it
                    stueck = b""
                if not stueck:
                    break
                ausgabe += stueck
            elif prozess.poll() is not None:
                break
        else:
            prozess.kill()
            prozess.wait()
            return None, ausgabe, ausgabe.count(PROMPT)
        return prozess.wait(timeout=30), ausgabe, ausgabe.count(PROMPT)
    finally:
        os.close(master)


def main():
    bindir, testbin = Path(sys.argv[1]), Path(sys.argv[2])
    cli = str(bindir / "vespera-cli")
    fehler = 0
    with tempfile.TemporaryDirectory() as wurzel:
        wurzel = Path(wurzel)
        vorlage = wurzel / "vorlage" / "System"
        vorlage.mkdir(parents=True)
        for datei in list(bindir.glob("System/*.gif")) + list(bindir.glob("System/*.html")):
            shutil.copy(datei, vorlage)
        for jahr in ("2026", "2027"):
            subprocess.run([str(testbin / "cli_jahresdatei"), jahr, str(vorlage)], check=True)
        umgebung = {k: v for k, v in os.environ.items() if k != "XDG_RUNTIME_DIR"}
        umgebung["XDG_DATA_HOME"] = str(wurzel / "daten")
        umgebung["XDG_CONFIG_HOME"] = str(wurzel / "konfig")
        for nummer, (name, jahre, antworten, soll_status, soll_fragen, soll_jahre) in enumerate(FAELLE):
            fall = wurzel / f"fall{nummer}"
            shutil.copytree(vorlage.parent, fall / "prog")
            aus = fall / "aus"
            aus.mkdir()
            befehl = [cli, "--programm-ordner", str(fall / "prog"), "--ausgabe-ordner", str(aus),
                      "erstellen", *jahre]
            status, ausgabe, fragen = auf_terminal(befehl, antworten, umgebung)
            geschrieben = {j for j in ("2026", "2027") if (aus / j / "kalender.html").is_file()}
            tage = {j: len(list((aus / j).glob("[01][0-9][0-3][0-9].html"))) for j in geschrieben}
            einstellungen = subprocess.run(
                [cli, "--programm-ordner", str(fall / "prog"), "einstellungen", "--nur-namen"],
                capture_output=True, env=umgebung, stdin=subprocess.DEVNULL).stdout.decode()
            eintraege = {j for j in ("2026", "2027") if f"für {j}: " in einstellungen}
            probleme = []
            if status != soll_status:
                probleme.append(f"Status {status}, erwartet {soll_status}")
            if fragen != soll_fragen:
                probleme.append(f"{fragen}-mal gefragt, erwartet {soll_fragen}")
            # Each year written was asked for, and so was the one that stopped the run.
            soll_gefragt = len(soll_jahre) + (1 if soll_status else 0)
            if ausgabe.count(FRAGE) != soll_gefragt:
                probleme.append(f"Frage {ausgabe.count(FRAGE)}-mal gestellt, erwartet {soll_gefragt}")
            if b"(--ja)" in ausgabe or b"Ohne Terminal" in ausgabe:
                probleme.append("ohne Rückfrage beantwortet")
            if geschrieben != soll_jahre:
                probleme.append(f"geschriebene Jahre {sorted(geschrieben)}, erwartet {sorted(soll_jahre)}")
            if any(n != 365 for n in tage.values()):
                probleme.append(f"Tagesseiten {tage}, erwartet je 365")
            if set(p.name for p in aus.iterdir()) - soll_jahre - {"heute.html"}:
                probleme.append(f"weitere Dateien im Ausgabeordner: {sorted(p.name for p in aus.iterdir())}")
            if eintraege != soll_jahre:
                probleme.append(f"Laufeinträge {sorted(eintraege)}, erwartet {sorted(soll_jahre)}")
            if not soll_jahre and (fall / "prog" / "System" / "ilOptions4.dat").exists():
                probleme.append("Einstellungsdatei geschrieben, obwohl nichts erstellt wurde")
            if probleme:
                fehler = 1
                print(f"FEHLGESCHLAGEN: {name} (Antworten {antworten}): " + "; ".join(probleme))
                print("  | " + ausgabe.decode(errors="replace").replace("\r\n", "\n")
                      .replace("\n", "\n  | ")[-3000:])
            else:
                print(f"ok: {name}")
    print(f"{len(FAELLE)} Fälle")
    return fehler


if __name__ == "__main__":
    sys.exit(main())
