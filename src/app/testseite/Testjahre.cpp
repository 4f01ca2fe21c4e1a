/*
 * Finds out what the test page can show from the generated output. TestseitenPfad builds a year's
 * page path, TestJahre keeps the years whose two pages both exist, TestAuswahl picks the row after
 * a refill, and Datenordner climbs from the output root to its parent.
 */
#include "testseite/Testjahre.h"

#include "system/Ordner.h"
#include "text/Text.h"

#include <system_error>

namespace vespera {

namespace fs = std::filesystem;

fs::path TestseitenPfad(const fs::path& losungPfad, const std::string& jahr, Testseitenart art)
{
    return losungPfad / PfadAusCp1252(jahr) /
           (art == Testseitenart::Kalender ? KalenderseitenDatei : "0417.html");
}

std::vector<std::string> TestJahre(const std::vector<std::string>& jahresliste,
                                   const fs::path& losungPfad)
{
    // The error_code overload makes a missing or unreadable path count as absent instead of
    // throwing.
    const auto vorhanden = [&](const std::string& jahr, Testseitenart art) {
        std::error_code fehler;
        return fs::is_regular_file(TestseitenPfad(losungPfad, jahr, art), fehler);
    };
    std::vector<std::string> jahre;
    for (const std::string& jahr : jahresliste) {
        if (vorhanden(jahr, Testseitenart::Kalender) &&
            vorhanden(jahr, Testseitenart::Tagesseite)) {
            jahre.push_back(jahr);
        }
    }
    return jahre;
}

int TestAuswahl(int gemerkt, int anzahl)
{
    if (anzahl <= 0) {
        return -1;
    }
    // Example: gemerkt 3 with anzahl 2 gives 0, and gemerkt -1 (nothing selected) also gives 0.
    return gemerkt >= 0 && gemerkt < anzahl ? gemerkt : 0;
}

fs::path Datenordner(const fs::path& losungPfad)
{
    // A trailing separator leaves an empty last element; the folder is the one before it.
    const fs::path ohneTrenner = losungPfad.has_filename() ? losungPfad : losungPfad.parent_path();
    return ohneTrenner.parent_path();
}

} // namespace vespera
