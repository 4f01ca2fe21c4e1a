#!/usr/bin/python3
"""The calendar of all years as a calendar program reads it: losungen.ics in the output
root parsed with Debian's python3-icalendar holds every day of every year there once,
with the same UID and texts as the year's own file.
   jahreswechsel_ics.py <ordner>   (what jahreswechsel_schreiben wrote)"""

import pathlib
import sys

import icalendar

ordner = pathlib.Path(sys.argv[1])
fehler = 0


def pruefen(bedingung, text):
    global fehler
    print(("ok   " if bedingung else "FAIL ") + text)
    if not bedingung:
        fehler += 1


def ereignisse(datei):
    kalender = icalendar.Calendar.from_ical(datei.read_bytes())
    return {str(e["UID"]): (e.decoded("DTSTART"), str(e["SUMMARY"]), str(e["DESCRIPTION"]))
            for e in kalender.walk("VEVENT")}


for site, jahre in (("beide", (2027, 2028)), ("nur2027", (2027,))):
    alle = ereignisse(ordner / site / "losungen.ics")
    einzeln = {}
    for jahr in jahre:
        einzeln.update(ereignisse(ordner / site / str(jahr) / f"losungen-{jahr}.ics"))
    tage = sum(366 if j % 4 == 0 else 365 for j in jahre)
    pruefen(len(alle) == tage, f"{site}/losungen.ics: {len(alle)} events, one per day ({tage})")
    pruefen(alle == einzeln, f"{site}/losungen.ics: the same UIDs, dates and texts as the year files")
    roh = (ordner / site / "losungen.ics").read_bytes()
    pruefen(roh.count(b"BEGIN:VEVENT") == tage, f"{site}/losungen.ics: no event twice")

sys.exit(1 if fehler else 0)
