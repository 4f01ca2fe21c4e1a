#pragma once

// Commands of vespera-cli. Each command file registers one Befehl with a static
// BefehlRegistrierung; main() parses the global options and dispatches.

#include "system/Ordner.h"

#include <string>
#include <vector>

namespace vespera::cli {

// Exit statuses.
inline constexpr int ErfolgStatus = 0;
inline constexpr int AbbruchStatus = 1;   // run refused or stopped
inline constexpr int BenutzungStatus = 2; // usage error

struct Kontext {
    Ordner ordner;          // folders, already created
    std::string programmName;
};

struct Befehl {
    std::string name;
    std::string aufruf;     // e.g. "erstellen JAHR [--einstellung NAME] [--ja]"
    std::string beschreibung;
    int (*ausfuehren)(Kontext& kontext, const std::vector<std::string>& argumente);
};

struct BefehlRegistrierung {
    explicit BefehlRegistrierung(Befehl befehl);
};

const std::vector<Befehl>& AlleBefehle();

// Writes Windows-1252 text to a stream as UTF-8.
void Ausgeben(std::ostream& strom, const std::string& cp1252);

// A usage error: message on standard error, returns BenutzungStatus.
int Benutzungsfehler(const std::string& meldungUtf8);

} // namespace vespera::cli
