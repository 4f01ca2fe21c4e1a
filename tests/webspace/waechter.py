#!/usr/bin/python3
"""Watches pages on the server's side while an upload replaces them: stats each given path
in a tight loop and counts every time one is absent (ENOENT). Stops on SIGTERM or after
--sekunden and writes "RUNDEN FEHLT PFAD..." (rounds, absences, the paths seen absent) to
--ergebnis. Runs as any user; ended by its process id."""
import argparse
import os
import signal
import time

teile = argparse.ArgumentParser()
teile.add_argument("--ergebnis", required=True)
teile.add_argument("--sekunden", type=float, default=120)
teile.add_argument("pfade", nargs="+")
argumente = teile.parse_args()

weiter = True


def Halt(*_):
    global weiter
    weiter = False


signal.signal(signal.SIGTERM, Halt)
runden = 0
fehlt = 0
gesehen = set()
ende = time.monotonic() + argumente.sekunden
with open(argumente.ergebnis + ".bereit", "w"):
    pass
while weiter and time.monotonic() < ende:
    for pfad in argumente.pfade:
        try:
            os.stat(pfad)
        except FileNotFoundError:
            fehlt += 1
            gesehen.add(pfad)
    runden += 1
with open(argumente.ergebnis + ".neu", "w") as aus:
    aus.write(" ".join([str(runden), str(fehlt)] + sorted(gesehen)) + "\n")
os.replace(argumente.ergebnis + ".neu", argumente.ergebnis)
