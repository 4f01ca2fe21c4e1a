#include "Befehle.h"

#include "Ausgabe.h"

#include "LosungenImport.h"

#include "data/Beispieldaten.h"
#include "data/JahresdateiSchreiber.h"
#include "text/Text.h"

#include <filesystem>
#include <iostream>

namespace vespera::cli {

// importieren DATEI [--ersetzen]: the publisher's download into the year's data file; an
// existing one only with --ersetzen, unless it holds the shipped sample texts.
// Texts from the file reach the terminal escaped, since the file comes from outside.
int Importieren(const plattform::Arbeitsordner& arbeit, const Aufruf& aufruf)
{
    namespace fs = std::filesystem;
    const Ordner& ordner = arbeit.ordner;
    const LosungenImport import = LosungenAusDateiLesen(fs::path(aufruf.argumente.front()));
    for (const auto& hinweis : import.Hinweise) {
        std::cerr << "Hinweis: " << SichtbarAusCp1252(hinweis) << "\n";
    }
    if (!import.Gueltig()) {
        std::cerr << "Die Datei wurde nicht importiert:\n";
        for (const auto& fehler : import.Fehler) {
            std::cerr << "  " << SichtbarAusCp1252(fehler);
            std::cerr << "\n";
        }
        return AbbruchStatus;
    }

    const std::string jahr = std::to_string(import.Jahr);
    const std::string name = JahresdateiName(jahr);
    const fs::path ziel = ordner.SystemPfad / PfadAusCp1252(name);
    std::error_code fehler;
    // The shipped sample texts give way to the real ones without being asked.
    const bool beispiel = IstBeispieljahr(ordner.SystemPfad, jahr);
    if (!beispiel && !aufruf.ersetzen && fs::exists(fs::symlink_status(ziel, fehler))) {
        std::cerr << "Die Datendatei für " << jahr << " ist schon vorhanden: " << ziel.string()
                  << "\nMit --ersetzen wird sie durch die importierte ersetzt.\n";
        return AbbruchStatus;
    }
    // A program folder given on the command line may not have its System folder yet.
    fs::create_directories(ordner.SystemPfad, fehler);
    if (!JahresdateiSchreiben(ziel, import.Jahr, import.Tage)) {
        std::cerr << "Die Datendatei " << Sichtbar(ziel.string())
                  << " konnte nicht geschrieben werden.\n";
        return AbbruchStatus;
    }
    if (beispiel) {
        std::cerr << "Hinweis: Die Beispieldaten für " << jahr
                  << " (erfundene Texte) wurden durch die importierten Losungen ersetzt.\n";
    }
    std::cout << "Jahr " << jahr << ": " << import.Tage.size() << " Tage importiert nach "
              << Sichtbar(ziel.string()) << "\n";
    return ErfolgStatus;
}

} // namespace vespera::cli
