#include "Befehl.h"

#include "settings/Einstellungsdatei.h"
#include "settings/Einstellungsliste.h"

#include <iostream>

namespace vespera::cli {

namespace {

// Lists the saved looks by visible name in list order; "*" marks the selected one.
int Einstellungen(Kontext& kontext, const std::vector<std::string>& argumente)
{
    if (!argumente.empty()) {
        return Benutzungsfehler("einstellungen erwartet keine Argumente.");
    }
    Einstellungsliste liste;
    EinstellungLaden(kontext.ordner.SystemPfad, liste);
    const auto& eintraege = liste.List1();
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        std::cout << (static_cast<int>(i) == liste.Auswahl() ? "* " : "  ");
        Ausgeben(std::cout, SichtbarerName(eintraege[i]));
        std::cout << "\n";
    }
    return ErfolgStatus;
}

const BefehlRegistrierung registrierung{
    {"einstellungen", "einstellungen",
     "listet die gespeicherten Einstellungen (* = ausgewählt)", &Einstellungen}};

} // namespace

} // namespace vespera::cli
