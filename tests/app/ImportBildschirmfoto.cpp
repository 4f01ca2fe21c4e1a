// Pictures of the import and of the end of a run, for a look at them: page 1 with
// "Losungen importieren…", the replace question, the message of a broken download with
// its details open, the warning with "Hinweis:" lines, the success message of a run with
// its two buttons and the test page with "Als ZIP speichern…". Run under xvfb-run:
//   xvfb-run -a -s "-screen 0 1280x1024x24" vespera_import_bildschirmfoto ZIELORDNER

#include "Fensterhilfen.h"
#include "Testumgebung.h"

#include "../import/Jahrgang.h"

#include "hauptfenster/Hauptfenster.h"
#include "hauptfenster/Losungsimport.h"
#include "plattform/Anwendung.h"
#include "plattform/Arbeitsordner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QWebEngineView>

#include <fstream>
#include <iostream>
#include <unistd.h>

namespace {

void Warten(int ms)
{
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication anwendung(argc, argv);
    // The German texts of the standard buttons, as the program loads them.
    vespera::plattform::DeutschLaden();
    if (argc < 2) {
        std::cerr << "Aufruf: vespera_import_bildschirmfoto ZIELORDNER\n";
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(ziel.path());

    vespera::test::Testumgebung umgebung;
    umgebung.JahresdateiAnlegen(2024);
    umgebung.JahresdateiAnlegen(2031);

    // Each message box is shown as the program shows it, photographed, and answered.
    int nummer = 0;
    const QStringList namen = {
        QStringLiteral("ersetzen-frage.png"), QStringLiteral("import-erfolg.png"),
        QStringLiteral("fehler-details.png"), QStringLiteral("hinweis.png"),
        QStringLiteral("lauf-frage.png"),     QStringLiteral("lauf-erfolg.png")};
    auto meldung = [&](QWidget* eltern, const vespera::MeldungsAnfrage& anfrage) {
        QMessageBox box(eltern);
        vespera::MeldungEinrichten(box, anfrage);
        box.show();
        Warten(300);
        if (!anfrage.details.isEmpty()) {
            for (QAbstractButton* knopf : box.buttons()) {
                if (box.buttonRole(knopf) == QMessageBox::ActionRole) {
                    knopf->click(); // "Details einblenden…"
                }
            }
            Warten(300);
        }
        const QString name =
            nummer < namen.size() ? namen[nummer] : QStringLiteral("meldung-%1.png").arg(nummer);
        ++nummer;
        box.grab().save(ziel.filePath(name));
        std::cout << name.toStdString() << ": " << anfrage.text.toStdString() << "\n";
        return anfrage.knoepfe.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    };
    vespera::Hauptfenster fenster(vespera::test::StartumgebungIn(umgebung), meldung);
    if (!fenster.Starten()) {
        return 1;
    }
    fenster.show();
    Warten(3000);
    fenster.grab().save(ziel.filePath(QStringLiteral("seite1-import.png")));
    const QWidget* knopf = vespera::test::Finden<QPushButton>(fenster, "BefImportieren");
    fenster.grab(QRect(knopf->mapTo(&fenster, QPoint(-20, -80)), knopf->size() + QSize(140, 140)))
        .save(ziel.filePath(QStringLiteral("import-knopf.png")));

    namespace ti = vespera::testimport;
    const std::filesystem::path quelle = std::filesystem::temp_directory_path() / "vespera-foto";
    std::filesystem::create_directories(quelle);
    auto tage = ti::Jahrgang(2031);
    std::ofstream(quelle / "Losungen 2031.xml", std::ios::binary)
        << ti::AlsXml(tage, ti::Datumsform::Neu, true, true).bytes;
    auto* import = fenster.findChild<vespera::Losungsimport*>();
    import->DateiImportieren(vespera::plattform::ZuQPfad(quelle / "Losungen 2031.xml"));

    auto kurz = tage;
    kurz.erase(kurz.begin() + 200, kurz.end());
    kurz.erase(kurz.begin() + 40, kurz.begin() + 45);
    kurz[3].losungstext.clear();
    std::ofstream(quelle / "Losungen 2032.xml", std::ios::binary)
        << ti::AlsXml(kurz, ti::Datumsform::Neu, true, true).bytes;
    import->DateiImportieren(vespera::plattform::ZuQPfad(quelle / "Losungen 2032.xml"));

    auto hinweis = ti::Jahrgang(2033);
    hinweis[4].losungsvers = "Unbekanntes Buch 3,4";
    hinweis[9].lehrtextvers = "Noch ein Buch 1,1";
    std::ofstream(quelle / "Losungen 2033.xml", std::ios::binary)
        << ti::AlsXml(hinweis, ti::Datumsform::Neu, true, true).bytes;
    import->DateiImportieren(vespera::plattform::ZuQPfad(quelle / "Losungen 2033.xml"));

    fenster.InternetLosungenErstellen();
    // The test page with the year just written and its two new buttons.
    fenster.RegisterEinrichten(2);
    Warten(2500);
    fenster.grab().save(ziel.filePath(QStringLiteral("testseite.png")));
    std::filesystem::remove_all(quelle);
    std::cout << "Bilder in " << ziel.path().toStdString() << "\n";
    return 0;
}
