// The window at its edges: lists whose mark always agrees with the program, the focus that
// chooses nothing, the pointer over messages during a run, centring and scrolling, long
// entries, German buttons and dialogs, the browsers' context menus, and the keyboard's
// way through page 1 with a name for every control.

#include "hauptfenster/Hauptfenster.h"
#include "Fensterhilfen.h"
#include "editor/EinstellungSpeichernDialog.h"
#include "gemeinsam/Auswahlliste.h"
#include "gemeinsam/Benennung.h"
#include "gemeinsam/Browsermenue.h"
#include "gemeinsam/Meldung.h"
#include "gemeinsam/Platzierung.h"

#include "plattform/Anwendung.h"
#include "settings/Einstellungsliste.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <optional>

using namespace vespera;
using namespace vespera::test;

namespace {

// The texts of the buttons of the modal dialog that shows next, without their mnemonic
// marks, in the dialog's order; the dialog is then closed by `schliessen`.
struct Dialogbeobachter {
    // The window title of the dialog that was caught.
    QString titel;
    // One entry per visible button with text, in the order findChildren returns them; callers sort
    // before they compare.
    QStringList knoepfe;
    // Set as soon as a modal dialog was found, so a test can tell "no dialog appeared" from "a
    // dialog with other buttons".
    bool gesehen = false;

    // Must be called before the call that opens the dialog, since that call blocks in the dialog's
    // own event loop. The timer polls every 10 ms; ticks find nothing until a modal widget exists,
    // and the first tick that finds one records it, hands it to `schliessen` and retires the
    // timer. The timer has no parent and is removed only once a dialog has been seen.
    void Beobachten(std::function<void(QWidget*)> schliessen)
    {
        auto* uhr = new QTimer;
        uhr->setInterval(10);
        // The timer is the connection's context object, so the connection ends with the timer.
        QObject::connect(uhr, &QTimer::timeout, uhr, [this, uhr, schliessen] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) {
                return;
            }
            gesehen = true;
            titel = dialog->windowTitle();
            for (const QAbstractButton* knopf : dialog->findChildren<QAbstractButton*>()) {
                if (knopf->isVisible() && !knopf->text().isEmpty()) {
                    knoepfe << Vorlesetext(knopf->text());
                }
            }
            schliessen(dialog);
            // deleteLater rather than delete, because this lambda runs inside the timer's own
            // timeout signal.
            uhr->deleteLater();
        });
        uhr->start();
    }
};

// The name an accessibility client such as a screen reader gets; empty when Qt offers no
// accessible interface for the widget.
QString Name(QWidget* w)
{
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
    return schnittstelle ? schnittstelle->text(QAccessible::Name) : QString();
}

// The row of the selected entry; -1 for none, -2 for more than one.
int MarkierteZeile(const QListWidget* liste)
{
    // The list's own selection, not the program's choice, so the tests can compare the two.
    const auto markiert = liste->selectedItems();
    if (markiert.isEmpty()) {
        return -1;
    }
    return markiert.size() == 1 ? liste->row(markiert.front()) : -2;
}

} // namespace

// Every test function gets a fresh Testumgebung from init() and loses it in cleanup(), so no state
// carries over between functions or data rows.
class BedienungTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Before the toolkit's translations are loaded: the program's own German buttons.
    void meldungsknoepfe_deutschOhneUebersetzung_data();
    void meldungsknoepfe_deutschOhneUebersetzung();

    void liste_markierungNichtWegzunehmen_data();
    void liste_markierungNichtWegzunehmen();
    void liste1_fokusWaehltNichts_data();
    void liste1_fokusWaehltNichts();
    void meldungWaehrendLauf_normalerZeiger();
    void fenster_mittigMitRahmenUndOhneRollbalken();
    void sichtbareGroesse_data();
    void sichtbareGroesse();
    void laufeintrag_ganzLesbar();
    void browsermenue_nurKopieren();
    void browsermenue_echt_data();
    void browsermenue_echt();
    void browser_keineTabstopps();
    void tabfolge_allesErreichtUndBenannt_data();
    void tabfolge_allesErreichtUndBenannt();
    void beschriftungen_fuehrenZumControl();

    // With the toolkit's German translations, as main() loads them.
    void dialoge_deutsch_data();
    void dialoge_deutsch();

private:
    // Optional so that init() can build it and cleanup() can destroy it anew for each test.
    std::optional<Testumgebung> umgebung_;
};

void BedienungTest::init()
{
    umgebung_.emplace();
    QVERIFY(umgebung_->Gueltig());
}

void BedienungTest::cleanup()
{
    umgebung_.reset();
    // Fails the test that left a wait cursor or an open modal dialog behind, instead of letting it
    // disturb the tests after it.
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!QApplication::activeModalWidget());
}

void BedienungTest::meldungsknoepfe_deutschOhneUebersetzung_data()
{
    QTest::addColumn<int>("knoepfe");
    QTest::addColumn<QStringList>("texte");
    QTest::newRow("OK") << int(QMessageBox::Ok) << QStringList{QStringLiteral("OK")};
    // Listed in alphabetical order, because the test sorts the observed texts; the order on screen
    // depends on the platform's button layout.
    QTest::newRow("Ja Nein Abbrechen")
        << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
        << QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Ja"), QStringLiteral("Nein")};
}

void BedienungTest::meldungsknoepfe_deutschOhneUebersetzung()
{
    QFETCH(int, knoepfe);
    QFETCH(QStringList, texte);
    MeldungsAnfrage anfrage;
    anfrage.text = QStringLiteral("Frage");
    anfrage.titel = QStringLiteral("Titel");
    anfrage.knoepfe = QMessageBox::StandardButtons(knoepfe);
    Dialogbeobachter beobachter;
    // reject() closes the box, so MeldungZeigen returns and the test can go on.
    beobachter.Beobachten([](QWidget* dialog) { static_cast<QMessageBox*>(dialog)->reject(); });
    MeldungZeigen(nullptr, anfrage);
    QVERIFY(beobachter.gesehen);
    QCOMPARE(beobachter.titel, QStringLiteral("Titel"));
    // Sorted because the order of the buttons differs between platform styles.
    beobachter.knoepfe.sort();
    QCOMPARE(beobachter.knoepfe, texte);
}

void BedienungTest::liste_markierungNichtWegzunehmen_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<bool>("tastatur");
    // Ctrl+click and Ctrl+Space would toggle the mark off in a multi-selection list; both lists
    // must keep it.
    QTest::newRow("gespeicherte Einstellungen, Strg+Klick") << QStringLiteral("List1") << false;
    QTest::newRow("gespeicherte Einstellungen, Strg+Leertaste") << QStringLiteral("List1") << true;
    QTest::newRow("Schriftfamilie, Strg+Klick") << QStringLiteral("ListSchriftLosung") << false;
    QTest::newRow("Schriftfamilie, Strg+Leertaste") << QStringLiteral("ListSchriftLosung") << true;
}

void BedienungTest::liste_markierungNichtWegzunehmen()
{
    QFETCH(QString, liste);
    QFETCH(bool, tastatur);
    Meldungen meldungen;
    auto fenster = Gestartet(*umgebung_, meldungen.Funktion());
    QVERIFY(fenster);
    auto* l = Finden<QListWidget>(*fenster, liste);
    QVERIFY(l && l->isVisible());
    // Schriftfamilie: a look with another font than the first one in the list.
    l->setCurrentRow(2);
    const int zeile = MarkierteZeile(l);
    QCOMPARE(zeile, 2);
    const Einstellung vorher = fenster->Einstellungen().AktEinstellung();
    const int auswahlVorher = fenster->Einstellungen().Auswahl();

    if (tastatur) {
        QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier);
    } else {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          l->visualItemRect(l->item(zeile)).center());
    }

    // The mark stays, and it is what the program holds.
    QCOMPARE(MarkierteZeile(l), zeile);
    // Neither the program's choice nor the current look may change from the toggle attempt.
    QCOMPARE(fenster->Einstellungen().Auswahl(), auswahlVorher);
    QCOMPARE(fenster->Einstellungen().AktEinstellung(), vorher);
    if (liste == QStringLiteral("List1")) {
        // In List1 the marked row is the program's choice itself; in the font list, the marked
        // row's UserRole holds the number of the current look's font family.
        QCOMPARE(fenster->Einstellungen().Auswahl(), zeile);
    } else {
        QCOMPARE(l->item(zeile)->data(Qt::UserRole).toInt(), int(vorher.Schriftfamilie));
    }
}

void BedienungTest::liste1_fokusWaehltNichts_data()
{
    QTest::addColumn<int>("wahl");     // 0 none, 1 Enter, 2 arrow down, 3 click on row 2
    QTest::addColumn<int>("erwartet"); // the chosen row afterwards, -1 none
    QTest::newRow("nur Fokus") << 0 << -1;
    // Enter chooses the current row 0, the arrow key moves to row 1, and the click takes row 2, so
    // both the program's choice and the list's mark must show that row.
    QTest::newRow("Eingabetaste") << 1 << 0;
    QTest::newRow("Pfeil nach unten") << 2 << 1;
    QTest::newRow("Klick") << 3 << 2;
}

void BedienungTest::liste1_fokusWaehltNichts()
{
    QFETCH(int, wahl);
    QFETCH(int, erwartet);
    Meldungen meldungen;
    auto fenster = Gestartet(*umgebung_, meldungen.Funktion());
    QVERIFY(fenster);
    // The window must be active for the key events below to reach the focused widget.
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    // The standard look, then a change of it that no saved look holds.
    QTest::mouseClick(Finden<QPushButton>(*fenster, "Command6"), Qt::LeftButton);
    // After the standard look, no saved look is chosen (-1).
    QCOMPARE(fenster->Einstellungen().Auswahl(), -1);
    auto* gross = Finden<QCheckBox>(*fenster, "Check6");
    gross->click();
    const Einstellung geaendert = fenster->Einstellungen().AktEinstellung();
    // The look follows the box: 1 when it is checked, 0 when it is not.
    QCOMPARE(geaendert.SchriftGross, std::int16_t(gross->isChecked() ? 1 : 0));

    // Shift+Tab from the first control after the list lands on the list.
    auto* liste = Finden<QListWidget>(*fenster, "List1");
    Finden<QPushButton>(*fenster, "Command6")->setFocus(Qt::OtherFocusReason);
    // Backtab goes to the control before Command6, which must be the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), liste);
    QCOMPARE(fenster->Einstellungen().Auswahl(), -1);
    QCOMPARE(fenster->Einstellungen().AktEinstellung(), geaendert);
    // Focus alone chooses nothing: no row is marked, and the changed look stays in place.
    QCOMPARE(MarkierteZeile(liste), -1);

    switch (wahl) {
    case 1:
        QTest::keyClick(liste, Qt::Key_Return);
        break;
    case 2:
        QTest::keyClick(liste, Qt::Key_Down);
        break;
    case 3:
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                          liste->visualItemRect(liste->item(2)).center());
        break;
    default:
        break;
    }
    QCOMPARE(fenster->Einstellungen().Auswahl(), erwartet);
    QCOMPARE(MarkierteZeile(liste), erwartet);
    if (erwartet < 0) {
        QCOMPARE(fenster->Einstellungen().AktEinstellung(), geaendert);
    } else {
        QCOMPARE(fenster->Einstellungen().AktEinstellung().Name,
                 fenster->Einstellungen().AusgewaehlterText());
    }
}

void BedienungTest::meldungWaehrendLauf_normalerZeiger()
{
    Meldungen meldungen;
    std::optional<Qt::CursorShape> zeigerBeiMeldung;
    // Instead of showing a dialog, the message function records the pointer shape in force while a
    // message is up, and answers OK.
    auto fenster = Gestartet(*umgebung_, [&](QWidget*, const MeldungsAnfrage&) {
        const QCursor* zeiger = QApplication::overrideCursor();
        // With no override cursor, the system's normal pointer applies, counted here as the arrow.
        zeigerBeiMeldung = zeiger ? zeiger->shape() : Qt::ArrowCursor;
        return QMessageBox::Ok;
    });
    QVERIFY(fenster);

    // As a run does: lock, report the damaged data file, unlock. A failing check leaves
    // no lock behind for the tests after it.
    const auto entsperren = qScopeGuard([&] { fenster->Entsperren(); });
    // Locking sets the wait cursor as an override, which the next two checks confirm.
    fenster->Sperren(366);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    fenster->Meldung("kein Losungstext vorhanden!", Symbol::Information, Knoepfe::Ok,
                     "Internet-Losungen");
    // While the message is up, the pointer is the arrow even in the middle of a run.
    QCOMPARE(zeigerBeiMeldung, std::optional<Qt::CursorShape>(Qt::ArrowCursor));
    // Busy again for the rest of the run, and nothing left over after it.
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    fenster->Entsperren();
    QVERIFY(!QApplication::overrideCursor());

    // Outside a run the pointer is not touched.
    zeigerBeiMeldung.reset();
    fenster->Meldung("Hinweis", Symbol::Information, Knoepfe::Ok, "Internet-Losungen");
    QCOMPARE(zeigerBeiMeldung, std::optional<Qt::CursorShape>(Qt::ArrowCursor));
    QVERIFY(!QApplication::overrideCursor());
}

void BedienungTest::fenster_mittigMitRahmenUndOhneRollbalken()
{
    Meldungen meldungen;
    auto fenster = Gestartet(*umgebung_, meldungen.Funktion());
    QVERIFY(fenster);
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    // The frame as the window system has it, centred in the work area.
    const QRect arbeit = fenster->screen()->availableGeometry();
    // The margins the window system adds around the client area, taken from the native window.
    const QMargins rahmen = fenster->windowHandle()->frameMargins();
    const QRect aussen = fenster->geometry().marginsAdded(rahmen);
    // The widget's frame geometry must agree with the client geometry grown by those margins.
    QCOMPARE(fenster->frameGeometry(), aussen);
    // The tests' offscreen screen is 800 x 800 pixels; its frame adds 2 pixels on each
    // side of the 793 x 545 window: 797 x 549 stand 1 pixel from the left (3 / 2, rounded
    // down) and 125 from the top (251 / 2).
    QCOMPARE(arbeit, QRect(0, 0, 800, 800));
    QCOMPARE(aussen.topLeft() - arbeit.topLeft(), QPoint(1, 125));
    QCOMPARE(aussen.size(), QSize(797, 549));

    // Where it fits, the content stands where it stood without the scroll area.
    const Platzierung p = Platzierung::Fuer(*fenster);
    auto* leiste = Finden<QWidget>(*fenster, "TabStrip1");
    // The tab strip stands at the top of the window, offset down by 120 units as Platzierung
    // converts them to pixels.
    QCOMPARE(leiste->mapTo(fenster.get(), QPoint(0, 0)), QPoint(0, p.HoeheInPixeln(120)));
    // The window's client size is the 11895 × 8175 units converted the same way.
    QCOMPARE(fenster->size(), QSize(p.BreiteInPixeln(11895), p.HoeheInPixeln(8175)));
    auto* rollbereich = Finden<QScrollArea>(*fenster, "Rollbereich");
    QVERIFY(rollbereich);
    QVERIFY(!rollbereich->horizontalScrollBar()->isVisible());
    QVERIFY(!rollbereich->verticalScrollBar()->isVisible());
    // The scroll area itself is no Tab stop.
    QCOMPARE(rollbereich->focusPolicy(), Qt::NoFocus);
}

void BedienungTest::sichtbareGroesse_data()
{
    QTest::addColumn<QSize>("inhalt");
    QTest::addColumn<QSize>("platz");
    QTest::addColumn<QSize>("erwartet");
    QTest::newRow("passt") << QSize(793, 545) << QSize(1280, 1000) << QSize(793, 545);
    QTest::newRow("passt genau") << QSize(793, 545) << QSize(793, 545) << QSize(793, 545);
    // 545 is taller than 400, so a 16-pixel vertical bar joins on the right: 793+16 = 809 fits
    // into 1280, giving 809 × 400.
    QTest::newRow("zu hoch: Rollbalken rechts daneben")
        << QSize(793, 545) << QSize(1280, 400) << QSize(793 + 16, 400);
    QTest::newRow("zu breit: Rollbalken darunter")
        << QSize(793, 545) << QSize(700, 1000) << QSize(700, 545 + 16);
    // 793 is wider than 700, so a horizontal bar adds 16 to the height; 561 then exceeds 550, so a
    // vertical bar is needed too, and both sides are clipped to the available 700 × 550.
    QTest::newRow("zu breit, der Rollbalken macht es zu hoch")
        << QSize(793, 545) << QSize(700, 550) << QSize(700, 550);
    QTest::newRow("zu hoch, der Rollbalken macht es zu breit")
        << QSize(793, 545) << QSize(800, 500) << QSize(800, 500);
    QTest::newRow("beides zu groß") << QSize(1586, 1090) << QSize(1280, 990) << QSize(1280, 990);
}

void BedienungTest::sichtbareGroesse()
{
    QFETCH(QSize, inhalt);
    QFETCH(QSize, platz);
    QFETCH(QSize, erwartet);
    // The third argument is the thickness of a scroll bar, 16 pixels in every row.
    QCOMPARE(SichtbareGroesse(inhalt, platz, 16), erwartet);
}

void BedienungTest::laufeintrag_ganzLesbar()
{
    Meldungen meldungen;
    auto fenster = Gestartet(*umgebung_, meldungen.Funktion());
    QVERIFY(fenster);
    // Two runs for the same year 42 seconds apart, so the entries differ only in their seconds.
    fenster->Einstellungen().Laufeintrag(Zeitpunkt{2026, 12, 13, 13, 1, 5}, "2026");
    fenster->Einstellungen().Laufeintrag(Zeitpunkt{2026, 12, 13, 13, 1, 47}, "2026");
    auto* liste = Finden<QListWidget>(*fenster, "List1");
    QCOMPARE(liste->item(0)->text(), QStringLiteral("für 2026: 13.12.2026 13:01:05"));
    QCOMPARE(liste->item(1)->text(), QStringLiteral("für 2026: 13.12.2026 13:01:47"));
    // Lets the list lay itself out, so that the viewport width and the scroll bar's range are up
    // to date before they are read.
    QCoreApplication::processEvents();
    for (int i = 0; i < liste->count(); ++i) {
        const QListWidgetItem* eintrag = liste->item(i);
        // The whole text as tooltip, and reachable: it fits, or the list scrolls sideways.
        QCOMPARE(eintrag->toolTip(), eintrag->text());
        const int breite = liste->fontMetrics().horizontalAdvance(eintrag->text());
        const bool passt = breite <= liste->viewport()->width();
        // An entry that is too wide passes only when sideways scrolling is allowed and actually
        // has a range to scroll.
        QVERIFY2(passt || (liste->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
                           liste->horizontalScrollBar()->maximum() > 0),
                 qPrintable(eintrag->text()));
    }
    // The settings file keeps the names as the run made them.
    // The full name: the time as digits (the order of the list), four blanks, what shows.
    QCOMPARE(fenster->Einstellungen().List1()[0],
             std::string("13122026130105    f\xFCr 2026: 13.12.2026 13:01:05"));
    QCOMPARE(fenster->Einstellungen().List1()[1],
             std::string("13122026130147    f\xFCr 2026: 13.12.2026 13:01:47"));
}

void BedienungTest::browsermenue_nurKopieren()
{
    QWebEngineView ansicht;
    QWebEnginePage& seite = *ansicht.page();
    QMenu menue;
    // The menu is built from the page's own actions, as the browser offers them: navigation,
    // copying, a new window, select all, save and source, plus a plain action outside the page's
    // set.
    for (const auto art : {QWebEnginePage::Back, QWebEnginePage::Forward, QWebEnginePage::Reload}) {
        menue.addAction(seite.action(art));
    }
    menue.addSeparator();
    menue.addAction(seite.action(QWebEnginePage::Copy));
    menue.addAction(seite.action(QWebEnginePage::CopyLinkToClipboard));
    menue.addSeparator();
    menue.addAction(seite.action(QWebEnginePage::OpenLinkInNewWindow));
    menue.addSeparator();
    menue.addAction(seite.action(QWebEnginePage::SelectAll));
    menue.addSeparator();
    menue.addAction(seite.action(QWebEnginePage::SavePage));
    menue.addAction(seite.action(QWebEnginePage::ViewSource));
    menue.addAction(QStringLiteral("Untersuchen"));

    // Only the copying actions and select-all are kept, and the separators between groups that
    // vanished collapse into one.
    BrowsermenueBeschraenken(menue, seite);

    const QList<QAction*> rest = menue.actions();
    // Four remain: both copy entries, one separator, and select all.
    QCOMPARE(rest.size(), 4);
    QCOMPARE(rest[0], seite.action(QWebEnginePage::Copy));
    QCOMPARE(rest[1], seite.action(QWebEnginePage::CopyLinkToClipboard));
    QVERIFY(rest[2]->isSeparator());
    QCOMPARE(rest[3], seite.action(QWebEnginePage::SelectAll));
}

void BedienungTest::browsermenue_echt_data()
{
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("rahmen");
    QTest::addColumn<bool>("verweis"); // a right-click on a link, else on selected text
    QTest::addColumn<int>("erwartet"); // the action the menu must hold
    // Both frames of the preview get a row for text and a row for a link.
    for (const char* rahmen : {"Frame_Losung", "Frame_Kalender"}) {
        QTest::addRow("Vorschau %s, markierter Text", rahmen)
            << QStringLiteral("WB1") << QString::fromLatin1(rahmen) << false
            << int(QWebEnginePage::Copy);
        QTest::addRow("Vorschau %s, Verweis", rahmen)
            << QStringLiteral("WB1") << QString::fromLatin1(rahmen) << true
            << int(QWebEnginePage::CopyLinkToClipboard);
    }
    QTest::newRow("Testseite, markierter Text")
        << QStringLiteral("WB2") << QStringLiteral("Frame_Unten") << false
        << int(QWebEnginePage::Copy);
    QTest::newRow("Testseite, Verweis") << QStringLiteral("WB2") << QStringLiteral("Frame_Unten")
                                        << true << int(QWebEnginePage::CopyLinkToClipboard);
}

// The menu a right-click into the page opens, as the browser asks for it: only the
// copying entries, whatever the page's own menu would offer there.
void BedienungTest::browsermenue_echt()
{
    QFETCH(QString, browser);
    QFETCH(QString, rahmen);
    QFETCH(bool, verweis);
    QFETCH(int, erwartet);
    // For the test page: a year whose calendar has text and a link.
    QVERIFY(umgebung_->JahresdateiAnlegen(2024));
    const std::filesystem::path jahr = umgebung_->LosungPfad() / "2024";
    std::filesystem::create_directories(jahr);
    // The calendar needs text outside a link as well as a link, so that both kinds of right-click
    // find something to hit.
    std::ofstream(jahr / "kalender.html")
        << "<html><head><title>Kalender 2024</title></head><body><p>Januar 2024</p>"
           "<p><a href=\"0417.html\">17</a></p></body></html>";
    std::ofstream(jahr / "0417.html") << "<html><body>2024</body></html>";
    Meldungen meldungen;
    auto fenster = Gestartet(*umgebung_, meldungen.Funktion());
    QVERIFY(fenster);
    auto* ansicht = Finden<QWebEngineView>(*fenster, browser);
    QVERIFY(ansicht);
    const QString dokument = QStringLiteral("window.frames['%1'].document").arg(rahmen);
    // The test page shows the calendar only after a year is chosen in List3 and Command3 is
    // pressed; the test waits for the frame's title to name that calendar.
    if (browser == QStringLiteral("WB2")) {
        fenster->RegisterEinrichten(2);
        auto* jahre = Finden<QListWidget>(*fenster, "List3");
        QVERIFY(Warten([&] { return jahre->count() > 0; }, Wartezeit));
        jahre->setCurrentRow(0);
        QTest::mouseClick(Finden<QPushButton>(*fenster, "Command3"), Qt::LeftButton);
        QVERIFY(Warten(
            [&] {
                // The try/catch returns '' while the frame or its document is not there yet, so
                // the wait keeps polling instead of failing.
                return Skript(
                           ansicht,
                           QStringLiteral(
                               "(function () { try { return %1.title; } catch (e) { return ''; } })()")
                               .arg(dokument)) == QStringLiteral("Kalender 2024");
            },
            Wartezeit));
    } else {
        // The preview loads by itself; the wait lasts until the frame has finished loading and
        // holds a link.
        QVERIFY(Warten(
            [&] {
                return Skript(
                           ansicht,
                           QStringLiteral(
                               "(function () { try { return %1.readyState == 'complete' && "
                               "%1.querySelector('a[href]') != null; } catch (e) { return false; } })()")
                               .arg(dokument))
                    .toBool();
            },
            Wartezeit));
    }
    QVERIFY(ansicht->isVisible());
    // The view's focus proxy is the widget that receives the mouse events, so the click goes
    // there.
    QWidget* flaeche = ansicht->focusProxy();
    QVERIFY(flaeche);

    // The middle of the first link or of the first text in the frame, in the view's
    // coordinates; for text, the frame's whole text is selected first.
    const QString ziel =
        verweis
            ? QStringLiteral("d.querySelector('a[href]')")
            : QStringLiteral(
                  "(function () { var w = d.createTreeWalker(d.body, NodeFilter.SHOW_TEXT);"
                  " while (w.nextNode()) { var r = d.createRange(); r.selectNodeContents(w.currentNode);"
                  " var b = r.getBoundingClientRect();"
                  " if (w.currentNode.nodeValue.trim() && b.width > 0 && b.height > 0 &&"
                  " !w.currentNode.parentNode.closest('a')) { return r; } }"
                  " return null; })()");
    // Adds the frame's offset in the view to the target's offset in the frame. x lies at most 8
    // pixels into the target, so a long line is not hit beyond its visible part, and y at its
    // middle. For text, the whole body is selected first, so that copying is on offer.
    const QVariant ort = Skript(
        ansicht,
        QStringLiteral(
            "(function () { var f = window.frames['%1']; var d = f.document; var z = %2;"
            " if (!z) { return null; }"
            " if (!%3) { f.getSelection().selectAllChildren(d.body); }"
            " var r = z.getBoundingClientRect(); var a = f.frameElement.getBoundingClientRect();"
            " return [Math.round(a.left + r.left + Math.min(r.width / 2, 8)), Math.round(a.top + r.top + r.height / 2)]; })()")
            .arg(rahmen, ziel, verweis ? QStringLiteral("true") : QStringLiteral("false")));
    const QVariantList punkt = ort.toList();
    QVERIFY2(punkt.size() == 2, qPrintable(ort.toString()));
    const QPoint stelle(punkt[0].toInt(), punkt[1].toInt());
    // The point must lie in the visible area, or the click would miss the page.
    QVERIFY2(flaeche->rect().contains(stelle),
             qPrintable(QStringLiteral("%1,%2").arg(stelle.x()).arg(stelle.y())));

    // Move, press and release, as a real right-click sends them, so the browser asks for its
    // context menu.
    QTest::mouseMove(flaeche, stelle);
    QTest::mousePress(flaeche, Qt::RightButton, {}, stelle);
    QTest::mouseRelease(flaeche, Qt::RightButton, {}, stelle);
    QMenu* menue = nullptr;
    QVERIFY2(Warten(
                 [&] {
                     menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                     return menue != nullptr;
                 },
                 Wartezeit),
             "kein Kontextmenü");
    // Closes the menu even when a check fails, so no open popup carries over into the next test.
    const auto schliessen = qScopeGuard([&] { menue->close(); });
    QWebEnginePage& seite = *ansicht->page();
    // The only actions a context menu may hold: copying text, links or images, and select all.
    const QWebEnginePage::WebAction erlaubt[] = {
        QWebEnginePage::Copy, QWebEnginePage::CopyLinkToClipboard,
        QWebEnginePage::CopyImageToClipboard, QWebEnginePage::CopyImageUrlToClipboard,
        QWebEnginePage::SelectAll};
    QStringList eintraege;
    bool gefunden = false;
    // Every entry as text, with "--" for separators, for the failure messages below.
    for (QAction* aktion : menue->actions()) {
        eintraege << (aktion->isSeparator() ? QStringLiteral("--") : Vorlesetext(aktion->text()));
    }
    const QString liste = eintraege.join(QStringLiteral(" | "));
    for (QAction* aktion : menue->actions()) {
        if (aktion->isSeparator()) {
            continue;
        }
        bool zugelassen = false;
        for (const auto art : erlaubt) {
            zugelassen = zugelassen || seite.action(art) == aktion;
        }
        QVERIFY2(zugelassen, qPrintable(QStringLiteral("nicht zum Kopieren: ") + liste));
        // The expected action for this kind of click must be present too, not merely nothing
        // forbidden.
        gefunden = gefunden || aktion == seite.action(QWebEnginePage::WebAction(erwartet));
    }
    QVERIFY2(gefunden, qPrintable(QStringLiteral("fehlt: ") +
                                  seite.action(QWebEnginePage::WebAction(erwartet))->text() +
                                  QStringLiteral(" in ") + liste));
    // The trimming leaves no separator at the very top or bottom of the menu.
    QVERIFY2(!menue->actions().front()->isSeparator() && !menue->actions().back()->isSeparator(),
             qPrintable(liste));
}

void BedienungTest::browser_keineTabstopps()
{
    Meldungen meldungen;
    auto fenster = Gestartet(*umgebung_, meldungen.Funktion());
    QVERIFY(fenster);
    for (const char* name : {"WB1", "WB2"}) {
        auto* ansicht = Finden<QWebEngineView>(*fenster, name);
        QVERIFY(ansicht);
        // The views take no focus, so Tab passes over them, and their menu comes from the program,
        // not the page.
        QCOMPARE(ansicht->focusPolicy(), Qt::NoFocus);
        QCOMPARE(ansicht->contextMenuPolicy(), Qt::CustomContextMenu);
        QVERIFY(!Name(ansicht).isEmpty());
    }
}

void BedienungTest::tabfolge_allesErreichtUndBenannt_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<int>("einstellungsseite");
    // Page 1 with each of the five settings pages, then the test page 2 with settings page 1.
    for (int n = 1; n <= 5; ++n) {
        QTest::addRow("Seite 1 mit Einstellungsseite %d", n) << 1 << n;
    }
    QTest::newRow("Testseite") << 2 << 1;
}

void BedienungTest::tabfolge_allesErreichtUndBenannt()
{
    QFETCH(int, seite);
    QFETCH(int, einstellungsseite);
    // Gives the test page a year to list, so that its controls are in the state a user meets.
    QVERIFY(umgebung_->JahresdateiAnlegen(2024));
    // A year the test page lists: its calendar and its page of 17 April.
    const std::filesystem::path jahr = umgebung_->LosungPfad() / "2024";
    std::filesystem::create_directories(jahr);
    for (const char* datei : {"kalender.html", "0417.html"}) {
        std::ofstream(jahr / datei) << "<html><body>2024</body></html>";
    }
    Meldungen meldungen;
    auto fenster = Gestartet(*umgebung_, meldungen.Funktion());
    QVERIFY(fenster);
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    // Page and settings page are set before the expected Tab stops are collected.
    fenster->RegisterEinrichten(seite);
    fenster->RegisterEinrichtenEinst(einstellungsseite);
    // The page's browser has loaded: its own widgets are there.
    const char* browsername = seite == 1 ? "WB1" : "WB2";
    auto* vorschau = Finden<QWebEngineView>(*fenster, browsername);
    // The loaded browser creates its own child widgets; waiting for them lets the filter below
    // leave them out.
    QVERIFY(Warten([&] { return !vorschau->findChildren<QWidget*>().isEmpty(); }));

    // Every control on the page that the keyboard can reach, with the main tab strip.
    auto* hauptleiste = Finden<QWidget>(*fenster, "TabStrip1")->findChild<QTabBar*>();
    QList<QWidget*> erwartet{hauptleiste};
    for (QWidget* w : Finden<QWidget>(*fenster, QStringLiteral("Karte%1").arg(seite))
                          ->findChildren<QWidget*>()) {
        // Expected stops: visible, enabled, reached by Tab, not represented by a proxy, and not
        // inside the browser.
        if (w->isVisibleTo(fenster.get()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy() && !vorschau->isAncestorOf(w)) {
            // Of a group of option buttons only the chosen one is a Tab stop; the arrow
            // keys move within the group.
            if (auto* knopf = qobject_cast<QAbstractButton*>(w);
                knopf && knopf->group() && knopf->group()->exclusive() && !knopf->isChecked()) {
                continue;
            }
            erwartet << w;
        }
    }

    hauptleiste->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), hauptleiste);
    QList<QWidget*> erreicht{hauptleiste};
    // At most 200 presses; a full round ends when the focus comes back to the tab bar, and a
    // widget reached twice before that fails with the whole path so far.
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        if (w == hauptleiste) {
            break;
        }
        if (erreicht.contains(w)) {
            QStringList namen;
            for (QWidget* e : erreicht) {
                namen << e->objectName() + QLatin1Char('/') +
                             QString::fromLatin1(e->metaObject()->className());
            }
            QFAIL(qPrintable(QStringLiteral("reached twice: ") + w->objectName() +
                             QStringLiteral(" after ") + namen.join(QLatin1Char(' '))));
        }
        erreicht << w;
    }
    // Also fails when 200 presses did not lead back to the tab bar.
    QCOMPARE(QApplication::focusWidget(), hauptleiste);

    for (QWidget* w : erreicht) {
        // Every stop reached must also have an accessible name.
        QVERIFY2(w != vorschau && !vorschau->isAncestorOf(w), "the browser is a Tab stop");
        QVERIFY2(!Name(w).isEmpty(), qPrintable(QStringLiteral("no name: ") + w->objectName()));
    }
    for (QWidget* w : erwartet) {
        // Every expected stop must come up in the round; extra stops are allowed if they are
        // named.
        QVERIFY2(erreicht.contains(w),
                 qPrintable(QStringLiteral("not reached: ") + w->objectName()));
    }

    QVERIFY(erreicht.size() > 1);
    // The order itself is checked only for page 1 with settings page 1.
    if (seite != 1 || einstellungsseite != 1) {
        return;
    }
    // Top to bottom, left to right: the settings page, then the saved looks and the
    // buttons beside them, then the year and the run.
    const auto stelle = [&](const char* name) {
        QWidget* w = Finden<QWidget>(*fenster, name);
        if (auto* leiste = w->findChild<QTabBar*>()) {
            w = leiste;
        }
        return erreicht.indexOf(w);
    };
    const char* folge[] = {
        "TabStrip3",      "ListSchriftLosung", "Check6",       "Check4",      "Check9",
        "List1",          "Command6",          "Command7",     "BefLoeschen", "BefSpeichern",
        "BefImportieren", "ComboAusgabeform",  "TextGemeinde", "List2",       "BefErstellen"};
    // Each pair of neighbours in `folge`: the first is reached, and before the second.
    for (std::size_t i = 1; i < std::size(folge); ++i) {
        QVERIFY2(
            stelle(folge[i - 1]) >= 0 && stelle(folge[i - 1]) < stelle(folge[i]),
            qPrintable(QStringLiteral("%1 vor %2")
                           .arg(QString::fromLatin1(folge[i - 1]), QString::fromLatin1(folge[i]))));
    }
}

void BedienungTest::beschriftungen_fuehrenZumControl()
{
    Meldungen meldungen;
    auto fenster = Gestartet(*umgebung_, meldungen.Funktion());
    QVERIFY(fenster);
    // Label, the control it names, the name a screen reader says.
    const struct {
        const char* label;
        const char* control;
        const char16_t* name;
    } faelle[] = {
        {"Label6", "List1", u"Gespeicherte Einstellungen"},
        {"Label20", "NetFarben5", u"Hintergrundfarbe"},
        {"Label5", "ListSchriftLosung", u"Schriftfamilie"},
        {"Label3", "NetFarben3", u"Hintergrundfarbe 1. Zeile"},
        {"Label24", "TextDatenschutz", u"Hyperlink zur Datenschutzerklärung: Dateiname der Seite"},
        {"Label11", "Combo1", u"Hyperlink zu meiner Startseite einrichten: Fensterart"},
        {"Label19_0", "SbFarben1_0", u"Grundfarbe"},
        {"baLabel2", "baTextQuelle", u"Quelle der Bibeltexte"},
        {"Label13", "List3", u"Zuletzt erstellte Internet-Losungen"},
    };
    for (const auto& fall : faelle) {
        auto* label = Finden<QLabel>(*fenster, fall.label);
        auto* control = Finden<QWidget>(*fenster, fall.control);
        QVERIFY2(label && control, fall.label);
        // The buddy is what the label's mnemonic moves the focus to.
        QCOMPARE(label->buddy(), control);
        QCOMPARE(control->accessibleName(), QString::fromUtf16(fall.name));
    }
    // On page 1 with any settings page, no letter leads to two controls.
    for (int n = 1; n <= 5; ++n) {
        QStringList buchstaben;
        for (const QLabel* label : Finden<QWidget>(*fenster, "Karte1")->findChildren<QLabel*>()) {
            const QWidget* karte = label->parentWidget();
            if (karte->objectName().startsWith(QStringLiteral("KarteE")) &&
                karte->objectName() != QStringLiteral("KarteE%1").arg(n)) {
                continue;
            }
            // "&&" stands for a literal '&' and is removed first: "Farben && &Schrift" leaves
            // "&Schrift", whose letter is "s".
            const QString text = QString(label->text()).remove(QStringLiteral("&&"));
            const qsizetype stelle = text.indexOf(QLatin1Char('&'));
            if (stelle >= 0 && stelle + 1 < text.size()) {
                // A label with a mnemonic must have a buddy, or its letter leads nowhere.
                QVERIFY2(label->buddy(), qPrintable(label->objectName()));
                const QString buchstabe = text.mid(stelle + 1, 1).toLower();
                QVERIFY2(!buchstaben.contains(buchstabe),
                         qPrintable(label->objectName() + QLatin1Char(' ') + buchstabe));
                buchstaben << buchstabe;
            }
        }
        // At least three mnemonic labels per combination, so an empty search cannot pass.
        QVERIFY(buchstaben.size() >= 3);
    }
    // The picture buttons have names too.
    for (const char* name :
         {"BefLoeschen", "BefSpeichern", "Option1_0", "Option2_1", "baOption1_2"}) {
        // Buttons that show only a picture need an accessible name too.
        QVERIFY2(!Name(Finden<QWidget>(*fenster, name)).isEmpty(), name);
    }
}

void BedienungTest::dialoge_deutsch_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("knoepfe"); // sorted
    // Every button of the program's own dialogs is named; of the toolkit's print dialog
    // (properties, options, ...) only the two that end it.
    QTest::addColumn<bool>("alle");
    QTest::newRow("Meldung OK") << 0 << QString() << QStringList{QStringLiteral("OK")} << true;
    QTest::newRow("Meldung Ja/Nein/Abbrechen")
        << 1 << QString()
        << QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Ja"), QStringLiteral("Nein")}
        << true;
    QTest::newRow("Einstellung speichern")
        << 2 << QString() << QStringList{QStringLiteral("Abbrechen"), QStringLiteral("OK")} << true;
    QTest::newRow("Drucken") << 3 << QStringLiteral("Drucken")
                             << QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Drucken")}
                             << false;
}

void BedienungTest::dialoge_deutsch()
{
    QFETCH(int, dialog);
    QFETCH(QString, titel);
    QFETCH(QStringList, knoepfe);
    QFETCH(bool, alle);
    // static: the translations are loaded once for all rows, and every row checks the result.
    static const int geladen = plattform::DeutschLaden();
    QCOMPARE(geladen, 2);

    Dialogbeobachter beobachter;
    // Every dialog here is a QDialog, so reject() closes each one and its exec returns.
    beobachter.Beobachten([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    switch (dialog) {
    case 0:
    case 1: {
        MeldungsAnfrage anfrage;
        anfrage.text = QStringLiteral("Frage");
        anfrage.knoepfe = dialog == 0 ? QMessageBox::StandardButtons(QMessageBox::Ok)
                                      : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        MeldungZeigen(nullptr, anfrage);
        break;
    }
    case 2: {
        Einstellungsliste liste;
        Meldungen meldungen;
        EinstellungSpeichernDialog d(liste, meldungen.Funktion());
        // Asking for the name opens the save dialog modally; the observer closes it.
        d.NameErfragen(QStringLiteral("Neu"));
        break;
    }
    case 3: {
        QPrinter drucker;
        QPrintDialog d(&drucker);
        // The print dialog shows even without a printer set up; the observer catches and closes
        // it.
        d.exec();
        break;
    }
    default:
        QFAIL("unknown dialog");
    }
    QVERIFY(beobachter.gesehen);
    // A null title means the title is not checked for that row.
    if (!titel.isNull()) {
        QCOMPARE(beobachter.titel, titel);
    }
    QStringList gesehen;
    for (const QString& text : std::as_const(beobachter.knoepfe)) {
        if (alle || knoepfe.contains(text)) {
            gesehen << text;
        }
    }
    gesehen.sort();
    if (!alle) {
        // A text shown on several buttons counts once.
        gesehen.removeDuplicates();
    }
    // On failure, prints every button seen, not only the ones compared.
    QVERIFY2(gesehen == knoepfe, qPrintable(beobachter.knoepfe.join(QStringLiteral(" | "))));

    // The toolkit's own menus speak German too.
    QLineEdit feld;
    std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
    QStringList eintraege;
    for (const QAction* aktion : menue->actions()) {
        // The part after a tab is the shortcut; only the entry's name is compared.
        eintraege << Vorlesetext(aktion->text()).section(QLatin1Char('\t'), 0, 0);
    }
    QVERIFY2(eintraege.contains(QStringLiteral("Kopieren")),
             qPrintable(eintraege.join(QLatin1Char('|'))));
    QVERIFY2(eintraege.contains(QStringLiteral("Alles auswählen")),
             qPrintable(eintraege.join(QLatin1Char('|'))));
    QWebEnginePage seite;
    // A page made here, outside the window, must also name its copy action in German.
    QCOMPARE(Vorlesetext(seite.action(QWebEnginePage::Copy)->text()), QStringLiteral("Kopieren"));
}

int main(int argc, char** argv)
{
    return TestsAusfuehren<BedienungTest>(argc, argv);
}

#include "BedienungTest.moc"
