#pragma once

// The day's texts as the embed files show them: character references decoded, UTF-8,
// controls replaced, blanks trimmed, and the ordered days of one year. Shared by the data
// scripts and the calendar file.

#include "einbettung/Einbettung.h"

#include <string>
#include <vector>

namespace vespera {

struct Vers {
    std::string Einleitung; // "Der HERR spricht:" when the line sets it apart, else empty
    std::string Text;       // the verse itself
    std::string Stelle;     // its reference

    // The whole line as the year file holds it.
    std::string Ganz() const { return Einleitung.empty() ? Text : Einleitung + " " + Text; }
};

struct Tagesverse {
    Vers Losung;
    Vers Lehrtext;
};

Tagesverse VerseAufbereiten(const TagestextTeile& teile);

// The complete days of `tage` that fall in `jahr`, by date, each date once (the first).
std::vector<const Tageslosung*> TageDesJahres(int jahr, const std::vector<Tageslosung>& tage);

// "Dienstag, 29. Februar 2028" (UTF-8).
std::string Datumstitel(const std::chrono::year_month_day& datum);

} // namespace vespera
