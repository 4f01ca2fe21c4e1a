/*
 * Builds the year list's entries from the data files in systemPfad, picks the year selected at
 * start, and decides the reminder from November to January. Erinnerungsjahr anchors both choices:
 * VorauswahlJahr prefers the real year equal to it, and JahreshinweisBestimmen walks a fixed
 * ladder of checks and returns the first gap it finds. What the front end knows about the pages
 * made and the upload comes in through the Ausgabestand callbacks.
 */
#include "data/Jahreshinweis.h"

#include "data/Beispieldaten.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <algorithm>

namespace vespera {

namespace fs = std::filesystem;

std::vector<Jahresstand> JahresstaendeLesen(const fs::path& systemPfad)
{
    std::vector<Jahresstand> staende;
    for (std::string& jahr : JahreslisteAufbauen(systemPfad)) {
        const bool beispiel = IstBeispieljahr(systemPfad, jahr);
        staende.push_back({std::move(jahr), beispiel});
    }
    return staende;
}

std::string JahrAnzeigename(const Jahresstand& stand)
{
    return stand.beispiel ? stand.jahr + " (Beispieldaten)" : stand.jahr;
}

std::string Erinnerungsjahr(std::chrono::year_month_day heute)
{
    // November or December gives the next year, January the current one: 15 November 2026 gives
    // "2027", 10 January 2027 gives "2027", 1 February gives "".
    const unsigned monat = static_cast<unsigned>(heute.month());
    const int jahr = static_cast<int>(heute.year());
    if (monat >= 11) {
        return std::to_string(jahr + 1);
    }
    if (monat == 1) {
        return std::to_string(jahr);
    }
    return {};
}

bool JahrErstellt(const fs::path& losungPfad, const std::string& jahr)
{
    std::error_code fehler;
    // The year is converted from Windows-1252 for the path, and a failing query yields false
    // instead of throwing.
    return fs::is_regular_file(losungPfad / PfadAusCp1252(jahr) / KalenderseitenDatei, fehler);
}

std::string VorauswahlJahr(const std::vector<Jahresstand>& jahre, const fs::path& losungPfad,
                           std::chrono::year_month_day heute)
{
    const bool echteDa =
        std::any_of(jahre.begin(), jahre.end(), [](const Jahresstand& s) { return !s.beispiel; });
    const std::string anstehend = Erinnerungsjahr(heute);
    std::vector<std::string> kandidaten;
    for (const Jahresstand& stand : jahre) {
        // Once any real year exists, sample years are left out of the candidates entirely.
        if (echteDa && stand.beispiel) {
            continue;
        }
        if (!stand.beispiel && stand.jahr == anstehend) {
            return stand.jahr;
        }
        kandidaten.push_back(stand.jahr);
    }
    // With 2026 real and 2027 sample on 3 November 2026, the reminder's year 2027 is skipped as a
    // sample, so StartjahrWaehlen gets only "2026".
    return StartjahrWaehlen(kandidaten, losungPfad);
}

std::optional<Jahreshinweis> JahreshinweisBestimmen(std::chrono::year_month_day heute,
                                                    const std::vector<Jahresstand>& jahre,
                                                    const Ausgabestand& ausgabe)
{
    const std::string jahr = Erinnerungsjahr(heute);
    if (jahr.empty()) {
        return std::nullopt;
    }
    // The checks run in a fixed order (file present, not sample, pages made, uploaded), and the
    // first failing one decides the reminder.
    const auto stand = std::find_if(jahre.begin(), jahre.end(),
                                    [&](const Jahresstand& s) { return s.jahr == jahr; });
    if (stand == jahre.end()) {
        return Jahreshinweis{Hinweisart::DatenFehlen, jahr,
                             "Die Losungen f\xFCr " + jahr + " fehlen noch"};
    }
    if (stand->beispiel) {
        return Jahreshinweis{Hinweisart::NurBeispieldaten, jahr,
                             "Die Losungen f\xFCr " + jahr +
                                 " fehlen noch (vorhanden sind nur Beispieldaten mit erfundenen "
                                 "Texten)"};
    }
    // An empty erstellt callback counts as not made.
    if (!ausgabe.erstellt || !ausgabe.erstellt(jahr)) {
        return Jahreshinweis{Hinweisart::NichtErstellt, jahr,
                             "Die Internet-Losungen f\xFCr " + jahr + " sind noch nicht erstellt"};
    }
    const std::optional<bool> hochgeladen =
        ausgabe.hochgeladen ? ausgabe.hochgeladen(jahr) : std::nullopt;
    // Only an explicit false asks for the upload; an empty callback or nothing means no web space
    // is set up, and no reminder follows.
    if (hochgeladen.has_value() && !*hochgeladen) {
        return Jahreshinweis{Hinweisart::NichtHochgeladen, jahr,
                             "Die Internet-Losungen f\xFCr " + jahr +
                                 " sind erstellt, aber noch nicht hochgeladen"};
    }
    return std::nullopt;
}

} // namespace vespera
