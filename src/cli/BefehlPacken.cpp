#include "Befehle.h"

#include "Ausgabe.h"

#include "Archiv.h"
#include "text/Text.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace vespera::cli {

// packen JAHR DATEI.zip: the generated year in one ZIP, exactly the files the upload sends
// (the year's folder, the output root's files, heute.html), laid out as on the web space;
// the file is replaced whole or left as it was.
int Packen(const plattform::Arbeitsordner& arbeit, const Aufruf& aufruf)
{
    namespace fs = std::filesystem;
    const std::string& jahr = aufruf.argumente[0];
    if (jahr.size() != 4 || jahr.find_first_not_of("0123456789") != std::string::npos ||
        jahr == "0000") {
        return Benutzungsfehler("Das Jahr muss vierstellig sein, z. B. 2026 (nicht »" +
                                    Sichtbar(jahr) + "«).",
                                "packen");
    }
    const fs::path ziel(aufruf.argumente[1]);
    std::string fehler;
    std::vector<std::string> uebersprungen;
    if (!JahrAlsZipSchreiben(arbeit.ordner.LosungPfad, jahr, ziel, &fehler, &uebersprungen)) {
        Fehlermeldung(SichtbarAusCp1252(fehler) + "\nDas ZIP-Archiv wurde nicht geschrieben.");
        return AbbruchStatus;
    }
    std::cout << "Jahr " << jahr << " gepackt nach " << Sichtbar(ziel.string()) << "\n";
    for (const std::string& name : uebersprungen) {
        std::cout << "Nicht gepackt (keine gewöhnliche Datei): " << Sichtbar(name) << "\n";
    }
    return ErfolgStatus;
}

} // namespace vespera::cli
