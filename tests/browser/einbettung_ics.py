#!/usr/bin/python3
"""The year calendars as a calendar program reads them: parsed with Debian's
python3-icalendar, one all-day event per day, unique UIDs, the texts back as a reader
must see them (character references decoded once, markup as text).
   einbettung_ics.py <ordner>   (what einbettung_schreiben wrote)"""

import datetime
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


for jahr in (2027, 2028):
    roh = (ordner / "losung" / str(jahr) / f"losungen-{jahr}.ics").read_bytes()
    name = f"losungen-{jahr}.ics"
    zeilen = roh.split(b"\r\n")
    pruefen(roh.endswith(b"\r\n") and all(b"\n" not in z and b"\r" not in z for z in zeilen),
            f"{name}: every line ends with CR LF")
    pruefen(max(len(z) for z in zeilen) <= 75, f"{name}: no line longer than 75 octets")
    try:
        for z in zeilen:
            z.decode("utf-8")
        ganz = True
    except UnicodeDecodeError:
        ganz = False
    pruefen(ganz, f"{name}: every physical line is whole UTF-8 (no character folded apart)")
    pruefen(roh.count(b"DTSTART;VALUE=DATE:") == roh.count(b"BEGIN:VEVENT"),
            f"{name}: every start is a date (VALUE=DATE)")
    # The year file holds "Brot &amp; Wein &lt;3&gt;" and "R&ouml;mer": the calendar the
    # plain text, never a character reference.
    pruefen(all(r not in roh for r in (b"&amp;", b"&lt;", b"&gt;", b"&ouml;", b"&bdquo;")),
            f"{name}: no character reference left in the file")

    kalender = icalendar.Calendar.from_ical(roh)
    pruefen(str(kalender.get("VERSION")) == "2.0" and kalender.get("PRODID") is not None
            and str(kalender.get("CALSCALE")) == "GREGORIAN", f"{name}: VERSION, PRODID, CALSCALE")
    ereignisse = list(kalender.walk("VEVENT"))
    tage = 366 if jahr % 4 == 0 else 365
    pruefen(len(ereignisse) == tage, f"{name}: {len(ereignisse)} events for {tage} days")

    erwartet = {}
    for zeile in (ordner / f"erwartet-{jahr}.tsv").read_text(encoding="utf-8").splitlines():
        datum, losung, losung_stelle, lehrtext, lehrtext_stelle = zeile.split("\t")
        erwartet[datetime.date.fromisoformat(datum)] = (losung, losung_stelle, lehrtext, lehrtext_stelle)

    uids = set()
    falsch = []
    for e in ereignisse:
        start = e.decoded("DTSTART")
        ende = e.decoded("DTEND")
        uids.add(str(e.get("UID")))
        if type(start) is not datetime.date or ende - start != datetime.timedelta(days=1):
            falsch.append(f"{start}: not one whole day ({start!r} .. {ende!r})")
            continue
        if start not in erwartet:
            falsch.append(f"{start}: a day outside the year")
            continue
        losung, losung_stelle, lehrtext, lehrtext_stelle = erwartet.pop(start)
        summary = str(e.get("SUMMARY"))
        beschreibung = str(e.get("DESCRIPTION"))
        if summary != f"{losung_stelle} / {lehrtext_stelle}":
            falsch.append(f"{start}: SUMMARY {summary!r}")
        if beschreibung != f"{losung}\n{losung_stelle}\n\n{lehrtext}\n{lehrtext_stelle}":
            falsch.append(f"{start}: DESCRIPTION {beschreibung!r}")
    beschreibungen = [str(e.get("DESCRIPTION")) for e in ereignisse]
    pruefen(all("Brot & Wein <3> \u201ex\u201c" in b and "<script>alert(1)</script> <script>" in b
                and "R\u00f6mer 12," in b for b in beschreibungen),
            f"{name}: references decoded once, raw markup kept as text (\"Brot & Wein <3>\")")
    pruefen(not falsch, f"{name}: dates and texts read back as written" + "".join("\n     " + f for f in falsch[:5]))
    pruefen(not erwartet, f"{name}: every day has its event (missing: {sorted(erwartet)[:5]})")
    pruefen(len(uids) == tage, f"{name}: {len(uids)} distinct UIDs")

print(f"{fehler} check(s) failed" if fehler else "all checks passed")
sys.exit(1 if fehler else 0)
