#pragma once

// What every importer fuzz target checks beyond "no crash": a result is either a whole
// year of 365 or 366 days with no errors, or no days and at least one message.

#include "LosungenImport.h"

#include <cstdio>
#include <cstdlib>

namespace vespera::fuzz {

// How many inputs gave a whole year, printed when the run ends: shows whether the
// checks on a whole year's records were reached at all.
struct Jahreszaehler {
    unsigned long long Eingaben = 0;
    unsigned long long GanzeJahre = 0;
    ~Jahreszaehler()
    {
        std::fprintf(stderr, "Ganze Jahre: %llu von %llu Eingaben\n", GanzeJahre, Eingaben);
    }
};

inline Jahreszaehler& Zaehler()
{
    static Jahreszaehler zaehler;
    return zaehler;
}

inline void ErgebnisPruefen(const LosungenImport& import)
{
    ++Zaehler().Eingaben;
    if (import.Fehler.empty() && !import.Tage.empty()) {
        ++Zaehler().GanzeJahre;
    }
    if (import.Fehler.empty()) {
        if (import.Tage.size() != 365 && import.Tage.size() != 366) {
            std::abort();
        }
    } else if (!import.Tage.empty()) {
        std::abort();
    }
    for (const auto& tag : import.Tage) {
        // Markup characters never reach a record unescaped.
        for (const auto* text :
             {&tag.Losung.Vers, &tag.Lehrtext.Vers, &tag.Losung.Einleitung,
              &tag.Lehrtext.Einleitung, &tag.Losung.Stelle, &tag.Lehrtext.Stelle}) {
            if (text->find_first_of("<>") != std::string::npos) {
                std::abort();
            }
        }
    }
}

} // namespace vespera::fuzz
