#include "Befehl.h"
#include "Einstellungswahl.h"
#include "KonsolenFrontend.h"
#include "Sperrdatei.h"

#include "generator/Jahreslauf.h"
#include "settings/Einstellungsdatei.h"
#include "settings/Einstellungsliste.h"
#include "text/Text.h"

#include <QLockFile>

#include <iostream>
#include <optional>

#include <unistd.h>

namespace vespera::cli {

namespace {

// erstellen JAHR [--einstellung NAME] [--ja]: the year run as the window does it, with
// the settings file loaded at the start and written at the end, as the window does at
// start-up and at closing.
int Erstellen(Kontext& kontext, const std::vector<std::string>& argumente)
{
    std::optional<std::string> jahr;
    std::optional<std::string> einstellung;
    bool ja = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        if (arg == "--ja") {
            ja = true;
        } else if (arg == "--einstellung") {
            if (i + 1 >= argumente.size()) {
                return Benutzungsfehler("--einstellung braucht einen Namen.");
            }
            einstellung = argumente[++i];
        } else if (arg.rfind("--", 0) == 0) {
            return Benutzungsfehler("Unbekannte Option für erstellen: " + arg);
        } else if (jahr) {
            return Benutzungsfehler("erstellen erwartet genau ein Jahr.");
        } else {
            jahr = arg;
        }
    }
    if (!jahr) {
        return Benutzungsfehler("erstellen erwartet ein Jahr, z. B.: erstellen 2026");
    }
    // The year names a data file and the output folder: four characters, no separators.
    const std::string jahrText = Utf8ZuCp1252(*jahr);
    if (jahrText.size() != 4 || jahrText.find_first_of("/\\.") != std::string::npos) {
        return Benutzungsfehler("Das Jahr muss vierstellig sein, z. B. 2026.");
    }

    // The window holds this lock while it runs; writing the settings file under it
    // would be overwritten when the window closes.
    QLockFile sperre(SperrdateiPfad());
    sperre.setStaleLockTime(0);
    if (!sperre.tryLock(0)) {
        std::cerr << "vespera-cli: Vespera läuft bereits (Fenster oder ein anderer Lauf). "
                     "Bitte das Programm zuerst schließen.\n";
        return AbbruchStatus;
    }

    Einstellungsliste liste;
    EinstellungLaden(kontext.ordner.SystemPfad, liste);
    // The settings file is written back only when the run or the choice changed
    // something, so that a refused run leaves the folder as it was.
    const std::string geladen = EinstellungsdateiBytes(InhaltAusListe(liste));
    if (einstellung && !EinstellungWaehlen(liste, *einstellung)) {
        return BenutzungStatus;
    }

    KonsolenFrontend frontend(ja, isatty(STDIN_FILENO) != 0, isatty(STDERR_FILENO) != 0,
                              std::cin, std::cerr, jahrText);
    const bool erfolg = InternetLosungenErstellen(kontext.ordner, jahrText, liste, frontend);
    if (EinstellungsdateiBytes(InhaltAusListe(liste)) != geladen) {
        EinstellungSpeichern(kontext.ordner.SystemPfad, liste);
    }
    if (!erfolg) {
        return AbbruchStatus;
    }
    const auto jahresordner = kontext.ordner.LosungPfad / PfadAusCp1252(jahrText);
    std::cout << "Die Internet-Losungen für " << *jahr << " liegen in " << jahresordner.string()
              << "/\n"
              << "Kalender: " << (jahresordner / "kalender.html").string() << "\n"
              << "Heute-Seite: " << (kontext.ordner.LosungPfad / "heute.html").string() << "\n";
    return ErfolgStatus;
}

const BefehlRegistrierung registrierung{
    {"erstellen", "erstellen JAHR [--einstellung NAME] [--ja]",
     "erstellt die Internet-Losungen für JAHR (mit der aktuellen oder der gespeicherten "
     "Einstellung NAME); --ja bestätigt die Rückfrage",
     &Erstellen}};

} // namespace

} // namespace vespera::cli
