// Writes a year data file with invented sample texts for the CLI tests and the benchmark.
// Usage: cli_jahresdatei JAHR ORDNER [--ohne-index TAG] [--ohne-text TAG]
// --ohne-index zeroes that day's index entry, so its record cannot be read;
// --ohne-text leaves that day's record without any text.

#include "data/JahresdateiSchreiber.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    using namespace vespera;
    if (argc < 3) {
        std::cerr << "Aufruf: cli_jahresdatei JAHR ORDNER [--ohne-index TAG] [--ohne-text TAG]\n";
        return 2;
    }
    const int jahr = std::stoi(argv[1]);
    const std::chrono::year j{jahr};
    const int tage = j.is_leap() ? 366 : 365;
    const char* buecher[] = {"1.Mose", "Psalm", "Jesaja", "Jeremia", "Sprüche"};
    const char* nt[] = {"Matthäus", "Johannes", "Römer", "1.Johannes", "Offenbarung"};
    std::vector<Tagesdatensatz> daten;
    for (int n = 1; n <= tage; ++n) {
        Tagesdatensatz d;
        // With the Windows-1252 dash and quotation marks of the publisher's texts.
        d.Losung.Vers = "Beispieltext der Losung f\xFCr Tag " + std::to_string(n) +
                        " \x96 \x84"
                        "erfunden\x93.";
        d.Losung.Stelle = Utf8ZuCp1252(buecher[n % 5]) + " " + std::to_string(n % 50 + 1) + "," +
                          std::to_string(n % 20 + 1);
        if (n % 7 == 0) {
            d.Lehrtext.Einleitung = "Jesus spricht:";
        }
        d.Lehrtext.Vers = "Beispieltext des Lehrtextes f\xFCr Tag " + std::to_string(n) + ".";
        d.Lehrtext.Stelle = Utf8ZuCp1252(nt[n % 5]) + " " + std::to_string(n % 20 + 1) + "," +
                            std::to_string(n % 30 + 1);
        daten.push_back(d);
    }
    long ohneIndex = 0;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const long tag = std::stol(argv[i + 1]);
        if (option == "--ohne-index") {
            ohneIndex = tag;
        } else if (option == "--ohne-text" && tag >= 1 && tag <= tage) {
            daten[static_cast<std::size_t>(tag - 1)] = Tagesdatensatz{};
        }
    }
    std::string bytes = JahresdateiBauen(jahr, daten);
    if (ohneIndex > 0) {
        const long tag = ohneIndex;
        const std::size_t offset = static_cast<std::size_t>(91 + 8 * tag);
        for (std::size_t i = 0; i < 8 && offset + i < bytes.size(); ++i) {
            bytes[offset + i] = 0;
        }
    }
    const auto datei =
        std::filesystem::path(argv[2]) / PfadAusCp1252(JahresdateiName(std::to_string(jahr)));
    std::ofstream aus(datei, std::ios::binary);
    aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return aus.good() ? 0 : 1;
}
