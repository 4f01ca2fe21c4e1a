#include "Befehl.h"

#include "LosungenImport.h"

#include "data/JahresdateiSchreiber.h"
#include "text/Text.h"

#include <filesystem>
#include <iostream>
#include <optional>

namespace vespera::cli {

namespace {

int Importieren(Kontext& kontext, const std::vector<std::string>& argumente)
{
    namespace fs = std::filesystem;
    bool ersetzen = false;
    std::optional<std::string> quelle;
    for (const auto& argument : argumente) {
        if (argument == "--ersetzen") {
            ersetzen = true;
        } else if (argument.rfind("--", 0) == 0) {
            return Benutzungsfehler("Unbekannte Option für importieren: " + argument);
        } else if (quelle) {
            return Benutzungsfehler("importieren erwartet genau eine Datei.");
        } else {
            quelle = argument;
        }
    }
    if (!quelle) {
        return Benutzungsfehler("importieren braucht die Datei des Jahrgangs (XML oder Text).");
    }

    const LosungenImport import = LosungenAusDateiLesen(fs::path(*quelle));
    for (const auto& hinweis : import.Hinweise) {
        Ausgeben(std::cerr, "Hinweis: " + hinweis);
        std::cerr << "\n";
    }
    if (!import.Gueltig()) {
        Ausgeben(std::cerr, "Die Datei wurde nicht importiert:");
        std::cerr << "\n";
        for (const auto& fehler : import.Fehler) {
            Ausgeben(std::cerr, "  " + fehler);
            std::cerr << "\n";
        }
        return AbbruchStatus;
    }

    const std::string jahr = std::to_string(import.Jahr);
    const std::string name = JahresdateiName(jahr);
    const fs::path ziel = kontext.ordner.SystemPfad / PfadAusCp1252(name);
    std::error_code fehler;
    if (!ersetzen && fs::exists(fs::symlink_status(ziel, fehler))) {
        Ausgeben(std::cerr, "Die Datendatei f\xFCr " + jahr + " ist schon vorhanden: " +
                                PfadZuCp1252(ziel));
        std::cerr << "\nMit --ersetzen wird sie durch die importierte ersetzt.\n";
        return AbbruchStatus;
    }
    // A program folder given on the command line may not have its System folder yet.
    fs::create_directories(kontext.ordner.SystemPfad, fehler);
    if (!JahresdateiSchreiben(ziel, import.Jahr, import.Tage)) {
        Ausgeben(std::cerr, "Die Datendatei " + PfadZuCp1252(ziel) +
                                " konnte nicht geschrieben werden.");
        std::cerr << "\n";
        return AbbruchStatus;
    }
    Ausgeben(std::cout, "Jahr " + jahr + ": " + std::to_string(import.Tage.size()) +
                            " Tage importiert nach " + PfadZuCp1252(ziel));
    std::cout << "\n";
    return ErfolgStatus;
}

const BefehlRegistrierung registrierung{
    {"importieren", "importieren DATEI [--ersetzen]",
     "liest die Losungen eines Jahres aus der Datei des Herausgebers (XML oder Text) und "
     "schreibt daraus die Datendatei des Jahres in den Ordner System; --ersetzen "
     "ersetzt eine vorhandene",
     &Importieren}};

} // namespace

} // namespace vespera::cli
