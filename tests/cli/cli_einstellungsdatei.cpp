// Writes a settings file whose saved looks carry the given names, for the CLI tests.
// Usage: cli_einstellungsdatei SYSTEMORDNER NAME...
// A name is Windows-1252 bytes; "\xHH" stands for the byte HH, "\r" and "\n" for CR
// and LF, so that names with control characters (even NUL) can be given.

#include "settings/Einstellungsdatei.h"
#include "settings/Einstellungsliste.h"
#include "settings/Standardwerte.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    using namespace vespera;
    if (argc < 3) {
        std::fprintf(stderr, "Aufruf: cli_einstellungsdatei SYSTEMORDNER NAME...\n");
        return 2;
    }
    Einstellungsliste liste;
    StandardwerteSetzen(liste.AktEinstellung());
    for (int i = 2; i < argc; ++i) {
        const std::string roh = argv[i];
        std::string name;
        for (std::size_t p = 0; p < roh.size(); ++p) {
            if (roh[p] == '\\' && p + 3 < roh.size() && roh[p + 1] == 'x') {
                name += static_cast<char>(std::stoi(roh.substr(p + 2, 2), nullptr, 16));
                p += 3;
            } else if (roh[p] == '\\' && p + 1 < roh.size() &&
                       (roh[p + 1] == 'r' || roh[p + 1] == 'n')) {
                name += roh[p + 1] == 'r' ? '\r' : '\n';
                ++p;
            } else {
                name += roh[p];
            }
        }
        liste.SpeichernUnter(name);
    }
    return EinstellungSpeichern(argv[1], liste) ? 0 : 1;
}
