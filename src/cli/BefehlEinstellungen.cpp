#include "Befehle.h"

#include "Ausgabe.h"

#include "colours/Kontrast.h"
#include "settings/Einstellungsdatei.h"
#include "settings/Einstellungsliste.h"

#include <iostream>

namespace vespera::cli {

// einstellungen [--nur-namen]: the saved looks by visible name in list order; "*" marks
// the selected one. Names come from the settings file and may hold any byte, so they are
// written with their control characters escaped. Below a look whose colours fall short of
// the recommended contrast, one line per pair ("  Kontrast zu gering: ..."); --nur-namen
// gives the names alone (the bash completion reads them).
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
        const int slot = liste.SlotZuText(eintraege[i]);
        if (aufruf.nurNamen || slot == 0) {
            continue;
        }
        const auto maengel =
            KontrastMaengel(liste.GespeicherteEinstellungen()[static_cast<std::size_t>(slot)]);
        for (const Kontrastpaar& paar : maengel) {
            std::cout << "  Kontrast zu gering: ";
            Ausgeben(std::cout, paar.Meldung());
            std::cout << "\n";
        }
        if (!maengel.empty()) {
            std::cout << "  ";
            Ausgeben(std::cout, std::string(KontrastHinweisModern));
            std::cout << "\n";
        }
    }
    return ErfolgStatus;
}

} // namespace vespera::cli
