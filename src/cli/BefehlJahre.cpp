#include "Befehl.h"

#include <iostream>

namespace vespera::cli {

namespace {

int Jahre(Kontext& kontext, const std::vector<std::string>& argumente)
{
    if (!argumente.empty()) {
        return Benutzungsfehler("jahre erwartet keine Argumente.");
    }
    for (const auto& jahr : JahreslisteAufbauen(kontext.ordner.SystemPfad)) {
        Ausgeben(std::cout, jahr);
        std::cout << "\n";
    }
    return ErfolgStatus;
}

const BefehlRegistrierung registrierung{
    {"jahre", "jahre", "listet die Jahre, für die eine Datendatei vorhanden ist", &Jahre}};

} // namespace

} // namespace vespera::cli
