// The program's start-up as main() runs it, up to the first loaded preview; then,
// optionally, edits of three kinds (a colour picked, a switch, a saved look chosen), each
// timed from the event until the preview browser reports the new samples laid out in
// both frames.
// Aufruf: vespera_start_bench START_NS PROGRAMMORDNER [AENDERUNGEN_JE_ART]

#include "Zeit.h"

#include "farbliste/Farbliste.h"
#include "hauptfenster/Hauptfenster.h"
#include "plattform/Anwendung.h"
#include "plattform/Arbeitsordner.h"
#include "plattform/Sperre.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

// Runs a local event loop until the view reports a successful load or 20 seconds pass; a failed
// load does not end the loop, so a later success can still arrive. Returns whether a success came.
bool LadenAbwarten(QWebEngineView* ansicht)
{
    bool ok = false;
    QEventLoop schleife;
    QObject::connect(ansicht, &QWebEngineView::loadFinished, &schleife, [&](bool erfolg) {
        if (erfolg) {
            ok = true;
            schleife.quit();
        }
    });
    QTimer::singleShot(20000, &schleife, &QEventLoop::quit);
    schleife.exec();
    return ok;
}

// Waits the same way, up to 20 seconds, for the window's VorschauGezeigt signal, which the window
// emits once the new samples are laid out in both frames.
bool VorschauAbwarten(vespera::Hauptfenster& fenster)
{
    bool ok = false;
    QEventLoop schleife;
    QObject::connect(&fenster, &vespera::Hauptfenster::VorschauGezeigt, &schleife, [&] {
        ok = true;
        schleife.quit();
    });
    QTimer::singleShot(20000, &schleife, &QEventLoop::quit);
    schleife.exec();
    return ok;
}

// Takes a copy and sorts it; with an even count it returns the upper of the two middle values,
// e.g. index 2 of four. Expects at least one value, which anzahl > 0 ensures.
double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        return 2;
    }
    // As root the web engine's sandbox would not start; the variable has to be set before the
    // engine is created.
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    // This attribute has to be set before the QApplication is constructed for the web view to
    // work.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication anwendung(argc, argv);
    vespera::plattform::IdentitaetSetzen();

    const auto wahl = vespera::plattform::ArbeitsordnerEinrichten(
        vespera::plattform::ZuPfad(QString::fromLocal8Bit(argv[2])),
        vespera::plattform::DatenOrdnerStandard());
    if (!wahl.ergebnis) {
        return 1;
    }
    // A second program on the same folder ends with its own exit code 3 instead of timing a
    // contended start.
    vespera::plattform::Sperre sperre(wahl.ergebnis->ordner.SystemPfad);
    if (!sperre.Nehmen()) {
        return 3;
    }
    // The message callback answers every request with Ok at once, so no dialog can stop the
    // measurement.
    vespera::Hauptfenster fenster(
        vespera::Startumgebung{wahl.ergebnis->ordner, {}}, // the local date
        [](QWidget*, const vespera::MeldungsAnfrage&) { return QMessageBox::Ok; });
    if (!fenster.Starten()) {
        return 1;
    }
    fenster.show();
    auto* vorschau = fenster.findChild<QWebEngineView*>(QStringLiteral("WB1"));
    auto* gespeichert = fenster.findChild<QListWidget*>(QStringLiteral("List1"));
    // START_NS was taken by the calling script, so the printed time includes process start and
    // everything main() does.
    if (!LadenAbwarten(vorschau)) {
        return 1;
    }
    std::printf("erste Vorschau geladen: %.1f ms\n", MillisekundenSeit(argv[1]));

    // atoi gives 0 for missing or non-numeric text, which ends after the start-up measurement.
    const int anzahl = argc > 3 ? std::atoi(argv[3]) : 0;
    if (anzahl <= 0) {
        return 0;
    }
    auto* farbe = fenster.findChild<vespera::Farbliste*>(QStringLiteral("NetFarben5"));
    auto* schalter = fenster.findChild<QCheckBox*>(QStringLiteral("Check6"));
    // At least two saved looks are needed, otherwise changing the row would choose the same look
    // again and no new preview would follow.
    if (!farbe || !schalter || gespeichert->count() < 2) {
        return 1;
    }
    struct Art {
        const char* name;
        std::function<void(int)> aendern;
        std::vector<double> zeiten;
        std::vector<double> synchron; // the window's own work: look, lists, sample files
    };
    std::vector<Art> arten;
    arten.push_back(
        {"Farbe gewaehlt", [&](int i) { farbe->SetColorindex(1 + (i * 7) % 140); }, {}, {}});
    arten.push_back({"Schalter umgelegt", [&](int) { schalter->click(); }, {}, {}});
    arten.push_back({"Einstellung gewaehlt",
                     [&](int) {
                         gespeichert->setCurrentRow((gespeichert->currentRow() + 1) %
                                                    gespeichert->count());
                     },
                     {},
                     {}});
    // The three kinds take turns in each round, so none of them always follows the same
    // predecessor.
    for (int i = 0; i < anzahl; ++i) {
        for (Art& art : arten) {
            QElapsedTimer uhr;
            uhr.start();
            art.aendern(i);
            // Read as soon as the change call returns, from the same timer that then keeps running
            // until the preview signal, so each total in zeiten includes its synchronous part.
            art.synchron.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
            if (!VorschauAbwarten(fenster)) {
                return 1;
            }
            art.zeiten.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        }
    }
    // The slowest of the three medians is reported as the preview time after an edit.
    double groesster = 0;
    for (const Art& art : arten) {
        const double median = Median(art.zeiten);
        groesster = std::max(groesster, median);
        std::printf(
            "%s bis Vorschau gezeigt: Median %.1f ms, Maximum %.1f ms (%d Mal); im Fenster %.2f ms\n",
            art.name, median, *std::max_element(art.zeiten.begin(), art.zeiten.end()), anzahl,
            Median(art.synchron));
    }
    std::printf("Vorschau nach \xC3\x84nderung: Median %.1f ms\n", groesster);
    return 0;
}
