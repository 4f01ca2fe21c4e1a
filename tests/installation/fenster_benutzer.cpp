// The window of an installed program as an ordinary user starts it: the program folder
// is read-only, so the window works from the user folder. A colour picked rewrites the
// preview files there, and closing the window writes the settings file there.
//   fenster_benutzer PROGRAMMORDNER      (exit status 0 when all holds)

#include "farbliste/Farbliste.h"
#include "hauptfenster/Hauptfenster.h"
#include "plattform/Anwendung.h"
#include "plattform/Arbeitsordner.h"
#include "plattform/Sperre.h"
#include "preview/Beispielseiten.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Counts the failed checks; main turns it into the exit status, so every check runs and reports
// before the program ends.
int fehler = 0;

// Prints one "ok  " or "FAIL" line per check and never stops the run, so later checks still report
// after an earlier one fails.
void Pruefen(bool ok, const char* text)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", text);
    fehler += ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Exactly one argument, the program folder, is expected; a wrong call exits with 2, apart from
    // the 1 used for failed checks.
    if (argc != 2) {
        return 2;
    }
    QApplication anwendung(argc, argv);
    vespera::plattform::IdentitaetSetzen();
    const auto wahl = vespera::plattform::ArbeitsordnerEinrichten(
        fs::path(argv[1]), vespera::plattform::DatenOrdnerStandard());
    // Without a working folder no later check means anything, so the reason is printed and the run
    // ends with 1.
    if (!wahl.ergebnis) {
        std::printf("FAIL %s\n", wahl.fehler.toStdString().c_str());
        return 1;
    }
    const vespera::Ordner ordner = wahl.ergebnis->ordner;
    const fs::path benutzerSystem =
        vespera::plattform::BenutzerOrdner(vespera::plattform::DatenOrdnerStandard()) / "System";
    // Both have to hold: the choice reports the user folder, and the system path is exactly
    // BenutzerOrdner(...)/System.
    Pruefen(wahl.ergebnis->imBenutzerordner && ordner.SystemPfad == benutzerSystem,
            "das Fenster arbeitet im System-Ordner des Benutzers");
    vespera::plattform::Sperre sperre(ordner.SystemPfad);
    Pruefen(sperre.Nehmen(), "die Sperre liegt im System-Ordner des Benutzers");

    const fs::path vorschau = ordner.SystemPfad / vespera::BeispielLosungDatei;
    {
        // The message callback prints each message and answers Ok at once, so no dialog waits for
        // a person during the run.
        vespera::Hauptfenster fenster(vespera::Startumgebung{ordner, {}},
                                      [](QWidget*, const vespera::MeldungsAnfrage& anfrage) {
                                          std::printf("Meldung: %s\n",
                                                      anfrage.text.toStdString().c_str());
                                          return QMessageBox::Ok;
                                      });
        if (!fenster.Starten()) {
            std::printf("FAIL Start\n");
            return 1;
        }
        fenster.show();
        Pruefen(fs::exists(vorschau), "die Vorschau ist im Benutzerordner geschrieben");
        // The preview is aged by an hour, so a rewrite within the same clock tick still gives a
        // different time in the comparison below.
        fs::last_write_time(vorschau, fs::file_time_type::clock::now() - std::chrono::hours(1));
        const auto vorher = fs::last_write_time(vorschau);
        auto* farbe = fenster.findChild<vespera::Farbliste*>(QStringLiteral("NetFarben5"));
        Pruefen(farbe != nullptr, "die Farbliste NetFarben5 ist da");
        if (farbe) {
            // Always picks an index other than the current one: 12 becomes 13, anything else
            // becomes 12.
            farbe->SetColorindex(farbe->Colorindex() == 12 ? 13 : 12);
        }
        Pruefen(fs::last_write_time(vorschau) != vorher,
                "eine gewählte Farbe schreibt die Vorschau neu");
        // The settings file may be there from an earlier run; closing writes it anew.
        const fs::path einstellungen = ordner.SystemPfad / "ilOptions4.dat";
        // An existing settings file is aged too, so if closing does not write it, it fails the
        // thirty-minute threshold below.
        if (fs::exists(einstellungen)) {
            fs::last_write_time(einstellungen,
                                fs::file_time_type::clock::now() - std::chrono::hours(1));
        }
        // The threshold lies between the aged time (one hour back) and now; only a file written on
        // close is newer than it.
        const auto frueher = fs::file_time_type::clock::now() - std::chrono::minutes(30);
        fenster.close();
        Pruefen(fs::exists(einstellungen) && fs::last_write_time(einstellungen) > frueher,
                "beim Schließen ist die Einstellungsdatei geschrieben");
    }
    // Exit status 0 only when no check failed, 1 otherwise.
    return fehler == 0 ? 0 : 1;
}
