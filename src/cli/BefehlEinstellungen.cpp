#include "Befehle.h"

#include "Ausgabe.h"

#include "settings/Einstellungsdatei.h"
#include "settings/Einstellungsliste.h"

#include <iostream>

namespace vespera::cli {

// einstellungen [--nur-namen]: the saved looks by visible name in list order; "*" marks
// the selected one. Names come from the settings file and may hold any byte, so they are
// written with their control characters escaped.
int Einstellungen(const plattform::Arbeitsordner& arbeit, const Aufruf& aufruf)
{
    Einstellungsliste liste;
    EinstellungenLaden(arbeit.ordner.SystemPfad, liste);
    const auto& eintraege = liste.List1();
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        if (!aufruf.nurNamen) {
            std::cout << (static_cast<int>(i) == liste.Auswahl() ? "* " : "  ");
        }
        std::cout << SichtbarAusCp1252(SichtbarerName(eintraege[i])) << "\n";
    }
    return ErfolgStatus;
}

} // namespace vespera::cli
