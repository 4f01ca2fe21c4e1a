#pragma once

// The pages of the modern form, one renderer per page kind: the day page ("0301.html"),
// the calendar ("kalender.html") and the today page ("heute.html" in the output root).
// Same file names as the classic form, so links from other sites keep working.
// HTML5, plain ASCII (every other character as a numeric reference, so a server that
// announces another charset cannot garble them), LF line ends; the look reaches them
// through the year's style sheet. `gemeinde`, the congregation's name (UTF-8, "" none),
// heads the day pages and the calendar, a link to the look's start page when it has one.

#include "data/Tagestext.h"
#include "modern/Bausteine.h"
#include "settings/Einstellung.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespera::modern {

// The congregation's name as the pages carry it: controls and runs of white space become
// one blank, blanks at the ends go, malformed UTF-8 becomes U+FFFD. The window and the
// command line keep the name so; the pages clean it again, so no input breaks them.
std::string GemeindeBereinigen(std::string_view utf8);

// What the run knows of one day, e.g. for 1 March 2024:
struct Tagesangaben {
    std::string DatumLang; // "Freitag, 1. M\xE4rz 2024" (Windows-1252), the page's heading
    std::string DatumKurz; // "01.03.2024"
    std::string Vortag;    // "0229.html"; on 1 January "../2027/1231.html" when that
                           // year's page is there, else "" (no link)
    std::string Folgetag;  // "0302.html"; on 31 December "../2029/0101.html" or ""
};

// The neighbour years whose pages are in the same output root.
struct Nachbarjahre {
    bool Vorjahr = false;
    bool Folgejahr = false;
};

// The day page: the date, the Losung and the Lehrtext under their labels, each with its
// reference and Bible links, one navigation row (previous day, calendar, today, next
// day); share tags (og:) with the date and the Losung, and the icon. A sample
// (Seitenart::Beispiel) is "temp.html" of the preview.
std::string TagesseiteBauen(const Tagesangaben& a, const TagestextTeile& t, const Einstellung& e,
                            Seitenart art = Seitenart::Jahr, std::string_view gemeinde = {});

// The calendar of `jahr` (four digits): twelve month grids, Monday first, each day named
// with its whole date; a small script marks today's day when the page is opened in that
// year (and on a phone scrolls to its month); links to the calendars of the neighbour
// years that are there. The sample shows January and February only.
std::string KalenderseiteBauen(int jahr, const Einstellung& e, Seitenart art = Seitenart::Jahr,
                               Nachbarjahre nachbarn = {}, std::string_view gemeinde = {});

// The today page of the output root, for the years whose pages are there (`jahre`, any
// order; `jahr`, the year the run wrote, is always among them). A script opens today's
// page ("2026/0301.html") in its place when today's year is there; otherwise the page
// stays and says so in one sentence, with today's day of the newest year when that year
// has it. Without scripts it lists the calendars of the years, newest first. It takes the
// style sheet of `jahr`.
// The congregation's name heads it as text (a start page of the look is named relative to
// the year folders, so it is not linked from here).
std::string HeuteSeiteBauen(int jahr, std::vector<int> jahre, std::string_view gemeinde = {});
inline std::string HeuteSeiteBauen(int jahr)
{
    return HeuteSeiteBauen(jahr, {jahr});
}

// ---- The change of year -----------------------------------------------------------
// A run refreshes the edge pages of the neighbour years in the same output root: only the
// link across the change of year, the rest of the page keeps its bytes.

enum class Richtung { Zurueck, Vor };

// `seite`, a modern day page, with its link back (Zurueck) or forward (Vor) set to `ziel`
// ("" leaves the place empty); nothing when `seite` is no modern day page.
std::optional<std::string> TagesrandSetzen(std::string_view seite, Richtung richtung,
                                           std::string_view ziel);

// `seite`, the modern calendar of `jahr`, with its links to the neighbour years' calendars
// as `nachbarn` says; nothing when `seite` is no modern calendar.
std::optional<std::string> KalenderNachbarnSetzen(std::string_view seite, int jahr,
                                                  Nachbarjahre nachbarn);

} // namespace vespera::modern
