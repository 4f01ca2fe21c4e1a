// The year as an iCalendar file (RFC 5545): one all-day event per day, the same bytes for
// the same days, so a phone that subscribes to it sees no change where there is none.

#include "einbettung/Einbettung.h"

#include "einbettung/Tagesverse.h"

#include <algorithm>

namespace vespera {

namespace {

constexpr std::size_t kZeilenlaenge = 75; // octets per line, without CR LF

// The domain part of every UID: fixed, so a day keeps its UID from run to run; a reserved
// name, so it never claims anyone's real domain.
constexpr std::string_view kUidDomain = "losungen.vespera.invalid";

std::string Ziffern(unsigned wert, int stellen)
{
    std::string text(static_cast<std::size_t>(stellen), '0');
    for (int i = stellen - 1; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = static_cast<char>('0' + wert % 10);
        wert /= 10;
    }
    return text;
}

// "20280229"
std::string IcsDatum(const std::chrono::year_month_day& d)
{
    return Ziffern(static_cast<unsigned>(static_cast<int>(d.year())), 4) +
           Ziffern(static_cast<unsigned>(d.month()), 2) +
           Ziffern(static_cast<unsigned>(d.day()), 2);
}

} // namespace

std::string IcsText(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size() + 8);
    for (const char c : text) {
        switch (c) {
        case '\\':
            aus += "\\\\";
            break;
        case ';':
            aus += "\\;";
            break;
        case ',':
            aus += "\\,";
            break;
        case '\n':
            aus += "\\n";
            break;
        default:
            if (const auto b = static_cast<unsigned char>(c); b >= 0x20 && b != 0x7F) {
                aus += c;
            } else if (c == '\t') {
                aus += ' ';
            }
            break;
        }
    }
    return aus;
}

void IcsZeileAnhaengen(std::string& ausgabe, std::string_view zeile)
{
    std::size_t platz = kZeilenlaenge;
    while (zeile.size() > platz) {
        // Back to the start of a UTF-8 sequence, so that no character is cut in two.
        std::size_t schnitt = platz;
        while (schnitt > 0 && (static_cast<unsigned char>(zeile[schnitt]) & 0xC0) == 0x80) {
            --schnitt;
        }
        if (schnitt == 0) { // no sequence is that long; only malformed text gets here
            schnitt = platz;
        }
        ausgabe.append(zeile.substr(0, schnitt));
        ausgabe += "\r\n ";
        zeile.remove_prefix(schnitt);
        platz = kZeilenlaenge - 1; // the leading space counts
    }
    ausgabe.append(zeile);
    ausgabe += "\r\n";
}

namespace {

// The lines that open every calendar; `name` is the calendar's name.
void KalenderkopfAnhaengen(std::string& ics, const std::string& prodid, const std::string& name)
{
    const auto zeile = [&ics](std::string_view text) { IcsZeileAnhaengen(ics, text); };
    zeile("BEGIN:VCALENDAR");
    zeile("VERSION:2.0");
    zeile("PRODID:" + prodid);
    zeile("CALSCALE:GREGORIAN");
    zeile("METHOD:PUBLISH");
    zeile("NAME:" + IcsText(name));
    zeile("X-WR-CALNAME:" + IcsText(name));
    zeile("REFRESH-INTERVAL;VALUE=DURATION:P1D");
    zeile("X-PUBLISHED-TTL:P1D");
}

} // namespace

std::string GesamtkalenderBauen(const std::vector<std::string>& jahreskalender)
{
    std::string ics;
    KalenderkopfAnhaengen(ics, "-//Vespera//Losungen//DE", "Losungen");
    constexpr std::string_view anfang = "BEGIN:VEVENT\r\n";
    constexpr std::string_view ende = "END:VEVENT\r\n";
    for (const std::string& kalender : jahreskalender) {
        // Events begin and end at the start of a line; a folded line continues with a
        // blank, so it never looks like either.
        for (auto pos = kalender.find(anfang); pos != std::string::npos;) {
            if (pos > 0 && kalender[pos - 1] != '\n') {
                pos = kalender.find(anfang, pos + 1);
                continue;
            }
            const auto schluss = kalender.find(ende, pos);
            const auto naechstes = kalender.find(anfang, pos + anfang.size());
            if (schluss == std::string::npos ||
                (naechstes != std::string::npos && naechstes < schluss)) {
                pos = naechstes;
                continue;
            }
            ics.append(kalender, pos, schluss + ende.size() - pos);
            pos = kalender.find(anfang, schluss);
        }
    }
    IcsZeileAnhaengen(ics, "END:VCALENDAR");
    return ics;
}

std::string KalenderBauen(int jahr, const std::vector<Tageslosung>& tage,
                          std::string_view internetadresse)
{
    // The folder of the year's pages on the web, "" when the address is not known. Only
    // printable ASCII can stand in a URI value; anything else leaves the events without.
    std::string seiten;
    if (!internetadresse.empty() && std::all_of(internetadresse.begin(), internetadresse.end(),
                                                [](char c) { return c > 0x20 && c < 0x7F; })) {
        seiten = std::string(internetadresse);
        if (seiten.back() != '/') {
            seiten += '/';
        }
        seiten += std::to_string(jahr) + "/";
    }
    using namespace std::chrono;
    const auto auswahl = TageDesJahres(jahr, tage);
    const std::string jahrText = std::to_string(jahr);
    // Fixed per year: the same texts give the same bytes in every run.
    const std::string zeitstempel =
        IcsDatum(year_month_day{year{jahr}, January, day{1}}) + "T000000Z";

    std::string ics;
    ics.reserve(auswahl.size() * 700 + 400);
    const auto zeile = [&ics](std::string_view text) { IcsZeileAnhaengen(ics, text); };
    KalenderkopfAnhaengen(ics, "-//Vespera//Losungen " + jahrText + "//DE", "Losungen " + jahrText);
    for (const Tageslosung* tag : auswahl) {
        const Tagesverse verse = VerseAufbereiten(tag->Teile);
        const std::string datum = IcsDatum(tag->Datum);
        zeile("BEGIN:VEVENT");
        zeile("UID:losung-" + datum + "@" + std::string(kUidDomain));
        zeile("DTSTAMP:" + zeitstempel);
        zeile("DTSTART;VALUE=DATE:" + datum);
        zeile("DTEND;VALUE=DATE:" + IcsDatum(year_month_day{sys_days{tag->Datum} + days{1}}));
        if (!seiten.empty()) {
            zeile("URL:" + seiten + datum.substr(4) + ".html");
        }
        zeile("SUMMARY:" + IcsText(verse.Losung.Stelle + " / " + verse.Lehrtext.Stelle));
        zeile("DESCRIPTION:" + IcsText(verse.Losung.Ganz() + "\n" + verse.Losung.Stelle + "\n\n" +
                                       verse.Lehrtext.Ganz() + "\n" + verse.Lehrtext.Stelle));
        zeile("TRANSP:TRANSPARENT");
        zeile("END:VEVENT");
    }
    zeile("END:VCALENDAR");
    return ics;
}

} // namespace vespera
