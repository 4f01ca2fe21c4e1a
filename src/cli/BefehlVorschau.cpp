#include "Befehle.h"

#include "Ausgabe.h"
#include "Einstellungswahl.h"

#include "preview/Beispielseiten.h"
#include "system/Dateien.h"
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
    Dateiinhalt inhalt = DateiLesen(datei, EinstellungsdateiHoechstgroesse);
    if (!inhalt.Gelesen()) {
        return std::nullopt;
    }
    return std::move(inhalt.Bytes);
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

} // namespace

// vorschau [--einstellung NAME] [--ausgabeform FORM]: writes the two sample pages of the
// preview for the current look of the settings file, or for the saved look NAME, in the
// form given or chosen in the window. The settings file
// itself is left as it is.
int VorschauSchreiben(const plattform::Arbeitsordner& arbeit, const Aufruf& aufruf)
{
    const Ordner& ordner = arbeit.ordner;
    // The pages are shown through beisp.html, which must be there.
    if (!MitgelieferteDateienPruefen(ordner)) {
        return AbbruchStatus;
    }
    Einstellungsliste liste;
    LooksLesen(ordner.SystemPfad, liste);
    if (aufruf.einstellung && !EinstellungWaehlen(liste, *aufruf.einstellung)) {
        return BenutzungStatus;
    }

    const Vorschau vorschau{ordner.SystemPfad, false};
    const Ausgabeform form = aufruf.ausgabeform.value_or(plattform::AusgabeformLesen());
    if (!BeispieleAktualisieren(vorschau, liste.AktEinstellung(), form).Geschrieben) {
        Fehlermeldung("Die Vorschauseiten konnten nicht in " +
                      Sichtbar(vorschau.SystemPfad.string()) + " geschrieben werden.");
        return AbbruchStatus;
    }
    std::cout << Sichtbar((vorschau.SystemPfad / BeispielKalenderDatei).string()) << "\n"
              << Sichtbar((vorschau.SystemPfad / BeispielLosungDatei).string()) << "\n"
              << "Anzeige beider Seiten: "
              << Sichtbar((vorschau.SystemPfad / BeispielRahmenDatei).string()) << "\n";
    return ErfolgStatus;
}

} // namespace vespera::cli
