// The yardstick: a bare window with a web view that loads one local page; optionally it
// then reloads that page WIEDERHOLUNGEN times, the engine's own floor for a preview
// refresh.
// Aufruf: vespera_start_minimal START_NS SEITE [WIEDERHOLUNGEN]

#include "Zeit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QUrl>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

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
    const int wiederholungen = argc > 3 ? std::atoi(argv[3]) : 0;
    QWebEngineView ansicht;
    ansicht.resize(777, 273);
    bool erste = true;
    QElapsedTimer uhr;
    std::vector<double> zeiten;
    QObject::connect(&ansicht, &QWebEngineView::loadFinished, [&](bool ok) {
        if (!ok) {
            return;
        }
        if (erste) {
            std::printf("erste Seite geladen: %.1f ms\n", MillisekundenSeit(argv[1]));
            erste = false;
        } else {
            zeiten.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        }
        if (static_cast<int>(zeiten.size()) >= wiederholungen) {
            if (!zeiten.empty()) {
                std::sort(zeiten.begin(), zeiten.end());
                std::printf("Seite neu geladen: Median %.1f ms (%zu Mal)\n",
                            zeiten[zeiten.size() / 2], zeiten.size());
            }
            QCoreApplication::quit();
            return;
        }
        uhr.start();
        ansicht.triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
    });
    ansicht.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2])));
    ansicht.show();
    return anwendung.exec();
}
