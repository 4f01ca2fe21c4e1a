#include "Befehle.h"

#include "Ausgabe.h"

#include "data/Hochladevermerk.h"
#include "data/Jahreshinweis.h"

#include <chrono>
#include <ctime>
#include <iostream>

namespace vespera::cli {

namespace {

// The local date, as the user's calendar shows it.
std::chrono::year_month_day Heute()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm lokal{};
    localtime_r(&jetzt, &lokal);
    return std::chrono::year{lokal.tm_year + 1900} /
           std::chrono::month{static_cast<unsigned>(lokal.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(lokal.tm_mday)};
}

// What the user does about a reminder on the command line.
std::string Abhilfe(const Jahreshinweis& hinweis)
{
    switch (hinweis.art) {
    case Hinweisart::DatenFehlen:
    case Hinweisart::NurBeispieldaten:
        return "vespera-cli importieren DATEI";
    case Hinweisart::NichtErstellt:
        return "vespera-cli erstellen " + hinweis.jahr;
    case Hinweisart::NichtHochgeladen:
        return "vespera-cli hochladen " + hinweis.jahr;
    }
    return {};
}

} // namespace

// jahre: the years with a data file, one per line. Notes go to standard error, so that
// scripts reading the list get the years alone: which years hold only sample texts, and
// from November to January the reminder about the coming year.
int Jahre(const plattform::Arbeitsordner& arbeit, const Aufruf&)
{
    const std::vector<Jahresstand> jahre = JahresstaendeLesen(arbeit.ordner.SystemPfad);
    std::string beispiele;
    for (const Jahresstand& stand : jahre) {
        std::cout << SichtbarAusCp1252(stand.jahr) << "\n";
        if (stand.beispiel) {
            beispiele += (beispiele.empty() ? "" : ", ") + SichtbarAusCp1252(stand.jahr);
        }
    }
    std::cout.flush();
    if (!beispiele.empty()) {
        std::cerr << "Hinweis: Nur Beispieldaten mit erfundenen Texten: " << beispiele << "\n";
    }
    // Whether a year is uploaded comes from the upload's list in the user's folder, read
    // without the upload's libraries.
    const std::filesystem::path benutzer =
        plattform::BenutzerOrdner(plattform::DatenOrdnerStandard());
    Ausgabestand ausgabe;
    ausgabe.erstellt = [&](const std::string& jahr) {
        return JahrErstellt(arbeit.ordner.LosungPfad, jahr);
    };
    ausgabe.hochgeladen = [&](const std::string& jahr) { return JahrHochgeladen(benutzer, jahr); };
    if (const auto hinweis = JahreshinweisBestimmen(Heute(), jahre, ausgabe)) {
        std::cerr << "Hinweis: " << MeldungAlsUtf8(hinweis->text) << ": " << Abhilfe(*hinweis)
                  << "\n";
    }
    return ErfolgStatus;
}

} // namespace vespera::cli
