// The test page "Internet-Losungen testen" on the offscreen platform: which years it
// offers, what it selects, which page the lower frame of the frame page shows, and the
// folder button. Its errors never show a message.

#include "hauptfenster/Hauptfenster.h"
#include "Fensterhilfen.h"
#include "gemeinsam/Registerleiste.h"
#include "testseite/Testjahre.h"
#include "testseite/Testseite.h"
#include "hochladen/Webspacedialog.h"

#include "plattform/Arbeitsordner.h"
#include "system/Ordner.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <fstream>
#include <memory>
#include <optional>

using namespace vespera;
using namespace vespera::test;
namespace fs = std::filesystem;

namespace {

// A started, shown window with its test page.
struct Fenster {
    Meldungen meldungen{Meldungen::ImmerAbbrechen};
    std::unique_ptr<Hauptfenster> fenster;
    Testseite* seite = nullptr;

    explicit Fenster(const Testumgebung& umgebung)
        : fenster(Gestartet(umgebung, meldungen.Funktion()))
    {
        if (fenster) {
            seite = fenster->findChild<Testseite*>();
        }
    }
    bool Bereit() const { return fenster && seite; }

    // A control of the window by its object name.
    template <class T>
    T* Control(const char* name) const
    {
        return Finden<T>(*fenster, name);
    }

    QStringList Jahre() const
    {
        QStringList jahre;
        for (int i = 0; i < Control<QListWidget>("List3")->count(); ++i) {
            jahre << Control<QListWidget>("List3")->item(i)->text();
        }
        return jahre;
    }

    // The year list and the three buttons, which go on and off together.
    QList<QWidget*> Bedienelemente() const
    {
        return {Control<QListWidget>("List3"), Control<QPushButton>("Command2"),
                Control<QPushButton>("Command3"), Control<QPushButton>("BefOrdner")};
    }

    // Leaves the test page and comes back to it, which refreshes its year list.
    void Wiederkommen()
    {
        fenster->RegisterEinrichten(1);
        fenster->RegisterEinrichten(2);
    }
};

// Writes the pages the test page looks for; each carries a title that names it.
void SeitenSchreiben(const Testumgebung& umgebung, const std::string& jahr, bool kalender,
                     bool tagesseite)
{
    const fs::path ordner = umgebung.LosungPfad() / jahr;
    fs::create_directories(ordner);
    if (kalender) {
        std::ofstream(ordner / "kalender.html", std::ios::binary)
            << "<html><head><title>Kalender " << jahr << "</title></head><body>K</body></html>";
    }
    if (tagesseite) {
        std::ofstream(ordner / "0417.html", std::ios::binary)
            << "<html><head><title>17.04. " << jahr << "</title></head><body>T</body></html>";
    }
}

// A year with its data file and both pages the test page looks for.
bool JahrMitSeiten(const Testumgebung& umgebung, int jahr)
{
    if (!umgebung.JahresdateiAnlegen(jahr)) {
        return false;
    }
    SeitenSchreiben(umgebung, std::to_string(jahr), true, true);
    return true;
}

// Address and title of what the lower frame shows; empty while it has none.
QUrl Rahmenadresse(QWebEngineView* ansicht)
{
    return QUrl(
        Skript(ansicht, QStringLiteral("(function () { try { return window.frames['Frame_Unten']"
                                       ".location.href; } catch (e) { return ''; } })()"))
            .toString());
}

QString Rahmentitel(QWebEngineView* ansicht)
{
    return Skript(ansicht, QStringLiteral("(function () { try { return window.frames['Frame_Unten']"
                                          ".document.title; } catch (e) { return ''; } })()"))
        .toString();
}

// A page of a generated year.
QUrl Seite(const Testumgebung& umgebung, const std::string& jahr, const char* datei)
{
    return QUrl::fromLocalFile(
        QString::fromStdString((umgebung.LosungPfad() / jahr / datei).string()));
}

// Sends the lower frame somewhere else, so that a later check sees a fresh navigation.
bool RahmenWegschicken(QWebEngineView* ansicht, const Testumgebung& umgebung)
{
    const QUrl unten = Systemseite(umgebung, "unten.html");
    ansicht->page()->runJavaScript(
        QStringLiteral("window.frames['Frame_Unten'].location.href = '%1';")
            .arg(unten.toString(QUrl::FullyEncoded)));
    return Warten([&] { return Rahmenadresse(ansicht) == unten; }, Wartezeit);
}

} // namespace

class TestseiteTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a program folder of its own; afterwards no busy cursor and no
    // dialog may be left over.
    void init();
    void cleanup();

    void testJahre_data();
    void testJahre();
    void testAuswahl_data();
    void testAuswahl();
    void datenordner_data();
    void datenordner();

    void start_seiteUndRahmenseite();
    void fruehGezeigt_vorschauLaedtNochNicht();
    void ohneJahr_listeUndKnoepfeGesperrt();
    void jahre_nurMitDatendateiKalenderUnd1704();
    void lauf_jahrErscheintUndZeigtDen17April();
    void auswahl_gemerkteZeileOderErste();
    void kalender_nachRegisterwechselWiederGezeigt();
    void fehlendeSeite_aendertNichts();
    void andereSeiteOben_rahmenseiteWirdNeuGeladen();
    void rahmenseiteOhneTitel_bleibtStehen();
    void befOrdner_oeffnetInternetOrdner();
    void ordnerOeffnen_xdgOpenScheitertZeigtPfad_data();
    void ordnerOeffnen_xdgOpenScheitertZeigtPfad();
    void befWebspace_dialogFuerMarkiertesJahr();

private:
    std::optional<Testumgebung> umgebung_;
};

void TestseiteTest::init()
{
    umgebung_.emplace();
    QVERIFY(umgebung_->Gueltig());
}

void TestseiteTest::cleanup()
{
    umgebung_.reset();
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestseiteTest::testJahre_data()
{
    QTest::addColumn<bool>("kalender");
    QTest::addColumn<bool>("tagesseite");
    QTest::addColumn<bool>("angeboten");
    QTest::newRow("beide Seiten") << true << true << true;
    QTest::newRow("ohne 17.04.") << true << false << false;
    QTest::newRow("ohne Kalender") << false << true << false;
    QTest::newRow("nur der Ordner") << false << false << false;
}

void TestseiteTest::testJahre()
{
    QFETCH(bool, kalender);
    QFETCH(bool, tagesseite);
    QFETCH(bool, angeboten);
    QTemporaryDir ordner;
    const fs::path losung = fs::path(ordner.path().toStdString()) / "losung";
    const auto schreiben = [&](const std::string& jahr, bool k, bool t) {
        fs::create_directories(losung / jahr);
        if (k) {
            std::ofstream(losung / jahr / "kalender.html") << "k";
        }
        if (t) {
            std::ofstream(losung / jahr / "0417.html") << "t";
        }
    };
    // 2025 between two complete years; 2027 has its pages but is not in the year list.
    schreiben("2024", true, true);
    schreiben("2025", kalender, tagesseite);
    schreiben("2026", true, true);
    schreiben("2027", true, true);
    std::vector<std::string> erwartet = {"2024", "2026"};
    if (angeboten) {
        erwartet.insert(erwartet.begin() + 1, "2025");
    }
    QCOMPARE(TestJahre({"2024", "2025", "2026"}, losung), erwartet);
}

void TestseiteTest::testAuswahl_data()
{
    QTest::addColumn<int>("gemerkt");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("nichts gewaehlt") << -1 << 3 << 0;
    QTest::newRow("erste") << 0 << 3 << 0;
    QTest::newRow("letzte noch da") << 2 << 3 << 2;
    QTest::newRow("nicht mehr da") << 3 << 3 << 0;
    QTest::newRow("weit dahinter") << 5 << 1 << 0;
    QTest::newRow("leere Liste") << 0 << 0 << -1;
    QTest::newRow("leer und nichts gewaehlt") << -1 << 0 << -1;
}

void TestseiteTest::testAuswahl()
{
    QFETCH(int, gemerkt);
    QFETCH(int, anzahl);
    QFETCH(int, erwartet);
    QCOMPARE(TestAuswahl(gemerkt, anzahl), erwartet);
}

void TestseiteTest::datenordner_data()
{
    QTest::addColumn<QString>("losung");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("ohne Trenner") << QStringLiteral(
                                         "/home/a/.local/share/Lumbra/Vespera/Internet/losung")
                                  << QStringLiteral("/home/a/.local/share/Lumbra/Vespera/Internet");
    QTest::newRow("mit Trenner") << QStringLiteral(
                                        "/home/a/.local/share/Lumbra/Vespera/Internet/losung/")
                                 << QStringLiteral("/home/a/.local/share/Lumbra/Vespera/Internet");
    QTest::newRow("unter der Wurzel") << QStringLiteral("/Lumbra/Vespera/Internet/losung")
                                      << QStringLiteral("/Lumbra/Vespera/Internet");
}

void TestseiteTest::datenordner()
{
    QFETCH(QString, losung);
    QFETCH(QString, erwartet);
    QCOMPARE(QString::fromStdString(Datenordner(fs::path(losung.toStdString())).string()),
             erwartet);
}

void TestseiteTest::start_seiteUndRahmenseite()
{
    Testumgebung& umgebung = *umgebung_;
    Fenster f(umgebung);
    QVERIFY(f.Bereit());
    Testseite& seite = *f.seite;

    // Everything sits on page 2.
    for (QWidget* control : std::initializer_list<QWidget*>{
             f.Control<QWebEngineView>("WB2"), f.Control<QListWidget>("List3"),
             f.Control<QPushButton>("Command2"), f.Control<QPushButton>("Command3"),
             f.Control<QPushButton>("BefOrdner"), f.Control<QLabel>("Label13"),
             f.Control<QLabel>("Label15")}) {
        QCOMPARE(control->parentWidget(), Finden<QWidget>(*f.fenster, "Karte2"));
    }
    QCOMPARE(f.Control<QLabel>("Label13")->text(),
             QStringLiteral("Zuletzt erstellte Internet-Losungen:"));
    QCOMPARE(f.Control<QPushButton>("Command2")->text(), QStringLiteral("Zum 17.04. von:"));
    QCOMPARE(f.Control<QPushButton>("Command3")->text(), QStringLiteral("Zum Kalender von:"));
    QCOMPARE(f.Control<QPushButton>("BefOrdner")->text(), QStringLiteral("Datenordner zeigen"));
    QCOMPARE(
        f.Control<QLabel>("Label15")->text(),
        QStringLiteral("Markieren Sie in der Liste das Jahr, zu dem Sie die Losungen anzeigen "
                       "möchten. Betätigen Sie danach eine der beiden Schaltflächen "
                       "(auch zur Aktualisierung der Anzeige).\r\n\r\n"
                       "Das Nachladen des Frameset, die Bibeltextanzeige und der Hyperlink zur "
                       "Startseite können hier nicht getestet werden. \r\n\r\n"
                       "Über die Schaltfläche 'Datenordner zeigen' wird der "
                       "Dateimanager gestartet und der Ordner mit den erzeugten "
                       "Datenjahrgängen angezeigt. "));
    QVERIFY(f.Control<QLabel>("Label15")->wordWrap());
    QCOMPARE(seite.TestAnzeige(), 0);

    // "Zum Kalender von:" ends level with the year list; the folder button follows at
    // the distance between the two page buttons; nothing overlaps the browser.
    const QRect c2 = f.Control<QPushButton>("Command2")->geometry();
    const QRect c3 = f.Control<QPushButton>("Command3")->geometry();
    const QRect ordner = f.Control<QPushButton>("BefOrdner")->geometry();
    QCOMPARE(c3.bottom(), f.Control<QListWidget>("List3")->geometry().bottom());
    QVERIFY(c3.top() > c2.bottom());
    QCOMPARE(ordner.top() - c3.bottom(), c3.top() - c2.bottom());
    QVERIFY(f.Control<QLabel>("Label15")->geometry().top() > ordner.bottom());
    for (const QRect& rechts : {c2, c3, ordner, f.Control<QListWidget>("List3")->geometry(),
                                f.Control<QLabel>("Label15")->geometry()}) {
        QVERIFY(rechts.left() > f.Control<QWebEngineView>("WB2")->geometry().right());
        QVERIFY(Finden<QWidget>(*f.fenster, "Karte2")->rect().contains(rechts));
    }

    // Start-up has sent the browser to the shipped frame page.
    const QUrl rahmen = Systemseite(umgebung, "frameindex.html");
    QTRY_COMPARE_WITH_TIMEOUT(f.Control<QWebEngineView>("WB2")->url(), rahmen, Wartezeit);
    QTRY_COMPARE_WITH_TIMEOUT(f.Control<QWebEngineView>("WB2")->title(),
                              QStringLiteral("frameindex.html"), Wartezeit);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(f.Control<QWebEngineView>("WB2")),
                              Systemseite(umgebung, "unten.html"), Wartezeit);
    QVERIFY(f.meldungen.gesehen.empty());
}

void TestseiteTest::fruehGezeigt_vorschauLaedtNochNicht()
{
    // The frame page waits for the preview while the window starts. Opened before then,
    // the page shows its year at once, and the preview's load later changes nothing.
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(JahrMitSeiten(umgebung, 2024));
    Fenster f(umgebung);
    QVERIFY(f.Bereit());
    QWebEngineView* wb2 = f.Control<QWebEngineView>("WB2");
    QSignalSpy vorschau(Finden<QWebEngineView>(*f.fenster, "WB1"), &QWebEngineView::loadFinished);
    QVERIFY(wb2->url().isEmpty());

    f.fenster->RegisterEinrichten(2);
    const QUrl tag = Seite(umgebung, "2024", "0417.html");
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(wb2), tag, Wartezeit);
    QVERIFY(
        Warten([&] { return !vorschau.isEmpty() && vorschau.last().at(0).toBool(); }, Wartezeit));
    QTest::qWait(300);
    QCOMPARE(Rahmenadresse(wb2), tag);
    QCOMPARE(wb2->url(), Systemseite(umgebung, "frameindex.html"));
}

void TestseiteTest::ohneJahr_listeUndKnoepfeGesperrt()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2024)); // a data file, but nothing generated
    Fenster f(umgebung);
    QVERIFY(f.Bereit());

    f.fenster->RegisterEinrichten(2);

    QVERIFY(f.Jahre().isEmpty());
    for (QWidget* control : f.Bedienelemente()) {
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    }
    QVERIFY(f.meldungen.gesehen.empty());
}

void TestseiteTest::jahre_nurMitDatendateiKalenderUnd1704()
{
    Testumgebung& umgebung = *umgebung_;
    for (int jahr : {2024, 2025, 2026, 2028}) {
        QVERIFY(umgebung.JahresdateiAnlegen(jahr));
    }
    SeitenSchreiben(umgebung, "2024", true, true);
    SeitenSchreiben(umgebung, "2025", true, false); // no day page of 17 April
    SeitenSchreiben(umgebung, "2026", false, true); // no calendar
    SeitenSchreiben(umgebung, "2027", true, true);  // no data file
    SeitenSchreiben(umgebung, "2028", true, true);
    Fenster f(umgebung);
    QVERIFY(f.Bereit());

    f.fenster->RegisterEinrichten(2);

    QCOMPARE(f.Jahre(), QStringList({QStringLiteral("2024"), QStringLiteral("2028")}));
    QCOMPARE(f.Control<QListWidget>("List3")->currentRow(), 0);
    QVERIFY(f.Control<QListWidget>("List3")->currentItem()->isSelected());
    for (QWidget* control : f.Bedienelemente()) {
        QVERIFY(control->isEnabled());
    }

    // Pages written meanwhile count at the next visit; a data file added meanwhile does
    // not: the years with a data file are those of start-up.
    SeitenSchreiben(umgebung, "2025", false, true);
    QVERIFY(umgebung.JahresdateiAnlegen(2027));
    f.Wiederkommen();
    QCOMPARE(f.Jahre(),
             QStringList({QStringLiteral("2024"), QStringLiteral("2025"), QStringLiteral("2028")}));
    QVERIFY(f.meldungen.gesehen.empty());
}

void TestseiteTest::lauf_jahrErscheintUndZeigtDen17April()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2024));
    Fenster f(umgebung);
    QVERIFY(f.Bereit());
    f.fenster->RegisterEinrichten(2);
    QVERIFY(!f.Control<QListWidget>("List3")->isEnabled());

    // The year run of page 1, confirmed and acknowledged.
    f.fenster->RegisterEinrichten(1);
    f.meldungen.antworten = {QMessageBox::Yes, QMessageBox::Ok};
    QTest::mouseClick(Finden<QPushButton>(*f.fenster, "BefErstellen"), Qt::LeftButton);
    QCOMPARE(f.meldungen.gesehen.size(), std::size_t(2));
    QVERIFY(fs::exists(umgebung.LosungPfad() / "2024" / "0417.html"));

    f.fenster->RegisterEinrichten(2);
    QCOMPARE(f.Jahre(), QStringList({QStringLiteral("2024")}));
    QVERIFY(f.Control<QListWidget>("List3")->isEnabled());
    QVERIFY(f.Control<QPushButton>("Command2")->isEnabled());
    QCOMPARE(f.seite->TestAnzeige(), 0);
    // The frame page stays on top; its lower frame shows the generated day page.
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(f.Control<QWebEngineView>("WB2")),
                              Seite(umgebung, "2024", "0417.html"), Wartezeit);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmentitel(f.Control<QWebEngineView>("WB2")),
                              QStringLiteral("Losung vom 17.04.2024"), Wartezeit);
    QCOMPARE(f.Control<QWebEngineView>("WB2")->title(), QStringLiteral("frameindex.html"));
    QCOMPARE(f.meldungen.gesehen.size(), std::size_t(2));
}

void TestseiteTest::auswahl_gemerkteZeileOderErste()
{
    Testumgebung& umgebung = *umgebung_;
    for (int jahr : {2024, 2025, 2026}) {
        QVERIFY(JahrMitSeiten(umgebung, jahr));
    }
    Fenster f(umgebung);
    QVERIFY(f.Bereit());
    QWebEngineView* wb2 = f.Control<QWebEngineView>("WB2");

    f.fenster->RegisterEinrichten(2);
    QCOMPARE(f.Control<QListWidget>("List3")->currentRow(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(wb2), Seite(umgebung, "2024", "0417.html"), Wartezeit);

    // Choosing a year shows its page at once.
    f.Control<QListWidget>("List3")->setCurrentRow(2);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(wb2), Seite(umgebung, "2026", "0417.html"), Wartezeit);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmentitel(wb2), QStringLiteral("17.04. 2026"), Wartezeit);

    // Back on the page, the same row is selected and its page shown again.
    f.fenster->RegisterEinrichten(1);
    QVERIFY(RahmenWegschicken(wb2, umgebung));
    f.fenster->RegisterEinrichten(2);
    QCOMPARE(f.Control<QListWidget>("List3")->currentRow(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(wb2), Seite(umgebung, "2026", "0417.html"), Wartezeit);

    // The remembered row is gone: the first year is selected and shown.
    fs::remove(umgebung.LosungPfad() / "2026" / "kalender.html");
    f.Wiederkommen();
    QCOMPARE(f.Jahre(), QStringList({QStringLiteral("2024"), QStringLiteral("2025")}));
    QCOMPARE(f.Control<QListWidget>("List3")->currentRow(), 0);
    QVERIFY(f.Control<QListWidget>("List3")->currentItem()->isSelected());
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(wb2), Seite(umgebung, "2024", "0417.html"), Wartezeit);
    QVERIFY(f.meldungen.gesehen.empty());
}

void TestseiteTest::kalender_nachRegisterwechselWiederGezeigt()
{
    Testumgebung& umgebung = *umgebung_;
    for (int jahr : {2024, 2025}) {
        QVERIFY(JahrMitSeiten(umgebung, jahr));
    }
    Fenster f(umgebung);
    QVERIFY(f.Bereit());
    QWebEngineView* wb2 = f.Control<QWebEngineView>("WB2");
    f.fenster->RegisterEinrichten(2);
    f.Control<QListWidget>("List3")->setCurrentRow(1);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(wb2), Seite(umgebung, "2025", "0417.html"), Wartezeit);

    QTest::mouseClick(f.Control<QPushButton>("Command3"), Qt::LeftButton);
    QCOMPARE(f.seite->TestAnzeige(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(wb2), Seite(umgebung, "2025", "kalender.html"),
                              Wartezeit);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmentitel(wb2), QStringLiteral("Kalender 2025"), Wartezeit);

    // Another tab and back: the calendar of the selected year again.
    QTabBar* leiste = Finden<Registerleiste>(*f.fenster, "TabStrip1")->Leiste();
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(3).center());
    QCOMPARE(f.fenster->AktRegister(), 4);
    QVERIFY(RahmenWegschicken(wb2, umgebung));
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(1).center());
    QCOMPARE(f.fenster->AktRegister(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(wb2), Seite(umgebung, "2025", "kalender.html"),
                              Wartezeit);

    // Clicking another year keeps to the calendar; the day page button goes back.
    QListWidget* liste = f.Control<QListWidget>("List3");
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(0)).center());
    QCOMPARE(liste->currentRow(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(wb2), Seite(umgebung, "2024", "kalender.html"),
                              Wartezeit);
    QTest::mouseClick(f.Control<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(f.seite->TestAnzeige(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(wb2), Seite(umgebung, "2024", "0417.html"), Wartezeit);
    QVERIFY(f.meldungen.gesehen.empty());
}

void TestseiteTest::fehlendeSeite_aendertNichts()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(JahrMitSeiten(umgebung, 2024));
    Fenster f(umgebung);
    QVERIFY(f.Bereit());
    QWebEngineView* wb2 = f.Control<QWebEngineView>("WB2");
    f.fenster->RegisterEinrichten(2);
    QTest::mouseClick(f.Control<QPushButton>("Command3"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(wb2), Seite(umgebung, "2024", "kalender.html"),
                              Wartezeit);

    // The day page went away while the page was shown: its button does nothing at all.
    fs::remove(umgebung.LosungPfad() / "2024" / "0417.html");
    QSignalSpy geladen(wb2, &QWebEngineView::loadStarted);
    QTest::mouseClick(f.Control<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(f.seite->TestAnzeige(), 1);
    QTest::qWait(300);
    QCOMPARE(Rahmenadresse(wb2), Seite(umgebung, "2024", "kalender.html"));
    QCOMPARE(geladen.count(), 0);
    QVERIFY(f.meldungen.gesehen.empty());
}

void TestseiteTest::andereSeiteOben_rahmenseiteWirdNeuGeladen()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(JahrMitSeiten(umgebung, 2024));
    Fenster f(umgebung);
    QVERIFY(f.Bereit());
    QWebEngineView* wb2 = f.Control<QWebEngineView>("WB2");
    const QUrl rahmen = Systemseite(umgebung, "frameindex.html");

    // At once after start-up the frame page may still be loading; the day page follows
    // into its frame as soon as it can.
    f.fenster->RegisterEinrichten(2);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(wb2), Seite(umgebung, "2024", "0417.html"), Wartezeit);

    // Another page on top (as a link to "_top" would leave it): the frame page comes
    // back before the calendar goes into its frame.
    QSignalSpy oben(wb2, &QWebEngineView::loadFinished);
    wb2->load(Systemseite(umgebung, "oben.html"));
    QTRY_VERIFY_WITH_TIMEOUT(!oben.isEmpty(), Wartezeit);
    QCOMPARE(wb2->title(), QStringLiteral("Test der Internet-Losungen"));

    QTest::mouseClick(f.Control<QPushButton>("Command3"), Qt::LeftButton);
    QCOMPARE(f.seite->TestAnzeige(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(wb2->url(), rahmen, Wartezeit);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(wb2), Seite(umgebung, "2024", "kalender.html"),
                              Wartezeit);
    QCOMPARE(wb2->title(), QStringLiteral("frameindex.html"));
    QVERIFY(f.meldungen.gesehen.empty());
}

void TestseiteTest::rahmenseiteOhneTitel_bleibtStehen()
{
    Testumgebung& umgebung = *umgebung_;
    // A frame page of its own without a title: the browser names it by its file name.
    std::ofstream(umgebung.SystemPfad() / "frameindex.html", std::ios::binary)
        << "<html><frameset rows=\"20,*\"><frame src=\"oben.html\" name=\"Frame_Oben\">"
           "<frame src=\"unten.html\" name=\"Frame_Unten\"></frameset></html>";
    QVERIFY(JahrMitSeiten(umgebung, 2024));
    Fenster f(umgebung);
    QVERIFY(f.Bereit());
    QWebEngineView* wb2 = f.Control<QWebEngineView>("WB2");
    f.fenster->RegisterEinrichten(2);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(wb2), Seite(umgebung, "2024", "0417.html"), Wartezeit);

    // The top page stays the same document: only its lower frame changes.
    QCOMPARE(Skript(wb2, QStringLiteral("window.markierung = 'unveraendert'")).toString(),
             QStringLiteral("unveraendert"));
    QTest::mouseClick(f.Control<QPushButton>("Command3"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(Rahmenadresse(wb2), Seite(umgebung, "2024", "kalender.html"),
                              Wartezeit);
    QCOMPARE(Skript(wb2, QStringLiteral("window.markierung")).toString(),
             QStringLiteral("unveraendert"));
    QVERIFY(f.meldungen.gesehen.empty());
}

void TestseiteTest::befOrdner_oeffnetInternetOrdner()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(JahrMitSeiten(umgebung, 2024));
    Fenster f(umgebung);
    QVERIFY(f.Bereit());
    QList<QUrl> geoeffnet;
    f.seite->OrdnerOeffnen = [&](const QUrl& ordner) { geoeffnet << ordner; };
    f.fenster->RegisterEinrichten(2);

    QTest::mouseClick(f.Control<QPushButton>("BefOrdner"), Qt::LeftButton);

    QCOMPARE(geoeffnet.size(), 1);
    QCOMPARE(geoeffnet.front(), QUrl::fromLocalFile(umgebung.DatenOrdner() +
                                                    QStringLiteral("/Lumbra/Vespera/Internet")));
    QVERIFY(fs::is_directory(geoeffnet.front().toLocalFile().toStdString()));
    QVERIFY(f.meldungen.gesehen.empty());
}

void TestseiteTest::ordnerOeffnen_xdgOpenScheitertZeigtPfad_data()
{
    // Where: "Datenordner zeigen" on the test page, or "Ordner öffnen" of the run's
    // message; status: what the xdg-open on PATH ends with (-1: there is none).
    QTest::addColumn<bool>("testseite");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("grund");
    QTest::newRow("Datenordner zeigen, Status 1") << true << 1 << QStringLiteral("Status 1");
    QTest::newRow("Datenordner zeigen, ohne xdg-open")
        << true << -1 << QStringLiteral("xdg-open fehlt");
    QTest::newRow("Ordner öffnen, Status 3") << false << 3 << QStringLiteral("Status 3");
    QTest::newRow("Ordner öffnen, ohne xdg-open")
        << false << -1 << QStringLiteral("xdg-open fehlt");
    QTest::newRow("Datenordner zeigen, geöffnet") << true << 0 << QString();
}

void TestseiteTest::ordnerOeffnen_xdgOpenScheitertZeigtPfad()
{
    QFETCH(bool, testseite);
    QFETCH(int, status);
    QFETCH(QString, grund);
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(JahrMitSeiten(umgebung, 2024));
    // A fake xdg-open first on PATH that notes its argument and ends with `status`.
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString aufruf = bin.filePath(QStringLiteral("aufruf"));
    if (status >= 0) {
        QFile skript(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(skript.open(QIODevice::WriteOnly));
        skript.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.neu' && /bin/mv '%1.neu' "
                                    "'%1'\nexit %2\n")
                         .arg(aufruf)
                         .arg(status)
                         .toUtf8());
        skript.close();
        skript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray pfadVorher = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8());
    const auto zurueck = qScopeGuard([&] { qputenv("PATH", pfadVorher); });

    Fenster f(umgebung);
    QVERIFY(f.Bereit());
    f.meldungen.antworten = {QMessageBox::Apply};
    const QString ordner = testseite
                               ? umgebung.DatenOrdner() + QStringLiteral("/Lumbra/Vespera/Internet")
                               : plattform::ZuQPfad(umgebung.LosungPfad() / "2024");
    if (testseite) {
        f.fenster->RegisterEinrichten(2);
        QTest::mouseClick(f.Control<QPushButton>("BefOrdner"), Qt::LeftButton);
    } else {
        QVERIFY(f.fenster->OrdnerOeffnen(QUrl::fromLocalFile(ordner)));
    }
    if (status >= 0) {
        QTRY_VERIFY(QFile::exists(aufruf));
        QFile notiz(aufruf);
        QVERIFY(notiz.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(notiz.readAll()), ordner);
    }
    if (status == 0) {
        // Opened: nothing to say.
        QTest::qWait(300);
        QVERIFY(f.meldungen.gesehen.empty());
        return;
    }
    QTRY_COMPARE(f.meldungen.gesehen.size(), std::size_t(1));
    const MeldungsAnfrage& meldung = f.meldungen.gesehen.front();
    const QString pfad = QDir::toNativeSeparators(ordner);
    QVERIFY2(meldung.text.startsWith(testseite ? QStringLiteral("Der Datenordner konnte nicht "
                                                                "geöffnet werden.")
                                               : QStringLiteral("Der Ordner konnte nicht "
                                                                "geöffnet werden.")),
             qPrintable(meldung.text));
    QVERIFY(meldung.text.endsWith(QStringLiteral("\n\n") + pfad));
    QVERIFY2(meldung.zusatz.contains(grund), qPrintable(meldung.zusatz));
    QVERIFY(meldung.textWaehlbar);
    QVERIFY(meldung.knoepfe & QMessageBox::Apply);
    const std::vector<std::pair<QMessageBox::StandardButton, QString>> knopftexte = {
        {QMessageBox::Apply, QStringLiteral("Pfad kopieren")}};
    QCOMPARE(meldung.knopftexte, knopftexte);
    // "Pfad kopieren" puts the path into the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), pfad);
}

void TestseiteTest::befWebspace_dialogFuerMarkiertesJahr()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(JahrMitSeiten(umgebung, 2024));
    Fenster f(umgebung);
    QVERIFY(f.Bereit());
    // Nothing set up yet, no keyring.
    Webspacedienste& dienste = f.fenster->WebspaceDienste;
    dienste.einrichtungLesen = [](const fs::path&) {
        return std::optional<webspace::Einrichtung>();
    };
    dienste.schluesselLesen = [](const QString&) {
        return plattform::Schluesselbundantwort{
            plattform::Schluesselbundstatus::NichtVerfuegbar, {}, {}};
    };
    f.fenster->RegisterEinrichten(2);
    f.fenster->show();
    QTRY_COMPARE(f.Control<QListWidget>("List3")->selectedItems().size(), 1);

    // Below the explanation, above the ZIP button, beside the browser.
    auto* knopf = f.Control<QPushButton>("BefWebspace");
    QCOMPARE(knopf->text(), QStringLiteral("Webspace…"));
    QCOMPARE(knopf->accessibleName(), QStringLiteral("Webspace"));
    QVERIFY(knopf->geometry().top() > f.Control<QLabel>("Label15")->geometry().bottom());
    QVERIFY(knopf->geometry().bottom() < f.Control<QPushButton>("BefZip")->geometry().top());
    QVERIFY(knopf->geometry().left() > f.Control<QWebEngineView>("WB2")->geometry().right());

    QTest::mouseClick(knopf, Qt::LeftButton);
    Webspacedialog* dialog = f.fenster->OffenerWebspacedialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // Over the window, which takes nothing else meanwhile.
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->parentWidget(), f.fenster.get());
    QCOMPARE(Finden<QPushButton>(*dialog, "WebspaceHochladen")->accessibleName(),
             QStringLiteral("Internet-Losungen 2024 hochladen"));
    QVERIFY(dialog->OhneSchluesselbund() == false); // no address yet: the keyring was not asked
    // Asked again, the open dialog comes to the front; there is only one.
    f.fenster->WebspaceOeffnen(QStringLiteral("2024"), false);
    QCOMPARE(f.fenster->findChildren<Webspacedialog*>().size(), 1);
    dialog->reject();
    QTRY_VERIFY(!f.fenster->OffenerWebspacedialog());
    QVERIFY(f.meldungen.gesehen.empty());
}

int main(int argc, char** argv)
{
    return TestsAusfuehren<TestseiteTest>(argc, argv);
}

#include "TestseiteTest.moc"
