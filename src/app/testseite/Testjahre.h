#pragma once

// What the test page needs to know about the generated years, without a window: which
// years it can show, where their pages lie, which row to select after a refresh and
// which folder "Datenordner zeigen" opens.

#include <filesystem>
#include <string>
#include <vector>

namespace vespera {

// The two pages of a year the test page shows.
enum class Testseitenart { Tagesseite, Kalender };

// The day page of 17 April or the calendar page of `jahr` (Windows-1252) below the
// output root.
std::filesystem::path TestseitenPfad(const std::filesystem::path& losungPfad,
                                     const std::string& jahr, Testseitenart art);

// The years of `jahresliste`, in its order, whose calendar page and day page of 17 April
// both exist below the output root.
std::vector<std::string> TestJahre(const std::vector<std::string>& jahresliste,
                                   const std::filesystem::path& losungPfad);

// The row to select after the list was refilled with `anzahl` entries: the remembered
// row while it still exists, else the first; -1 for an empty list.
int TestAuswahl(int gemerkt, int anzahl);

// The folder that holds the generated years' root: the output root without its last
// folder ("Internet" above "Internet/losung").
std::filesystem::path Datenordner(const std::filesystem::path& losungPfad);

} // namespace vespera
