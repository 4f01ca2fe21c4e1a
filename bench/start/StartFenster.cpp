// The program's start-up as main() runs it, up to the first loaded preview; then,
// optionally, choosing saved looks one after another until each preview has loaded.
// Aufruf: vespera_start_bench START_NS PROGRAMMORDNER [WECHSEL]

#include "Zeit.h"

#include "hauptfenster/Hauptfenster.h"
#include "plattform/Anwendung.h"
#include "plattform/Arbeitsordner.h"
#include "plattform/Sperre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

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

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        return 2;
    }
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication anwendung(argc, argv);
    vespera::plattform::IdentitaetSetzen();

    const auto wahl = vespera::plattform::ArbeitsordnerEinrichten(
        vespera::plattform::ZuPfad(QString::fromLocal8Bit(argv[2])),
        vespera::plattform::DatenOrdnerStandard());
    if (!wahl.ergebnis) {
        return 1;
    }
    vespera::plattform::Sperre sperre(wahl.ergebnis->ordner.SystemPfad);
    if (!sperre.Nehmen()) {
        return 3;
    }
    vespera::Hauptfenster fenster(vespera::Startumgebung{wahl.ergebnis->ordner},
                                  [](QWidget*, const vespera::MeldungsAnfrage&) { return QMessageBox::Ok; });
    if (!fenster.Starten()) {
        return 1;
    }
    fenster.show();
    auto* vorschau = fenster.findChild<QWebEngineView*>(QStringLiteral("WB1"));
    auto* gespeichert = fenster.findChild<QListWidget*>(QStringLiteral("List1"));
    if (!LadenAbwarten(vorschau)) {
        return 1;
    }
    std::printf("erste Vorschau geladen: %.1f ms\n", MillisekundenSeit(argv[1]));

    const int wechsel = argc > 3 ? std::atoi(argv[3]) : 0;
    std::vector<double> zeiten;
    std::vector<double> synchron; // the window's own work: look, list, both sample files
    for (int i = 0; i < wechsel; ++i) {
        const int zeile = (gespeichert->currentRow() + 1 + i % 3) % gespeichert->count();
        QElapsedTimer uhr;
        uhr.start();
        gespeichert->setCurrentRow(zeile);
        synchron.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        if (!LadenAbwarten(vorschau)) {
            return 1;
        }
        zeiten.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
    }
    if (!zeiten.empty()) {
        std::sort(zeiten.begin(), zeiten.end());
        std::printf("Einstellung gewaehlt bis Vorschau geladen: Median %.1f ms, Maximum %.1f ms (%zu Wechsel)\n",
                    zeiten[zeiten.size() / 2], zeiten.back(), zeiten.size());
        std::sort(synchron.begin(), synchron.end());
        std::printf("  davon im Fenster (Einstellung, Liste, Beispieldateien): Median %.2f ms\n",
                    synchron[synchron.size() / 2]);
    }
    return 0;
}
