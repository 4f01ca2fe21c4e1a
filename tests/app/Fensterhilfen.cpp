/*
 * Helpers for the window tests: Meldungen answers message boxes from a queue of scripted buttons,
 * then from its default, and records every request. StartumgebungIn and Gestartet build a window
 * in the test's folders with a fixed date and start it. The remaining functions read files, build
 * names and page addresses, run browser scripts and set the platform up before QApplication
 * exists.
 */
#include "Fensterhilfen.h"

#include "plattform/Arbeitsordner.h"
#include "settings/Einstellung.h"

#include <QWebEnginePage>
#include <QWebEngineView>

#include <fstream>
#include <sstream>

namespace vespera::test {

QMessageBox::StandardButton Meldungen::AbbrechenSonstOk(const MeldungsAnfrage& anfrage)
{
    // A box offering Ok|Cancel gets Cancel; one offering only Ok gets Ok.
    return anfrage.knoepfe.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::Ok;
}

QMessageBox::StandardButton Meldungen::ImmerAbbrechen(const MeldungsAnfrage&)
{
    return QMessageBox::Cancel;
}

Meldungsfunktion Meldungen::Funktion()
{
    // The lambda keeps `this`, so the Meldungen must outlive the window using it. Example: with
    // antworten {Yes}, the first box gets Yes and the second gets vorgabe_.
    return [this](QWidget*, const MeldungsAnfrage& anfrage) {
        gesehen.push_back(anfrage);
        if (antworten.empty()) {
            return vorgabe_(anfrage);
        }
        const auto antwort = antworten.front();
        antworten.pop_front();
        return antwort;
    };
}

Startumgebung StartumgebungIn(const Testumgebung& umgebung)
{
    const std::filesystem::path daten = plattform::ZuPfad(umgebung.DatenOrdner());
    // When no folder choice results, the window still starts, with an empty Ordner.
    const plattform::Ordnerwahl wahl =
        plattform::ArbeitsordnerEinrichten(plattform::ZuPfad(umgebung.ProgrammOrdner()), daten,
                                           plattform::AusgabeOrdnerStandard(daten));
    // A day outside November to January: no reminder takes room from the previews and
    // the start year follows the rule of the rest of the year, whatever the real date.
    return {wahl.ergebnis ? wahl.ergebnis->ordner : Ordner{},
            [] { return std::chrono::year{2026} / std::chrono::June / 15; }};
}

std::unique_ptr<Hauptfenster> Gestartet(const Testumgebung& umgebung, Meldungsfunktion meldung)
{
    auto fenster = std::make_unique<Hauptfenster>(StartumgebungIn(umgebung), std::move(meldung));
    // On a failed start the window is destroyed here and the caller gets null.
    if (!fenster->Starten()) {
        return nullptr;
    }
    fenster->show();
    return fenster;
}

std::string DateiLesen(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    // A file that cannot be opened yields no characters, so the result is empty.
    inhalt << datei.rdbuf();
    return inhalt.str();
}

std::string Voll(const std::string& sichtbar)
{
    return std::string(NamensPraefix) + sichtbar;
}

QUrl Systemseite(const Testumgebung& umgebung, const char* datei)
{
    return QUrl::fromLocalFile(QString::fromStdString((umgebung.SystemPfad() / datei).string()));
}

QVariant Skript(QWebEngineView* ansicht, const QString& skript)
{
    // The answer lives in shared storage: a reply that comes after the time-out must not
    // write into this function's finished frame.
    struct Antwort {
        QVariant wert;
        bool fertig = false;
    };
    const auto antwort = std::make_shared<Antwort>();
    ansicht->page()->runJavaScript(skript, [antwort](const QVariant& wert) {
        antwort->wert = wert;
        antwort->fertig = true;
    });
    // Warten's default of 10000 ms applies, so the timeout is shorter than Wartezeit.
    return Warten([&] { return antwort->fertig; }) ? antwort->wert : QVariant();
}

void PlattformVorbereiten(Browser browser)
{
    if (browser == Browser::Mit) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    // Only an unset or empty platform is replaced, so a caller's choice stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (browser == Browser::Mit) {
        // Qt requires this attribute before QApplication is constructed, so this must run first.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
}

} // namespace vespera::test
