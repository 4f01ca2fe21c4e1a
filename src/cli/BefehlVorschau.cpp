#include "Befehl.h"
#include "Einstellungswahl.h"

#include "preview/Beispielseiten.h"
#include "settings/Einstellungsdatei.h"
#include "settings/Einstellungsliste.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

namespace vespera::cli {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> Lesen(const fs::path& datei)
{
    std::error_code fehler;
    if (!fs::is_regular_file(datei, fehler)) {
        return std::nullopt;
    }
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

// The looks as the window would load them, without writing anything: an old-format
// file that the window would convert first is read as it stands.
void LooksLesen(const fs::path& systemPfad, Einstellungsliste& liste)
{
    std::optional<Einstellungsinhalt> inhalt;
    std::error_code fehler;
    if (fs::exists(systemPfad / Einstellungsdatei, fehler)) {
        if (const auto bytes = Lesen(systemPfad / Einstellungsdatei)) {
            inhalt = EinstellungsdateiLesen(*bytes);
        }
    } else if (const auto bytes = Lesen(systemPfad / AlteEinstellungsdatei)) {
        inhalt = EinstellungsdateiLesen(*bytes, Dateiformat::Alt);
    }
    InhaltUebernehmen(std::move(inhalt), liste);
}

// vorschau [--einstellung NAME]: writes the two sample pages of the preview for the
// current look of the settings file, or for the saved look NAME. The settings file
// itself is left as it is.
int VorschauBefehl(Kontext& kontext, const std::vector<std::string>& argumente)
{
    std::optional<std::string> einstellung;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        if (arg == "--einstellung") {
            if (i + 1 >= argumente.size()) {
                return Benutzungsfehler("--einstellung braucht einen Namen.");
            }
            einstellung = argumente[++i];
        } else {
            return Benutzungsfehler("Unbekanntes Argument für vorschau: " + arg);
        }
    }

    Einstellungsliste liste;
    LooksLesen(kontext.ordner.SystemPfad, liste);
    if (einstellung && !EinstellungWaehlen(liste, *einstellung)) {
        return BenutzungStatus;
    }

    const Vorschau vorschau{kontext.ordner.SystemPfad, false};
    if (!BeispieleAktualisieren(vorschau, liste.AktEinstellung())) {
        std::cerr << "vespera-cli: Die Vorschauseiten konnten nicht in "
                  << vorschau.SystemPfad.string() << " geschrieben werden.\n";
        return AbbruchStatus;
    }
    std::cout << (vorschau.SystemPfad / BeispielKalenderDatei).string() << "\n"
              << (vorschau.SystemPfad / BeispielLosungDatei).string() << "\n"
              << "Anzeige beider Seiten: "
              << (vorschau.SystemPfad / BeispielRahmenDatei).string() << "\n";
    return ErfolgStatus;
}

const BefehlRegistrierung registrierung{
    {"vorschau", "vorschau [--einstellung NAME]",
     "schreibt die Vorschauseiten temp.html und tempk.html in den Ordner System, für die "
     "aktuelle oder die gespeicherte Einstellung NAME",
     &VorschauBefehl}};

} // namespace

} // namespace vespera::cli
