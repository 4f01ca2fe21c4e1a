#pragma once

// The command line of vespera-cli: the table of commands and options, parsing with
// QCommandLineParser, the help texts and the suggestion for a mistyped name.

#include "generator/Ausgabeform.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespera::cli {

struct Option {
    const char* kurz; // one letter, or "" when there is no short form
    const char* name; // long name without "--"
    const char* wert; // name of the value ("NAME"), or nullptr for a switch
    const char* hilfe;
};

enum class BefehlArt {
    Jahre,
    Einstellungen,
    Erstellen,
    Vorschau,
    Importieren,
    Packen,
    Webspace,
    Hochladen,
    Hilfe
};

struct Befehlsbeschreibung {
    BefehlArt art;
    const char* name;
    const char* argumente;    // "JAHR..." as the usage line shows it
    int mindestens;           // number of arguments after the command
    int hoechstens;           // -1: any number
    const char* fehlt;        // message when arguments are missing ("" when none are needed)
    const char* zuviel;       // message when there are too many
    const char* kurz;         // one line for the command list
    const char* beschreibung; // the command's help, lines separated by "\n"
    std::vector<const char*> optionen; // long names of the command's own options
};

// The global options, then every command's options.
const std::vector<Option>& AlleOptionen();
const std::vector<Befehlsbeschreibung>& AlleBefehle();

// What the command line asks for, once it is known to be well-formed.
struct Aufruf {
    const Befehlsbeschreibung* befehl = nullptr;
    std::vector<std::string> argumente; // UTF-8, after the command
    std::optional<std::filesystem::path> programmOrdner;
    std::optional<std::filesystem::path> ausgabeOrdner;
    std::optional<std::string> einstellung; // UTF-8
    std::optional<Ausgabeform> ausgabeform; // --ausgabeform; none: the window's choice
    std::optional<std::string> gemeinde;    // --gemeinde, UTF-8; empty: remove the kept name
    bool ja = false;
    bool ersetzen = false;
    bool nurNamen = false;
    std::optional<std::string> fingerabdruck;        // --fingerabdruck
    std::optional<std::filesystem::path> schluessel; // --schluessel
    bool unverschluesselt = false;                   // --unverschluesselt
    std::optional<std::string> internetadresse;      // --adresse; empty: remove it
    bool beispieldaten = false;                      // --beispieldaten
    bool ohneLoeschen = false;                       // --ohne-loeschen
    bool alles = false;                              // --alles
};

// Either an Aufruf to carry out or an exit status (help, version and usage errors have
// already been written).
struct Auswertung {
    std::optional<Aufruf> aufruf;
    int status = 0;
};

Auswertung BefehlszeileAuswerten(int argc, char** argv);

// The known name nearest to `eingabe` (edit distance, or a unique prefix), if one is
// near enough to be meant.
std::optional<std::string> AehnlichsterName(std::string_view eingabe,
                                            const std::vector<std::string>& namen);

std::string AllgemeineHilfe();
std::string BefehlsHilfe(const Befehlsbeschreibung& befehl);

} // namespace vespera::cli
