// The year list and the December reminder on page 1: sample years shown as such and never
// preselected beside a real year, the reminder line from November to January with the
// action that fits what the coming year lacks, and the import's place in the tab order.

#include "hauptfenster/Hauptfenster.h"
#include "hauptfenster/Losungsimport.h"
#include "hochladen/Webspacedialog.h"
#include "Fensterhilfen.h"

#include "data/Beispieldaten.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <fstream>
#include <optional>

using namespace vespera;
using namespace vespera::test;
namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

fs::path Datendatei(const Testumgebung& umgebung, int jahr)
{
    return umgebung.SystemPfad() / PfadAusCp1252(JahresdateiName(std::to_string(jahr)));
}

// A year data file carrying the sample mark, as the shipped ones do.
bool BeispielAnlegen(const Testumgebung& umgebung, int jahr)
{
    if (!umgebung.JahresdateiAnlegen(jahr)) {
        return false;
    }
    std::string bytes = DateiLesen(Datendatei(umgebung, jahr));
    BeispielKennungSetzen(bytes);
    std::ofstream(Datendatei(umgebung, jahr), std::ios::binary | std::ios::trunc) << bytes;
    return IstBeispieljahr(umgebung.SystemPfad(), std::to_string(jahr));
}

// The window started on `heute`, with the upload's state from `hochgeladen`.
std::unique_ptr<Hauptfenster>
AmTag(const Testumgebung& umgebung, Meldungen& meldungen, year_month_day heute,
      std::function<std::optional<bool>(const std::string&)> hochgeladen = {})
{
    Startumgebung start = StartumgebungIn(umgebung);
    start.heute = [heute] { return heute; };
    auto fenster = std::make_unique<Hauptfenster>(std::move(start), meldungen.Funktion());
    fenster->Hochgeladen = hochgeladen ? std::move(hochgeladen)
                                       : [](const std::string&) { return std::optional<bool>(); };
    if (!fenster->Starten()) {
        return nullptr;
    }
    fenster->show();
    return fenster;
}

QStringList Jahre(const Hauptfenster& fenster)
{
    QStringList jahre;
    const auto* liste = Finden<QListWidget>(fenster, "List2");
    for (int i = 0; i < liste->count(); ++i) {
        jahre << liste->item(i)->text();
    }
    return jahre;
}

QLabel* Erinnerung(const Hauptfenster& fenster)
{
    return Finden<QLabel>(fenster, "LabelErinnerung");
}

// What the reminder says, link included; empty while it is hidden.
QString Erinnerungstext(const Hauptfenster& fenster)
{
    const QLabel* label = Erinnerung(fenster);
    return label->isHidden() ? QString() : label->accessibleDescription();
}

void LinkKlicken(Hauptfenster& fenster)
{
    emit Erinnerung(fenster)->linkActivated(QStringLiteral("aktion"));
}

} // namespace

class JahreshinweisTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void erinnerung_nurVonNovemberBisJanuar_data();
    void erinnerung_nurVonNovemberBisJanuar();
    void erinnerung_jeNachStandMitPassenderAktion();
    void beispieljahre_alsSolcheGezeigtUndNieVorgewaehlt();
    void importieren_mitAltTasteUndInDerTabfolge();

private:
    std::optional<Testumgebung> umgebung_;
};

void JahreshinweisTest::init()
{
    umgebung_.emplace();
    QVERIFY(umgebung_->Gueltig());
}

void JahreshinweisTest::cleanup()
{
    umgebung_.reset();
}

void JahreshinweisTest::erinnerung_nurVonNovemberBisJanuar_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<unsigned>("monat");
    QTest::addColumn<unsigned>("tag");
    QTest::addColumn<QString>("erwartet");
    const QString fehlt =
        QStringLiteral("Die Losungen für 2027 fehlen noch: Losungen importieren…");
    QTest::newRow("31. Oktober") << 2026 << 10u << 31u << QString();
    QTest::newRow("1. November") << 2026 << 11u << 1u << fehlt;
    QTest::newRow("15. Dezember") << 2026 << 12u << 15u << fehlt;
    QTest::newRow("31. Januar") << 2027 << 1u << 31u << fehlt;
    QTest::newRow("1. Februar") << 2027 << 2u << 1u << QString();
}

void JahreshinweisTest::erinnerung_nurVonNovemberBisJanuar()
{
    QFETCH(int, jahr);
    QFETCH(unsigned, monat);
    QFETCH(unsigned, tag);
    QFETCH(QString, erwartet);
    QVERIFY(umgebung_->JahresdateiAnlegen(2026));
    Meldungen meldungen;
    auto fenster = AmTag(*umgebung_, meldungen, year{jahr} / month{monat} / day{tag});
    QVERIFY(fenster);
    QCOMPARE(Erinnerungstext(*fenster), erwartet);
    // Nothing modal: no message box at start.
    QVERIFY(meldungen.gesehen.empty());

    // The line lies between the previews and the settings, covering neither.
    const QWidget* vorschau = Finden<QWidget>(*fenster, "WB1");
    const QWidget* einstellungen = Finden<QWidget>(*fenster, "TabStrip3");
    if (erwartet.isEmpty()) {
        QVERIFY(vorschau->geometry().bottom() < einstellungen->geometry().top());
        return;
    }
    const QRect zeile = Erinnerung(*fenster)->geometry();
    QVERIFY(vorschau->geometry().bottom() < zeile.top());
    QVERIFY(zeile.bottom() < einstellungen->geometry().top());
    QCOMPARE(zeile.width(), vorschau->width());
    // A larger window: the line follows the previews' bottom edge.
    fenster->resize(fenster->size() + QSize(200, 150));
    QTRY_VERIFY(Finden<QWidget>(*fenster, "TabStrip3")->geometry().top() > zeile.top() + 100);
    QVERIFY(vorschau->geometry().bottom() < Erinnerung(*fenster)->geometry().top());
    QVERIFY(Erinnerung(*fenster)->geometry().bottom() < einstellungen->geometry().top());
}

void JahreshinweisTest::erinnerung_jeNachStandMitPassenderAktion()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2026));
    QVERIFY(BeispielAnlegen(umgebung, 2027));
    std::optional<bool> hochgeladen;
    Meldungen meldungen;
    auto fenster = AmTag(umgebung, meldungen, 2026y / December / 15,
                         [&](const std::string& jahr) -> std::optional<bool> {
                             return jahr == "2027" ? hochgeladen : std::optional<bool>(true);
                         });
    QVERIFY(fenster);
    int dateiwahl = 0;
    fenster->findChild<Losungsimport*>()->DateiWaehlen = [&] {
        ++dateiwahl;
        return QString();
    };

    // Only the sample texts: the real ones count as missing; the link imports.
    QCOMPARE(Erinnerungstext(*fenster),
             QStringLiteral("Die Losungen für 2027 fehlen noch (vorhanden sind nur Beispieldaten "
                            "mit erfundenen Texten): Losungen importieren…"));
    LinkKlicken(*fenster);
    QCOMPARE(dateiwahl, 1);

    // The real file: not made yet; the link selects the year for the run button.
    QVERIFY(umgebung.JahresdateiAnlegen(2027));
    fenster->ErinnerungAktualisieren();
    QCOMPARE(
        Erinnerungstext(*fenster),
        QStringLiteral(
            "Die Internet-Losungen für 2027 sind noch nicht erstellt: 2027 zum Erstellen wählen"));
    auto* liste = Finden<QListWidget>(*fenster, "List2");
    liste->setCurrentRow(0);
    LinkKlicken(*fenster);
    QCOMPARE(liste->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("2027"));
    QCOMPARE(fenster->focusWidget(), Finden<QWidget>(*fenster, "BefErstellen"));

    // Made: nothing while no web space is set up; with one, until the year has gone up.
    fs::create_directories(umgebung.LosungPfad() / "2027");
    std::ofstream(umgebung.LosungPfad() / "2027" / KalenderseitenDatei) << "x";
    fenster->ErinnerungAktualisieren();
    QCOMPARE(Erinnerungstext(*fenster), QString());
    hochgeladen = false;
    fenster->ErinnerungAktualisieren();
    QCOMPARE(Erinnerungstext(*fenster),
             QStringLiteral("Die Internet-Losungen für 2027 sind erstellt, aber noch nicht "
                            "hochgeladen: Hochladen…"));
    LinkKlicken(*fenster);
    QVERIFY(fenster->OffenerWebspacedialog());
    // Closing the dialog after the upload takes the line away.
    hochgeladen = true;
    fenster->OffenerWebspacedialog()->reject();
    QTRY_COMPARE(Erinnerungstext(*fenster), QString());
    QVERIFY(meldungen.gesehen.empty());
}

void JahreshinweisTest::beispieljahre_alsSolcheGezeigtUndNieVorgewaehlt()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(BeispielAnlegen(umgebung, 2026));
    QVERIFY(BeispielAnlegen(umgebung, 2027));
    Meldungen meldungen;
    std::vector<std::string> laufJahre;
    const auto gestartet = [&](year_month_day heute) {
        auto fenster = AmTag(umgebung, meldungen, heute);
        if (fenster) {
            fenster->LaufStarten = [&](const Ordner&, const std::string& jahr, Einstellungsliste&,
                                       Frontend&, Ausgabeform) {
                laufJahre.push_back(jahr);
                return Laufergebnis{};
            };
        }
        return fenster;
    };
    const auto ausgewaehlt = [](const Hauptfenster& fenster) {
        const auto* eintrag = Finden<QListWidget>(fenster, "List2")->currentItem();
        return eintrag ? eintrag->text() : QString();
    };
    {
        // A fresh install: only the samples, which the list says they are.
        auto fenster = gestartet(2026y / December / 15);
        QVERIFY(fenster);
        QCOMPARE(Jahre(*fenster), (QStringList{QStringLiteral("2026 (Beispieldaten)"),
                                               QStringLiteral("2027 (Beispieldaten)")}));
        QCOMPARE(ausgewaehlt(*fenster), QStringLiteral("2027 (Beispieldaten)"));
        // The run gets the year, not the text the list shows.
        QTest::mouseClick(Finden<QPushButton>(*fenster, "BefErstellen"), Qt::LeftButton);
        QTRY_COMPARE(laufJahre, (std::vector<std::string>{"2027"}));
    }
    // A real year beside them is chosen, in December as in summer; in December the real
    // data of the coming year before it.
    QVERIFY(umgebung.JahresdateiAnlegen(2025));
    for (const year_month_day heute : {2026y / December / 15, 2026y / June / 15}) {
        auto fenster = gestartet(heute);
        QVERIFY(fenster);
        QCOMPARE(Jahre(*fenster),
                 (QStringList{QStringLiteral("2025"), QStringLiteral("2026 (Beispieldaten)"),
                              QStringLiteral("2027 (Beispieldaten)")}));
        QCOMPARE(ausgewaehlt(*fenster), QStringLiteral("2025"));
    }
    QVERIFY(umgebung.JahresdateiAnlegen(2027));
    {
        auto fenster = gestartet(2026y / December / 15);
        QVERIFY(fenster);
        QCOMPARE(ausgewaehlt(*fenster), QStringLiteral("2027"));
        // A year changed by another program keeps the selection by its year.
        QVERIFY(BeispielAnlegen(umgebung, 2028));
        QTRY_COMPARE(Jahre(*fenster).size(), 4);
        QCOMPARE(Jahre(*fenster).back(), QStringLiteral("2028 (Beispieldaten)"));
        QCOMPARE(ausgewaehlt(*fenster), QStringLiteral("2027"));
    }
}

void JahreshinweisTest::importieren_mitAltTasteUndInDerTabfolge()
{
    QVERIFY(umgebung_->JahresdateiAnlegen(2026));
    Meldungen meldungen;
    auto fenster = AmTag(*umgebung_, meldungen, 2026y / June / 15);
    QVERIFY(fenster);
    int dateiwahl = 0;
    fenster->findChild<Losungsimport*>()->DateiWaehlen = [&] {
        ++dateiwahl;
        return QString();
    };
    auto* knopf = Finden<QPushButton>(*fenster, "BefImportieren");
    QCOMPARE(knopf->text(), QStringLiteral("Losungen &importieren…"));
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    // The mnemonic clicks the button (animated, a moment later).
    QTest::keyClick(fenster.get(), Qt::Key_I, Qt::AltModifier);
    QTRY_COMPARE(dateiwahl, 1);
    // Where it stands: after the saved looks' buttons, before the form of the pages.
    QCOMPARE(Finden<QWidget>(*fenster, "BefSpeichern")->nextInFocusChain(), knopf);
    QCOMPARE(knopf->nextInFocusChain(), Finden<QWidget>(*fenster, "ComboAusgabeform"));
}

int main(int argc, char** argv)
{
    return TestsAusfuehren<JahreshinweisTest>(argc, argv);
}

#include "JahreshinweisTest.moc"
