// The web space dialog: what it saves (never the password), the keyring and its absence,
// the fingerprint questions, the warning for unencrypted transfer, and the worker of an
// upload with its progress, cancel and closing. The transfer library is replaced by
// fakes; the desktop's keyring is the real one: unreachable here (no session bus), and
// reachable in `schluesselbund_echt`, which schluesselbund_test.sh runs on a private
// session bus with a keyring daemon of its own.

#include "Fensterhilfen.h"
#include "hochladen/Webspacedialog.h"

#include "data/Beispieldaten.h"
#include "plattform/Arbeitsordner.h"
#include "system/Ordner.h"
#include "text/Text.h"
#include "plattform/Schluesselbund.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

using namespace vespera;
using namespace vespera::test;
namespace fs = std::filesystem;
using webspace::Ausgang;

// Lets Ausgang serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(webspace::Ausgang)

namespace {

// The one password every test types. DateienMit searches the home folder for it, so it must not
// occur in any other text the dialog writes.
const QString Passwort = QStringLiteral("Kennwort-x9Q7!zKä");

// main points HOME at a temporary folder, so everything below Heim() belongs to this test run
// alone.
fs::path Heim()
{
    return plattform::ZuPfad(qEnvironmentVariable("HOME"));
}

// The files under `ordner` whose bytes hold `text` (UTF-8 or UTF-16).
QStringList DateienMit(const fs::path& ordner, const QString& text)
{
    // Searching both encodings catches the text whether a file stores it as UTF-8 or as the
    // two-byte units of QString.
    const QByteArray utf8 = text.toUtf8();
    // Takes two bytes per QChar in host byte order, e.g. 4 characters give 8 bytes.
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QStringList treffer;
    std::error_code fehler;
    // Errors go into `fehler` instead of being thrown, so a missing or unreadable folder never
    // aborts the scan.
    for (auto it = fs::recursive_directory_iterator(ordner, fehler);
         it != fs::recursive_directory_iterator(); it.increment(fehler)) {
        if (!it->is_regular_file(fehler)) {
            continue;
        }
        // Each file is read whole and listed once, however often the text occurs in it.
        const QByteArray inhalt = QByteArray::fromStdString(DateiLesen(it->path()));
        if (inhalt.contains(utf8) || inhalt.contains(utf16)) {
            treffer << plattform::ZuQPfad(it->path());
        }
    }
    return treffer;
}

// The transfer library as the tests need it: it keeps the setting in a file of the user
// folder (all fields, as the real one would), answers connection tests from a script, and
// uploads until it is told to stop. Addresses are read by the real reader.
struct Attrappe {
    // Lies under the folder init() removes, so each test starts without a webspace.conf from an
    // earlier one.
    fs::path ordner = Heim() / ".local/share/Lumbra/Vespera";
    // Empty means nothing is set up; einrichtungLesen hands it out as it is.
    std::optional<webspace::Einrichtung> gespeichert;
    // Counts the writes, so tests can prove that nothing was saved.
    int geschrieben = 0;

    // The fake transfer functions take this lock before touching the queues and lists below, since
    // the upload also calls into them from its worker.
    std::mutex sperre;
    // Handed out front first. Once the queue is empty, every further test connection gets Fehler
    // with "keine Antwort mehr".
    std::deque<webspace::Ergebnis> antworten; // of the connection tests, in turn
    std::vector<webspace::Einrichtung> getestet;
    std::vector<webspace::Zugang> zugaenge;
    std::vector<webspace::Hochladewahl> wahlen; // of the uploads, in turn

    // Read by the test while the worker runs, hence atomic; it is true only inside the upload
    // loop.
    std::atomic<bool> laedtHoch{false};
    std::atomic<int> hochladungen{0};
    // -1 means no cancel was seen; a cancel stores the index of the file that was refused.
    std::atomic<int> abgebrochenBei{-1};
    std::string jahr;
    // At one millisecond per file the default run takes over a minute and a half. Tests that let
    // an upload finish therefore set this to 3.
    int dateien = 100000; // one millisecond each: only a cancel ends it in time
    // What readers get after an upload, and the public addresses and years asked about.
    webspace::Ansicht ansicht;
    std::vector<std::pair<std::string, std::string>> abgerufen;

    Webspacedienste Dienste()
    {
        // Starting from the real services keeps the keyring functions real, while the transfer
        // functions are overwritten below.
        Webspacedienste d = Webspacedienste::Echt(); // the real keyring
        d.einrichtungLesen = [this](const fs::path&) { return gespeichert; };
        // Writes all five fields, one per line, to webspace.conf. That file is what DateienMit
        // later finds the address in, and must not find the password in.
        d.einrichtungSchreiben = [this](const fs::path& benutzer, const webspace::Einrichtung& e) {
            fs::create_directories(benutzer);
            std::ofstream(benutzer / "webspace.conf") << e.adresse << '\n'
                                                      << e.schluesseldatei.string() << '\n'
                                                      << e.fingerabdruck << '\n'
                                                      << e.unverschluesseltErlaubt << '\n'
                                                      << e.internetadresse << '\n';
            gespeichert = e;
            ++geschrieben;
            return true;
        };
        // Every result becomes "Ausgang N" with N the enum value, e.g. Ok shows as "Ausgang 0", so
        // tests compare message texts with that pattern.
        d.meldung = [](const webspace::Ergebnis& e) {
            return "Ausgang " + std::to_string(int(e.ausgang));
        };
        // Records the setting and the access of each attempt, then returns the next scripted
        // answer.
        d.verbindungTesten = [this](const webspace::Einrichtung& e, const webspace::Zugang& z) {
            const std::lock_guard<std::mutex> s(sperre);
            getestet.push_back(e);
            zugaenge.push_back(z);
            if (antworten.empty()) {
                return webspace::Ergebnis{Ausgang::Fehler, {}, "keine Antwort mehr", 0, 0};
            }
            const webspace::Ergebnis ergebnis = antworten.front();
            antworten.pop_front();
            return ergebnis;
        };
        // Simulates an upload that reports each file in turn and stops as soon as the feedback
        // callback refuses to go on.
        d.hochladen = [this](const fs::path&, const webspace::Einrichtung&,
                             const webspace::Zugang& z, const fs::path&, const std::string& j,
                             const webspace::Rueckmeldung& rueckmeldung,
                             const webspace::Hochladewahl& wahl) {
            laedtHoch = true;
            {
                const std::lock_guard<std::mutex> s(sperre);
                jahr = j;
                zugaenge.push_back(z);
                wahlen.push_back(wahl);
            }
            ++hochladungen;
            for (int i = 0; i < dateien; ++i) {
                // Reports file i of dateien, with bytes counted at 2048 per file: for i = 5 of
                // 100000 that is 10240 of 204800000 bytes, named "2026/5.html".
                const webspace::Fortschritt f{i, dateien, std::uint64_t(i) * 2048,
                                              std::uint64_t(dateien) * 2048,
                                              "2026/" + std::to_string(i) + ".html"};
                if (!rueckmeldung(f)) {
                    // The cancel is recorded before returning Abgebrochen with i files done.
                    abgebrochenBei = i;
                    laedtHoch = false;
                    return webspace::Ergebnis{Ausgang::Abgebrochen, {}, {}, i, 0};
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // Cleared before returning, so a test that sees false knows the worker has left this
            // function.
            laedtHoch = false;
            return webspace::Ergebnis{Ausgang::Ok, {}, {}, dateien, 0};
        };
        // Records which public address and year were asked about, then answers with the prepared
        // view.
        d.ansichtPruefen = [this](const std::string& adresse, const std::string& j) {
            const std::lock_guard<std::mutex> s(sperre);
            abgerufen.emplace_back(adresse, j);
            return ansicht;
        };
        return d;
    }
};

// Opens a Webspacedialog on the fake's user folder and owns it together with the recorded message
// boxes.
struct Dialog {
    Attrappe& attrappe;
    Meldungen meldungen;
    std::unique_ptr<Webspacedialog> dialog;

    Dialog(Attrappe& a, Passwortgedaechtnis* gedaechtnis,
           const QString& jahr = QStringLiteral("2026"), Webspacedienste dienste = {},
           const fs::path& systemPfad = {})
        : attrappe(a)
    {
        Webspacedialog::Umgebung u;
        u.systemPfad = systemPfad;
        // Message boxes go through `meldungen`, which records each request and answers from its
        // scripted list instead of showing a window.
        u.meldung = meldungen.Funktion();
        u.benutzerOrdner = a.ordner;
        u.losungPfad = Heim() / "losung";
        u.jahr = jahr;
        // A default-constructed Webspacedienste has no einrichtungLesen, which selects the fake; a
        // filled one passed in is used as it is.
        u.dienste = dienste.einrichtungLesen ? std::move(dienste) : a.Dienste();
        // The password memory is passed in, so two dialogs sharing one object stand for one
        // session.
        u.gedaechtnis = gedaechtnis;
        // No parent: the unique_ptr alone owns the dialog, so reset() destroys it, which the
        // closing test relies on.
        dialog = std::make_unique<Webspacedialog>(std::move(u), nullptr);
        dialog->show();
    }
    template <class T>
    T* C(const char* name) const
    {
        // Delegates to Finden with the object name. A null result is used to check that a control
        // has gone, as with the progress dialog.
        return Finden<T>(*dialog, name);
    }
    // An address as a user pastes it into the server field, which fills the fields.
    void Adresse(const QString& adresse) const { C<QLineEdit>("WebspaceServer")->setText(adresse); }
    QString Ergebnis() const { return C<QPlainTextEdit>("WebspaceErgebnis")->toPlainText(); }
    void Klicken(const char* knopf) const
    {
        // A real mouse click, so a disabled button does nothing.
        QTest::mouseClick(C<QPushButton>(knopf), Qt::LeftButton);
    }
    // Clicks `knopf` and waits for the test or upload it starts to end.
    bool KlickenUndWarten(const char* knopf) const
    {
        // The spy exists before the click, so a Beendet emitted while the click is still being
        // handled is counted too.
        QSignalSpy ende(dialog.get(), &Webspacedialog::Beendet);
        Klicken(knopf);
        // Returns false if Warten gives up before Beendet arrives.
        return Warten([&] { return ende.count() > 0; });
    }
};

// Only the address and the fingerprint are set; every other field keeps its default.
webspace::Einrichtung Eingerichtet(const std::string& adresse,
                                   const std::string& fingerabdruck = {})
{
    webspace::Einrichtung e;
    e.adresse = adresse;
    e.fingerabdruck = fingerabdruck;
    return e;
}

} // namespace

class WebspacedialogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void speichern_adresseUndSchluesseldateiNiePasswortInDateien();
    void ohneSchluesselbund_fragtUndBehaeltImSpeicher();
    void fingerabdruck_fragenVertrauenWarnen_data();
    void fingerabdruck_fragenVertrauenWarnen();
    void unverschluesselt_nurNachWarnung_data();
    void unverschluesselt_nurNachWarnung();
    void hochladen_fortschrittUndAbbrechen();
    void schliessen_waehrendHochladen_brichtAbUndWartet();
    void bedienung_namenKuerzelTabfolge();
    void internetadresse_nurHttpUndNachDemHochladenAbgerufen_data();
    void internetadresse_nurHttpUndNachDemHochladenAbgerufen();
    void beispieljahr_fragtVorDemHochladen_data();
    void beispieljahr_fragtVorDemHochladen();
    void einbettungKopieren_mitAdresseImInternet();
    void bedienung_texteGanzSichtbar();
    void felder_ergebenDieAdresse();
    void einfuegen_fuelltDieFelder_data();
    void einfuegen_fuelltDieFelder();
    void eintippen_adresseErstWennFertig();
    void ohneBenutzer_nichtsVerbundenBenutzerfeldGewaehlt();
    void vertrauen_gehoertDemServer();
    void schluesselbund_echt();
};

// Runs before each test function; the error_code keeps a missing folder from failing the run.
void WebspacedialogTest::init()
{
    std::error_code fehler;
    fs::remove_all(Heim() / ".local/share/Lumbra", fehler);
}

// Saves an SFTP target with a key file and checks that the address reaches a file and the password
// only reaches the session memory and the library.
void WebspacedialogTest::speichern_adresseUndSchluesseldateiNiePasswortInDateien()
{
    Attrappe a;
    Passwortgedaechtnis gedaechtnis;
    Dialog d(a, &gedaechtnis);
    QString gefragtIn;
    const QString schluessel = plattform::ZuQPfad(Heim() / ".ssh/id_ed25519");
    // Replaces the file chooser; the lambda records the folder it is asked to start in and hands
    // back a fixed key file.
    d.dialog->SchluesseldateiWaehlen = [&](const QString& start) {
        gefragtIn = start;
        return schluessel;
    };
    // The key file belongs to SFTP only.
    d.Adresse(QStringLiteral("ftps://anna@example.org/losung"));
    QVERIFY(!d.C<QPushButton>("WebspaceDurchsuchen")->isEnabled());
    QVERIFY(!d.C<QLineEdit>("WebspaceSchluesseldatei")->isEnabled());
    d.Adresse(QStringLiteral("sftp://anna@example.org:2222/losung"));
    QVERIFY(d.C<QPushButton>("WebspaceDurchsuchen")->isEnabled());
    d.C<QLineEdit>("WebspacePasswort")->setText(Passwort);
    d.Klicken("WebspaceDurchsuchen");
    // The chooser is opened in the user's .ssh folder.
    QCOMPARE(gefragtIn, plattform::ZuQPfad(Heim() / ".ssh"));
    QCOMPARE(d.C<QLineEdit>("WebspaceSchluesseldatei")->text(), schluessel);
    d.Klicken("WebspaceSpeichern");

    // Saving shows no message box at all.
    QVERIFY(d.meldungen.gesehen.empty());
    QCOMPARE(a.geschrieben, 1);
    QCOMPARE(a.gespeichert->adresse, std::string("sftp://anna@example.org:2222/losung"));
    QCOMPARE(a.gespeichert->schluesseldatei, Heim() / ".ssh/id_ed25519");
    QCOMPARE(d.Ergebnis(), QStringLiteral("Die Einstellungen wurden gespeichert."));
    // No keyring answers here: kept for the session only, and said so.
    QVERIFY(d.dialog->OhneSchluesselbund());
    // The session memory is keyed by the whole address, port and folder included.
    QCOMPARE(gedaechtnis.value(QStringLiteral("sftp://anna@example.org:2222/losung")), Passwort);
    QVERIFY(d.C<QLabel>("WebspaceSchluesselbund")
                ->text()
                .startsWith(QStringLiteral("Kein Schlüsselbund")));
    // A connection test with it: the password reaches the library, not its messages.
    a.antworten = {{Ausgang::AnmeldungFalsch, {}, {}, 0, 0}};
    QVERIFY(d.KlickenUndWarten("WebspaceTesten"));
    QCOMPARE(a.zugaenge.back().passwort, Passwort.toStdString());
    for (const MeldungsAnfrage& m : d.meldungen.gesehen) {
        QVERIFY(!(m.text + m.zusatz + m.details).contains(Passwort));
    }
    // The dialog is destroyed before the scan, so anything it writes on closing is already on
    // disk.
    d.dialog.reset();

    // Nothing under the home folder holds the password; the setting itself is there.
    QSettings().sync();
    QVERIFY(fs::exists(a.ordner / "webspace.conf"));
    // Exactly one file holds the address: the webspace.conf the fake wrote.
    QCOMPARE(DateienMit(Heim(), QStringLiteral("sftp://anna@example.org:2222/losung")).size(), 1);
    QCOMPARE(DateienMit(Heim(), Passwort), QStringList());
}

// Without a keyring the password is asked for, kept in the session memory and gone in a new
// session.
void WebspacedialogTest::ohneSchluesselbund_fragtUndBehaeltImSpeicher()
{
    Attrappe a;
    // Three files, so each upload ends within milliseconds.
    a.dateien = 3;
    a.gespeichert = Eingerichtet("ftps://anna@example.org/losung");
    Passwortgedaechtnis gedaechtnis;
    {
        Dialog d(a, &gedaechtnis);
        QVERIFY(d.dialog->Eingerichtet());
        QVERIFY(d.dialog->OhneSchluesselbund());
        QVERIFY(d.C<QLineEdit>("WebspacePasswort")->text().isEmpty());
        // Without a password nothing is sent: it is asked for.
        d.Klicken("WebspaceHochladen");
        QCOMPARE(d.meldungen.gesehen.size(), std::size_t(1));
        QCOMPARE(d.meldungen.gesehen[0].text,
                 QStringLiteral("Bitte geben Sie das Passwort für den Webspace ein."));
        QCOMPARE(a.hochladungen.load(), 0);
        d.C<QLineEdit>("WebspacePasswort")->setText(Passwort);
        QVERIFY(d.KlickenUndWarten("WebspaceHochladen"));
        QCOMPARE(a.hochladungen.load(), 1);
        QCOMPARE(a.zugaenge.back().passwort, Passwort.toStdString());
        QCOMPARE(a.jahr, std::string("2026"));
        // "Ausgang 0" is the fake's message for Ok.
        QCOMPARE(d.meldungen.gesehen.back().text, QStringLiteral("Ausgang 0"));
        // "Hochladen" sends what changed, "Alles neu hochladen" every file; both remove
        // what the output no longer has, as the library does unless told otherwise.
        QVERIFY(d.KlickenUndWarten("WebspaceAllesHochladen"));
        QCOMPARE(a.wahlen.size(), std::size_t(2));
        QVERIFY(!a.wahlen[0].alles);
        QVERIFY(a.wahlen[1].alles);
        // Both kinds of upload ask the library to remove files the output no longer has.
        QVERIFY(a.wahlen[0].loeschen && a.wahlen[1].loeschen);
    }
    // The same session: the password comes back from memory.
    {
        // Same memory object, same session: the field is filled again.
        Dialog d(a, &gedaechtnis);
        QCOMPARE(d.C<QLineEdit>("WebspacePasswort")->text(), Passwort);
    }
    // The next session asks again.
    Passwortgedaechtnis neu;
    // A fresh memory stands for a new session, so the field stays empty and no file holds the
    // password.
    Dialog d(a, &neu);
    QVERIFY(d.C<QLineEdit>("WebspacePasswort")->text().isEmpty());
    QCOMPARE(DateienMit(Heim(), Passwort), QStringList());
}

void WebspacedialogTest::fingerabdruck_fragenVertrauenWarnen_data()
{
    QTest::addColumn<QString>("bisher");  // the fingerprint accepted before
    QTest::addColumn<Ausgang>("ausgang"); // of the first connection
    QTest::addColumn<int>("antwort");     // to the question, if one comes
    QTest::addColumn<int>("verbindungen");
    QTest::addColumn<QString>("danach"); // the fingerprint kept
    // No fingerprint before, unknown host key, question answered Yes: a second connection follows
    // and the new fingerprint is kept.
    QTest::newRow("neuer Hostschlüssel angenommen") << QString() << Ausgang::HostschluesselUnbekannt
                                                    << int(QMessageBox::Yes) << 2 << "SHA256:neu";
    // Answered No: one connection only, and nothing kept.
    QTest::newRow("neuer Hostschlüssel abgelehnt")
        << QString() << Ausgang::HostschluesselUnbekannt << int(QMessageBox::No) << 1 << QString();
    QTest::newRow("Zertifikat angenommen") << QString() << Ausgang::ZertifikatNichtVertraut
                                           << int(QMessageBox::Yes) << 2 << "SHA256:neu";
    // Another key or certificate than accepted: refused, never asked, whatever "Ja" is
    // ready to be clicked.
    QTest::newRow("anderes Zertifikat als angenommen")
        << "SHA256:alt" << Ausgang::ZertifikatNichtVertraut << int(QMessageBox::Yes) << 1
        << "SHA256:alt";
    // A changed host key against an accepted one is refused without a question, even though Yes is
    // scripted.
    QTest::newRow("Hostschlüssel geändert") << "SHA256:alt" << Ausgang::HostschluesselGeaendert
                                            << int(QMessageBox::Yes) << 1 << "SHA256:alt";
    // The accepted certificate and still no connection: its own message, no question.
    QTest::newRow("angenommenes Zertifikat") << "SHA256:neu" << Ausgang::ZertifikatNichtVertraut
                                             << int(QMessageBox::Yes) << 1 << "SHA256:neu";
}

// Drives one connection test per row and checks the question or warning, the number of connections
// and the fingerprint that is kept.
void WebspacedialogTest::fingerabdruck_fragenVertrauenWarnen()
{
    QFETCH(QString, bisher);
    QFETCH(Ausgang, ausgang);
    QFETCH(int, antwort);
    QFETCH(int, verbindungen);
    QFETCH(QString, danach);
    Attrappe a;
    a.gespeichert = Eingerichtet("sftp://anna@example.org/losung", bisher.toStdString());
    // The first answer brings the row's outcome with fingerprint "SHA256:neu", the second is Ok.
    // The second answer is only used if the dialog connects again after a Yes.
    a.antworten = {{ausgang, "SHA256:neu", {}, 0, 0}, {Ausgang::Ok, {}, {}, 0, 0}};
    Passwortgedaechtnis gedaechtnis;
    Dialog d(a, &gedaechtnis);
    // The one scripted answer to whatever box comes first.
    d.meldungen.antworten = {QMessageBox::StandardButton(antwort)};
    QVERIFY(d.KlickenUndWarten("WebspaceTesten"));

    QCOMPARE(int(a.getestet.size()), verbindungen);
    QCOMPARE(QString::fromStdString(a.gespeichert->fingerabdruck), danach);
    QVERIFY(!d.meldungen.gesehen.empty());
    const MeldungsAnfrage& frage = d.meldungen.gesehen.front();
    // Whenever the earlier fingerprint is kept unchanged, nothing is written and only one box
    // appears, which is not a question.
    if (bisher == danach && !bisher.isEmpty()) {
        QCOMPARE(a.geschrieben, 0);
        QCOMPARE(d.meldungen.gesehen.size(), std::size_t(1));
        QVERIFY(frage.symbol != QMessageBox::Question);
    }
    // Row "angenommenes Zertifikat": the box is the fake's plain result text.
    if (bisher == QStringLiteral("SHA256:neu")) {
        QCOMPARE(frage.text, QStringLiteral("Ausgang %1").arg(int(ausgang)));
        return;
    }
    // The new fingerprint must appear in the text or in the additional text.
    const QString ganz = frage.text + QLatin1Char('\n') + frage.zusatz;
    QVERIFY2(ganz.contains(QStringLiteral("SHA256:neu")), qPrintable(ganz));
    // Rows with a different fingerprint accepted before: a critical warning with only an OK
    // button.
    if (!bisher.isEmpty()) {
        // The warning: what was accepted, what the server shows now, what that can mean,
        // and how to go on on purpose; nothing to accept it with.
        QCOMPARE(frage.symbol, QMessageBox::Critical);
        QCOMPARE(frage.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
        for (const QString& teil :
             {QStringLiteral("WARNUNG"), QStringLiteral("bisher SHA256:alt"),
              QStringLiteral("Angriff"), QStringLiteral("„Fingerabdruck vergessen“")}) {
            QVERIFY2(ganz.contains(teil), qPrintable(teil + QStringLiteral(": ") + ganz));
        }
        QVERIFY(d.Ergebnis().startsWith(QStringLiteral("WARNUNG")));
        QVERIFY(d.C<QPushButton>("WebspaceVergessen")->isEnabled());
        // Forgetting it on purpose lets the next connection ask anew.
        d.Klicken("WebspaceVergessen");
        QCOMPARE(a.gespeichert->fingerabdruck, std::string());
        QVERIFY(!d.C<QPushButton>("WebspaceVergessen")->isEnabled());
        a.antworten = {{ausgang, "SHA256:neu", {}, 0, 0}};
        d.meldungen.antworten = {QMessageBox::No};
        QVERIFY(d.KlickenUndWarten("WebspaceTesten"));
        QCOMPARE(d.meldungen.gesehen.back().symbol, QMessageBox::Question);
        return;
    }
    QCOMPARE(frage.symbol, QMessageBox::Question);
    QCOMPARE(frage.knoepfe, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(frage.vorgabe, QMessageBox::No);
    // Accepted: the retry carries the new fingerprint, its Ok result is the second box, and the
    // field shows the fingerprint.
    if (verbindungen == 2) {
        // The second connection carries the accepted fingerprint and succeeds.
        QCOMPARE(a.getestet[1].fingerabdruck, std::string("SHA256:neu"));
        QCOMPARE(d.meldungen.gesehen.size(), std::size_t(2));
        QCOMPARE(d.meldungen.gesehen[1].text, QStringLiteral("Ausgang 0"));
        QCOMPARE(d.C<QLineEdit>("WebspaceFingerabdruck")->text(), QStringLiteral("SHA256:neu"));
    } else {
        QCOMPARE(a.geschrieben, 0);
        QCOMPARE(d.meldungen.gesehen.size(), std::size_t(1));
        QCOMPARE(d.Ergebnis(),
                 QStringLiteral("Dem Server wurde nicht vertraut; es wurde nichts übertragen."));
    }
}

// ftp and dav transfer unencrypted and need the warning; ftps and davs go ahead without it.
void WebspacedialogTest::unverschluesselt_nurNachWarnung_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<bool>("warnung");
    QTest::addColumn<int>("antwort");
    QTest::newRow("ftp abgelehnt")
        << "ftp://anna@example.org/losung" << true << int(QMessageBox::No);
    QTest::newRow("ftp angenommen")
        << "ftp://anna@example.org/losung" << true << int(QMessageBox::Yes);
    QTest::newRow("dav angenommen")
        << "dav://anna@example.org/losung" << true << int(QMessageBox::Yes);
    QTest::newRow("ftps ohne Warnung")
        << "ftps://anna@example.org/losung" << false << int(QMessageBox::Ok);
    QTest::newRow("davs ohne Warnung")
        << "davs://anna@example.org/losung" << false << int(QMessageBox::Ok);
}

// Tests one address per row and checks that an unencrypted one only connects after the warning has
// been accepted.
void WebspacedialogTest::unverschluesselt_nurNachWarnung()
{
    QFETCH(QString, adresse);
    QFETCH(bool, warnung);
    QFETCH(int, antwort);
    Attrappe a;
    a.antworten = {{Ausgang::Ok, {}, {}, 0, 0}};
    Passwortgedaechtnis gedaechtnis;
    Dialog d(a, &gedaechtnis);
    // The first answer is for the warning when one appears; Ok then answers the result box.
    d.meldungen.antworten = {QMessageBox::StandardButton(antwort), QMessageBox::Ok};
    d.Adresse(adresse);
    d.C<QLineEdit>("WebspacePasswort")->setText(Passwort);
    QSignalSpy ende(d.dialog.get(), &Webspacedialog::Beendet);
    d.Klicken("WebspaceTesten");
    // The warning, when expected, is the first box and says the transfer is unencrypted.
    if (warnung) {
        QCOMPARE(d.meldungen.gesehen.front().symbol, QMessageBox::Warning);
        QVERIFY(d.meldungen.gesehen.front().text.contains(QStringLiteral("unverschlüsselt")));
    }
    // Declined: no connection attempt and no save.
    if (antwort == QMessageBox::No) {
        QVERIFY(!d.dialog->Laeuft());
        QVERIFY(a.getestet.empty());
        QCOMPARE(a.geschrieben, 0);
        return;
    }
    QVERIFY(Warten([&] { return ende.count() > 0; }));
    QCOMPARE(a.getestet.size(), std::size_t(1));
    // The setting sent to the library carries the permission exactly when the warning was
    // accepted.
    QCOMPARE(a.getestet[0].unverschluesseltErlaubt, warnung);
    // A test that worked keeps the setting, with the accepted warning.
    QCOMPARE(a.gespeichert->adresse, adresse.toStdString());
    QCOMPARE(a.gespeichert->unverschluesseltErlaubt, warnung);
    // Either the warning plus the result, or the result alone.
    QCOMPARE(d.meldungen.gesehen.size(), std::size_t(warnung ? 2 : 1));
}

// Uses the default 100000 files, so only the cancel button can end this upload within the test.
void WebspacedialogTest::hochladen_fortschrittUndAbbrechen()
{
    Attrappe a;
    a.gespeichert = Eingerichtet("sftp://anna@example.org/losung");
    Passwortgedaechtnis gedaechtnis;
    Dialog d(a, &gedaechtnis);
    QSignalSpy ende(d.dialog.get(), &Webspacedialog::Beendet);
    d.Klicken("WebspaceHochladen");
    // The dialog counts as running as soon as the click handler returns.
    QVERIFY(d.dialog->Laeuft());
    // Meanwhile nothing else starts.
    for (const char* knopf : {"WebspaceTesten", "WebspaceHochladen", "WebspaceSpeichern"}) {
        QVERIFY2(!d.C<QPushButton>(knopf)->isEnabled(), knopf);
    }
    auto* fortschritt = d.C<QProgressDialog>("WebspaceFortschritt");
    QVERIFY(fortschritt);
    QTRY_VERIFY(fortschritt->isVisible());
    // Files and bytes, counted on.
    QTRY_VERIFY(fortschritt->value() > 0);
    // The label counts up to the total of 100000 files and names the current file.
    QVERIFY(fortschritt->labelText().contains(QStringLiteral(" von 100000 (")));
    QVERIFY(fortschritt->labelText().contains(QStringLiteral("2026/")));

    // The first push button inside the progress dialog is taken as its cancel button.
    auto* abbrechen = fortschritt->findChild<QPushButton*>();
    QVERIFY(abbrechen);
    QCOMPARE(abbrechen->text(), QStringLiteral("Abbrechen"));
    QTest::mouseClick(abbrechen, Qt::LeftButton);
    QVERIFY(Warten([&] { return ende.count() > 0; }));
    QVERIFY(!a.laedtHoch);
    // Strictly between 0 and the total: files were reported before the cancel and the loop stopped
    // before its end.
    QVERIFY(a.abgebrochenBei > 0 && a.abgebrochenBei < a.dateien);
    // Beendet's first argument is the Ergebnis; main registers that type so the spy can store it.
    QCOMPARE(ende.front().front().value<webspace::Ergebnis>().ausgang, Ausgang::Abgebrochen);
    QCOMPARE(d.meldungen.gesehen.back().text,
             QStringLiteral("Ausgang %1").arg(int(Ausgang::Abgebrochen)));
    QVERIFY(!d.dialog->Laeuft());
    // After the end the progress dialog is gone and uploading can start again.
    QVERIFY(!d.C<QProgressDialog>("WebspaceFortschritt"));
    QVERIFY(d.C<QPushButton>("WebspaceHochladen")->isEnabled());
}

// Closing and destroying the dialog during an upload both cancel it and wait for the worker to
// end.
void WebspacedialogTest::schliessen_waehrendHochladen_brichtAbUndWartet()
{
    Attrappe a;
    a.gespeichert = Eingerichtet("sftp://anna@example.org/losung");
    Passwortgedaechtnis gedaechtnis;
    {
        Dialog d(a, &gedaechtnis);
        d.Klicken("WebspaceHochladen");
        QTRY_VERIFY(a.laedtHoch);
        // Closing cancels, and the dialog stays until the worker has ended.
        d.dialog->close();
        // Right after close(), either the dialog is still visible or the worker has already ended;
        // it never hides while the worker still runs.
        QVERIFY(d.dialog->isVisible() || !a.laedtHoch);
        QTRY_VERIFY(!d.dialog->isVisible());
        QVERIFY(!a.laedtHoch);
        QVERIFY(a.abgebrochenBei >= 0);
        // Cancelling by closing shows no message box.
        QVERIFY(d.meldungen.gesehen.empty());
    }
    // A dialog destroyed during an upload returns only once the worker has ended.
    a.abgebrochenBei = -1;
    auto d = std::make_unique<Dialog>(a, &gedaechtnis);
    d->Klicken("WebspaceHochladen");
    QTRY_VERIFY(a.laedtHoch);
    // The destructor has to block until the worker returns, since laedtHoch is checked right after
    // without any waiting.
    d.reset();
    QVERIFY(!a.laedtHoch);
    QVERIFY(a.abgebrochenBei >= 0);
}

// The note below the fields wraps onto several lines, a long result scrolls in its field:
// the dialog grows so that each control shows whole instead of overlapping its neighbours.
void WebspacedialogTest::bedienung_texteGanzSichtbar()
{
    // A long fingerprint and a long result text make the layout grow.
    Attrappe a;
    a.gespeichert = Eingerichtet("sftp://anna@example.org/losung",
                                 "SHA256:g/a3MS+RwjspaetND2HFccngSy1OPFMVeWNo+pGHAdE");
    Passwortgedaechtnis gedaechtnis;
    Dialog d(a, &gedaechtnis);
    // Twelve copies of the sentence, more than the result field shows at once.
    d.C<QPlainTextEdit>("WebspaceErgebnis")
        ->setPlainText(
            QString(QStringLiteral("Ein langer Satz mit vielen Wörtern. ")).repeated(12));
    // The lambda is called inside the macro's expression, so each poll checks the layout anew, for
    // up to 2000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QList<const QWidget*> sichtbar;
            // Only the dialog's direct, visible children are compared, since nested widgets lie
            // inside their parents anyway.
            for (const QWidget* w : d.dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (w->isVisible()) {
                    sichtbar.append(w);
                }
            }
            for (const QWidget* w : sichtbar) {
                // Text that wraps needs its height at the current width; other controls need their
                // size hint.
                const int noetig =
                    w->hasHeightForWidth() ? w->heightForWidth(w->width()) : w->sizeHint().height();
                // Capped at maximumHeight, so a control limited below its hint does not fail. A
                // bottom() at or past the dialog's height means the control sticks out of it.
                if (w->height() < std::min(noetig, w->maximumHeight()) ||
                    w->geometry().bottom() >= d.dialog->height()) {
                    return false;
                }
                for (const QWidget* anderes : sichtbar) {
                    // Any two visible children that overlap fail the check.
                    if (anderes != w && anderes->geometry().intersects(w->geometry())) {
                        return false;
                    }
                }
            }
            return true;
        }(),
        2000);
}

// Every field has a caption with an Alt letter of its own that moves the focus there and
// names it for a screen reader; the address, the fingerprint and the result are read-only
// text a screen reader reaches with Tab.
void WebspacedialogTest::bedienung_namenKuerzelTabfolge()
{
    // Every field has a caption with its own Alt letter and an accessible name, and the Tab order
    // follows the listed sequence.
    Attrappe a;
    // Set up, with an accepted fingerprint: every control is enabled.
    a.gespeichert = Eingerichtet("sftp://anna@example.org/losung", "SHA256:x");
    Passwortgedaechtnis gedaechtnis;
    Dialog d(a, &gedaechtnis);
    // Each field's object name with the name a screen reader announces for it.
    const std::pair<const char*, const char*> felder[] = {
        {"WebspaceProtokoll", "Protokoll"},
        {"WebspaceServer", "Server"},
        {"WebspacePort", "Port"},
        {"WebspaceBenutzer", "Benutzer"},
        {"WebspacePasswort", "Passwort"},
        {"WebspaceSchluesseldatei", "Schlüsseldatei"},
        {"WebspaceOrdner", "Ordner"},
        {"WebspaceAdresse", "Adresse"},
        {"WebspaceInternetadresse", "Adresse im Internet"},
        {"WebspaceFingerabdruck", "Vertrauter Fingerabdruck"},
        {"WebspaceErgebnis", "Ergebnis"}};
    for (const auto& [name, vorgelesen] : felder) {
        auto* feld = d.C<QWidget>(name);
        QVERIFY2(feld, name);
        QCOMPARE(feld->accessibleName(), QString::fromUtf8(vorgelesen));
        bool mitLabel = false;
        // Some label must have this field as its buddy and carry an & mnemonic.
        for (const QLabel* label : d.dialog->findChildren<QLabel*>()) {
            mitLabel =
                mitLabel || (label->buddy() == feld && label->text().contains(QLatin1Char('&')));
        }
        QVERIFY2(mitLabel, name);
    }
    // Collects the letters after & in every label and button. A repeated letter fails, whatever
    // its case: "&Server" and "&speichern" would clash on 's'.
    QList<QChar> kuerzel;
    for (const QWidget* w : d.dialog->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(w);
        const auto* knopf = qobject_cast<const QPushButton*>(w);
        const QString text = label ? label->text() : knopf ? knopf->text() : QString();
        const auto stelle = text.indexOf(QLatin1Char('&'));
        // An & at the very end of a text has no letter after it and is skipped.
        if (stelle >= 0 && stelle + 1 < text.size()) {
            const QChar zeichen = text.at(stelle + 1).toLower();
            QVERIFY2(!kuerzel.contains(zeichen), qPrintable(text));
            kuerzel.append(zeichen);
        }
    }
    QCOMPARE(d.C<QLineEdit>("WebspacePasswort")->echoMode(), QLineEdit::Password);
    QVERIFY(d.C<QLineEdit>("WebspaceAdresse")->isReadOnly());
    QVERIFY(d.C<QLineEdit>("WebspaceFingerabdruck")->isReadOnly());
    QVERIFY(d.C<QPlainTextEdit>("WebspaceErgebnis")->isReadOnly());
    const char* folge[] = {
        "WebspaceProtokoll",       "WebspaceServer",     "WebspacePort",
        "WebspaceBenutzer",        "WebspacePasswort",   "WebspaceSchluesseldatei",
        "WebspaceDurchsuchen",     "WebspaceOrdner",     "WebspaceAdresse",
        "WebspaceInternetadresse", "WebspaceEinbettung", "WebspaceFingerabdruck",
        "WebspaceErgebnis",        "WebspaceTesten",     "WebspaceHochladen",
        "WebspaceAllesHochladen",  "WebspaceSpeichern",  "WebspaceVergessen",
        "WebspaceSchliessen"};
    // For each control, the next one that takes Tab focus, is enabled and is a direct child of the
    // dialog must be the next listed one. Inner parts of composite controls are passed over.
    for (std::size_t i = 1; i < std::size(folge); ++i) {
        // The next control Tab reaches.
        QWidget* naechster = d.C<QWidget>(folge[i - 1])->nextInFocusChain();
        while (!(naechster->focusPolicy() & Qt::TabFocus) || !naechster->isEnabled() ||
               naechster->parentWidget() != d.dialog.get()) {
            naechster = naechster->nextInFocusChain();
        }
        QCOMPARE(naechster->objectName(), QString::fromLatin1(folge[i]));
    }
    // A button without text must at least carry an accessible name.
    for (const QPushButton* knopf : d.dialog->findChildren<QPushButton*>()) {
        QVERIFY2(!knopf->text().isEmpty() || !knopf->accessibleName().isEmpty(),
                 qPrintable(knopf->objectName()));
    }
    // The accessible name of the upload button names the year.
    QCOMPARE(d.C<QPushButton>("WebspaceHochladen")->accessibleName(),
             QStringLiteral("Internet-Losungen 2026 hochladen"));
    // Without a year there is nothing to upload.
    Dialog ohne(a, &gedaechtnis, QString());
    ohne.Adresse(QStringLiteral("sftp://anna@example.org/losung"));
    QVERIFY(!ohne.C<QPushButton>("WebspaceHochladen")->isEnabled());
    QVERIFY(ohne.C<QPushButton>("WebspaceTesten")->isEnabled());
}

// The public address reachable, unreachable, or not given at all.
void WebspacedialogTest::internetadresse_nurHttpUndNachDemHochladenAbgerufen_data()
{
    QTest::addColumn<QString>("internetadresse");
    QTest::addColumn<bool>("erreichbar");
    QTest::newRow("erreichbar") << QStringLiteral("https://www.gemeinde.de/losung/") << true;
    QTest::newRow("nicht erreichbar") << QStringLiteral("https://www.gemeinde.de/losung/") << false;
    QTest::newRow("keine Adresse im Internet") << QString() << true;
}

// The public address is checked like the target's, kept with it, and after an upload the
// line about what readers get joins the message; a page readers cannot reach makes the
// message a warning.
void WebspacedialogTest::internetadresse_nurHttpUndNachDemHochladenAbgerufen()
{
    QFETCH(QString, internetadresse);
    QFETCH(bool, erreichbar);
    Attrappe a;
    a.gespeichert = Eingerichtet("sftp://anna@example.org/losung");
    a.dateien = 3;
    // The first value tells whether readers can reach the page, the second is the line that joins
    // the result message.
    a.ansicht = {erreichbar, erreichbar ? "Im Internet erreichbar: …"
                                        : "Im Internet nicht "
                                          "erreichbar: …"};
    Passwortgedaechtnis gedaechtnis;
    Dialog d(a, &gedaechtnis);
    auto* feld = d.C<QLineEdit>("WebspaceInternetadresse");

    // Not http(s): said, nothing saved, the field to correct.
    feld->setText(QStringLiteral("www.gemeinde.de/losung"));
    d.Klicken("WebspaceSpeichern");
    QCOMPARE(d.meldungen.gesehen.size(), std::size_t(1));
    QCOMPARE(d.meldungen.gesehen[0].text, QStringLiteral("Die Adresse im Internet stimmt nicht."));
    QVERIFY(d.meldungen.gesehen[0].zusatz.contains(QStringLiteral("http:// oder https://")));
    QCOMPARE(a.geschrieben, 0);
    QCOMPARE(d.dialog->focusWidget(), feld);
    d.meldungen.gesehen.clear();

    feld->setText(internetadresse);
    // Uploading also saves the setting, public address included.
    QVERIFY(d.KlickenUndWarten("WebspaceHochladen"));
    QCOMPARE(a.hochladungen.load(), 1);
    QVERIFY(a.gespeichert);
    QCOMPARE(a.gespeichert->internetadresse, internetadresse.toStdString());
    const MeldungsAnfrage& ende = d.meldungen.gesehen.back();
    QCOMPARE(ende.text, QStringLiteral("Ausgang %1").arg(int(Ausgang::Ok)));
    // With no public address nothing is checked, and the result box stays plain information.
    if (internetadresse.isEmpty()) {
        QVERIFY(a.abgerufen.empty());
        QVERIFY(ende.zusatz.isEmpty());
        QCOMPARE(ende.symbol, QMessageBox::Information);
        return;
    }
    // Checked exactly once, with the saved public address and the year "2026".
    const std::vector<std::pair<std::string, std::string>> abgerufen = {
        {internetadresse.toStdString(), "2026"}};
    QCOMPARE(a.abgerufen, abgerufen);
    QCOMPARE(ende.zusatz, QString::fromStdString(a.ansicht.meldung));
    // An unreachable page turns the result box into a warning.
    QCOMPARE(ende.symbol, erreichbar ? QMessageBox::Information : QMessageBox::Warning);
    QVERIFY(d.Ergebnis().endsWith(ende.zusatz));
    // Opened again, the dialog shows the address kept.
    Dialog wieder(a, &gedaechtnis);
    QCOMPARE(wieder.C<QLineEdit>("WebspaceInternetadresse")->text(), internetadresse);
}

// Closing the question (Cancel) counts as No; a year with real texts is uploaded without asking.
void WebspacedialogTest::beispieljahr_fragtVorDemHochladen_data()
{
    QTest::addColumn<bool>("beispiel");
    QTest::addColumn<QMessageBox::StandardButton>("antwort");
    QTest::addColumn<bool>("hochgeladen");
    QTest::newRow("Beispieldaten, Nein") << true << QMessageBox::No << false;
    QTest::newRow("Beispieldaten, geschlossen") << true << QMessageBox::Cancel << false;
    QTest::newRow("Beispieldaten, Ja") << true << QMessageBox::Yes << true;
    QTest::newRow("echte Losungen") << false << QMessageBox::No << true;
}

// A shipped sample year (invented texts) asks once more before the upload starts.
void WebspacedialogTest::beispieljahr_fragtVorDemHochladen()
{
    // Checks that a sample year asks once more before uploading, and what happens for each answer.
    QFETCH(bool, beispiel);
    QFETCH(QMessageBox::StandardButton, antwort);
    QFETCH(bool, hochgeladen);
    QTemporaryDir system;
    QVERIFY(system.isValid());
    // The year file's header: the mark at its place, as the sample tool writes it.
    std::string kopf(120, '\0');
    if (beispiel) {
        kopf.replace(BeispielKennungOffset, BeispielKennung.size(), BeispielKennung);
    }
    // The year file gets the same name the program uses, via JahresdateiName and PfadAusCp1252.
    std::ofstream(plattform::ZuPfad(system.path()) / PfadAusCp1252(JahresdateiName("2026")),
                  std::ios::binary)
        << kopf;
    Attrappe a;
    a.gespeichert = Eingerichtet("sftp://anna@example.org/losung");
    a.dateien = 3;
    Passwortgedaechtnis gedaechtnis;
    // The temporary folder is passed as the system path, so the dialog reads this header.
    Dialog d(a, &gedaechtnis, QStringLiteral("2026"), {}, plattform::ZuPfad(system.path()));
    d.meldungen.antworten = {antwort};
    if (hochgeladen) {
        QVERIFY(d.KlickenUndWarten("WebspaceHochladen"));
    } else {
        // Refused: no run starts, and the result field says nothing was uploaded.
        d.Klicken("WebspaceHochladen");
        QVERIFY(!d.dialog->Laeuft());
        QCOMPARE(d.Ergebnis(), QStringLiteral("Nichts hochgeladen."));
    }
    QCOMPARE(a.hochladungen.load(), hochgeladen ? 1 : 0);
    if (!beispiel) {
        // Real texts: the upload's result is the only box.
        QCOMPARE(d.meldungen.gesehen.size(), std::size_t(1)); // the upload's result alone
        return;
    }
    // For sample data the question comes first, as a warning with No preset.
    const MeldungsAnfrage& frage = d.meldungen.gesehen.front();
    QCOMPARE(frage.symbol, QMessageBox::Warning);
    QCOMPARE(frage.knoepfe, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(frage.vorgabe, QMessageBox::No);
    QCOMPARE(frage.text, QStringLiteral("Die Losungen für 2026 sind die mitgelieferten "
                                        "Beispieldaten mit erfundenen Texten."));
    QVERIFY(frage.zusatz.endsWith(QStringLiteral("Trotzdem die Beispieldaten hochladen?")));
}

// Checks the embedding snippet copied to the clipboard, with the public address and without it.
void WebspacedialogTest::einbettungKopieren_mitAdresseImInternet()
{
    Attrappe a;
    Passwortgedaechtnis gedaechtnis;
    Dialog d(a, &gedaechtnis);
    auto* feld = d.C<QLineEdit>("WebspaceInternetadresse");
    // Surrounding spaces are dropped, and "/losung-heute.js" is added after the address. The
    // result field ends with the calendar address, which adds "/losungen.ics".
    feld->setText(QStringLiteral(" https://www.gemeinde.de/losung "));
    d.Klicken("WebspaceEinbettung");
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("<div data-losung></div>\n<script "
                            "src=\"https://www.gemeinde.de/losung/losung-heute.js\" "
                            "defer></script>\n"));
    QVERIFY2(d.Ergebnis().endsWith(QStringLiteral("https://www.gemeinde.de/losung/losungen.ics")),
             qPrintable(d.Ergebnis()));
    // Not known (or not an address): the lines with the example address, and the hint.
    for (const QString& text : {QString(), QStringLiteral("ftp://x/")}) {
        feld->setText(text);
        d.Klicken("WebspaceEinbettung");
        QVERIFY(QGuiApplication::clipboard()->text().contains(
            QStringLiteral("https://www.example.org/losung/losung-heute.js")));
        QVERIFY(d.Ergebnis().contains(QStringLiteral("Adresse im Internet")));
    }
    // Copying never shows a message box.
    QVERIFY(d.meldungen.gesehen.empty());
}

// The fields as a hoster's mail names them make the address, shown as they are typed.
void WebspacedialogTest::felder_ergebenDieAdresse()
{
    // Builds the address from the separate fields as they are typed, and checks what it looks
    // like.
    Attrappe a;
    a.antworten = {{Ausgang::Ok, {}, {}, 0, 0}};
    Passwortgedaechtnis gedaechtnis;
    Dialog d(a, &gedaechtnis);
    auto* adresse = d.C<QLineEdit>("WebspaceAdresse");
    auto* protokoll = d.C<QComboBox>("WebspaceProtokoll");
    auto* port = d.C<QSpinBox>("WebspacePort");
    QVERIFY(adresse->text().isEmpty());
    // Without an address the connection test is disabled, and the focus starts in the server
    // field.
    QVERIFY(!d.C<QPushButton>("WebspaceTesten")->isEnabled());
    // Nothing set up: the server field first, where a whole address may be pasted too.
    QCOMPARE(d.dialog->focusWidget(), d.C<QLineEdit>("WebspaceServer"));
    protokoll->setCurrentIndex(protokoll->findData(int(webspace::Protokoll::Ftps)));
    // Port 0 shows the protocol's default port: 21 for FTPS, 22 for SFTP.
    QCOMPARE(port->specialValueText(), QStringLiteral("Standard (21)"));
    QTest::keyClicks(d.C<QLineEdit>("WebspaceServer"), QStringLiteral("web.example.org"));
    QCOMPARE(adresse->text(), QStringLiteral("ftps://web.example.org/"));
    port->setValue(2121);
    QTest::keyClicks(d.C<QLineEdit>("WebspaceBenutzer"), QStringLiteral("info@gemeinde.de"));
    QTest::keyClicks(d.C<QLineEdit>("WebspaceOrdner"), QStringLiteral("htdocs/losung"));
    // The "@" in the user name is written as %40 so the host part stays unambiguous; port 2121
    // appears because it is not the default.
    QCOMPARE(adresse->text(),
             QStringLiteral("ftps://info%40gemeinde.de@web.example.org:2121/htdocs/losung"));
    protokoll->setCurrentIndex(protokoll->findData(int(webspace::Protokoll::Sftp)));
    QCOMPARE(port->specialValueText(), QStringLiteral("Standard (22)"));
    // Switching the protocol keeps the port set explicitly.
    QCOMPARE(adresse->text(),
             QStringLiteral("sftp://info%40gemeinde.de@web.example.org:2121/htdocs/losung"));
    d.C<QLineEdit>("WebspacePasswort")->setText(Passwort);
    QVERIFY(d.KlickenUndWarten("WebspaceTesten"));
    QCOMPARE(a.getestet.at(0).adresse,
             std::string("sftp://info%40gemeinde.de@web.example.org:2121/htdocs/losung"));
    // A test that worked saves exactly the address it used.
    QCOMPARE(a.gespeichert->adresse, a.getestet[0].adresse);
}

// The user field holds "anna" before each paste, so the rows can show when that name is kept.
void WebspacedialogTest::einfuegen_fuelltDieFelder_data()
{
    QTest::addColumn<QString>("eingefuegt");
    QTest::addColumn<int>("protokoll");
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("benutzer"); // the field held "anna" before
    QTest::addColumn<QString>("ordner");
    QTest::addColumn<QString>("adresse");
    QTest::newRow("ganze Adresse")
        << "sftp://bernd@web.example.org:2222/www/losung" << int(webspace::Protokoll::Sftp)
        << "web.example.org" << 2222 << "bernd"
        << "/www/losung"
        << "sftp://bernd@web.example.org:2222/www/losung";
    // The pasted text has no user, so the name already entered stays. Surrounding spaces are
    // dropped, and port 0 means the default.
    QTest::newRow("ohne Benutzer: der eingetragene bleibt")
        << " ftp://web.example.org/losung " << int(webspace::Protokoll::Ftp) << "web.example.org"
        << 0 << "anna"
        << "/losung"
        << "ftp://anna@web.example.org/losung";
    QTest::newRow("https:// wird davs://")
        << "https://cloud.example/remote.php/dav/files/anna" << int(webspace::Protokoll::Davs)
        << "cloud.example" << 0 << "anna"
        << "/remote.php/dav/files/anna"
        << "davs://anna@cloud.example/remote.php/dav/files/anna";
    // A space in the path makes the text unreadable: it stays in the server field as pasted, the
    // protocol stays SFTP, and the folder stays empty.
    QTest::newRow("nicht lesbar: bleibt im Feld")
        << "ftp://web.example.org/a b" << int(webspace::Protokoll::Sftp)
        << "ftp://web.example.org/a b" << 0 << "anna"
        << ""
        << "";
}

// A whole address pasted into the server field fills the fields.
void WebspacedialogTest::einfuegen_fuelltDieFelder()
{
    // Checks that pasting a whole address into the server field fills each field and builds the
    // expected address.
    QFETCH(QString, eingefuegt);
    QFETCH(int, protokoll);
    QFETCH(QString, server);
    QFETCH(int, port);
    QFETCH(QString, benutzer);
    QFETCH(QString, ordner);
    QFETCH(QString, adresse);
    Attrappe a;
    Passwortgedaechtnis gedaechtnis;
    Dialog d(a, &gedaechtnis);
    d.C<QLineEdit>("WebspaceBenutzer")->setText(QStringLiteral("anna"));
    d.Adresse(eingefuegt);
    QCOMPARE(d.C<QComboBox>("WebspaceProtokoll")->currentData().toInt(), protokoll);
    QCOMPARE(d.C<QLineEdit>("WebspaceServer")->text(), server);
    QCOMPARE(d.C<QSpinBox>("WebspacePort")->value(), port);
    QCOMPARE(d.C<QLineEdit>("WebspaceBenutzer")->text(), benutzer);
    QCOMPARE(d.C<QLineEdit>("WebspaceOrdner")->text(), ordner);
    // With the unreadable row, saving reports the problem once and writes nothing.
    if (adresse.isEmpty()) {
        // The address the fields make, unreadable as it is: said when it is used.
        d.Klicken("WebspaceSpeichern");
        QCOMPARE(d.meldungen.gesehen.size(), std::size_t(1));
        QCOMPARE(a.geschrieben, 0);
        return;
    }
    QCOMPARE(d.C<QLineEdit>("WebspaceAdresse")->text(), adresse);
    if (eingefuegt.startsWith(QStringLiteral("https://"))) {
        QVERIFY2(d.Ergebnis().contains(QStringLiteral("davs://")), qPrintable(d.Ergebnis()));
    }
}

// An address typed into the server field key by key is taken whole once it is finished,
// not from its first letters of a host.
void WebspacedialogTest::eintippen_adresseErstWennFertig()
{
    // Types a whole address key by key and checks that the fields are filled only once Return
    // finishes it.
    Attrappe a;
    Passwortgedaechtnis gedaechtnis;
    Dialog d(a, &gedaechtnis);
    auto* server = d.C<QLineEdit>("WebspaceServer");
    QTest::keyClicks(server, QStringLiteral("ftps://anna@web.example.org:2121/losung"));
    // While typing, the server field keeps the raw text unsplit.
    QCOMPARE(server->text(), QStringLiteral("ftps://anna@web.example.org:2121/losung"));
    // Return finishes the input; only then is it split into server, user and the whole address.
    QTest::keyClick(server, Qt::Key_Return);
    QCOMPARE(server->text(), QStringLiteral("web.example.org"));
    QCOMPARE(d.C<QLineEdit>("WebspaceBenutzer")->text(), QStringLiteral("anna"));
    QCOMPARE(d.C<QLineEdit>("WebspaceAdresse")->text(),
             QStringLiteral("ftps://anna@web.example.org:2121/losung"));
}

// Without a user name nothing connects: the message names the form, the user field gets
// the focus.
void WebspacedialogTest::ohneBenutzer_nichtsVerbundenBenutzerfeldGewaehlt()
{
    // A saved target without a user name cannot connect; the message names the form and the focus
    // goes to the user field.
    Attrappe a;
    // A target saved before a user name was required.
    a.gespeichert = Eingerichtet("ftp://web.example.org/losung");
    // Allowed beforehand, so no warning about unencrypted transfer comes first and exactly one box
    // appears.
    a.gespeichert->unverschluesseltErlaubt = true;
    Passwortgedaechtnis gedaechtnis;
    Dialog d(a, &gedaechtnis);
    QCOMPARE(d.C<QLineEdit>("WebspaceServer")->text(), QStringLiteral("web.example.org"));
    QCOMPARE(d.C<QLineEdit>("WebspaceOrdner")->text(), QStringLiteral("/losung"));
    // Opening the dialog puts the focus on the missing user name.
    QCOMPARE(d.dialog->focusWidget(), d.C<QLineEdit>("WebspaceBenutzer"));
    d.C<QLineEdit>("WebspacePasswort")->setText(Passwort);
    // The focus is moved away first, so the last check proves the click moved it back.
    d.C<QWidget>("WebspaceServer")->setFocus();
    d.Klicken("WebspaceTesten");
    QVERIFY(!d.dialog->Laeuft());
    QVERIFY(a.getestet.empty());
    QCOMPARE(d.meldungen.gesehen.size(), std::size_t(1));
    QVERIFY2(d.meldungen.gesehen[0].zusatz.contains(QStringLiteral(
                 "braucht einen Benutzernamen, z. B. ftp://NAME@web.example.org/losung")),
             qPrintable(d.meldungen.gesehen[0].zusatz));
    QCOMPARE(d.dialog->focusWidget(), d.C<QLineEdit>("WebspaceBenutzer"));
}

// The accepted fingerprint belongs to the server: another user or folder keeps it and
// connects with it, another host or port forgets it.
void WebspacedialogTest::vertrauen_gehoertDemServer()
{
    // The accepted fingerprint is kept for another user or folder on the same server, and
    // forgotten for another host or port.
    const std::string fingerabdruck = "SHA256:g/a3MS+RwjspaetND2HFccngSy1OPFMVeWNo+pGHAdE";
    Attrappe a;
    a.gespeichert = Eingerichtet("sftp://anna@example.org/losung", fingerabdruck);
    a.antworten = {{Ausgang::Ok, {}, {}, 0, 0}};
    Passwortgedaechtnis gedaechtnis;
    Dialog d(a, &gedaechtnis);
    auto* gezeigt = d.C<QLineEdit>("WebspaceFingerabdruck");
    QCOMPARE(gezeigt->text().toStdString(), fingerabdruck);
    // Another user and folder on the same host and port keep the fingerprint shown.
    d.C<QLineEdit>("WebspaceBenutzer")->setText(QStringLiteral("bernd"));
    d.C<QLineEdit>("WebspaceOrdner")->setText(QStringLiteral("/www/andere"));
    QCOMPARE(gezeigt->text().toStdString(), fingerabdruck);
    d.C<QLineEdit>("WebspacePasswort")->setText(Passwort);
    // The test sends the stored fingerprint and asks no question, so the one box is the result.
    QVERIFY(d.KlickenUndWarten("WebspaceTesten"));
    QCOMPARE(a.getestet.at(0).fingerabdruck, fingerabdruck);
    // No question: the server was accepted before.
    QCOMPARE(d.meldungen.gesehen.size(), std::size_t(1));
    QCOMPARE(a.gespeichert->adresse, std::string("sftp://bernd@example.org/www/andere"));
    QCOMPARE(a.gespeichert->fingerabdruck, fingerabdruck);

    // A different port is a different server: no fingerprint shown, nothing to forget.
    d.C<QSpinBox>("WebspacePort")->setValue(2222);
    QVERIFY(gezeigt->text().isEmpty());
    QVERIFY(!d.C<QPushButton>("WebspaceVergessen")->isEnabled());
    // 22 written out equals the SFTP default, so the same server and its fingerprint come back.
    d.C<QSpinBox>("WebspacePort")->setValue(22); // the default port, written out
    QCOMPARE(gezeigt->text().toStdString(), fingerabdruck);
    d.C<QLineEdit>("WebspaceServer")->setText(QStringLiteral("www.example.org"));
    QVERIFY(gezeigt->text().isEmpty());
    // Saving with another host stores an empty fingerprint.
    d.Klicken("WebspaceSpeichern");
    QCOMPARE(a.gespeichert->fingerabdruck, std::string());
}

// Runs against the real keyring: the password is stored there, read back by a new session and
// removed once emptied.
void WebspacedialogTest::schluesselbund_echt()
{
    // Without the variable the test is skipped, and main points the session bus at a socket that
    // does not exist.
    if (qEnvironmentVariableIsEmpty("VESPERA_SCHLUESSELBUND_TEST")) {
        QSKIP("runs on a private session bus with a keyring daemon (schluesselbund_test.sh)");
    }
    const QString adresse = QStringLiteral("sftp://anna@example.org/losung");
    // The keyring entry is found by a key derived from the address.
    const QString schluessel = plattform::SchluesselbundSchluessel(adresse);
    // The daemon may need a moment to take its name on the bus.
    QVERIFY(Warten(
        [&] {
            // Deleting a possible leftover entry doubles as the wait for the daemon. Ok is
            // returned only once it answers, which may take up to 10 seconds.
            return plattform::SchluesselbundLoeschen(schluessel).status ==
                   plattform::Schluesselbundstatus::Ok;
        },
        10000));

    Attrappe a;
    {
        Passwortgedaechtnis gedaechtnis;
        Dialog d(a, &gedaechtnis);
        // A keyring is reachable, so the dialog does not fall back to the session memory.
        QVERIFY(!d.dialog->OhneSchluesselbund());
        d.Adresse(adresse);
        d.C<QLineEdit>("WebspacePasswort")->setText(Passwort);
        d.Klicken("WebspaceSpeichern");
        QVERIFY(!d.dialog->OhneSchluesselbund());
        QVERIFY(d.C<QLabel>("WebspaceSchluesselbund")
                    ->text()
                    .contains(QStringLiteral("im Schlüsselbund")));
    }
    // Read straight from the keyring after the dialog is gone.
    const plattform::Schluesselbundantwort gelesen = plattform::SchluesselbundLesen(schluessel);
    QCOMPARE(gelesen.status, plattform::Schluesselbundstatus::Ok);
    QCOMPARE(gelesen.passwort, Passwort);
    // A new session gets it from the keyring; no file under the home folder holds it.
    {
        Passwortgedaechtnis neu;
        Dialog d(a, &neu);
        QCOMPARE(d.C<QLineEdit>("WebspacePasswort")->text(), Passwort);
        QCOMPARE(DateienMit(Heim(), Passwort), QStringList());
        // An emptied password (a key file instead) leaves the keyring.
        d.C<QLineEdit>("WebspacePasswort")->clear();
        d.Klicken("WebspaceSpeichern");
    }
    QCOMPARE(plattform::SchluesselbundLesen(schluessel).status,
             plattform::Schluesselbundstatus::NichtGefunden);
}

// A home folder of its own, so that every file the dialog could write lies below it; no
// session bus, so that no keyring answers, unless the keyring script provides one.
int main(int argc, char** argv)
{
    // Every file the dialog or Qt could write lies below this temporary home, which is removed
    // when main returns.
    QTemporaryDir heim;
    if (!heim.isValid()) {
        return 1;
    }
    qputenv("HOME", QFile::encodeName(heim.path()));
    // The XDG folders lie below the temporary home too, so data, settings and cache do not reach
    // the real user's folders.
    qputenv("XDG_DATA_HOME", QFile::encodeName(heim.filePath(QStringLiteral(".local/share"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(heim.filePath(QStringLiteral(".config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(heim.filePath(QStringLiteral(".cache"))));
    if (qEnvironmentVariableIsEmpty("VESPERA_SCHLUESSELBUND_TEST")) {
        // Points the bus at a socket in the temporary home that nothing creates, so no keyring can
        // answer.
        qputenv("DBUS_SESSION_BUS_ADDRESS",
                QFile::encodeName(QStringLiteral("unix:path=") +
                                  heim.filePath(QStringLiteral("kein-bus"))));
    }
    // Needed so the spies on Beendet can store the Ergebnis and hand it back with value<>().
    qRegisterMetaType<webspace::Ergebnis>();
    // Called before the application object exists.
    PlattformVorbereiten(Browser::Ohne);
    // Created after the environment is set, so Qt already sees the temporary home and the bus
    // address.
    QApplication anwendung(argc, argv);
    WebspacedialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WebspacedialogTest.moc"
