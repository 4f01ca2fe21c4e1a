#include "Befehle.h"

#include "Ausgabe.h"

#include <iostream>

namespace vespera::cli {

// jahre: the years with a data file, one per line.
int Jahre(const plattform::Arbeitsordner& arbeit, const Aufruf&)
{
    for (const auto& jahr : JahreslisteAufbauen(arbeit.ordner.SystemPfad)) {
        std::cout << SichtbarAusCp1252(jahr) << "\n";
    }
    return ErfolgStatus;
}

} // namespace vespera::cli
