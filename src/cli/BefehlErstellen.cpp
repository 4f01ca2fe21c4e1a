#include "Befehle.h"

#include "Ausgabe.h"
#include "Einstellungswahl.h"
#include "KonsolenFrontend.h"

#include "data/Hochladevermerk.h"
#include "data/Jahresdatei.h"
#include "generator/Jahreslauf.h"
#include "plattform/Sperre.h"
#include "settings/Einstellungsdatei.h"
#include "settings/Einstellungsliste.h"
#include "text/Text.h"

#include <unistd.h>

#include <fstream>
#include <iostream>

namespace vespera::cli {

namespace {

namespace fs = std::filesystem;

bool Vierstellig(const std::string& jahr)
{
    return jahr.size() == 4 && jahr.find_first_not_of("0123456789") == std::string::npos &&
           jahr != "0000";
}

// The data file of `jahr` must exist, be readable and pass the run's header check before
// anything is asked or written. Returns the message naming the real path, or "".
std::string DatendateiFehler(const fs::path& systemPfad, const std::string& jahr)
{
    const fs::path datei = systemPfad / PfadAusCp1252(JahresdateiName(jahr));
    std::string grund;
    std::error_code fehler;
    if (!fs::exists(fs::status(datei, fehler))) {
        grund = "ist nicht vorhanden.";
    } else if (!fs::is_regular_file(fs::status(datei, fehler))) {
        grund = "ist keine Datei.";
    } else if (!std::ifstream(datei, std::ios::binary)) {
        grund = "kann nicht gelesen werden (keine Leseberechtigung).";
    } else {
        const auto tage = JahresdateiPruefen(systemPfad, jahr);
        if (!tage || *tage < 1 || *tage > 366) {
            grund = "ist beschädigt (keine gültige Datendatei dieses Jahres).";
        }
    }
    if (grund.empty()) {
        return {};
    }
    return "Die Datendatei für " + jahr + " " + grund + "\n  " + datei.string() +
           "\nDie Internet-Losungen konnten nicht erstellt werden.";
}

} // namespace

// erstellen JAHR... [--einstellung NAME] [--ausgabeform FORM] [--gemeinde NAME] [--ja]: the year run as the window does it, for
// each year in turn, with the settings file loaded at the start and written at the end,
// as the window does at start-up and at closing.
int Erstellen(const plattform::Arbeitsordner& arbeit, const Aufruf& aufruf)
{
    const Ordner& ordner = arbeit.ordner;
    for (const auto& jahr : aufruf.argumente) {
        if (!Vierstellig(jahr)) {
            return Benutzungsfehler("Das Jahr muss vierstellig sein, z. B. 2026 (nicht »" +
                                        Sichtbar(jahr) + "«).",
                                    "erstellen");
        }
    }
    if (!MitgelieferteDateienPruefen(ordner)) {
        return AbbruchStatus;
    }
    for (const auto& jahr : aufruf.argumente) {
        if (const std::string fehler = DatendateiFehler(ordner.SystemPfad, jahr); !fehler.empty()) {
            Fehlermeldung(fehler);
            return AbbruchStatus;
        }
    }

    // The window holds this lock while it runs; writing the settings file under it
    // would be overwritten when the window closes.
    plattform::Sperre sperre(ordner.SystemPfad);
    if (!sperre.Nehmen()) {
        // Named where the system tells it: the window ("vespera") or another run.
        const QString halter = sperre.Halter();
        Fehlermeldung("Vespera läuft bereits (" +
                      (halter.isEmpty() ? std::string("Fenster oder ein anderer Lauf")
                                        : halter.toStdString()) +
                      "). Bitte das Programm zuerst schließen.");
        return AbbruchStatus;
    }

    Einstellungsliste liste;
    EinstellungenLaden(ordner.SystemPfad, liste);
    // The settings file is written back only when the run or the choice changed
    // something, so that a refused run leaves the folder as it was.
    const std::string geladen = EinstellungsdateiBytes(InhaltAusListe(liste));
    if (aufruf.einstellung && !EinstellungWaehlen(liste, *aufruf.einstellung)) {
        return BenutzungStatus;
    }

    // The form given on the line, else the one chosen in the window.
    const Ausgabeform form = aufruf.ausgabeform.value_or(plattform::AusgabeformLesen());
    const bool terminal = isatty(STDIN_FILENO) != 0;
    const bool balken = isatty(STDERR_FILENO) != 0;
    // The edition's public address, when the web-space target has one: the calendar
    // files link each day's page with it.
    const std::string internetadresse =
        Internetadresse(plattform::BenutzerOrdner(plattform::DatenOrdnerStandard()));
    // The congregation's name given on the line is kept for the next runs, as the window
    // keeps the one typed there.
    if (aufruf.gemeinde) {
        plattform::GemeindeMerken(*aufruf.gemeinde);
    }
    const std::string gemeinde = aufruf.gemeinde.value_or(plattform::GemeindeLesen());
    int status = ErfolgStatus;
    for (const auto& jahr : aufruf.argumente) {
        // Each year records the look as its own entry "für JAHR: …"; the current look
        // stays the same for the next year.
        KonsolenFrontend frontend(aufruf.ja, terminal, balken, std::cin, std::cerr, jahr,
                                  ordner.SystemPfad);
        const Laufergebnis ergebnis = InternetLosungenErstellen(ordner, jahr, liste, frontend, form,
                                                                internetadresse, gemeinde);
        frontend.ErgebnisMelden(ergebnis);
        if (!ergebnis.Erstellt()) {
            status = AbbruchStatus;
            break;
        }
        const fs::path jahresordner = ordner.LosungPfad / PfadAusCp1252(jahr);
        std::cout << "Die Internet-Losungen für " << jahr << " liegen in "
                  << Sichtbar(jahresordner.string()) << "/\n"
                  << "Kalender: " << Sichtbar((jahresordner / "kalender.html").string()) << "\n";
    }
    if (status == ErfolgStatus) {
        std::cout << "Heute-Seite: " << Sichtbar((ordner.LosungPfad / "heute.html").string())
                  << "\n";
    }
    if (EinstellungsdateiBytes(InhaltAusListe(liste)) != geladen) {
        // The run's entries would be lost without a word: said, and the run counts as failed.
        const Schreibergebnis gesichert = EinstellungSpeichernErgebnis(ordner.SystemPfad, liste);
        if (!gesichert.Ok) {
            Fehlermeldung(MeldungAlsUtf8("Die Einstellungen konnten nicht gespeichert werden. " +
                                         gesichert.Fehler));
            status = AbbruchStatus;
        }
    }
    return status;
}

} // namespace vespera::cli
