// vespera: the program window.

#include "Bibeltext.h"
#include "Sperrdatei.h"

#include <QApplication>
#include <QLockFile>
#include <QLoggingCategory>

#include <unistd.h>

int main(int argc, char** argv)
{
    // One instance per user: a second start ends at once, without a window or message.
    // A lock left by a killed process is taken over.
    QLockFile sperre(vespera::SperrdateiPfad());
    sperre.setStaleLockTime(0);
    if (!sperre.tryLock(0)) {
        return 0;
    }

    // The browser engine refuses to run as root inside its sandbox.
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    // The browser engine's report of its graphics set-up is of no use to users.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication anwendung(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vespera"));
    QCoreApplication::setApplicationName(QStringLiteral("Vespera"));

    vespera::Bibeltext fenster(vespera::StandardStartumgebung());
    if (!fenster.Starten()) {
        return 0;
    }
    fenster.show();
    return anwendung.exec();
}
