// Prepares the program folder of the run benchmark: a leap-year data file (366 days)
// and a settings file whose selected look asks for everything that costs time: print
// pages, Bible links in both translations, all eight scroll-bar colours.
// Usage: bench_lauf_vorbereiten SYSTEMORDNER

#include "data/JahresdateiSchreiber.h"
#include "settings/Einstellungsdatei.h"
#include "settings/Einstellungsliste.h"
#include "settings/Standardwerte.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace vespera;
    if (argc != 2) {
        std::cerr << "Aufruf: bench_lauf_vorbereiten SYSTEMORDNER\n";
        return 2;
    }
    const std::filesystem::path system = argv[1];
    std::vector<Tagesdatensatz> tage(366);
    for (int n = 0; n < 366; ++n) {
        auto& t = tage[static_cast<std::size_t>(n)];
        t.Losung = {"",
                    "Beispieltext der Losung f\xFCr den Tag " + std::to_string(n + 1) +
                        ", lang genug f\xFCr eine echte Zeile mit \xE4, \xF6 und \xFC.",
                    "Jesaja " + std::to_string(n % 66 + 1) + "," + std::to_string(n % 20 + 1)};
        t.Lehrtext = {n % 3 ? "" : "Jesus spricht:",
                      " Beispieltext des Lehrtextes f\xFCr den Tag " + std::to_string(n + 1) + ".",
                      "1.Johannes " + std::to_string(n % 5 + 1) + "," + std::to_string(n % 9 + 1)};
    }
    if (!JahresdateiSchreiben(system / PfadAusCp1252(JahresdateiName("2028")), 2028, tage)) {
        std::cerr << "Datendatei nicht geschrieben\n";
        return 1;
    }

    Einstellungsliste liste;
    Einstellung& e = liste.AktEinstellung();
    StandardwerteSetzen(e);
    e.Druckformatseiten = 1;
    e.BibelLinks = 1;
    e.BibelUebersetzungen = "UE/LB/";
    e.SbGrundfarbe = 97;
    e.SbLinie1 = 1;
    e.SbPfeilfarbe = 9;
    e.SbLinie4 = 2;
    e.SbFace = 3;
    e.SbLinie2 = 6;
    e.SbLinie3 = 4;
    e.SbHintergrund = 91;
    e.StartseiteLink = 1;
    e.DatenschutzLink = 1;
    liste.SpeichernUnter("Messung");
    if (!EinstellungSpeichern(system, liste)) {
        std::cerr << "Einstellungsdatei nicht geschrieben\n";
        return 1;
    }
    return 0;
}
