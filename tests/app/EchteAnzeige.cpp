// The window on a real X display, driven by real input: pointer clicks, typing, the wheel
// and keys are sent through the X server (xdotool), so that the window gets them the way
// a user's desk delivers them, focus changes and the accessibility queries they trigger
// included. The offscreen platform of the other window tests never delivers these.
// Run by echte_anzeige.sh inside Xvfb with a window manager, with and without an
// accessibility bus. A crash of the window ends this process, and the test fails.
//
//   VESPERA_DAUERLAUF_SCHRITTE   number of random steps of the soak (default 300)
//   VESPERA_DAUERLAUF_SAAT       seed of the soak (default 20261213)
//   VESPERA_BILDER               folder for a screenshot after each part (optional)

#include "Fensterhilfen.h"

#include "gemeinsam/Registerleiste.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QWebEngineView>
#include <QWidget>

#include <deque>
#include <functional>
#include <random>

using namespace vespera;
using namespace vespera::test;

namespace {

// Sends xdotool commands one after another from a timer. A click that opens a modal
// dialog runs the dialog's own event loop inside the click; the timer goes on firing
// there, so the following steps reach the dialog (an Escape closes it). When the list is
// done, a dialog still open is closed, so that the test's own code can go on.
class Bediener : public QObject {
public:
    // The xdotool arguments of one step, computed when the step is due (the place of a
    // control may have changed by then); an empty list sends nothing.
    using Schritt = std::function<QStringList()>;

    Bediener()
    {
        takt_.setInterval(40);
        connect(&takt_, &QTimer::timeout, this, [this] { Weiter(); });
    }

    void Anhaengen(Schritt schritt) { schritte_.push_back(std::move(schritt)); }
    // Steps that go before all others still waiting (from a step that found them).
    void Vorziehen(std::vector<Schritt> schritte)
    {
        schritte_.insert(schritte_.begin(), std::make_move_iterator(schritte.begin()),
                         std::make_move_iterator(schritte.end()));
    }

    // Runs every step; false when a step hangs.
    bool Abarbeiten(int ms = 120000)
    {
        takt_.start();
        const bool fertig =
            Warten([this] { return schritte_.empty() && !Laeuft() && !ModalOffen(); }, ms);
        takt_.stop();
        if (haengend_ > 0) {
            qWarning("%d Schritte hingen", haengend_);
        }
        return fertig && haengend_ == 0;
    }

    int Gesendet() const { return gesendet_; }

private:
    bool Laeuft() const { return prozess_.state() != QProcess::NotRunning; }

    static bool ModalOffen() { return QApplication::activeModalWidget() != nullptr; }

    void Weiter()
    {
        if (Laeuft()) {
            // A step that hangs is given up; the test then fails on its count.
            if (ruhe_.elapsed() > 10000) {
                prozess_.kill();
                ++haengend_;
            }
            return;
        }
        // Time for the window to answer what the last step did.
        if (ruhe_.isValid() && ruhe_.elapsed() < 120) {
            return;
        }
        if (schritte_.empty()) {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                dialog->close();
            }
            return;
        }
        const Schritt schritt = std::move(schritte_.front());
        schritte_.pop_front();
        const QStringList argumente = schritt();
        ruhe_.start();
        if (!argumente.isEmpty()) {
            ++gesendet_;
            prozess_.start(QStringLiteral("xdotool"), argumente);
        }
    }

    QTimer takt_;
    QProcess prozess_;
    QElapsedTimer ruhe_;
    std::deque<Schritt> schritte_;
    int gesendet_ = 0;
    int haengend_ = 0;
};

// Where the pointer goes for a control: a point inside it, as a fraction of its size;
// nothing when the control does not show.
QStringList Zeigen(QPointer<QWidget> ziel, double x = 0.5, double y = 0.5)
{
    if (!ziel || !ziel->isVisible() || !ziel->isEnabled() || ziel->width() < 2 ||
        ziel->height() < 2) {
        return {};
    }
    const QPoint punkt = ziel->mapToGlobal(
        QPoint(static_cast<int>(ziel->width() * x), static_cast<int>(ziel->height() * y)));
    // (Without --sync: it waits for ever when the pointer is already there. The X server
    // keeps the order of the motion and the click anyway.)
    return {QStringLiteral("mousemove"), QString::number(punkt.x()), QString::number(punkt.y())};
}

QStringList Klick(QPointer<QWidget> ziel, double x = 0.5, double y = 0.5)
{
    QStringList argumente = Zeigen(ziel, x, y);
    if (!argumente.isEmpty()) {
        argumente << QStringLiteral("click") << QStringLiteral("1");
    }
    return argumente;
}

// The wheel turned twice down and once up over the control.
QStringList Rad(QPointer<QWidget> ziel)
{
    QStringList argumente = Zeigen(ziel);
    if (!argumente.isEmpty()) {
        argumente << QStringLiteral("click") << QStringLiteral("--repeat") << QStringLiteral("2")
                  << QStringLiteral("5") << QStringLiteral("click") << QStringLiteral("4");
    }
    return argumente;
}

QStringList Taste(const QString& taste)
{
    return {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), taste};
}

QStringList Tippen(const QString& text)
{
    return {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text};
}

// The tab of a tab strip (0-based).
QStringList Reiter(QPointer<Registerleiste> leiste, int index)
{
    if (!leiste || !leiste->isVisible()) {
        return {};
    }
    QTabBar* tabs = leiste->Leiste();
    const QPoint punkt = tabs->mapToGlobal(tabs->tabRect(index).center());
    return {QStringLiteral("mousemove"), QString::number(punkt.x()), QString::number(punkt.y()),
            QStringLiteral("click"), QStringLiteral("1")};
}

// Buttons whose click the sweep leaves out: the run and printing have tests of their own
// (a print dialog may wait for a print service that a test machine lacks).
bool Ausgelassen(const QWidget* w)
{
    static const QStringList namen{QStringLiteral("BefErstellen"), QStringLiteral("Command5")};
    return namen.contains(w->objectName());
}

// What a user can click into on a page: browsers, text fields, lists, the colour lists'
// pictures, combo boxes, buttons and check boxes, in the order they were made.
std::vector<QPointer<QWidget>> Bedienbares(QWidget* seite)
{
    std::vector<QPointer<QWidget>> gefunden;
    for (QWidget* w : seite->findChildren<QWidget*>()) {
        if (Ausgelassen(w) || qobject_cast<QTabBar*>(w)) {
            continue;
        }
        const bool bedienbar = qobject_cast<QWebEngineView*>(w) || qobject_cast<QLineEdit*>(w) ||
                               qobject_cast<QTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                               qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
                               w->inherits("vespera::Listenbild") ||
                               (w->focusPolicy() & Qt::ClickFocus && w->parentWidget() &&
                                w->parentWidget()->inherits("vespera::Farbliste"));
        if (bedienbar) {
            gefunden.emplace_back(w);
        }
    }
    return gefunden;
}

class EchteAnzeigeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Testumgebung> umgebung_;
    std::unique_ptr<Meldungen> meldungen_;
    std::unique_ptr<Hauptfenster> fenster_;
    QStringList geoeffnet_;

    bool Starten(Meldungsfunktion meldung)
    {
        umgebung_ = std::make_unique<Testumgebung>();
        if (!umgebung_->Gueltig() || !umgebung_->JahresdateiAnlegen(2026)) {
            return false;
        }
        fenster_ = Gestartet(*umgebung_, std::move(meldung));
        if (!fenster_) {
            return false;
        }
        // Folders and links open nothing outside the test.
        fenster_->OrdnerOeffnen = [this](const QUrl& ordner) {
            geoeffnet_ << ordner.toString();
            return true;
        };
        if (!QTest::qWaitForWindowExposed(fenster_.get())) {
            return false;
        }
        // The window manager places and frames the window; the places the pointer goes
        // to are taken from the window after that.
        QTest::qWait(500);
        fenster_->activateWindow();
        return Warten([this] { return fenster_->isActiveWindow(); }, 5000);
    }

    Registerleiste* Hauptregister() const { return Finden<Registerleiste>(*fenster_, "TabStrip1"); }
    Registerleiste* Einstellungsregister() const
    {
        return Finden<Registerleiste>(*fenster_, "TabStrip3");
    }
    QWidget* Seite(int nummer) const
    {
        return Finden<QWidget>(*fenster_, QStringLiteral("Karte%1").arg(nummer));
    }

    // The steps that click into each control of `seite`, type into the text fields and
    // the browsers, and turn the wheel over each.
    static std::vector<Bediener::Schritt> SeiteDurchgehen(QWidget* seite)
    {
        std::vector<Bediener::Schritt> schritte;
        for (const QPointer<QWidget>& w : Bedienbares(seite)) {
            const bool browser = qobject_cast<QWebEngineView*>(w.data()) != nullptr;
            schritte.emplace_back([w] { return Klick(w); });
            if (qobject_cast<QLineEdit*>(w.data()) || browser) {
                schritte.emplace_back([w] {
                    return w && w->isVisible() ? Tippen(QStringLiteral("ab")) : QStringList();
                });
                schritte.emplace_back([w] {
                    return w && w->isVisible() ? Taste(QStringLiteral("BackSpace BackSpace"))
                                               : QStringList();
                });
            }
            if (browser) {
                // Both frames of the preview and of the test page's frame page.
                schritte.emplace_back([w] { return Klick(w, 0.2, 0.3); });
                schritte.emplace_back([w] { return Klick(w, 0.8, 0.6); });
            }
            if (qobject_cast<QComboBox*>(w.data())) {
                schritte.emplace_back([] { return Taste(QStringLiteral("Escape")); });
            }
            if (qobject_cast<QAbstractButton*>(w.data())) {
                // A dialog the button opened (a file chooser, a question) is closed again.
                schritte.emplace_back([] {
                    return QApplication::activeModalWidget() ? Taste(QStringLiteral("Escape"))
                                                             : QStringList();
                });
            }
            schritte.emplace_back([w] { return Rad(w); });
        }
        return schritte;
    }

    // After a tab was clicked: the controls of the page it shows, collected then.
    static Bediener::Schritt SeiteDanach(Bediener& bediener, QWidget* seite)
    {
        return [&bediener, seite] {
            bediener.Vorziehen(SeiteDurchgehen(seite));
            return QStringList();
        };
    }

    void Bild(const QString& name) const
    {
        const QString ordner = qEnvironmentVariable("VESPERA_BILDER");
        if (!ordner.isEmpty()) {
            QDir().mkpath(ordner);
            // The screen as the X server shows it, browsers and dialogs included.
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QDir(ordner).filePath(name + QStringLiteral(".png")));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"),
                 "dieser Test braucht eine echte X-Anzeige (echte_anzeige.sh)");
        // Links of the terms and help pages open nothing outside the test.
        for (const char* schema : {"http", "https", "mailto", "file"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(schema), this, "AdresseGeoeffnet");
        }
    }

    void cleanupTestCase()
    {
        for (const char* schema : {"http", "https", "mailto", "file"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
        }
    }

    void cleanup()
    {
        fenster_.reset();
        meldungen_.reset();
        umgebung_.reset();
    }

    // The click that ended the program: into the text of either preview, then typing,
    // the wheel and keys there.
    void vorschauAngeklickt()
    {
        QVERIFY(Starten(MeldungZeigen));
        auto* vorschau = Finden<QWebEngineView>(*fenster_, "WB1");
        QVERIFY(vorschau);
        QVERIFY(Warten([&] {
            return Skript(vorschau, QStringLiteral("document.readyState")) ==
                   QStringLiteral("complete");
        }));
        Bediener bediener;
        const QPointer<QWidget> ziel(vorschau);
        for (const double x : {0.25, 0.75}) {
            bediener.Anhaengen([ziel, x] { return Klick(ziel, x, 0.3); });
            bediener.Anhaengen([] { return Tippen(QStringLiteral("xy")); });
            bediener.Anhaengen([ziel] { return Rad(ziel); });
            bediener.Anhaengen([] { return Taste(QStringLiteral("Down Up Tab")); });
        }
        QVERIFY(bediener.Abarbeiten());
        QVERIFY(fenster_->isVisible());
        // The browser still answers.
        QCOMPARE(Skript(vorschau, QStringLiteral("1 + 1")).toInt(), 2);
        Bild(QStringLiteral("vorschau_angeklickt"));
    }

    // Every page and every settings page, every control on them clicked, text typed into
    // the text fields, the wheel turned over each.
    void alleSeitenUndSteuerelemente()
    {
        QVERIFY(Starten(MeldungZeigen));
        Bediener bediener;
        const QPointer<Registerleiste> haupt(Hauptregister());
        const QPointer<Registerleiste> einst(Einstellungsregister());
        for (int e = 0; e < 5; ++e) {
            bediener.Anhaengen([einst, e] { return Reiter(einst, e); });
            QWidget* karte = Finden<QWidget>(*fenster_, QStringLiteral("KarteE%1").arg(e + 1));
            QVERIFY(karte);
            bediener.Anhaengen(SeiteDanach(bediener, karte));
        }
        // Page 1's own controls beside the settings pages.
        for (const char* name : {"WB1", "List1", "List2", "Command6", "Command7"}) {
            const QPointer<QWidget> w(Finden<QWidget>(*fenster_, name));
            QVERIFY2(w, name);
            bediener.Anhaengen([w] { return Klick(w); });
            bediener.Anhaengen([w] { return Rad(w); });
        }
        for (int h = 1; h < 4; ++h) {
            bediener.Anhaengen([haupt, h] { return Reiter(haupt, h); });
            QWidget* seite = Seite(h + 1);
            QVERIFY(seite);
            bediener.Anhaengen(SeiteDanach(bediener, seite));
        }
        bediener.Anhaengen([haupt] { return Reiter(haupt, 0); });
        QVERIFY(bediener.Abarbeiten(240000));
        QVERIFY(fenster_->isVisible());
        QCOMPARE(Hauptregister()->Gewaehlt(), 1);
        Bild(QStringLiteral("alle_seiten"));
    }

    // A run answered with "Testen" shows the test page, marked in the tab strip; clicks
    // into the shown pages (the links "Tag vor", a day of the calendar) and the buttons.
    void testseiteNachDemLauf()
    {
        meldungen_ = std::make_unique<Meldungen>();
        // The run's question, then "Testen" in its success message.
        meldungen_->antworten = {QMessageBox::Yes, QMessageBox::Apply};
        QVERIFY(Starten(meldungen_->Funktion()));
        auto* jahre = Finden<QListWidget>(*fenster_, "List2");
        QVERIFY(jahre && jahre->count() > 0);
        Bediener bediener;
        const QPointer<QWidget> erstellen(Finden<QWidget>(*fenster_, "BefErstellen"));
        bediener.Anhaengen([erstellen] { return Klick(erstellen); });
        QVERIFY(bediener.Abarbeiten());
        QVERIFY(Warten([&] { return fenster_->AktRegister() == 2; }, 60000));
        QCOMPARE(Hauptregister()->Gewaehlt(), 2);
        auto* browser = Finden<QWebEngineView>(*fenster_, "WB2");
        QVERIFY(browser);
        QVERIFY(Warten([&] { return !browser->page()->isLoading(); }, Wartezeit));
        const QPointer<QWidget> ziel(browser);
        const QPointer<QWidget> tagesseite(Finden<QWidget>(*fenster_, "Command2"));
        const QPointer<QWidget> kalender(Finden<QWidget>(*fenster_, "Command3"));
        for (const QPointer<QWidget>& knopf : {tagesseite, kalender}) {
            bediener.Anhaengen([knopf] { return Klick(knopf); });
            // A grid over the page: the arrows and "Tag vor", the days of the calendar.
            for (const double y : {0.15, 0.35, 0.55, 0.75}) {
                for (const double x : {0.1, 0.3, 0.5, 0.7, 0.9}) {
                    bediener.Anhaengen([ziel, x, y] { return Klick(ziel, x, y); });
                }
            }
            bediener.Anhaengen([ziel] { return Rad(ziel); });
            bediener.Anhaengen([] { return Taste(QStringLiteral("Tab Return")); });
        }
        QVERIFY(bediener.Abarbeiten());
        QVERIFY(fenster_->isVisible());
        QCOMPARE(Skript(browser, QStringLiteral("2 * 3")).toInt(), 6);
        Bild(QStringLiteral("testseite"));
    }

    // Random clicks, wheel turns and keys inside the window, with the real message boxes
    // and dialogs; the seed makes a failure repeatable.
    void dauerlauf()
    {
        QVERIFY(Starten(MeldungZeigen));
        const int schritte = qEnvironmentVariableIsSet("VESPERA_DAUERLAUF_SCHRITTE")
                                 ? qEnvironmentVariableIntValue("VESPERA_DAUERLAUF_SCHRITTE")
                                 : 300;
        const unsigned saat =
            qEnvironmentVariableIsSet("VESPERA_DAUERLAUF_SAAT")
                ? static_cast<unsigned>(qEnvironmentVariableIntValue("VESPERA_DAUERLAUF_SAAT"))
                : 20261213U;
        qInfo("Dauerlauf: %d Schritte, Saat %u", schritte, saat);
        std::mt19937 zufall(saat);
        const QStringList tasten{
            QStringLiteral("Tab"),    QStringLiteral("shift+Tab"), QStringLiteral("Left"),
            QStringLiteral("Right"),  QStringLiteral("Up"),        QStringLiteral("Down"),
            QStringLiteral("Home"),   QStringLiteral("End"),       QStringLiteral("Prior"),
            QStringLiteral("Next"),   QStringLiteral("space"),     QStringLiteral("Return"),
            QStringLiteral("Escape"), QStringLiteral("a"),         QStringLiteral("k"),
            QStringLiteral("7"),      QStringLiteral("ctrl+Tab"),  QStringLiteral("alt+g")};
        Bediener bediener;
        const QPointer<QWidget> fenster(fenster_.get());
        for (int i = 0; i < schritte; ++i) {
            const int art = std::uniform_int_distribution<int>(0, 9)(zufall);
            const double x = std::uniform_real_distribution<double>(0.01, 0.99)(zufall);
            const double y = std::uniform_real_distribution<double>(0.01, 0.99)(zufall);
            const QString taste = tasten[std::uniform_int_distribution<int>(
                0, static_cast<int>(tasten.size()) - 1)(zufall)];
            if (art < 5) {
                // Into a dialog when one is open, else into the window.
                bediener.Anhaengen([fenster, x, y] {
                    QWidget* modal = QApplication::activeModalWidget();
                    return Klick(modal ? QPointer<QWidget>(modal) : fenster, x, y);
                });
            } else if (art < 6) {
                bediener.Anhaengen([fenster, x, y] {
                    QStringList a = Zeigen(fenster, x, y);
                    if (!a.isEmpty()) {
                        a << QStringLiteral("click") << QStringLiteral("5");
                    }
                    return a;
                });
            } else {
                bediener.Anhaengen([taste] { return Taste(taste); });
            }
        }
        QVERIFY(bediener.Abarbeiten(600000));
        QVERIFY(fenster_->isVisible());
        Bild(QStringLiteral("dauerlauf"));
    }

public slots:
    void AdresseGeoeffnet(const QUrl& adresse) { geoeffnet_ << adresse.toString(); }
};

} // namespace

int main(int argc, char** argv)
{
    PlattformVorbereiten(Browser::Mit);
    QApplication anwendung(argc, argv);
    EchteAnzeigeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EchteAnzeige.moc"
