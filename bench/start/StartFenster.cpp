// The program's start-up as main() runs it, up to the first preview loaded in WB1; then,
// optionally, choosing saved looks one after another until each preview has loaded.
// Aufruf: vespera_start_bench START_NS PROGRAMMORDNER [WECHSEL]

#include "Bibeltext.h"
#include "Sperrdatei.h"
#include "Zeit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QLockFile>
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
    QLockFile sperre(vespera::SperrdateiPfad());
    sperre.setStaleLockTime(0);
    if (!sperre.tryLock(0)) {
        return 3;
    }
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication anwendung(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vespera"));
    QCoreApplication::setApplicationName(QStringLiteral("Vespera"));

    vespera::Bibeltext fenster({QString::fromLocal8Bit(argv[2]),
                                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)},
                               [](QWidget*, const vespera::MeldungsAnfrage&) { return QMessageBox::Ok; });
    if (!fenster.Starten()) {
        return 1;
    }
    fenster.show();
    if (!LadenAbwarten(fenster.WB1())) {
        return 1;
    }
    std::printf("erste Vorschau geladen: %.1f ms\n", MillisekundenSeit(argv[1]));

    const int wechsel = argc > 3 ? std::atoi(argv[3]) : 0;
    std::vector<double> zeiten;
    std::vector<double> synchron; // the window's own work: look, list, both sample files
    for (int i = 0; i < wechsel; ++i) {
        const int zeile = (fenster.List1()->currentRow() + 1 + i % 3) % fenster.List1()->count();
        QElapsedTimer uhr;
        uhr.start();
        fenster.List1()->setCurrentRow(zeile);
        synchron.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        if (!LadenAbwarten(fenster.WB1())) {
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
