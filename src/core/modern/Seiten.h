#pragma once

// The pages of the modern form, one renderer per page kind: the day page ("0301.html"),
// the calendar ("kalender.html") and the today page ("heute.html" in the output root).
// Same file names as the classic form, so links from other sites keep working.
// HTML5, UTF-8, LF line ends; the look reaches them through the year's style sheet.

#include "data/Tagestext.h"
#include "modern/Bausteine.h"
#include "settings/Einstellung.h"

#include <string>

namespace vespera::modern {

// What the run knows of one day, e.g. for 1 March 2024:
struct Tagesangaben {
    std::string DatumLang; // "Freitag, 1. M\xE4rz 2024" (Windows-1252), the page's heading
    std::string DatumKurz; // "01.03.2024"
    std::string Vortag;    // "0229.html"; "" on 1 January (no link)
    std::string Folgetag;  // "0302.html"; "" on the year's last day
};

// The day page. A sample (Seitenart::Beispiel) is "temp.html" of the preview.
std::string TagesseiteBauen(const Tagesangaben& a, const TagestextTeile& t, const Einstellung& e,
                            Seitenart art = Seitenart::Jahr);

// The calendar of `jahr` (four digits): twelve month grids, Monday first; a small
// script marks today's day when the page is opened in that year. The sample shows
// January and February only.
std::string KalenderseiteBauen(int jahr, const Einstellung& e, Seitenart art = Seitenart::Jahr);

// The today page of the output root: a script opens today's page of the current year
// ("2026/0301.html") in its place; without scripts it links to the calendar of `jahr`,
// the year the run wrote, and takes that year's style sheet.
std::string HeuteSeiteBauen(int jahr);

} // namespace vespera::modern
