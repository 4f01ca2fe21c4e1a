// vespera-cli: the year run, the previews, the import and the lists of years and looks,
// on the same files as the window, without a window.

#include "Ausgabe.h"
#include "Befehle.h"
#include "Befehlszeile.h"

#include "plattform/Anwendung.h"
#include "plattform/Arbeitsordner.h"
#include "text/Text.h"
#ifdef VESPERA_CLI_MIT_WEBSPACE
#include "webspace/Geheimnis.h"
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include <unistd.h>
#include <system_error>

namespace vespera::cli {

bool MitgelieferteDateienPruefen(const Ordner& ordner)
{
    const auto fehlt = Startpruefung(ordner.SystemPfad);
    if (!fehlt) {
        return true;
    }
    // The window's message, with the real path in place of its "[Programmpfad]" line.
    std::string text = StartpruefungsMeldung(*fehlt, '/');
    const auto zeilenende = text.find(Zeilenende);
    text.replace(0, zeilenende, PfadZuCp1252(ordner.SystemPfad / PfadAusCp1252(*fehlt)));
    Fehlermeldung(MeldungAlsUtf8(text));
    return false;
}

namespace {

namespace fs = std::filesystem;

// The folder of the running executable, as the kernel names it. No application object
// is needed for it, which spares every command the cost of setting one up.
fs::path ExeOrdner(const char* argv0)
{
    std::error_code fehler;
    const fs::path exe = fs::read_symlink("/proc/self/exe", fehler);
    if (!fehler) {
        return exe.parent_path();
    }
    return fs::absolute(fs::path(argv0), fehler).parent_path();
}

int Ausfuehren(const Aufruf& aufruf, const char* argv0)
{
    const fs::path programmOrdner = aufruf.programmOrdner
                                        ? *aufruf.programmOrdner
                                        : plattform::ProgrammOrdnerFinden(ExeOrdner(argv0));
    // A program folder given by hand must exist: nothing is created in a mistyped one.
    std::error_code fehler;
    if (aufruf.programmOrdner && !fs::is_directory(*aufruf.programmOrdner, fehler)) {
        Fehlermeldung("Den Programmordner „" + Sichtbar(aufruf.programmOrdner->string()) +
                      "“ gibt es nicht (--programm-ordner).");
        return AbbruchStatus;
    }
    // --ausgabe-ordner, else the output root chosen in the window, else the default.
    const fs::path daten = plattform::DatenOrdnerStandard();
    const plattform::Ordnerwahl wahl = plattform::ArbeitsordnerEinrichten(
        programmOrdner, daten,
        aufruf.ausgabeOrdner ? *aufruf.ausgabeOrdner : plattform::AusgabeOrdnerStandard(daten));
    if (!wahl.ergebnis) {
        Fehlermeldung(wahl.fehler.toStdString());
        return AbbruchStatus;
    }
    const plattform::Arbeitsordner& arbeit = *wahl.ergebnis;
    // A shipped file the user changed was kept: said once, where a person reads it (the
    // bash completion runs commands with their errors thrown away).
    if (!wahl.hinweise.isEmpty() && ::isatty(STDERR_FILENO)) {
        for (const QString& hinweis : wahl.hinweise) {
            std::cerr << "Hinweis: " << hinweis.toStdString() << "\n";
        }
        plattform::LieferhinweiseGesagt(programmOrdner / "System", arbeit.ordner.SystemPfad);
    }
    switch (aufruf.befehl->art) {
    case BefehlArt::Jahre:
        return Jahre(arbeit, aufruf);
    case BefehlArt::Einstellungen:
        return Einstellungen(arbeit, aufruf);
    case BefehlArt::Erstellen:
        return Erstellen(arbeit, aufruf);
    case BefehlArt::Vorschau:
        return VorschauSchreiben(arbeit, aufruf);
    case BefehlArt::Importieren:
        return Importieren(arbeit, aufruf);
    case BefehlArt::Packen:
        return Packen(arbeit, aufruf);
#ifdef VESPERA_CLI_MIT_WEBSPACE
    case BefehlArt::Webspace:
        return Webspace(arbeit, aufruf);
    case BefehlArt::Hochladen:
        return Hochladen(arbeit, aufruf);
#else
    case BefehlArt::Webspace:
    case BefehlArt::Hochladen:
        break; // carried out by vespera-cli-webspace, see main()
#endif
    case BefehlArt::Hilfe:
        break;
    }
    return ErfolgStatus;
}

#ifndef VESPERA_CLI_MIT_WEBSPACE
// vespera-cli-webspace beside this program (the build folder), else where an installation
// keeps it: ../libexec/vespera/ from bin/. Found from this program's own file, never
// through PATH.
int WebspaceProgrammAusfuehren(char** argv)
{
    std::error_code fehler;
    const fs::path selbst = fs::read_symlink("/proc/self/exe", fehler);
    if (!fehler) {
        const fs::path ordner = selbst.parent_path();
        for (const fs::path& kandidat :
             {ordner / "vespera-cli-webspace",
              ordner.parent_path() / "libexec" / "vespera" / "vespera-cli-webspace"}) {
            if (::access(kandidat.c_str(), X_OK) == 0) {
                ::execv(kandidat.c_str(), argv);
                Fehlermeldung("Das Programm zum Hochladen lässt sich nicht starten: " +
                              kandidat.string() + " (" + std::strerror(errno) + ")");
                return AbbruchStatus;
            }
        }
    }
    Fehlermeldung("Das Hochladen ist nicht installiert (vespera-cli-webspace fehlt neben " +
                  selbst.string() + ").");
    return AbbruchStatus;
}
#endif

} // namespace

} // namespace vespera::cli

int main(int argc, char** argv)
{
    using namespace vespera::cli;
#ifdef VESPERA_CLI_MIT_WEBSPACE
    // Before any password is read: no core file, no other process of the user reading
    // this one's memory or environment.
    vespera::webspace::ProzessAbschirmen();
#endif
    vespera::plattform::IdentitaetSetzen();
    const Auswertung auswertung = BefehlszeileAuswerten(argc, argv);
    if (!auswertung.aufruf) {
        return auswertung.status;
    }
#ifndef VESPERA_CLI_MIT_WEBSPACE
    // The upload needs libcurl, OpenSSL and their libraries; loading them would slow the
    // start of every other command. Its two commands run in a program of their own, with
    // the same command line.
    const BefehlArt art = auswertung.aufruf->befehl->art;
    if (art == BefehlArt::Webspace || art == BefehlArt::Hochladen) {
        return WebspaceProgrammAusfuehren(argv);
    }
#endif
    return Ausfuehren(*auswertung.aufruf, argv[0]);
}
