// vespera-beispieldaten: writes sample year data files for 2026 and 2027 into a folder,
// so that the program has years to offer without the published data. Every text says
// that it is a sample; the Bible references are plausible but carry no real verse. The
// files carry the sample mark in their header.
//
// Usage: vespera-beispieldaten ORDNER

#include "data/Beispieldaten.h"
#include "data/JahresdateiSchreiber.h"
#include "system/Dateien.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <array>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace vespera;

struct Buch {
    const char* name; // Windows-1252, as the references write it
    int kapitel;      // chapters to choose from
};

constexpr std::array<Buch, 16> kAltesTestament = {{
    {"1.Mose", 50},
    {"2.Mose", 40},
    {"5.Mose", 34},
    {"Josua", 24},
    {"1.Samuel", 31},
    {"1.K\xF6nige", 22},
    {"Hiob", 42},
    {"Psalm", 150},
    {"Spr\xFC"
     "che",
     31},
    {"Prediger", 12},
    {"Jesaja", 66},
    {"Jeremia", 52},
    {"Hesekiel", 48},
    {"Micha", 7},
    {"Sacharja", 14},
    {"Klagelieder", 5},
}};

constexpr std::array<Buch, 16> kNeuesTestament = {{
    {"Matth\xE4us", 28},
    {"Markus", 16},
    {"Lukas", 24},
    {"Johannes", 21},
    {"Apostelgeschichte", 28},
    {"R\xF6mer", 16},
    {"1.Korinther", 16},
    {"2.Korinther", 13},
    {"Galater", 6},
    {"Epheser", 6},
    {"Philipper", 4},
    {"Kolosser", 4},
    {"Hebr\xE4"
     "er",
     13},
    {"Jakobus", 5},
    {"1.Petrus", 5},
    {"1.Johannes", 5},
}};

constexpr std::array<const char*, 12> kMonate = {
    "Januar", "Februar", "M\xE4rz",   "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember",
};

bool IstSchaltjahr(int jahr)
{
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

// "5. März 2026" for day `n` (1 = 1 January) of `jahr`.
std::string Datum(int jahr, int n)
{
    const int monatsTage[12] = {
        31, IstSchaltjahr(jahr) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int monat = 0;
    while (n > monatsTage[monat]) {
        n -= monatsTage[monat];
        ++monat;
    }
    return std::to_string(n) + ". " + kMonate[static_cast<std::size_t>(monat)] + " " +
           std::to_string(jahr);
}

std::string Stelle(const Buch& buch, int n, int versatz)
{
    const int kapitel = 1 + (n * 7 + versatz) % buch.kapitel;
    const int vers = 1 + (n * 13 + versatz) % 24;
    return std::string(buch.name) + " " + std::to_string(kapitel) + "," + std::to_string(vers);
}

std::vector<Tagesdatensatz> Beispieljahr(int jahr)
{
    const int tage = IstSchaltjahr(jahr) ? 366 : 365;
    std::vector<Tagesdatensatz> ergebnis;
    for (int n = 1; n <= tage; ++n) {
        const std::string datum = Datum(jahr, n);
        Tagesdatensatz tag;
        if (n % 6 == 0) {
            tag.Losung.Einleitung = "So spricht der HERR:";
        }
        tag.Losung.Vers = "Beispieltext der Losung f\xFCr den " + datum +
                          " \x96 kein Bibelwort, nur zum Ausprobieren.";
        const auto i = static_cast<std::size_t>(n);
        tag.Losung.Stelle = Stelle(kAltesTestament[i % kAltesTestament.size()], n, 0);
        if (n % 7 == 3) {
            // Words of Jesus come from one of the four gospels.
            tag.Lehrtext.Einleitung = "Jesus spricht:";
            tag.Lehrtext.Stelle = Stelle(kNeuesTestament[i % 4], n, 1);
        } else {
            tag.Lehrtext.Stelle = Stelle(kNeuesTestament[(i + 5) % kNeuesTestament.size()], n, 5);
        }
        tag.Lehrtext.Vers =
            "Beispieltext des Lehrtextes f\xFCr den " + datum + ", ebenfalls erfunden.";
        ergebnis.push_back(tag);
    }
    return ergebnis;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Aufruf: vespera-beispieldaten ORDNER\n";
        return 2;
    }
    const std::filesystem::path ordner(argv[1]);
    int status = 0;
    for (const int jahr : {2026, 2027}) {
        const auto datei = ordner / PfadAusCp1252(JahresdateiName(std::to_string(jahr)));
        // Marked as samples, so that the program never offers them as the real texts.
        std::string bytes = JahresdateiBauen(jahr, Beispieljahr(jahr));
        BeispielKennungSetzen(bytes);
        if (!DateiErsetzen(datei, bytes, Sicherung::AufPlatte)) {
            std::cerr << "Nicht geschrieben: " << datei.string() << "\n";
            status = 1;
        }
    }
    return status;
}
