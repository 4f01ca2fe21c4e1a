#pragma once

// The modern edition across the change of year: which years' pages lie in the output
// root, the links of a year's first and last day and of its calendar to the neighbour
// years, and the refresh of the neighbours' edge pages when a year is made.

#include "modern/Seiten.h"
#include "system/Dateien.h"

#include <filesystem>
#include <vector>

namespace vespera::modern {

// The years of `losungPfad`: folders named by four digits that hold a calendar page,
// ascending.
std::vector<int> JahreMitSeiten(const std::filesystem::path& losungPfad);

// The links of year `jahr` across the change of year, as far as the neighbours' pages
// are there: "../2025/1231.html" for 1 January, "../2027/0101.html" for 31 December,
// and the neighbour calendars.
struct Jahresrand {
    std::string Vortag;
    std::string Folgetag;
    Nachbarjahre Kalender;
};
Jahresrand JahresrandErmitteln(const std::filesystem::path& losungPfad, int jahr);

// After a run of `jahr`: the last day and the calendar of the previous year and the first
// day and the calendar of the next year get their links to `jahr` set (or removed, when
// `jahr`'s page is not there), each written only when it changes. Only modern pages are
// touched; each write is counted in `bilanz`.
void NachbarjahreAuffrischen(const std::filesystem::path& losungPfad, int jahr,
                             Schreibbilanz& bilanz);

} // namespace vespera::modern
