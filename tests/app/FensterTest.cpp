// The program window on the offscreen platform: start-up, saved looks, previews, the
// year run from the window, closing, and the single instance.

#include "hauptfenster/Hauptfenster.h"
#include "Fensterhilfen.h"
#include "hauptfenster/Einzelstart.h"
#include "plattform/Arbeitsordner.h"
#include "plattform/Sperre.h"
#include "gemeinsam/Registerleiste.h"
#include "gemeinsam/Platzierung.h"
#include "editor/EinstellungSpeichernDialog.h"
#include "editor/Einstellungseditor.h"

#include "colours/Farbtabelle.h"
#include "preview/Beispielseiten.h"
#include "settings/Einstellungsdatei.h"
#include "settings/Standardwerte.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QFileInfo>
#include <QStandardPaths>
#include <QLocalSocket>
#include <QTextEdit>
#include <QTreeWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWebEngineView>
#include <QWindow>

#include <functional>
#include <future>

#include <fstream>
#include <unistd.h>
#include <map>
#include <optional>

using namespace vespera;
using namespace vespera::test;
namespace fs = std::filesystem;

namespace {

int ZeileZuName(const Hauptfenster& fenster, const QString& sichtbar)
{
    for (int i = 0; i < Finden<QListWidget>(fenster, "List1")->count(); ++i) {
        if (Finden<QListWidget>(fenster, "List1")->item(i)->text() == sichtbar) {
            return i;
        }
    }
    return -1;
}

QString AusgewaehlterName(const Hauptfenster& fenster)
{
    const auto auswahl = Finden<QListWidget>(fenster, "List1")->selectedItems();
    return auswahl.size() == 1 ? auswahl.front()->text() : QString();
}

bool VorschauGeladen(QSignalSpy& spy)
{
    return !spy.isEmpty() || spy.wait(Wartezeit);
}

// The run's question for `jahr` in the classic form.
QString Bestaetigung(int jahr)
{
    return QStringLiteral("Eventuell schon vorhandene Daten für %1 werden überschrieben!\r\n\r\n"
                          "Sollen die Internet-Losungen für %1 jetzt in der klassischen Form neu "
                          "erstellt werden?")
        .arg(jahr);
}

// The settings file as closing the window would write it now.
std::string GespeicherteBytes(Hauptfenster& fenster)
{
    Testumgebung leer;
    EinstellungSpeichern(leer.SystemPfad(), fenster.Einstellungen());
    return DateiLesen(leer.SystemPfad() / Einstellungsdatei);
}

} // namespace

class FensterTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a program folder of its own; afterwards no busy cursor and no
    // dialog may be left over.
    void init();
    void cleanup();

    void registerUnterZeiger_data();
    void registerUnterZeiger();
    void twipsUndMitte();

    void start_ohneEinstellungsdatei_beispieleUndLemon();
    void start_mitEinstellungsdatei_data();
    void start_mitEinstellungsdatei();
    void start_fehlendeDatei_meldungOhneEinstellungsdatei();
    void start_defekteEinstellungsdatei_nenntKopieEinmal();
    void start_schritteDerAnderenSeitenInReihenfolge();

    void fenster_nachMinimierenWiederMittig();
    void register_wechselnUndTestseiteAuffrischen();
    void register_druckNebenDenReitern();

    void einstellungWaehlen_bautVorschauNeu();
    void beispiele_zeigtDieTexteDesKerns();
    void einstellungWaehlen_waehrendLaufIgnoriert();
    void standard_hebtAuswahlAuf();
    void akt_zeigtDateienNeuOhneNeubau();
    void ausgabeform_gemerktUndAnLaufUndVorschauGegeben();
    void ausgabeform_passtZwischenImportUndLauf();

    void lauf_schreibtJahrUndWaehltEintrag();
    void lauf_ohneJaAendertNichts_data();
    void lauf_ohneJaAendertNichts();
    void lauf_ohneJahr_meldungUndFokus();
    void lauf_framesetOhneDatei_zeigtHyperlinkseite();
    void lauf_erfolgKommtAusDemErgebnisNichtAusDemText_data();
    void lauf_imHintergrund_fensterBleibtLebendig();
    void lauf_schliessenWaehrendDesLaufsWartetAufIhn();
    void lauf_erfolgKommtAusDemErgebnisNichtAusDemText();

    void zweiteInstanz_endetSofort();
    void zweiteInstanz_zeigtLaufendesFenster();
    void start_ordnerVonAnderemProgrammBelegt_sagtWer();
    void einzelstart_imEigenenOrdnerUndNurKurzeAnfragen();
    void nachVorneHolen_stelltMinimiertesFensterWiederHer();

    void einstellungen_sofortGesichert();
    void einstellungen_sicherungFehlgeschlagen_data();
    void einstellungen_sicherungFehlgeschlagen();
    void fenster_waechstMitDemPlatz();
    void fenster_groesseGemerkt();
    void start_waehltDasJahrDasAnstehtSonstDasZuletztGemachte();

private:
    std::optional<Testumgebung> umgebung_;
};

void FensterTest::init()
{
    umgebung_.emplace();
    QVERIFY(umgebung_->Gueltig());
}

void FensterTest::cleanup()
{
    umgebung_.reset();
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!QApplication::activeModalWidget());
}

void FensterTest::registerUnterZeiger_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("hoechstens");
    QTest::addColumn<int>("erwartet");
    // Tabs with left edges 2, 90, 160, 260, 330.
    QTest::newRow("links vom ersten") << 0 << 5 << 1;
    QTest::newRow("auf der Kante des ersten") << 2 << 5 << 1;
    QTest::newRow("im zweiten") << 100 << 5 << 2;
    QTest::newRow("auf der Kante des dritten") << 160 << 5 << 3;
    QTest::newRow("im letzten") << 340 << 5 << 5;
    QTest::newRow("rechts vom letzten") << 900 << 5 << 5;
    QTest::newRow("begrenzt") << 900 << 4 << 4;
}

void FensterTest::registerUnterZeiger()
{
    QFETCH(int, x);
    QFETCH(int, hoechstens);
    QFETCH(int, erwartet);
    QCOMPARE(RegisterUnterZeiger(x, {2, 90, 160, 260, 330}, hoechstens), erwartet);
}

void FensterTest::twipsUndMitte()
{
    QCOMPARE(TwipsProPixel(96), 15);
    QCOMPARE(TwipsProPixel(120), 12);
    QCOMPARE(TwipsProPixel(144), 10);
    QCOMPARE(TwipsProPixel(0), 15); // a screen that reports nothing
    QCOMPARE(TwipsZuPixel(11895, 15), 793);
    QCOMPARE(TwipsZuPixel(8175, 15), 545);
    QCOMPARE(MittigerVersatz(1280, 800), 240);
    QCOMPARE(MittigerVersatz(1281, 800), 240);
    QCOMPARE(MittigerVersatz(600, 800), 0); // larger than the work area: at its edge
}

void FensterTest::start_ohneEinstellungsdatei_beispieleUndLemon()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.Gueltig());
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    QVERIFY(meldungen.gesehen.empty());

    QCOMPARE(fenster->windowTitle(), QStringLiteral("Vespera    Version  3.8.0"));
    const int tpp = Platzierung::Fuer(*fenster).TwipsProPixelX();
    QCOMPARE(fenster->width(), TwipsZuPixel(11895, tpp));
    QCOMPARE(fenster->height(),
             TwipsZuPixel(120 + 8055, Platzierung::Fuer(*fenster).TwipsProPixelY()));
    // It starts at the layout's size and can be maximised.
    QVERIFY(fenster->windowFlags() & Qt::WindowMaximizeButtonHint);

    // The 23 example looks, by their visible names; the full name is the item's data.
    QCOMPARE(Finden<QListWidget>(*fenster, "List1")->count(), 23);
    for (int i = 0; i < Finden<QListWidget>(*fenster, "List1")->count(); ++i) {
        const QListWidgetItem* eintrag = Finden<QListWidget>(*fenster, "List1")->item(i);
        QVERIFY2(eintrag->text().startsWith(QStringLiteral("z.B.: ")), qPrintable(eintrag->text()));
        QCOMPARE(eintrag->data(Qt::UserRole).toByteArray().toStdString(),
                 fenster->Einstellungen().List1()[static_cast<std::size_t>(i)]);
    }
    QCOMPARE(AusgewaehlterName(*fenster), QStringLiteral("z.B.: Lemon"));
    QCOMPARE(fenster->Einstellungen().AktEinstellung().Name, Voll("z.B.: Lemon"));
    QVERIFY(!fenster->AktualisierungGesperrt());

    // Page 1 of both strips.
    QCOMPARE(fenster->AktRegister(), 1);
    QCOMPARE(fenster->AktRegisterEinst(), 1);
    QCOMPARE(Finden<Registerleiste>(*fenster, "TabStrip1")->Gewaehlt(), 1);
    QCOMPARE(Finden<Registerleiste>(*fenster, "TabStrip3")->Gewaehlt(), 1);
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(Finden<QWidget>(*fenster, QStringLiteral("Karte%1").arg(i))->isVisible(), i == 1);
    }
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(Finden<QWidget>(*fenster, QStringLiteral("KarteE%1").arg(i))->isVisible(), i == 1);
    }
    QVERIFY(!Finden<QProgressBar>(*fenster, "Progress1")->isVisible());

    // Both previews hold the current look; the browser shows them through "beisp.html".
    const Einstellung& akt = fenster->Einstellungen().AktEinstellung();
    QCOMPARE(DateiLesen(umgebung.SystemPfad() / BeispielLosungDatei), BeispielLosungBauen(akt));
    QCOMPARE(DateiLesen(umgebung.SystemPfad() / BeispielKalenderDatei), BeispielKalenderBauen(akt));
    QSignalSpy geladen(Finden<QWebEngineView>(*fenster, "WB1"), &QWebEngineView::loadFinished);
    QVERIFY(VorschauGeladen(geladen));
    QCOMPARE(Finden<QWebEngineView>(*fenster, "WB1")->url(), Systemseite(umgebung, "beisp.html"));

    // Folders and the per-user value; no data files, so no years.
    QVERIFY(fs::is_directory(umgebung.LosungPfad()));
    QVERIFY(fs::is_directory(fs::path(umgebung.ProgrammOrdner().toStdString()) / "Hilfe"));
    QSettings speicher(QStringLiteral("Vespera"), QStringLiteral("Vespera"));
    QCOMPARE(speicher.value(QStringLiteral("Data/DataPath")).toString(),
             umgebung.ProgrammOrdner() + QStringLiteral("/"));
    QCOMPARE(Finden<QListWidget>(*fenster, "List2")->count(), 0);

    // Nothing is written before the window closes.
    QVERIFY(!fs::exists(umgebung.SystemPfad() / Einstellungsdatei));
}

void FensterTest::start_mitEinstellungsdatei_data()
{
    QTest::addColumn<QString>("gewaehlt"); // look chosen before closing; "" = "Std."
    QTest::addColumn<QString>("erwartet"); // selected at the next start
    QTest::newRow("unveraendert geschlossen")
        << QStringLiteral("z.B.: Lemon") << QStringLiteral("z.B.: Lemon");
    QTest::newRow("Schwarz Neon gewaehlt")
        << QStringLiteral("z.B.: Schwarz Neon") << QStringLiteral("z.B.: Schwarz Neon");
    QTest::newRow("Std.") << QString() << QString();
}

void FensterTest::start_mitEinstellungsdatei()
{
    QFETCH(QString, gewaehlt);
    QFETCH(QString, erwartet);
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    Einstellung geschlossenMit;
    {
        auto fenster = Gestartet(umgebung, meldungen.Funktion());
        QVERIFY(fenster);
        if (gewaehlt.isEmpty()) {
            QTest::mouseClick(Finden<QPushButton>(*fenster, "Command6"), Qt::LeftButton);
        } else {
            const int zeile = ZeileZuName(*fenster, gewaehlt);
            QVERIFY(zeile >= 0);
            Finden<QListWidget>(*fenster, "List1")->setCurrentRow(zeile);
        }
        geschlossenMit = fenster->Einstellungen().AktEinstellung();
        QVERIFY(fenster->close());
        QVERIFY(fs::exists(umgebung.SystemPfad() / Einstellungsdatei));
    }
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    QCOMPARE(AusgewaehlterName(*fenster), erwartet);
    QCOMPARE(fenster->Einstellungen().AktEinstellung(), geschlossenMit);
    if (erwartet.isEmpty()) {
        QCOMPARE(fenster->Einstellungen().AktEinstellung(), Standardeinstellung());
    }
    QCOMPARE(DateiLesen(umgebung.SystemPfad() / BeispielLosungDatei),
             BeispielLosungBauen(geschlossenMit));
    QVERIFY(meldungen.gesehen.empty());
}

void FensterTest::start_fehlendeDatei_meldungOhneEinstellungsdatei()
{
    Testumgebung& umgebung = *umgebung_;
    fs::remove(umgebung.SystemPfad() / "xgoup001.gif");
    fs::remove(umgebung.SystemPfad() / "unten.html");
    Meldungen meldungen;
    Hauptfenster fenster(StartumgebungIn(umgebung), meldungen.Funktion());
    QVERIFY(!fenster.Starten());

    // Only the first missing file is named.
    QCOMPARE(meldungen.gesehen.size(), std::size_t(1));
    const MeldungsAnfrage& meldung = meldungen.gesehen.front();
    QCOMPARE(meldung.text,
             QStringLiteral("[Programmpfad]/System/xgoup001.gif\r\n"
                            "Die Datei ist beschädigt oder nicht vorhanden!\r\n\r\n"
                            "Sie können das Problem nur durch eine Neuinstallation des "
                            "Programms beheben."));
    QCOMPARE(meldung.symbol, QMessageBox::Critical);
    QCOMPARE(meldung.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(meldung.titel, QStringLiteral("Vespera"));
    QVERIFY(meldung.systemmodal);
    // The per-user value is written before the check.
    QSettings speicher(QStringLiteral("Vespera"), QStringLiteral("Vespera"));
    QCOMPARE(speicher.value(QStringLiteral("Data/DataPath")).toString(),
             umgebung.ProgrammOrdner() + QStringLiteral("/"));

    // The program ends: the window never shows, and closing it writes nothing.
    QVERIFY(!fenster.isVisible());
    fenster.close();
    QVERIFY(!fs::exists(umgebung.SystemPfad() / Einstellungsdatei));
    QVERIFY(!fs::exists(umgebung.SystemPfad() / BeispielLosungDatei));
}

void FensterTest::start_defekteEinstellungsdatei_nenntKopieEinmal()
{
    Testumgebung& umgebung = *umgebung_;
    const fs::path datei = umgebung.SystemPfad() / "ilOptions4.dat";
    {
        std::ofstream(datei, std::ios::binary) << "kaputt";
    }
    {
        Meldungen meldungen;
        auto fenster = Gestartet(umgebung, meldungen.Funktion());
        QVERIFY(fenster);
        QCOMPARE(meldungen.gesehen.size(), std::size_t{1});
        QVERIFY(meldungen.gesehen.front().text.contains(QStringLiteral("ilOptions4.dat.defekt")));
        QCOMPARE(DateiLesen(umgebung.SystemPfad() / "ilOptions4.dat.defekt"),
                 std::string("kaputt"));
        // The example looks stand in for the unreadable ones.
        QCOMPARE(fenster->Einstellungen().List1().size(), std::size_t{23});
    }
    // Closing wrote a new settings file; the next start has nothing to report.
    Meldungen zweite;
    auto fenster = Gestartet(umgebung, zweite.Funktion());
    QVERIFY(fenster);
    QVERIFY(zweite.gesehen.empty());
    QCOMPARE(DateiLesen(umgebung.SystemPfad() / "ilOptions4.dat.defekt"), std::string("kaputt"));
}

void FensterTest::start_schritteDerAnderenSeitenInReihenfolge()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    Hauptfenster fenster(StartumgebungIn(umgebung), meldungen.Funktion());
    QStringList schritte;
    const auto beispielDa = [&] { return fs::exists(umgebung.SystemPfad() / BeispielLosungDatei); };
    const auto schritt = [&](const QString& name) {
        if (schritte.isEmpty() || schritte.back() != name) {
            schritte << name;
        }
    };
    // Each step shows in the controls it fills.
    QObject::connect(Finden<QTextEdit>(fenster, "RtfHilfe"), &QTextEdit::textChanged,
                     [&] { schritt(QStringLiteral("Hilfe laden")); });
    const auto editor = [&] {
        // The editor is filled with the updates held back, before the previews exist.
        schritt(fenster.AktualisierungGesperrt() && !beispielDa()
                    ? QStringLiteral("Editor")
                    : QStringLiteral("Editor ungesperrt oder zu spaet"));
    };
    for (int seite = 1; seite <= 5; ++seite) {
        const QWidget* karte = Finden<QWidget>(fenster, QStringLiteral("KarteE%1").arg(seite));
        for (QCheckBox* kasten : karte->findChildren<QCheckBox*>()) {
            QObject::connect(kasten, &QCheckBox::toggled, editor);
        }
        for (QListWidget* liste : karte->findChildren<QListWidget*>()) {
            QObject::connect(liste, &QListWidget::currentRowChanged, editor);
        }
    }
    QObject::connect(&fenster, &Hauptfenster::BeispieleErneuert,
                     [&] { schritt(QStringLiteral("Vorschau")); });
    // The test page has its explanation (after the year list) when the help tree is built.
    QObject::connect(Finden<QTreeWidget>(fenster, "TreeView1")->model(),
                     &QAbstractItemModel::rowsInserted, [&] {
                         if (schritte.contains(QStringLiteral("Hilfebaum"))) {
                             return;
                         }
                         schritt(QStringLiteral("Testseite %1")
                                     .arg(Finden<QLabel>(fenster, "Label15")->text().isEmpty()
                                              ? -1
                                              : Finden<QListWidget>(fenster, "List2")->count()));
                         schritt(QStringLiteral("Hilfebaum"));
                     });
    QVERIFY(fenster.Starten());
    QVERIFY(schritte.size() >= 5);
    QCOMPARE(schritte.front(), QStringLiteral("Hilfe laden"));
    for (int i = 1; i + 3 < schritte.size(); ++i) {
        QCOMPARE(schritte[i], QStringLiteral("Editor"));
    }
    QCOMPARE(schritte[schritte.size() - 3], QStringLiteral("Vorschau"));
    QCOMPARE(schritte[schritte.size() - 2], QStringLiteral("Testseite 0"));
    QCOMPARE(schritte.back(), QStringLiteral("Hilfebaum"));
    QVERIFY(!fenster.AktualisierungGesperrt());
    QVERIFY(beispielDa());
}

void FensterTest::fenster_nachMinimierenWiederMittig()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    const QRect arbeit = fenster->screen()->availableGeometry();
    const QSize aussen = fenster->frameGeometry().size();
    const QPoint mitte(arbeit.x() + MittigerVersatz(arbeit.width(), aussen.width()),
                       arbeit.y() + MittigerVersatz(arbeit.height(), aussen.height()));
    QCOMPARE(fenster->pos(), mitte);

    fenster->move(mitte + QPoint(37, 21));
    fenster->showMinimized();
    QTRY_VERIFY(fenster->isMinimized());
    fenster->showNormal();
    QTRY_COMPARE(fenster->pos(), mitte);
    QCOMPARE(fenster->size(),
             QSize(TwipsZuPixel(11895, Platzierung::Fuer(*fenster).TwipsProPixelX()),
                   TwipsZuPixel(8175, Platzierung::Fuer(*fenster).TwipsProPixelY())));
}

void FensterTest::register_wechselnUndTestseiteAuffrischen()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    // Each refresh of the test page fills its year list afresh.
    int auffrischungen = 0;
    QObject::connect(Finden<QListWidget>(*fenster, "List3")->model(),
                     &QAbstractItemModel::modelReset, [&] { ++auffrischungen; });

    QTabBar* leiste = Finden<Registerleiste>(*fenster, "TabStrip1")->Leiste();
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(1).center());
    QCOMPARE(fenster->AktRegister(), 2);
    QVERIFY(Finden<QWidget>(*fenster, "Karte2")->isVisible());
    QVERIFY(!Finden<QWidget>(*fenster, "Karte1")->isVisible());
    QCOMPARE(auffrischungen, 1);

    // The tab already shown: nothing, not even the test page's refresh.
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(1).center());
    QTest::qWait(50);
    QCOMPARE(auffrischungen, 1);

    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(3).center());
    QCOMPARE(fenster->AktRegister(), 4);
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(1).center());
    QCOMPARE(auffrischungen, 2);

    // The settings strip: the tab's page and the strip's selection go together.
    fenster->RegisterEinrichtenEinst(4);
    QCOMPARE(Finden<Registerleiste>(*fenster, "TabStrip3")->Gewaehlt(), 4);
    QVERIFY(Finden<QWidget>(*fenster, "KarteE4")->isVisibleTo(Finden<QWidget>(*fenster, "Karte1")));
    QVERIFY(
        !Finden<QWidget>(*fenster, "KarteE1")->isVisibleTo(Finden<QWidget>(*fenster, "Karte1")));
}

void FensterTest::register_druckNebenDenReitern()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);

    // Settings strip: a press right of the last tab shows page 5 and selects its tab.
    QTabBar* leiste = Finden<Registerleiste>(*fenster, "TabStrip3")->Leiste();
    QPoint neben(leiste->tabRect(4).right() + 10, leiste->height() / 2);
    QVERIFY(neben.x() < leiste->width());
    QTest::mousePress(leiste, Qt::LeftButton, {}, neben);
    QCOMPARE(fenster->AktRegisterEinst(), 5);
    QTest::mouseRelease(leiste, Qt::LeftButton, {}, neben);
    QTest::qWait(50);
    QCOMPARE(fenster->AktRegisterEinst(), 5);
    QCOMPARE(Finden<Registerleiste>(*fenster, "TabStrip3")->Gewaehlt(), 5);

    // On a tab: that tab, and it stays.
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(2).center());
    QTest::qWait(50);
    QCOMPARE(fenster->AktRegisterEinst(), 3);
    QCOMPARE(Finden<Registerleiste>(*fenster, "TabStrip3")->Gewaehlt(), 3);

    // Main strip: the press shows page 4 at once without selecting its tab, so the
    // release returns to the selected page.
    leiste = Finden<Registerleiste>(*fenster, "TabStrip1")->Leiste();
    neben = QPoint(leiste->tabRect(3).right() + 10, leiste->height() / 2);
    QVERIFY(neben.x() < leiste->width());
    QTest::mousePress(leiste, Qt::LeftButton, {}, neben);
    QCOMPARE(fenster->AktRegister(), 4);
    QTest::mouseRelease(leiste, Qt::LeftButton, {}, neben);
    QTRY_COMPARE(fenster->AktRegister(), 1);
    QVERIFY(Finden<QWidget>(*fenster, "Karte1")->isVisible());
}

void FensterTest::einstellungWaehlen_bautVorschauNeu()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    QSignalSpy start(Finden<QWebEngineView>(*fenster, "WB1"), &QWebEngineView::loadFinished);
    QVERIFY(VorschauGeladen(start));

    QSignalSpy geladen(Finden<QWebEngineView>(*fenster, "WB1"), &QWebEngineView::loadFinished);
    QSignalSpy gezeigt(fenster.get(), &Hauptfenster::VorschauGezeigt);
    const int zeile = ZeileZuName(*fenster, QStringLiteral("z.B.: Schwarz Neon"));
    QVERIFY(zeile >= 0);
    Finden<QListWidget>(*fenster, "List1")->setCurrentRow(zeile);

    const Einstellung& akt = fenster->Einstellungen().AktEinstellung();
    QCOMPARE(akt.Name, Voll("z.B.: Schwarz Neon"));
    QCOMPARE(DateiLesen(umgebung.SystemPfad() / BeispielLosungDatei), BeispielLosungBauen(akt));
    QCOMPARE(DateiLesen(umgebung.SystemPfad() / BeispielKalenderDatei), BeispielKalenderBauen(akt));
    // The loaded frames take the rebuilt samples in place: no new load of the frame page.
    QVERIFY(gezeigt.wait(10000));
    QCOMPARE(geladen.count(), 0);

    // The browser shows the rebuilt sample, not a cached one.
    const QString erwartet =
        QString::fromStdString(std::string(FarbwertHex(akt.Hintergrundfarbe))).toLower();
    QTRY_COMPARE_WITH_TIMEOUT(Skript(Finden<QWebEngineView>(*fenster, "WB1"),
                                     QStringLiteral("window.frames[0].document.body.bgColor"))
                                  .toString()
                                  .toLower(),
                              erwartet, 10000);
}

// The preview shows the sample texts the core returns, not what lies on disk: a text that
// differs from the file written reaches the frame.
void FensterTest::beispiele_zeigtDieTexteDesKerns()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    bool ersetzen = false;
    auto fenster = std::make_unique<Hauptfenster>(StartumgebungIn(umgebung), meldungen.Funktion());
    fenster->BeispieleSchreiben = [&](const Vorschau& vorschau, const Einstellung& e,
                                      Ausgabeform form) {
        Beispieltexte texte = BeispieleAktualisieren(vorschau, e, form);
        if (ersetzen) {
            texte.Losung = "<html><body>Nur im Text des Kerns</body></html>";
        }
        return texte;
    };
    QVERIFY(fenster->Starten());
    fenster->show();
    QSignalSpy start(Finden<QWebEngineView>(*fenster, "WB1"), &QWebEngineView::loadFinished);
    QVERIFY(VorschauGeladen(start));

    QSignalSpy gezeigt(fenster.get(), &Hauptfenster::VorschauGezeigt);
    ersetzen = true;
    fenster->BeispieleAktualisieren();
    QVERIFY(gezeigt.wait(10000));
    QTRY_COMPARE_WITH_TIMEOUT(Skript(Finden<QWebEngineView>(*fenster, "WB1"),
                                     QStringLiteral("window.frames[0].document.body.innerText"))
                                  .toString()
                                  .trimmed(),
                              QStringLiteral("Nur im Text des Kerns"), 10000);
    // The file keeps the page as written, for a fresh load of the frame page.
    QCOMPARE(DateiLesen(umgebung.SystemPfad() / BeispielLosungDatei),
             BeispielLosungBauen(fenster->Einstellungen().AktEinstellung()));
}

void FensterTest::einstellungWaehlen_waehrendLaufIgnoriert()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    const Einstellung vorher = fenster->Einstellungen().AktEinstellung();
    const std::string beispiel = DateiLesen(umgebung.SystemPfad() / BeispielLosungDatei);

    fenster->Einstellungen().LaufAktivSetzen(true);
    Finden<QListWidget>(*fenster, "List1")
        ->setCurrentRow(ZeileZuName(*fenster, QStringLiteral("z.B.: Schwarz Neon")));
    fenster->Einstellungen().LaufAktivSetzen(false);

    QCOMPARE(fenster->Einstellungen().AktEinstellung(), vorher);
    QCOMPARE(DateiLesen(umgebung.SystemPfad() / BeispielLosungDatei), beispiel);
}

void FensterTest::standard_hebtAuswahlAuf()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    Finden<QListWidget>(*fenster, "List1")
        ->setCurrentRow(ZeileZuName(*fenster, QStringLiteral("z.B.: Schwarz Neon")));
    QSignalSpy geladen(Finden<QWebEngineView>(*fenster, "WB1"), &QWebEngineView::loadFinished);

    QTest::mouseClick(Finden<QPushButton>(*fenster, "Command6"), Qt::LeftButton);

    QCOMPARE(fenster->Einstellungen().AktEinstellung(), Standardeinstellung());
    QCOMPARE(fenster->Einstellungen().Auswahl(), -1);
    QVERIFY(Finden<QListWidget>(*fenster, "List1")->selectedItems().isEmpty());
    QCOMPARE(Finden<QListWidget>(*fenster, "List1")->count(), 23);
    QCOMPARE(DateiLesen(umgebung.SystemPfad() / BeispielLosungDatei),
             BeispielLosungBauen(Standardeinstellung()));
    QVERIFY(VorschauGeladen(geladen));

    // Choosing the look that was selected before works again after the reset.
    Finden<QListWidget>(*fenster, "List1")
        ->setCurrentRow(ZeileZuName(*fenster, QStringLiteral("z.B.: Schwarz Neon")));
    QCOMPARE(fenster->Einstellungen().AktEinstellung().Name, Voll("z.B.: Schwarz Neon"));
}

void FensterTest::akt_zeigtDateienNeuOhneNeubau()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    QSignalSpy start(Finden<QWebEngineView>(*fenster, "WB1"), &QWebEngineView::loadFinished);
    QVERIFY(VorschauGeladen(start));
    QTRY_VERIFY_WITH_TIMEOUT(Skript(Finden<QWebEngineView>(*fenster, "WB1"),
                                    QStringLiteral("window.frames[0].document.title"))
                                     .toString() == QStringLiteral("Losung vom 02.01.2002"),
                             10000);

    // A sample changed behind the window's back shows after "Akt.", and stays as it is.
    const std::string fremd = "<html><head><title>Fremd</title></head><body>x</body></html>";
    std::ofstream(umgebung.SystemPfad() / BeispielLosungDatei, std::ios::binary) << fremd;
    QSignalSpy geladen(Finden<QWebEngineView>(*fenster, "WB1"), &QWebEngineView::loadFinished);
    QTest::mouseClick(Finden<QPushButton>(*fenster, "Command7"), Qt::LeftButton);
    QVERIFY(VorschauGeladen(geladen));
    QTRY_COMPARE_WITH_TIMEOUT(Skript(Finden<QWebEngineView>(*fenster, "WB1"),
                                     QStringLiteral("window.frames[0].document.title"))
                                  .toString(),
                              QStringLiteral("Fremd"), 10000);
    QCOMPARE(DateiLesen(umgebung.SystemPfad() / BeispielLosungDatei), fremd);
}

void FensterTest::ausgabeform_gemerktUndAnLaufUndVorschauGegeben()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2024));
    Meldungen meldungen;
    // What the sample writer and the run are given; the samples are still written, the run
    // writes nothing.
    std::vector<Ausgabeform> vorschauFormen;
    std::vector<Ausgabeform> laufFormen;
    std::vector<std::string> laufJahre;
    const auto beobachtet = [&] {
        auto fenster =
            std::make_unique<Hauptfenster>(StartumgebungIn(umgebung), meldungen.Funktion());
        fenster->BeispieleSchreiben = [&](const Vorschau& vorschau, const Einstellung& e,
                                          Ausgabeform form) {
            vorschauFormen.push_back(form);
            return BeispieleAktualisieren(vorschau, e, form);
        };
        fenster->LaufStarten = [&](const Ordner&, const std::string& jahr, Einstellungsliste&,
                                   Frontend&, Ausgabeform form) {
            laufJahre.push_back(jahr);
            laufFormen.push_back(form);
            return Laufergebnis{};
        };
        if (!fenster->Starten()) {
            fenster.reset();
        } else {
            fenster->show();
        }
        return fenster;
    };
    const QString schluessel = QStringLiteral("Ausgabe/Form");
    const auto gemerkt = [&] {
        return QSettings(QStringLiteral("Vespera"), QStringLiteral("Vespera")).value(schluessel);
    };
    {
        auto fenster = beobachtet();
        QVERIFY(fenster);
        auto* wahl = Finden<QComboBox>(*fenster, "ComboAusgabeform");
        auto* label = Finden<QLabel>(*fenster, "LabelAusgabeform");
        QVERIFY(wahl && label);
        // Named for the keyboard and the screen reader; classic until the user chooses.
        QCOMPARE(label->buddy(), wahl);
        QCOMPARE(wahl->accessibleName(), QStringLiteral("Ausgabeform"));
        QCOMPARE(wahl->count(), 2);
        QCOMPARE(wahl->itemText(0), QStringLiteral("Klassisch"));
        QCOMPARE(wahl->itemText(1), QStringLiteral("Modern"));
        QCOMPARE(wahl->currentText(), QStringLiteral("Klassisch"));
        QCOMPARE(vorschauFormen, std::vector<Ausgabeform>{Ausgabeform::Klassisch});
        QVERIFY(!gemerkt().isValid());
        QSignalSpy start(Finden<QWebEngineView>(*fenster, "WB1"), &QWebEngineView::loadFinished);
        QVERIFY(VorschauGeladen(start));

        // Alt+O leads to the choice, the arrow key picks "Modern": kept at once, both
        // samples rebuilt in the new form and handed to the loaded frames in place.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QSignalSpy geladen(Finden<QWebEngineView>(*fenster, "WB1"), &QWebEngineView::loadFinished);
        QSignalSpy gezeigt(fenster.get(), &Hauptfenster::VorschauGezeigt);
        QTest::keyClick(fenster.get(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), wahl);
        QTest::keyClick(wahl, Qt::Key_Down);
        QCOMPARE(wahl->currentText(), QStringLiteral("Modern"));
        QCOMPARE(fenster->GewaehlteAusgabeform(), Ausgabeform::Modern);
        QCOMPARE(vorschauFormen,
                 (std::vector<Ausgabeform>{Ausgabeform::Klassisch, Ausgabeform::Modern}));
        QCOMPARE(gemerkt().toString(), QStringLiteral("modern"));
        QCOMPARE(plattform::AusgabeformLesen(), Ausgabeform::Modern);
        QVERIFY(gezeigt.wait(10000));
        QCOMPARE(geladen.count(), 0);

        // The run gets the chosen form with the selected year.
        QTest::mouseClick(Finden<QPushButton>(*fenster, "BefErstellen"), Qt::LeftButton);
        QCOMPARE(laufJahre, std::vector<std::string>{"2024"});
        QCOMPARE(laufFormen, std::vector<Ausgabeform>{Ausgabeform::Modern});
        QVERIFY(fenster->close());
    }
    // After a restart the choice is still there, and the first samples are in that form.
    vorschauFormen.clear();
    {
        auto fenster = beobachtet();
        QVERIFY(fenster);
        auto* wahl = Finden<QComboBox>(*fenster, "ComboAusgabeform");
        QCOMPARE(wahl->currentText(), QStringLiteral("Modern"));
        QCOMPARE(vorschauFormen, std::vector<Ausgabeform>{Ausgabeform::Modern});
        // Back to the classic pages with the mouse's pick from the list. The form is no
        // part of the look: the current look and its selection stay.
        const Einstellung look = fenster->Einstellungen().AktEinstellung();
        const int auswahl = fenster->Einstellungen().Auswahl();
        wahl->setCurrentIndex(0);
        QCOMPARE(fenster->Einstellungen().AktEinstellung(), look);
        QCOMPARE(fenster->Einstellungen().Auswahl(), auswahl);
        QCOMPARE(vorschauFormen.back(), Ausgabeform::Klassisch);
        QCOMPARE(gemerkt().toString(), QStringLiteral("klassisch"));
        QTest::mouseClick(Finden<QPushButton>(*fenster, "BefErstellen"), Qt::LeftButton);
        QCOMPARE(laufFormen,
                 (std::vector<Ausgabeform>{Ausgabeform::Modern, Ausgabeform::Klassisch}));
        QVERIFY(fenster->close());
    }
    // The congregation's name: Alt+E leads to it, it is kept as it is typed (cleaned as
    // the pages carry it), a restart shows it, emptied it is gone.
    const QString gemeindeSchluessel = QStringLiteral("Ausgabe/Gemeinde");
    const auto gemeindeGemerkt = [&] {
        return QSettings(QStringLiteral("Vespera"), QStringLiteral("Vespera"))
            .value(gemeindeSchluessel);
    };
    {
        auto fenster = beobachtet();
        QVERIFY(fenster);
        auto* feld = Finden<QLineEdit>(*fenster, "TextGemeinde");
        QVERIFY(feld);
        QCOMPARE(Finden<QLabel>(*fenster, "LabelGemeinde")->buddy(), feld);
        QCOMPARE(feld->accessibleName(), QStringLiteral("Gemeinde"));
        QVERIFY(feld->text().isEmpty());
        QVERIFY(!gemeindeGemerkt().isValid());
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QTest::keyClick(fenster.get(), Qt::Key_E, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), feld);
        QTest::keyClicks(feld, QStringLiteral("  St. Marien \u00DCbersee "));
        QCOMPARE(gemeindeGemerkt().toString(), QStringLiteral("St. Marien \u00DCbersee"));
        QCOMPARE(plattform::GemeindeLesen(), std::string("St. Marien \xC3\x9C"
                                                         "bersee"));
        QVERIFY(fenster->close());
    }
    {
        auto fenster = beobachtet();
        QVERIFY(fenster);
        auto* feld = Finden<QLineEdit>(*fenster, "TextGemeinde");
        QCOMPARE(feld->text(), QStringLiteral("St. Marien \u00DCbersee"));
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        QVERIFY(!gemeindeGemerkt().isValid());
        QVERIFY(fenster->close());
    }
    // Disabled with the rest of page 1 while a run writes.
    auto fenster = beobachtet();
    QVERIFY(fenster);
    fenster->Sperren(10);
    QVERIFY(!Finden<QComboBox>(*fenster, "ComboAusgabeform")->isEnabled());
    fenster->Entsperren();
    QVERIFY(Finden<QComboBox>(*fenster, "ComboAusgabeform")->isEnabled());
    QVERIFY(Finden<QLineEdit>(*fenster, "TextGemeinde")->isEnabled());
}

void FensterTest::ausgabeform_passtZwischenImportUndLauf()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    // In the column of the saved looks, top to bottom without overlap: the list, the import,
    // the choice of the form beside its caption, the progress bar, the run button.
    const auto g = [&](const char* name) { return Finden<QWidget>(*fenster, name)->geometry(); };
    const QRect liste = g("Bez3D");
    const QRect import = g("BefImportieren");
    const QRect label = g("LabelAusgabeform");
    const QRect wahl = g("ComboAusgabeform");
    QVERIFY(liste.bottom() < import.top());
    QVERIFY(import.bottom() < label.top());
    QCOMPARE(label.top(), wahl.top());
    QVERIFY(label.right() < wahl.left());
    QCOMPARE(label.left(), liste.left());
    QCOMPARE(wahl.right(), liste.right());
    // Below the form the congregation's name, beside its caption in the same columns.
    const QRect gemeindeLabel = g("LabelGemeinde");
    const QRect gemeinde = g("TextGemeinde");
    QVERIFY(wahl.bottom() < gemeindeLabel.top());
    QCOMPARE(gemeindeLabel.top(), gemeinde.top());
    QCOMPARE(gemeindeLabel.left(), label.left());
    QCOMPARE(gemeinde.left(), wahl.left());
    QCOMPARE(gemeinde.right(), wahl.right());
    QVERIFY(gemeinde.bottom() < g("Progress1").top());
    QVERIFY(gemeinde.bottom() < g("BefErstellen").top());
    QVERIFY(wahl.right() < g("List2").left());
    // The caption and the longer choice are shown whole.
    auto* beschriftung = Finden<QLabel>(*fenster, "LabelAusgabeform");
    QVERIFY2(beschriftung->sizeHint().width() <= beschriftung->width(),
             qPrintable(QStringLiteral("%1 > %2")
                            .arg(beschriftung->sizeHint().width())
                            .arg(beschriftung->width())));
    auto* combo = Finden<QComboBox>(*fenster, "ComboAusgabeform");
    QVERIFY2(
        combo->minimumSizeHint().width() <= combo->width(),
        qPrintable(
            QStringLiteral("%1 > %2").arg(combo->minimumSizeHint().width()).arg(combo->width())));
    // The saved looks still show several rows.
    auto* gespeichert = Finden<QListWidget>(*fenster, "List1");
    QVERIFY(gespeichert->viewport()->height() >= 5 * gespeichert->sizeHintForRow(0));
}

void FensterTest::lauf_schreibtJahrUndWaehltEintrag()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2024));
    Meldungen meldungen;
    meldungen.antworten = {QMessageBox::Yes, QMessageBox::Ok};
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    QCOMPARE(Finden<QListWidget>(*fenster, "List2")->count(), 1);
    QCOMPARE(Finden<QListWidget>(*fenster, "List2")->currentItem()->text(), QStringLiteral("2024"));
    const Einstellung vorher = fenster->Einstellungen().AktEinstellung();

    // Locked while writing: tab strip and page 1 disabled, busy cursor, progress shown; the
    // run's entry is recorded only once every file is written.
    int hoechsterWert = 0;
    bool gesperrt = true;
    bool schliessbar = false;
    QObject::connect(fenster.get(), &Hauptfenster::FortschrittGezeigt, [&](int wert) {
        if (wert == 100) {
            schliessbar = fenster->close(); // refused while the run writes
        }
        hoechsterWert = wert;
        gesperrt = gesperrt && !Finden<Registerleiste>(*fenster, "TabStrip1")->isEnabled() &&
                   !Finden<QWidget>(*fenster, "Karte1")->isEnabled() &&
                   Finden<QProgressBar>(*fenster, "Progress1")->isVisible() &&
                   Finden<QProgressBar>(*fenster, "Progress1")->maximum() == 366 &&
                   Finden<QProgressBar>(*fenster, "Progress1")->value() == wert &&
                   QApplication::overrideCursor() &&
                   Finden<QListWidget>(*fenster, "List1")->count() == 23; // no entry before the end
    });
    QTest::mouseClick(Finden<QPushButton>(*fenster, "BefErstellen"), Qt::LeftButton);

    QCOMPARE(hoechsterWert, 366);
    QVERIFY(gesperrt);
    QVERIFY(!schliessbar);
    QVERIFY(fenster->isVisible());
    QCOMPARE(meldungen.gesehen.size(), std::size_t(2));
    QCOMPARE(meldungen.gesehen[0].text, Bestaetigung(2024));
    QCOMPARE(meldungen.gesehen[0].symbol, QMessageBox::Question);
    QCOMPARE(meldungen.gesehen[0].knoepfe,
             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(meldungen.gesehen[0].titel, QStringLiteral("Internet-Losungen erstellen"));
    QCOMPARE(meldungen.gesehen[1].text, QStringLiteral("Die Internet-Losungen wurden erstellt!"));
    QCOMPARE(meldungen.gesehen[1].symbol, QMessageBox::Information);
    QCOMPARE(meldungen.gesehen[1].titel, QStringLiteral("Internet-Losungen"));

    // Unlocked again.
    QVERIFY(!Finden<QProgressBar>(*fenster, "Progress1")->isVisible());
    QCOMPARE(Finden<QProgressBar>(*fenster, "Progress1")->value(), 0);
    QVERIFY(Finden<Registerleiste>(*fenster, "TabStrip1")->isEnabled());
    QVERIFY(Finden<QWidget>(*fenster, "Karte1")->isEnabled());
    QVERIFY(Finden<QPushButton>(*fenster, "BefErstellen")->isEnabled());
    QVERIFY(!QApplication::overrideCursor());

    // The year on disk.
    const fs::path jahr = umgebung.LosungPfad() / "2024";
    QVERIFY(fs::exists(jahr / "0101.html"));
    QVERIFY(fs::exists(jahr / "0229.html"));
    QVERIFY(fs::exists(jahr / "1231.html"));
    QVERIFY(fs::exists(jahr / "kalender.html"));
    QVERIFY(fs::exists(umgebung.LosungPfad() / "heute.html"));

    // The run's entry is selected; the current look was not reloaded from it.
    QCOMPARE(Finden<QListWidget>(*fenster, "List1")->count(), 24);
    QCOMPARE(Finden<QListWidget>(*fenster, "List1")->currentRow(), 0);
    const QString eintrag = AusgewaehlterName(*fenster);
    QVERIFY2(eintrag.startsWith(QStringLiteral("für 2024: ")), qPrintable(eintrag));
    QCOMPARE(fenster->Einstellungen().AktEinstellung(), vorher);
    QVERIFY(!fenster->Einstellungen().LaufAktiv());
    // The entry is on disk at once, not only when the window closes.
    QCOMPARE(DateiLesen(umgebung.SystemPfad() / Einstellungsdatei), GespeicherteBytes(*fenster));
}

void FensterTest::lauf_ohneJaAendertNichts_data()
{
    QTest::addColumn<int>("antwort");
    QTest::newRow("Nein") << int(QMessageBox::No);
    QTest::newRow("Abbrechen") << int(QMessageBox::Cancel);
}

void FensterTest::lauf_ohneJaAendertNichts()
{
    QFETCH(int, antwort);
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2025));
    Meldungen meldungen;
    meldungen.antworten = {static_cast<QMessageBox::StandardButton>(antwort)};
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    const Einstellung vorher = fenster->Einstellungen().AktEinstellung();
    int fortschritte = 0;
    QObject::connect(fenster.get(), &Hauptfenster::FortschrittGezeigt,
                     [&](int) { ++fortschritte; });

    QTest::mouseClick(Finden<QPushButton>(*fenster, "BefErstellen"), Qt::LeftButton);

    QCOMPARE(meldungen.gesehen.size(), std::size_t(1));
    QCOMPARE(meldungen.gesehen[0].text, Bestaetigung(2025));
    QCOMPARE(fortschritte, 0);
    QVERIFY(!fs::exists(umgebung.LosungPfad() / "2025"));
    QVERIFY(!fs::exists(umgebung.LosungPfad() / "heute.html"));
    QCOMPARE(Finden<QListWidget>(*fenster, "List1")->count(), 23);
    QCOMPARE(AusgewaehlterName(*fenster), QStringLiteral("z.B.: Lemon"));
    QCOMPARE(fenster->Einstellungen().AktEinstellung(), vorher);
    QVERIFY(Finden<Registerleiste>(*fenster, "TabStrip1")->isEnabled());
    // A run that recorded nothing writes no settings file either.
    QVERIFY(!fs::exists(umgebung.SystemPfad() / Einstellungsdatei));
}

void FensterTest::lauf_ohneJahr_meldungUndFokus()
{
    Testumgebung& umgebung = *umgebung_; // no data file: the year list stays empty
    Meldungen meldungen;
    meldungen.antworten = {QMessageBox::Yes, QMessageBox::Ok};
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    QCOMPARE(Finden<QListWidget>(*fenster, "List2")->count(), 0);

    QTest::mouseClick(Finden<QPushButton>(*fenster, "BefErstellen"), Qt::LeftButton);

    QCOMPARE(meldungen.gesehen.size(), std::size_t(2));
    QCOMPARE(meldungen.gesehen[1].text,
             QStringLiteral("Sie müssen in der Liste erst das Jahr auswählen, für das "
                            "die Internet-Losungen erstellt werden sollen!"));
    QCOMPARE(meldungen.gesehen[1].symbol, QMessageBox::Information);
    QCOMPARE(meldungen.gesehen[1].titel, QStringLiteral("Internet-Losungen erstellen"));
    QCOMPARE(fenster->focusWidget(), Finden<QListWidget>(*fenster, "List2"));
    QCOMPARE(Finden<QListWidget>(*fenster, "List1")->count(), 23);
}

void FensterTest::lauf_framesetOhneDatei_zeigtHyperlinkseite()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2025));
    Meldungen meldungen;
    meldungen.antworten = {QMessageBox::Yes, QMessageBox::Ok};
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    Einstellung& akt = fenster->Einstellungen().AktEinstellung();
    akt.FramesetNachladen = 1;
    akt.FramesetDatei = "   ";
    // With the switch on, the editor enables the field.
    Finden<QLineEdit>(*fenster, "TextFrameset")->setEnabled(true);

    QTest::mouseClick(Finden<QPushButton>(*fenster, "BefErstellen"), Qt::LeftButton);

    QCOMPARE(meldungen.gesehen.size(), std::size_t(2));
    QVERIFY(meldungen.gesehen[1].text.startsWith(
        QStringLiteral("Sie haben die Funktion 'Mein Frameset ggf. nachladen' aktiviert")));
    QCOMPARE(fenster->AktRegisterEinst(), 3);
    QCOMPARE(Finden<Registerleiste>(*fenster, "TabStrip3")->Gewaehlt(), 3);
    QVERIFY(Finden<QWidget>(*fenster, "KarteE3")->isVisible());
    QCOMPARE(fenster->focusWidget(), Finden<QLineEdit>(*fenster, "TextFrameset"));
    QVERIFY(!fs::exists(umgebung.LosungPfad() / "2025"));
    QCOMPARE(Finden<QListWidget>(*fenster, "List1")->count(), 23);
}

void FensterTest::lauf_erfolgKommtAusDemErgebnisNichtAusDemText_data()
{
    QTest::addColumn<int>("ausgang");
    QTest::addColumn<QString>("letzte");
    QTest::newRow("Schreibfehler")
        << int(Laufergebnis::Ausgang::Schreibfehler)
        << QStringLiteral("Die Internet-Losungen konnten nicht vollständig "
                          "erstellt werden: 3 Dateien konnten nicht geschrieben "
                          "werden.\r\n\r\nDer erste Fehler: Platte voll.");
    QTest::newRow("angehalten") << int(Laufergebnis::Ausgang::Angehalten)
                                << QStringLiteral("Die Internet-Losungen wurden erstellt!");
    QTest::newRow("erstellt") << int(Laufergebnis::Ausgang::Erstellt)
                              << QStringLiteral("Die Internet-Losungen wurden erstellt!");
}

// Whether a run succeeded is what the run returns: a run that says the success text on
// its way but ends in failed writes gets no success message, and one that says nothing
// but was made gets it, with the folder and the way on to the test page.
void FensterTest::lauf_erfolgKommtAusDemErgebnisNichtAusDemText()
{
    QFETCH(int, ausgang);
    QFETCH(QString, letzte);
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2024));
    const auto art = static_cast<Laufergebnis::Ausgang>(ausgang);
    // "Testen" chosen in every box that is not the run's own.
    Meldungen meldungen;
    meldungen.antworten = {QMessageBox::Apply};
    if (art != Laufergebnis::Ausgang::Erstellt) {
        meldungen.antworten.push_front(QMessageBox::Ok);
    }
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    fenster->LaufStarten = [&](const Ordner&, const std::string& jahr, Einstellungsliste&,
                               Frontend& frontend, Ausgabeform) {
        if (art != Laufergebnis::Ausgang::Erstellt) {
            frontend.Meldung("Die Internet-Losungen wurden erstellt!", Symbol::Information,
                             Knoepfe::Ok, "Internet-Losungen");
        }
        Laufergebnis e;
        e.ausgang = art;
        e.jahr = jahr;
        e.fehlgeschlagen = 3;
        e.ersterFehler = "Platte voll.";
        e.datendateiTage = 366;
        e.jahreslaenge = 366;
        return e;
    };
    QTest::mouseClick(Finden<QPushButton>(*fenster, "BefErstellen"), Qt::LeftButton);

    QCOMPARE(meldungen.gesehen.size(),
             std::size_t(1 + (art == Laufergebnis::Ausgang::Schreibfehler)));
    const MeldungsAnfrage& ende = meldungen.gesehen.back();
    QCOMPARE(ende.text, letzte);
    const bool erstellt = art == Laufergebnis::Ausgang::Erstellt;
    QCOMPARE(ende.symbol, art == Laufergebnis::Ausgang::Schreibfehler ? QMessageBox::Critical
                                                                      : QMessageBox::Information);
    QCOMPARE(bool(ende.knoepfe & QMessageBox::Apply), erstellt);
    QCOMPARE(bool(ende.knoepfe & QMessageBox::Open), erstellt);
    QCOMPARE(ende.zusatz.isEmpty(), !erstellt);
    for (const MeldungsAnfrage& m : meldungen.gesehen) {
        QCOMPARE(bool(m.knoepfe & QMessageBox::Apply), erstellt);
    }
    // "Testen" leads on to the test page only after a made year.
    QCOMPARE(fenster->AktRegister(), erstellt ? 2 : 1);
}

namespace {

// Counts the paint events a widget gets while `zaehlen` says so.
struct Malzaehler : QObject {
    std::function<bool()> zaehlen;
    int anzahl = 0;
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        anzahl += ereignis->type() == QEvent::Paint && zaehlen();
        return false;
    }
};

} // namespace

// The run writes on a worker thread: the GUI thread serves its timers and paints the
// progress bar meanwhile, input to the window goes nowhere until the run has ended, and
// the run's front end calls reach the window on the GUI thread.
void FensterTest::lauf_imHintergrund_fensterBleibtLebendig()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2024));
    Meldungen meldungen;
    meldungen.antworten = {QMessageBox::Yes, QMessageBox::Ok};
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    const Einstellung vorher = fenster->Einstellungen().AktEinstellung();
    fenster->Einstellungen().AktEinstellung().Hintergrundfarbe = 3;
    const Einstellung geaendert = fenster->Einstellungen().AktEinstellung();
    QVERIFY(!(geaendert == vorher));

    // Before the real run, the worker waits for a timer of the GUI thread; that timer
    // also clicks "Std." (which would reset the look the worker is reading).
    auto getickt = std::make_shared<std::promise<void>>();
    std::future<void> tick = getickt->get_future();
    bool gewartet = false;
    bool imFaden = false;
    const auto echterLauf = fenster->LaufStarten;
    fenster->LaufStarten = [&](const Ordner& o, const std::string& jahr, Einstellungsliste& l,
                               Frontend& f, Ausgabeform form) {
        imFaden = QThread::currentThread() != QCoreApplication::instance()->thread();
        gewartet = tick.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        return echterLauf(o, jahr, l, f, form);
    };
    QTimer::singleShot(20, fenster.get(), [&] {
        QTest::mouseClick(Finden<QPushButton>(*fenster, "Command6"), Qt::LeftButton);
        getickt->set_value();
    });
    bool fortschrittImGuiFaden = true;
    QObject::connect(fenster.get(), &Hauptfenster::FortschrittGezeigt, [&](int) {
        fortschrittImGuiFaden =
            fortschrittImGuiFaden && QThread::currentThread() == fenster->thread();
    });
    Malzaehler maler;
    auto* balken = Finden<QProgressBar>(*fenster, "Progress1");
    maler.zaehlen = [&] { return fenster->LaufAktiv(); };
    balken->installEventFilter(&maler);
    // A timer of the GUI thread that ticks while the run writes.
    int ticks = 0;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout,
                     [&] { ticks += fenster->LaufAktiv() && balken->isVisible(); });
    uhr.start(1);

    QTest::mouseClick(Finden<QPushButton>(*fenster, "BefErstellen"), Qt::LeftButton);
    uhr.stop();

    QVERIFY(imFaden);
    QVERIFY(gewartet);
    QVERIFY(fortschrittImGuiFaden);
    QVERIFY2(ticks > 0, "no timer of the GUI thread fired while the run wrote");
    QVERIFY2(maler.anzahl > 0, "the progress bar was not painted while the run wrote");
    QVERIFY(!fenster->LaufAktiv());
    // The click on "Std." during the run went nowhere: the run's entry has the look of
    // the click on the run button, and that look is still current.
    QCOMPARE(fenster->Einstellungen().AktEinstellung(), geaendert);
    QCOMPARE(meldungen.gesehen.back().text,
             QStringLiteral("Die Internet-Losungen wurden erstellt!"));
    QVERIFY(fs::exists(umgebung.LosungPfad() / "2024" / "1231.html"));
    // After the run the button works again.
    QTest::mouseClick(Finden<QPushButton>(*fenster, "Command6"), Qt::LeftButton);
    QVERIFY(!(fenster->Einstellungen().AktEinstellung() == geaendert));
}

// Closing the window while the run writes (by the program or the window manager) is
// refused; the run ends whole, its entry reaches the settings file, and the window
// closes afterwards.
void FensterTest::lauf_schliessenWaehrendDesLaufsWartetAufIhn()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2024));
    Meldungen meldungen;
    meldungen.antworten = {QMessageBox::Yes, QMessageBox::Ok};
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    int versuche = 0;
    int abgelehnt = 0;
    QTimer schliesser;
    QObject::connect(&schliesser, &QTimer::timeout, [&] {
        if (!fenster->LaufAktiv()) {
            return;
        }
        ++versuche;
        const bool geschlossen = versuche % 2 ? fenster->close() : fenster->windowHandle()->close();
        abgelehnt += !geschlossen;
    });
    schliesser.start(1);
    QTest::mouseClick(Finden<QPushButton>(*fenster, "BefErstellen"), Qt::LeftButton);
    schliesser.stop();

    QVERIFY(versuche > 1);
    QCOMPARE(abgelehnt, versuche);
    QVERIFY(fenster->isVisible());
    QCOMPARE(meldungen.gesehen.back().text,
             QStringLiteral("Die Internet-Losungen wurden erstellt!"));
    int tage = 0;
    for (const auto& eintrag : fs::directory_iterator(umgebung.LosungPfad() / "2024")) {
        const std::string name = eintrag.path().filename().string();
        tage += name.size() == 9 && name.ends_with(".html") && name != "kalender.html";
    }
    QCOMPARE(tage, 366);
    QVERIFY(fs::exists(umgebung.LosungPfad() / "heute.html"));
    QVERIFY(AusgewaehlterName(*fenster).startsWith(QStringLiteral("für 2024: ")));
    QVERIFY(fenster->close());
    QCOMPARE(DateiLesen(umgebung.SystemPfad() / Einstellungsdatei), GespeicherteBytes(*fenster));
}

namespace {

// The built program in the test's program folder, with the test's per-user folders.
struct Programm {
    explicit Programm(const Testumgebung& umgebung)
        : datei(umgebung.ProgrammOrdner() + QStringLiteral("/vespera")),
          konfig(umgebung.KonfigOrdner() + QStringLiteral("/Vespera/Vespera.conf"))
    {
        kopiert = QFile::copy(QStringLiteral(VESPERA_PROGRAMMDATEI), datei);
        umwelt = QProcessEnvironment::systemEnvironment();
        umwelt.insert(QStringLiteral("XDG_CONFIG_HOME"), umgebung.KonfigOrdner());
        umwelt.insert(QStringLiteral("XDG_DATA_HOME"), umgebung.DatenOrdner());
        umwelt.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }

    bool Starten(QProcess& prozess) const
    {
        prozess.setProcessEnvironment(umwelt);
        prozess.setProgram(datei);
        prozess.start();
        return prozess.waitForStarted(10000);
    }

    QString datei;
    QString konfig;
    bool kopiert = false;
    QProcessEnvironment umwelt;
};

} // namespace

void FensterTest::zweiteInstanz_endetSofort()
{
    Testumgebung& umgebung = *umgebung_;
    const Programm programm(umgebung);
    QVERIFY(programm.kopiert);

    QProcess erste;
    QVERIFY(programm.Starten(erste));
    // The first instance is up once it has written its previews.
    QTRY_VERIFY_WITH_TIMEOUT(fs::exists(umgebung.SystemPfad() / BeispielLosungDatei), 30000);
    QVERIFY(QFile::exists(programm.konfig));
    QFile::remove(programm.konfig);

    // The second start ends by itself, before it touches any file or value.
    QProcess zweite;
    QVERIFY(programm.Starten(zweite));
    QVERIFY(zweite.waitForFinished(10000));
    QCOMPARE(zweite.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zweite.exitCode(), 0);
    QVERIFY(!QFile::exists(programm.konfig));
    QCOMPARE(erste.state(), QProcess::Running);

    // A killed process writes no settings file, and its lock is taken over at the next start.
    erste.kill();
    QVERIFY(erste.waitForFinished(10000));
    QVERIFY(!fs::exists(umgebung.SystemPfad() / Einstellungsdatei));
    fs::remove(umgebung.SystemPfad() / BeispielLosungDatei);
    QProcess dritte;
    QVERIFY(programm.Starten(dritte));
    QTRY_VERIFY_WITH_TIMEOUT(fs::exists(umgebung.SystemPfad() / BeispielLosungDatei), 30000);
    QCOMPARE(dritte.state(), QProcess::Running);
    dritte.kill();
    QVERIFY(dritte.waitForFinished(10000));
}

void FensterTest::start_ordnerVonAnderemProgrammBelegt_sagtWer()
{
    Testumgebung& umgebung = *umgebung_;
    const Programm programm(umgebung);
    QVERIFY(programm.kopiert);
    // This test process holds the folder, as a run of vespera-cli erstellen does: no
    // window answers the hand-over.
    plattform::Sperre sperre(umgebung.SystemPfad());
    QVERIFY(sperre.Nehmen());

    QProcess start;
    QVERIFY(programm.Starten(start));
    const QString erwartet =
        QStringLiteral("Vespera kann jetzt nicht starten: Der Ordner „%1“ wird gerade "
                       "von einem anderen Programm benutzt (")
            .arg(QDir::toNativeSeparators(QString::fromStdString(umgebung.SystemPfad().string())));
    QString gesagt;
    QTRY_VERIFY_WITH_TIMEOUT(
        (gesagt += QString::fromLocal8Bit(start.readAllStandardError())).contains(erwartet), 30000);
    // The holder named by its program and process.
    QVERIFY2(gesagt.contains(QStringLiteral("Prozess %1)").arg(QCoreApplication::applicationPid())),
             qPrintable(gesagt));
    // The message waits for the user; nothing was written meanwhile.
    QCOMPARE(start.state(), QProcess::Running);
    QVERIFY(!fs::exists(umgebung.SystemPfad() / BeispielLosungDatei));
    QVERIFY(!fs::exists(umgebung.SystemPfad() / Einstellungsdatei));
    start.kill();
    QVERIFY(start.waitForFinished(10000));
}

void FensterTest::einzelstart_imEigenenOrdnerUndNurKurzeAnfragen()
{
    Testumgebung& umgebung = *umgebung_;
    const QString name = EinzelstartName(plattform::Sperre::Pfad(umgebung.SystemPfad()));
    // A path in the user's own runtime folder, not a bare name in the shared /tmp.
    const QFileInfo ordner(QFileInfo(name).path());
    QVERIFY2(QFileInfo(name).isAbsolute(), qPrintable(name));
    QCOMPARE(ordner.absoluteFilePath(),
             QFileInfo(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
                 .absoluteFilePath());
    QCOMPARE(ordner.ownerId(), static_cast<uint>(getuid()));
    QCOMPARE(ordner.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());

    Einzelstart server(name);
    QVERIFY(server.Lauscht());
    int gezeigt = 0;
    QObject::connect(&server, &Einzelstart::ZeigenVerlangt, [&] { ++gezeigt; });
    // A client that sends a flood without a line end is cut off, and nothing is shown.
    QLocalSocket flut;
    flut.connectToServer(name);
    QVERIFY(flut.waitForConnected(5000));
    flut.write(QByteArray(1 << 20, 'x'));
    QTRY_COMPARE_WITH_TIMEOUT(flut.state(), QLocalSocket::UnconnectedState, 10000);
    QCOMPARE(gezeigt, 0);
    // The real request still works (sent without blocking: the server runs in this thread).
    QLocalSocket anfrage;
    anfrage.connectToServer(name);
    QVERIFY(anfrage.waitForConnected(5000));
    anfrage.write("zeigen\n");
    QTRY_COMPARE(gezeigt, 1);
}

void FensterTest::zweiteInstanz_zeigtLaufendesFenster()
{
    // The test stands in for the running window: it holds the lock of the System folder
    // and listens where the window listens.
    Testumgebung& umgebung = *umgebung_;
    const Programm programm(umgebung);
    QVERIFY(programm.kopiert);
    plattform::Sperre sperre(umgebung.SystemPfad());
    QVERIFY(sperre.Nehmen());
    Einzelstart laufend(EinzelstartName(plattform::Sperre::Pfad(umgebung.SystemPfad())));
    QVERIFY(laufend.Lauscht());
    QSignalSpy verlangt(&laufend, &Einzelstart::ZeigenVerlangt);

    QProcess zweite;
    QVERIFY(programm.Starten(zweite));
    QVERIFY(Warten([&] { return zweite.state() == QProcess::NotRunning; }, 10000));
    QCOMPARE(zweite.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zweite.exitCode(), 0);
    QCOMPARE(verlangt.size(), 1);
    // It wrote nothing: no per-user value, no previews, no settings file.
    QVERIFY(!QFile::exists(programm.konfig));
    QVERIFY(!fs::exists(umgebung.SystemPfad() / BeispielLosungDatei));
    QVERIFY(!fs::exists(umgebung.SystemPfad() / Einstellungsdatei));

    // Another System folder has a name of its own.
    Testumgebung andere;
    QVERIFY(EinzelstartName(plattform::Sperre::Pfad(andere.SystemPfad())) !=
            EinzelstartName(plattform::Sperre::Pfad(umgebung.SystemPfad())));
    // Without a running window the second start finds nobody and says so.
    QVERIFY(!LaufendesFensterZeigen(EinzelstartName(plattform::Sperre::Pfad(andere.SystemPfad())),
                                    500));
}

void FensterTest::nachVorneHolen_stelltMinimiertesFensterWiederHer()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    fenster->showMinimized();
    QTRY_VERIFY(fenster->isMinimized());
    fenster->NachVorneHolen();
    QTRY_VERIFY(!fenster->isMinimized());
    QVERIFY(fenster->isVisible());

    // Before start-up has finished the window does not show itself early.
    Testumgebung zweite;
    Hauptfenster unfertig(StartumgebungIn(zweite), meldungen.Funktion());
    unfertig.NachVorneHolen();
    QVERIFY(!unfertig.isVisible());
}

void FensterTest::einstellungen_sofortGesichert()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    meldungen.antworten = {QMessageBox::Yes};
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    const fs::path datei = umgebung.SystemPfad() / Einstellungsdatei;
    QVERIFY(!fs::exists(datei));
    auto* editor = Finden<Einstellungseditor>(*fenster, "Einstellungseditor");
    editor->DialogZeigen = [](EinstellungSpeichernDialog& dialog) {
        Finden<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("Gemeinde"));
        QTest::mouseClick(Finden<QPushButton>(dialog, "BefOK"), Qt::LeftButton);
    };

    // Saved under a name: on disk at once, the same bytes closing writes.
    QTest::mouseClick(Finden<QPushButton>(*fenster, "BefSpeichern"), Qt::LeftButton);
    QVERIFY(fs::exists(datei));
    QVERIFY(DateiLesen(datei).find(Voll("Gemeinde")) != std::string::npos);
    QCOMPARE(DateiLesen(datei), GespeicherteBytes(*fenster));

    // Deleted after the question: gone from disk at once.
    // (The current look keeps its name, so the name itself stays in the file.)
    QCOMPARE(AusgewaehlterName(*fenster), QStringLiteral("Gemeinde"));
    const std::string vorher = DateiLesen(datei);
    QTest::mouseClick(Finden<QPushButton>(*fenster, "BefLoeschen"), Qt::LeftButton);
    QCOMPARE(ZeileZuName(*fenster, QStringLiteral("Gemeinde")), -1);
    QVERIFY(DateiLesen(datei) != vorher);
    QCOMPARE(DateiLesen(datei), GespeicherteBytes(*fenster));
    QCOMPARE(meldungen.gesehen.size(), std::size_t(1)); // the question only
}

void FensterTest::einstellungen_sicherungFehlgeschlagen_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("antwort");
    QTest::addColumn<bool>("geschlossen");
    QTest::newRow("Abbrechen: das Fenster bleibt") << QMessageBox::Cancel << false;
    QTest::newRow("Trotzdem schließen") << QMessageBox::Discard << true;
}

void FensterTest::einstellungen_sicherungFehlgeschlagen()
{
    QFETCH(QMessageBox::StandardButton, antwort);
    QFETCH(bool, geschlossen);
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    // A folder where the settings file belongs: no write can replace it (also for root).
    const fs::path datei = umgebung.SystemPfad() / Einstellungsdatei;
    fs::create_directory(datei);
    Finden<Einstellungseditor>(*fenster, "Einstellungseditor")->DialogZeigen =
        [](EinstellungSpeichernDialog& dialog) {
            Finden<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("Gemeinde"));
            QTest::mouseClick(Finden<QPushButton>(dialog, "BefOK"), Qt::LeftButton);
        };
    QTest::mouseClick(Finden<QPushButton>(*fenster, "BefSpeichern"), Qt::LeftButton);
    QCOMPARE(meldungen.gesehen.size(), std::size_t(1));
    const MeldungsAnfrage& gesagt = meldungen.gesehen.front();
    QCOMPARE(gesagt.symbol, QMessageBox::Warning);
    QCOMPARE(gesagt.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY2(gesagt.text.startsWith(
                 QStringLiteral("Die gespeicherten Einstellungen konnten nicht gesichert werden.")),
             qPrintable(gesagt.text));
    QVERIFY2(gesagt.text.contains(QStringLiteral("ilOptions4.dat")), qPrintable(gesagt.text));

    // Closing says it again and lets the user choose; "Erneut versuchen" tries once more.
    meldungen.gesehen.clear();
    meldungen.antworten = {QMessageBox::Retry, antwort};
    QCOMPARE(fenster->close(), geschlossen);
    QCOMPARE(meldungen.gesehen.size(), std::size_t(2));
    for (const MeldungsAnfrage& frage : meldungen.gesehen) {
        QCOMPARE(frage.knoepfe, QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel);
        QVERIFY(frage.text.contains(QStringLiteral("ilOptions4.dat")));
    }
    QCOMPARE(fenster->isVisible(), !geschlossen);
    // The folder in the way gone, the next close writes the file.
    if (!geschlossen) {
        fs::remove(datei);
        meldungen.gesehen.clear();
        QVERIFY(fenster->close());
        QVERIFY(meldungen.gesehen.empty());
        QVERIFY(DateiLesen(datei).find(Voll("Gemeinde")) != std::string::npos);
    }
}

void FensterTest::fenster_waechstMitDemPlatz()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    // Resizable and maximisable.
    QVERIFY(fenster->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(fenster->maximumSize().width() > 2000 && fenster->maximumSize().height() > 2000);

    const char* namen[] = {"WB1",      "TabStrip3", "BefErstellen", "Label2",
                           "Label12",  "WB2",       "Command2",     "BefZip",
                           "RtfHilfe", "TreeView1", "Label16",      "ComboAusgabeform"};
    std::map<std::string, QRect> start;
    for (const char* name : namen) {
        QVERIFY2(Finden<QWidget>(*fenster, name), name);
        start[name] = Finden<QWidget>(*fenster, name)->geometry();
    }
    // At the start size (793 x 545 at 96 dpi) everything stands where the layout puts it.
    QCOMPARE(start["WB1"].size(), QSize(777, 273));
    QCOMPARE(start["BefErstellen"].topLeft(), QPoint(552, 480));

    const QSize mehr(300, 200);
    fenster->resize(fenster->size() + mehr);
    QTRY_COMPARE(Finden<QWidget>(*fenster, "WB1")->size(), start["WB1"].size() + mehr);
    const struct {
        const char* name;
        QPoint versatz;
        QSize zuwachs;
    } erwartet[] = {
        {"WB1", {0, 0}, {300, 200}}, // the previews take the room
        {"Label2", {0, 0}, {0, 0}},  // their captions stay above them
        {"Label12", {300, 0}, {0, 0}},
        {"TabStrip3", {0, 200}, {0, 0}},          // the settings stay below the previews
        {"BefErstellen", {300, 200}, {0, 0}},     // the run button in the corner
        {"ComboAusgabeform", {300, 200}, {0, 0}}, // the form above it
        {"WB2", {0, 0}, {300, 200}},              // the test page's browser takes the room
        {"Command2", {300, 0}, {0, 0}},
        {"BefZip", {300, 200}, {0, 0}},
        {"RtfHilfe", {0, 0}, {300, 200}},
        {"TreeView1", {300, 0}, {0, 200}},
        {"Label16", {0, 0}, {0, 0}},
    };
    for (const auto& e : erwartet) {
        const QRect jetzt = Finden<QWidget>(*fenster, e.name)->geometry();
        QCOMPARE(jetzt.topLeft() - start[e.name].topLeft(), e.versatz);
        QCOMPARE(jetzt.size() - start[e.name].size(), e.zuwachs);
    }
    auto* rollbereich = Finden<QScrollArea>(*fenster, "Rollbereich");
    QVERIFY(!rollbereich->horizontalScrollBar()->isVisible());
    QVERIFY(!rollbereich->verticalScrollBar()->isVisible());

    // Back at the start size, everything is where it was.
    fenster->resize(fenster->size() - mehr);
    QTRY_COMPARE(Finden<QWidget>(*fenster, "WB1")->geometry(), start["WB1"]);
    for (const char* name : namen) {
        QCOMPARE(Finden<QWidget>(*fenster, name)->geometry(), start[name]);
    }
}

void FensterTest::fenster_groesseGemerkt()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    const QString schluessel = QStringLiteral("Fenster/Geometrie");
    {
        auto fenster = Gestartet(umgebung, meldungen.Funktion());
        QVERIFY(fenster);
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        // At the start size nothing is kept: the next start centres again.
        QVERIFY(fenster->close());
        QVERIFY(
            !QSettings(QStringLiteral("Vespera"), QStringLiteral("Vespera")).contains(schluessel));
    }
    QSize gross;
    {
        auto fenster = Gestartet(umgebung, meldungen.Funktion());
        QVERIFY(fenster);
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        fenster->resize(fenster->size() + QSize(120, 80));
        QTRY_VERIFY(fenster->size().width() > 0);
        gross = fenster->size();
        QVERIFY(fenster->close());
        QVERIFY(
            QSettings(QStringLiteral("Vespera"), QStringLiteral("Vespera")).contains(schluessel));
    }
    {
        // The next start comes back at the user's size; minimised and restored it keeps it.
        auto fenster = Gestartet(umgebung, meldungen.Funktion());
        QVERIFY(fenster);
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        QTRY_COMPARE(fenster->size(), gross);
        fenster->showMinimized();
        QTRY_VERIFY(fenster->isMinimized());
        fenster->showNormal();
        QTRY_VERIFY(!fenster->isMinimized());
        QCOMPARE(fenster->size(), gross);
        QVERIFY(fenster->close());
    }
}

void FensterTest::start_waehltDasJahrDasAnstehtSonstDasZuletztGemachte()
{
    Testumgebung& umgebung = *umgebung_;
    for (const int jahr : {2025, 2026, 2027}) {
        QVERIFY(umgebung.JahresdateiAnlegen(jahr));
    }
    // 2027 made, 2026 made after it, 2025 not yet: the year still to make comes first.
    const fs::path losung = umgebung.LosungPfad();
    for (const char* jahr : {"2026", "2027"}) {
        fs::create_directories(losung / jahr);
        std::ofstream(losung / jahr / "kalender.html") << "x";
    }
    const auto jetzt = fs::file_time_type::clock::now();
    fs::last_write_time(losung / "2027" / "kalender.html", jetzt - std::chrono::hours(2));
    fs::last_write_time(losung / "2026" / "kalender.html", jetzt - std::chrono::hours(1));
    Meldungen meldungen;
    {
        auto fenster = Gestartet(umgebung, meldungen.Funktion());
        QVERIFY(fenster);
        QCOMPARE(Finden<QListWidget>(*fenster, "List2")->currentItem()->text(),
                 QStringLiteral("2025"));
        QVERIFY(fenster->close());
    }
    // Every year made: the one made last.
    fs::create_directories(losung / "2025");
    std::ofstream(losung / "2025" / "kalender.html") << "x";
    fs::last_write_time(losung / "2025" / "kalender.html", jetzt - std::chrono::hours(3));
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    QCOMPARE(Finden<QListWidget>(*fenster, "List2")->currentItem()->text(), QStringLiteral("2026"));
}

int main(int argc, char** argv)
{
    return TestsAusfuehren<FensterTest>(argc, argv);
}

#include "FensterTest.moc"
