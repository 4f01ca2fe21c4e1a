// vespera: the program window.

#include "hauptfenster/Einzelstart.h"
#include "hauptfenster/Hauptfenster.h"

#include "generator/Frontend.h"
#include "plattform/Anwendung.h"
#include "plattform/Arbeitsordner.h"
#include "plattform/Sperre.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv)
{
    // The browser engine refuses to run as root inside its sandbox.
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    // The browser engine's report of its graphics set-up is of no use to users.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication anwendung(argc, argv);
    vespera::plattform::IdentitaetSetzen();
    vespera::plattform::DeutschLaden();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(vespera::plattform::DesktopId));
    // The window and every dialog show the program's icon.
    QIcon symbol;
    for (const int groesse : {16, 22, 24, 32, 48, 64, 128, 256}) {
        symbol.addFile(QStringLiteral(":/vespera/symbol/%1x%1.png").arg(groesse),
                       QSize(groesse, groesse));
    }
    QApplication::setWindowIcon(symbol);

    // The output root is the one chosen on the test page, else the per-user default.
    const std::filesystem::path daten = vespera::plattform::DatenOrdnerStandard();
    const vespera::plattform::Ordnerwahl wahl = vespera::plattform::ArbeitsordnerEinrichten(
        vespera::plattform::ProgrammOrdnerStandard(), daten,
        vespera::plattform::AusgabeOrdnerStandard(daten));
    if (!wahl.ergebnis) {
        vespera::MeldungsAnfrage anfrage;
        anfrage.text = wahl.fehler;
        anfrage.symbol = QMessageBox::Critical;
        anfrage.titel = QString::fromLatin1(vespera::ProgrammTitel);
        anfrage.systemmodal = true;
        vespera::MeldungZeigen(nullptr, anfrage);
        return 1;
    }
    const vespera::Ordner& ordner = wahl.ergebnis->ordner;

    // One window per System folder: a second start shows the running window and ends at
    // once, without writing anything. A lock left by a killed process is taken over.
    vespera::plattform::Sperre sperre(ordner.SystemPfad);
    const QString einzelstart =
        vespera::EinzelstartName(vespera::plattform::Sperre::Pfad(ordner.SystemPfad));
    // A window that is still starting has the lock but not yet its hand-over: asked again
    // for a few seconds, and the lock tried again in case its holder has ended meanwhile.
    bool gesperrt = sperre.Nehmen();
    for (int versuch = 0; !gesperrt && versuch < 12; ++versuch) {
        if (vespera::LaufendesFensterZeigen(einzelstart, 500)) {
            return 0;
        }
        QThread::msleep(250);
        gesperrt = sperre.Nehmen();
    }
    if (!gesperrt) {
        // No window answered: a run of the command line (or a window that hangs) holds
        // the folder. Said, on the screen and the terminal, rather than ending unseen.
        const QString halter = sperre.Halter();
        vespera::MeldungsAnfrage anfrage;
        anfrage.text =
            QStringLiteral("Vespera kann jetzt nicht starten: Der Ordner „%1“ wird gerade von "
                           "einem anderen Programm benutzt%2.\n\nWarten Sie, bis es fertig ist, "
                           "und starten Sie Vespera dann noch einmal.")
                .arg(QDir::toNativeSeparators(vespera::plattform::ZuQPfad(ordner.SystemPfad)),
                     halter.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(halter));
        anfrage.symbol = QMessageBox::Warning;
        anfrage.titel = QString::fromLatin1(vespera::ProgrammTitel);
        std::fprintf(stderr, "%s\n", anfrage.text.toLocal8Bit().constData());
        std::fflush(stderr);
        vespera::MeldungZeigen(nullptr, anfrage);
        return 1;
    }

    vespera::Hauptfenster fenster(vespera::Startumgebung{ordner, {}}); // the local date
    vespera::Einzelstart zweiterStart(einzelstart);
    QObject::connect(&zweiterStart, &vespera::Einzelstart::ZeigenVerlangt, &fenster,
                     &vespera::Hauptfenster::NachVorneHolen);
    if (!fenster.Starten()) {
        return 0;
    }
    fenster.show();
    if (!wahl.hinweise.isEmpty()) {
        // A shipped file the user changed was kept: said once, over the window.
        QTimer::singleShot(0, &fenster, [&fenster, &wahl, &ordner] {
            vespera::MeldungsAnfrage anfrage;
            anfrage.text = wahl.hinweise.join(QStringLiteral("\n\n"));
            anfrage.symbol = QMessageBox::Information;
            anfrage.titel = QString::fromLatin1(vespera::ProgrammTitel);
            vespera::MeldungZeigen(&fenster, anfrage);
            vespera::plattform::LieferhinweiseGesagt(ordner.ProgPfad / "System", ordner.SystemPfad);
        });
    }
    return anwendung.exec();
}
