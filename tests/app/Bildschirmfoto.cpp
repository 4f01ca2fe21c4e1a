// Pictures of the window for a look at its layout: page 1 with the standard look, with
// "z.B.: Schwarz Neon" chosen, and locked during a year run; the whole screen with the
// window, the run's question, the print dialog and the preview's context menu as they
// show on screen. Run under xvfb-run:
//   xvfb-run -a -s "-screen 0 1280x1024x24" vespera_bildschirmfoto ZIELORDNER
// and with QT_SCALE_FACTOR=2 for a window larger than the screen.

#include "Fensterhilfen.h"
#include "Testumgebung.h"

#include "gemeinsam/Meldung.h"
#include "gemeinsam/Registerleiste.h"
#include "hauptfenster/Hauptfenster.h"

#include "plattform/Anwendung.h"

#include "text/Text.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <iostream>
#include <unistd.h>

using vespera::Hauptfenster;
using vespera::Registerleiste;
using vespera::test::Finden;

namespace {

void Warten(int ms)
{
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

void VorschauAbwarten(QWebEngineView* ansicht)
{
    QEventLoop schleife;
    QObject::connect(ansicht, &QWebEngineView::loadFinished, &schleife, &QEventLoop::quit);
    QTimer::singleShot(10000, &schleife, &QEventLoop::quit);
    schleife.exec();
    Warten(700); // let the compositor paint the new frame
}

// The whole screen as it shows now.
void BildschirmSpeichern(const QDir& ziel, const char* name)
{
    QGuiApplication::primaryScreen()->grabWindow(0).save(ziel.filePath(QString::fromLatin1(name)));
}

// Shows a modal dialog through `zeigen`, takes the screen once it is up and closes it.
template <class Zeigen>
void DialogAufnehmen(const QDir& ziel, const char* name, Zeigen zeigen)
{
    QTimer::singleShot(1500, [ziel, name] {
        BildschirmSpeichern(ziel, name);
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialog->close();
        }
    });
    zeigen();
}

} // namespace

int main(int argc, char** argv)
{
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication anwendung(argc, argv);
    vespera::plattform::DeutschLaden();
    if (argc < 2) {
        std::cerr << "Aufruf: vespera_bildschirmfoto ZIELORDNER\n";
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(ziel.path());

    vespera::test::Testumgebung umgebung;
    umgebung.JahresdateiAnlegen(2024);
    vespera::Hauptfenster fenster(vespera::test::StartumgebungIn(umgebung),
                                  [](QWidget*, const vespera::MeldungsAnfrage& anfrage) {
                                      std::cout << "Meldung: " << anfrage.titel.toStdString()
                                                << ": " << anfrage.text.toStdString() << "\n";
                                      return anfrage.knoepfe.testFlag(QMessageBox::Yes)
                                                 ? QMessageBox::Yes
                                                 : QMessageBox::Ok;
                                  });
    if (!fenster.Starten()) {
        return 1;
    }
    fenster.show();
    VorschauAbwarten(Finden<QWebEngineView>(fenster, "WB1"));
    fenster.grab().save(ziel.filePath(QStringLiteral("start-lemon.png")));
    BildschirmSpeichern(ziel, "bildschirm.png");

    // The run's question, the print dialog and the preview's context menu, real as the
    // user sees them.
    DialogAufnehmen(ziel, "frage.png", [&] {
        vespera::MeldungsAnfrage anfrage;
        anfrage.text = QStringLiteral(
            "Eventuell schon vorhandene Daten für 2027 werden überschrieben!\r\n\r\nSollen "
            "die Internet-Losungen für 2027 jetzt in der klassischen Form neu erstellt werden?");
        anfrage.titel = QStringLiteral("Internet-Losungen erstellen");
        anfrage.symbol = QMessageBox::Question;
        anfrage.knoepfe = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        vespera::MeldungZeigen(&fenster, anfrage);
    });
    DialogAufnehmen(ziel, "drucken.png", [&] {
        QPrinter drucker;
        QPrintDialog dialog(&drucker, &fenster);
        dialog.exec();
    });
    {
        auto* vorschau = Finden<QWebEngineView>(fenster, "WB1");
        // On the link at the foot of the day page: what is left of the menu is copying.
        // The click goes through the window system, as the browser needs it.
        const QPoint ort = vorschau->mapTo(&fenster, QPoint(70, 262));
        QTest::mouseMove(fenster.windowHandle(), ort);
        QTest::mousePress(fenster.windowHandle(), Qt::RightButton, {}, ort);
        QTest::mouseRelease(fenster.windowHandle(), Qt::RightButton, {}, ort);
        Warten(1500);
        BildschirmSpeichern(ziel, "kontextmenue.png");
        if (QWidget* menue = QApplication::activePopupWidget()) {
            menue->close();
        }
        Warten(200);
    }

    fenster.StandardwerteWaehlen();
    VorschauAbwarten(Finden<QWebEngineView>(fenster, "WB1"));
    fenster.grab().save(ziel.filePath(QStringLiteral("standard.png")));
    // The five settings pages with the standard look.
    for (int seite = 1; seite <= 5; ++seite) {
        fenster.RegisterEinrichtenEinst(seite);
        Warten(200);
        const QWidget* leiste = Finden<Registerleiste>(fenster, "TabStrip3");
        fenster.grab(QRect(leiste->mapTo(&fenster, QPoint(0, 0)), leiste->size()))
            .save(ziel.filePath(QStringLiteral("einstellungen-%1.png").arg(seite)));
    }
    fenster.RegisterEinrichtenEinst(1);

    const auto& liste = fenster.Einstellungen().List1();
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (vespera::SichtbarerName(liste[i]) == "z.B.: Schwarz Neon") {
            Finden<QListWidget>(fenster, "List1")->setCurrentRow(static_cast<int>(i));
        }
    }
    VorschauAbwarten(Finden<QWebEngineView>(fenster, "WB1"));
    fenster.grab().save(ziel.filePath(QStringLiteral("schwarz-neon.png")));

    QObject::connect(&fenster, &Hauptfenster::FortschrittGezeigt, [&](int wert) {
        if (wert == 120) {
            fenster.grab().save(ziel.filePath(QStringLiteral("lauf.png")));
        }
    });
    fenster.InternetLosungenErstellen();
    fenster.grab().save(ziel.filePath(QStringLiteral("nach-lauf.png")));

    // The other main pages, switched by their tabs as a user does: the test page with the
    // year just written, the terms and the help.
    const char* namen[] = {"testen.png", "nutzungsbedingungen.png", "hilfe.png"};
    for (int seite = 2; seite <= 4; ++seite) {
        Finden<Registerleiste>(fenster, "TabStrip1")->Waehlen(seite);
        Warten(seite == 2 ? 2500 : 300);
        fenster.grab().save(ziel.filePath(QString::fromLatin1(namen[seite - 2])));
    }
    std::cout << "Bilder in " << ziel.path().toStdString() << "\n";
    return 0;
}
