/*
 * Selects a saved look by the name the user sees: the first list entry with that name becomes the
 * current look, and when none matches, every visible name is listed on standard error.
 */
#include "Einstellungswahl.h"

#include "Ausgabe.h"

#include "text/Text.h"

#include <iostream>

namespace vespera::cli {

bool EinstellungWaehlen(Einstellungsliste& liste, const std::string& nameUtf8)
{
    // The list's names are Windows-1252, so the UTF-8 input is converted before they are compared.
    const std::string name = Utf8ZuCp1252(nameUtf8);
    const auto& eintraege = liste.List1();
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        if (SichtbarerName(eintraege[i]) == name) {
            liste.Auswaehlen(static_cast<int>(i));
            return true;
        }
    }
    Fehlermeldung("Keine gespeicherte Einstellung heißt \"" + Sichtbar(nameUtf8) +
                  "\". Vorhanden sind:");
    for (const auto& eintrag : eintraege) {
        std::cerr << "  " << SichtbarAusCp1252(SichtbarerName(eintrag)) << "\n";
    }
    return false;
}

} // namespace vespera::cli
