// vespera: the program window.

#include "hauptfenster/Einzelstart.h"
#include "hauptfenster/Hauptfenster.h"

#include "generator/Frontend.h"
#include "plattform/Anwendung.h"
#include "plattform/Arbeitsordner.h"
#include "plattform/Sperre.h"

#include <QApplication>
#include <QIcon>
#include <QLoggingCategory>

#include <unistd.h>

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
        symbol.addFile(QStringLiteral(":/vespera/symbol/%1x%1.png").arg(groesse), QSize(groesse, groesse));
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
    if (!sperre.Nehmen()) {
        vespera::LaufendesFensterZeigen(einzelstart);
        return 0;
    }

    vespera::Hauptfenster fenster(vespera::Startumgebung{ordner});
    vespera::Einzelstart zweiterStart(einzelstart);
    QObject::connect(&zweiterStart, &vespera::Einzelstart::ZeigenVerlangt, &fenster,
                     &vespera::Hauptfenster::NachVorneHolen);
    if (!fenster.Starten()) {
        return 0;
    }
    fenster.show();
    return anwendung.exec();
}
