// Next year's texts and the finished pages from the window: "Losungen importieren…" with
// the file dialog answered by the test, files dropped onto the window, the replace
// question, the year list following the System folder, the success message of a run
// with its two buttons, "Als ZIP speichern…" and the chosen output folder.

#include "hauptfenster/Hauptfenster.h"
#include "gemeinsam/Registerleiste.h"
#include "hauptfenster/Losungsimport.h"
#include "hochladen/Webspacedialog.h"
#include "Fensterhilfen.h"
#include "testseite/Testseite.h"

#include "../import/Jahrgang.h"
#include "../import/Zipbau.h"

#include "plattform/Arbeitsordner.h"

#include "data/Beispieldaten.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <archive.h>
#include <archive_entry.h>

#include <atomic>
#include <fstream>
#include <optional>

using namespace vespera;
using namespace vespera::test;
namespace fs = std::filesystem;

namespace {

// Every data-file check in these tests goes through this path: the System folder of the
// environment plus the name JahresdateiName gives for the year's digits, passed through
// PfadAusCp1252. A year counts as imported when this file exists.
fs::path Datendatei(const Testumgebung& umgebung, int jahr)
{
    return umgebung.SystemPfad() / PfadAusCp1252(JahresdateiName(std::to_string(jahr)));
}

// A download of `jahr` in the publisher's XML form, written to `datei`.
fs::path XmlSchreiben(const fs::path& datei, int jahr, std::vector<testimport::Rohtag> tage = {})
{
    // An empty `tage` stands for the complete generated year of `jahr`. Callers pass their own
    // days to build a year that is cut short or has altered verses.
    if (tage.empty()) {
        tage = testimport::Jahrgang(jahr);
    }
    // The temporary stream is closed, and so flushed, at the end of this statement. The returned
    // file is therefore complete before any import reads it. Binary mode keeps the bytes as
    // generated.
    std::ofstream(datei, std::ios::binary)
        << testimport::AlsXml(tage, testimport::Datumsform::Neu, true, true).bytes;
    return datei;
}

// These are the same bytes XmlSchreiben writes for the full year, kept in memory so they can be
// packed into ZIP archives built in memory.
std::string Xml(int jahr)
{
    return testimport::AlsXml(testimport::Jahrgang(jahr), testimport::Datumsform::Neu, true, true)
        .bytes;
}

// The full year in the publisher's text form with a default Textform. It is used for archives that
// carry only the text file.
std::string Text(int jahr)
{
    return testimport::AlsText(testimport::Jahrgang(jahr), testimport::Textform{}).bytes;
}

fs::path DateiSchreiben(const fs::path& datei, const std::string& bytes)
{
    // Raw bytes are written unchanged, for archives and other files built in memory. The stream is
    // flushed when the statement ends.
    std::ofstream(datei, std::ios::binary) << bytes;
    return datei;
}

// The names of the entries of the ZIP file `datei`, sorted; empty when it is no ZIP.
QStringList ZipNamen(const fs::path& datei)
{
    QStringList namen;
    // Only the ZIP format is enabled. A file that cannot be opened as ZIP, or does not exist,
    // skips the loop and gives an empty list. 16384 is the read block size in bytes.
    archive* a = archive_read_new();
    archive_read_support_format_zip(a);
    if (archive_read_open_filename(a, datei.c_str(), 16384) == ARCHIVE_OK) {
        archive_entry* e = nullptr;
        // Only the headers are walked, and the entry data is skipped. The first result other than
        // ARCHIVE_OK, whether the end of the archive or an error, stops the loop, so a damaged
        // archive yields the names read before the damage.
        while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
            namen << QString::fromUtf8(archive_entry_pathname(e));
        }
    }
    // The reader is freed whether or not opening succeeded.
    archive_read_free(a);
    // Sorting makes the comparison with an expected list independent of the order of entries in
    // the archive.
    namen.sort();
    return namen;
}

QString Q(const fs::path& pfad)
{
    // A short form for turning a filesystem path into the QString the window's functions and the
    // Qt file URLs take.
    return plattform::ZuQPfad(pfad);
}

// The texts of the year list on page 1, and the one selected.
QStringList Jahre(const Hauptfenster& fenster)
{
    QStringList jahre;
    // "List2" is the year list on page 1. The texts are collected in list order, so comparing the
    // result also checks the sorting of the years.
    const auto* liste = Finden<QListWidget>(fenster, "List2");
    for (int i = 0; i < liste->count(); ++i) {
        jahre << liste->item(i)->text();
    }
    return jahre;
}

QString Ausgewaehlt(const Hauptfenster& fenster)
{
    const auto auswahl = Finden<QListWidget>(fenster, "List2")->selectedItems();
    // An empty string is returned when nothing or more than one item is selected. Comparing
    // against a year therefore also proves that exactly one item is selected.
    return auswahl.size() == 1 ? auswahl.front()->text() : QString();
}

// Drops the files onto the window as a file manager would.
void Ablegen(Hauptfenster& fenster, const QList<QUrl>& dateien)
{
    // The mime data lives on the stack until both events have been delivered. Both events point at
    // it and only borrow it.
    QMimeData daten;
    daten.setUrls(dateien);
    const QPoint ort = fenster.rect().center();
    QDragEnterEvent hinein(ort, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    // The enter event is reset to unaccepted, so the check below sees only the window's own
    // decision to take the drag.
    hinein.setAccepted(false);
    QApplication::sendEvent(&fenster, &hinein);
    // A failing QVERIFY here only returns from this helper. The calling test records the failure
    // but runs on past the call.
    QVERIFY(hinein.isAccepted());
    // The drop is sent only after the enter event was accepted, in the order a real drag delivers
    // them.
    QDropEvent ablage(QPointF(ort), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fenster, &ablage);
}

} // namespace

// Qt Test runs each private slot as a test function, with init before and cleanup after each one.
// The _data slots supply rows for the slot of the same name without the suffix.
class LosungsimportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void meldung_zusatzDetailsUndKnopftexte();

    void import_ueberDateiwahl_jahrErscheintAusgewaehlt();
    void import_abgebrochen_nichtsGeschieht();
    void ersetzen_frageJaOderNein_data();
    void ersetzen_frageJaOderNein();
    void ersetzen_beispieldatenMitVorgabeErsetzen();
    void kaputteDatei_meldungMitAllenFehlernInDenDetails();
    void hinweise_alsWarnungNachErfolg();
    void schreibfehler_meldungUndNichtsGeaendert();
    void ablegen_importiertDieDatei();
    void jahresliste_folgtAnderemProzess();

    void zip_desVerlagsNimmtDieXmlDatei();
    void zip_schlechteArchiveMitMeldung();
    void zip_jahrAlsZipGenauDieDateien();

    void lauf_erfolgsmeldungMitOrdnerUndKnoepfen_data();
    void lauf_erfolgsmeldungMitOrdnerUndKnoepfen();
    void ausgabeordner_gewaehltGemerktUndBeschrieben();

private:
    // The environment is optional so that init can build a fresh one for every test function and
    // cleanup can destroy it again.
    std::optional<Testumgebung> umgebung_;
    // This temporary folder holds the source files the tests import. It is deleted together with
    // its contents when reset.
    std::optional<QTemporaryDir> quellen_;
    // This method dereferences quellen_, so it may only be used between init and cleanup.
    fs::path Quelle(const char* name) const
    {
        return plattform::ZuPfad(quellen_->filePath(QString::fromUtf8(name)));
    }
};

void LosungsimportTest::init()
{
    umgebung_.emplace();
    // When a check in init fails, Qt Test skips the following test function instead of running it
    // without an environment.
    QVERIFY(umgebung_->Gueltig());
    quellen_.emplace();
    QVERIFY(quellen_->isValid());
}

void LosungsimportTest::cleanup()
{
    umgebung_.reset();
    quellen_.reset();
    // After every test no busy cursor may still be set and no modal dialog may still be open. A
    // code path that forgets to restore the cursor or to close a box fails here, even if the test
    // function itself passed.
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!QApplication::activeModalWidget());
}

void LosungsimportTest::meldung_zusatzDetailsUndKnopftexte()
{
    // This checks how MeldungEinrichten transfers each field of a request onto a real QMessageBox:
    // text, title, informative text, details, button texts and selectable text.
    MeldungsAnfrage anfrage;
    anfrage.symbol = QMessageBox::Information;
    anfrage.titel = QStringLiteral("Internet-Losungen");
    anfrage.text = QStringLiteral("Die Internet-Losungen wurden erstellt!");
    anfrage.zusatz = QStringLiteral("Ordner: /x/2024");
    anfrage.details = QStringLiteral("a\nb");
    anfrage.knoepfe = QMessageBox::Ok | QMessageBox::Open | QMessageBox::Apply;
    anfrage.knopftexte = {{QMessageBox::Open, QStringLiteral("Ordner öffnen")},
                          {QMessageBox::Apply, QStringLiteral("Testen")}};
    anfrage.textWaehlbar = true;
    QMessageBox box;
    MeldungEinrichten(box, anfrage);
    QCOMPARE(box.text(), anfrage.text);
    QCOMPARE(box.windowTitle(), anfrage.titel);
    QCOMPARE(box.informativeText(), anfrage.zusatz);
    QCOMPARE(box.detailedText(), anfrage.details);
    QCOMPARE(box.button(QMessageBox::Open)->text(), QStringLiteral("Ordner öffnen"));
    QCOMPARE(box.button(QMessageBox::Apply)->text(), QStringLiteral("Testen"));
    // Esc gives Ok even though Open and Apply are present, so closing the box never triggers
    // opening the folder or testing.
    QCOMPARE(box.escapeButton(), box.button(QMessageBox::Ok));
    QVERIFY(box.textInteractionFlags().testFlag(Qt::TextSelectableByMouse));

    // "Testen" answers with its standard button.
    QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Apply)->click(); });
    // The zero-delay timer fires once exec has started its event loop and clicks Apply. exec
    // returns the standard button's value; the custom caption "Testen" does not change it.
    QCOMPARE(box.exec(), int(QMessageBox::Apply));
}

void LosungsimportTest::import_ueberDateiwahl_jahrErscheintAusgewaehlt()
{
    Testumgebung& umgebung = *umgebung_;
    // A year that already exists makes the list show two sorted entries after the import, instead
    // of one.
    QVERIFY(umgebung.JahresdateiAnlegen(2024));
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    auto* import = fenster->findChild<Losungsimport*>();
    QVERIFY(import);
    const fs::path xml = XmlSchreiben(Quelle("Losungen Free 2031.xml"), 2031);
    // Counts how often the file choice is asked for. The stub returns the XML path in place of a
    // real file dialog.
    int gefragt = 0;
    import->DateiWaehlen = [&] { ++gefragt;
    return Q(xml);
};

auto* knopf = Finden<QPushButton>(*fenster, "BefImportieren");
QVERIFY(knopf);
QCOMPARE(knopf->text(), QStringLiteral("Losungen &importieren…"));
QVERIFY(!knopf->accessibleName().isEmpty());
// The click goes through the real button, so the whole chain from the button to the file choice to
// the import is tested.
QTest::mouseClick(knopf, Qt::LeftButton);

QCOMPARE(gefragt, 1);
QVERIFY(fs::is_regular_file(Datendatei(umgebung, 2031)));
QCOMPARE(Jahre(*fenster), (QStringList{QStringLiteral("2024"), QStringLiteral("2031")}));
QCOMPARE(Ausgewaehlt(*fenster), QStringLiteral("2031"));
// Exactly one message appears: 2031 was new, so no replace question comes before the success
// message.
QCOMPARE(meldungen.gesehen.size(), std::size_t(1));
QCOMPARE(meldungen.gesehen[0].symbol, QMessageBox::Information);
QCOMPARE(meldungen.gesehen[0].text, QStringLiteral("Die Losungen für 2031 wurden importiert."));
QCOMPARE(meldungen.gesehen[0].titel, QStringLiteral("Losungen importieren"));

// The button does not cover anything of page 1.
for (QWidget* anderes : knopf->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // All direct siblings of the button must stay clear of its rectangle, except the progress bar
    // and the widgets whose names start with "KarteE". The sibling's object name serves as the
    // failure text.
    if (anderes != knopf && anderes->objectName() != QStringLiteral("Progress1") &&
        !anderes->objectName().startsWith(QStringLiteral("KarteE"))) {
        QVERIFY2(!anderes->geometry().intersects(knopf->geometry()),
                 qPrintable(anderes->objectName()));
    }
}
// The progress bar shows only during a run, below the button.
QVERIFY(Finden<QWidget>(*fenster, "Progress1")->geometry().top() > knopf->geometry().bottom());
}

void LosungsimportTest::import_abgebrochen_nichtsGeschieht()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    // An empty string from the file choice counts as a cancel. No message appears and the list
    // stays as it was.
    fenster->findChild<Losungsimport*>()->DateiWaehlen = [] { return QString(); };
    QTest::mouseClick(Finden<QPushButton>(*fenster, "BefImportieren"), Qt::LeftButton);
    QVERIFY(meldungen.gesehen.empty());
    // The environment of this test created no year, so the list must still be empty.
    QVERIFY(Jahre(*fenster).isEmpty());
}

void LosungsimportTest::ersetzen_frageJaOderNein_data()
{
    // Each row gives the answer to the replace question and whether the data file should be
    // written as a result.
    QTest::addColumn<QMessageBox::StandardButton>("antwort");
    QTest::addColumn<bool>("ersetzt");
    QTest::newRow("Nein") << QMessageBox::No << false;
    QTest::newRow("Ja") << QMessageBox::Yes << true;
}

void LosungsimportTest::ersetzen_frageJaOderNein()
{
    QFETCH(QMessageBox::StandardButton, antwort);
    QFETCH(bool, ersetzt);
    Testumgebung& umgebung = *umgebung_;
    // Two years exist, so row 0 is 2030. Where the selection ends up afterwards shows whether the
    // list reacted to the import.
    QVERIFY(umgebung.JahresdateiAnlegen(2030));
    QVERIFY(umgebung.JahresdateiAnlegen(2031));
    // The old bytes are read before the window starts, so the comparison afterwards is byte for
    // byte.
    const std::string alt = DateiLesen(Datendatei(umgebung, 2031));
    Meldungen meldungen;
    meldungen.antworten = {antwort};
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    // Selecting 2030 first makes a refused replace keep 2030 selected, while a replace moves the
    // selection to 2031.
    Finden<QListWidget>(*fenster, "List2")->setCurrentRow(0);

    const fs::path xml = XmlSchreiben(Quelle("neu.xml"), 2031);
    // DateiImportieren returns true only when the year was written. The row's expectation is
    // compared with that return value directly.
    QCOMPARE(fenster->findChild<Losungsimport*>()->DateiImportieren(Q(xml)), ersetzt);

    QVERIFY(!meldungen.gesehen.empty());
    QCOMPARE(
        meldungen.gesehen[0].text,
        QStringLiteral("Die Losungen für 2031 sind schon vorhanden. Sollen sie ersetzt werden?"));
    QCOMPARE(meldungen.gesehen[0].symbol, QMessageBox::Question);
    QCOMPARE(meldungen.gesehen[0].knoepfe, QMessageBox::Yes | QMessageBox::No);
    const std::string jetzt = DateiLesen(Datendatei(umgebung, 2031));
    if (ersetzt) {
        QVERIFY(jetzt != alt);
        QCOMPARE(Ausgewaehlt(*fenster), QStringLiteral("2031"));
    } else {
        QVERIFY(jetzt == alt); // byte for byte
        // After "Nein" the question is the only message, and no success or error message follows
        // it.
        QCOMPARE(meldungen.gesehen.size(), std::size_t(1));
        QCOMPARE(Ausgewaehlt(*fenster), QStringLiteral("2030"));
    }
    // No temporary file is left beside the data files.
    for (const auto& eintrag : fs::directory_iterator(umgebung.SystemPfad())) {
        // rfind with start position 0 only finds the text at the start of the name, so this is a
        // prefix test: no file whose name begins with ".vespera" may remain.
        QVERIFY2(eintrag.path().filename().string().rfind(".vespera", 0) != 0,
                 eintrag.path().string().c_str());
    }
}

void LosungsimportTest::ersetzen_beispieldatenMitVorgabeErsetzen()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2030));
    QVERIFY(umgebung.JahresdateiAnlegen(2031));
    std::string beispiel = DateiLesen(Datendatei(umgebung, 2031));
    // The real 2031 file gets the sample marking and is written back over itself with trunc, so
    // the window starts seeing 2031 as sample data.
    BeispielKennungSetzen(beispiel);
    std::ofstream(Datendatei(umgebung, 2031), std::ios::binary | std::ios::trunc) << beispiel;
    // Each question answered with the button Enter would press.
    Meldungen meldungen([](const MeldungsAnfrage& anfrage) {
        // Questions not covered by the queued answers get the default button of the request, or Ok
        // when the request names none. The single queued No answers the first question; the second
        // import falls back to this function.
        return anfrage.vorgabe != QMessageBox::NoButton ? anfrage.vorgabe : QMessageBox::Ok;
    });
    meldungen.antworten = {QMessageBox::No};
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    // A sample year shows its number with " (Beispieldaten)" appended in the year list.
    QCOMPARE(Jahre(*fenster),
             (QStringList{QStringLiteral("2030"), QStringLiteral("2031 (Beispieldaten)")}));
    const fs::path xml = XmlSchreiben(Quelle("neu.xml"), 2031);
    auto* import = fenster->findChild<Losungsimport*>();

    // The question says what is replaced; "Nein" keeps the samples.
    QVERIFY(!import->DateiImportieren(Q(xml)));
    QCOMPARE(meldungen.gesehen.size(), std::size_t(1));
    QCOMPARE(
        meldungen.gesehen[0].text,
        QStringLiteral("Für 2031 sind bisher nur Beispieldaten mit erfundenen Texten "
                       "vorhanden. Sollen sie durch die importierten Losungen ersetzt werden?"));
    QCOMPARE(meldungen.gesehen[0].zusatz,
             QStringLiteral("Die Beispieltexte werden dabei ersetzt."));
    QCOMPARE(meldungen.gesehen[0].knoepfe, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(meldungen.gesehen[0].vorgabe, QMessageBox::Yes);
    // The refusal left the sample file unchanged byte for byte.
    QCOMPARE(DateiLesen(Datendatei(umgebung, 2031)), beispiel);

    // Enter replaces them: the year is a real one from then on.
    QVERIFY(import->DateiImportieren(Q(xml)));
    // The queue is used up, so the function answers with the default button Yes. The replaced year
    // loses its sample marking and its label suffix.
    QVERIFY(!IstBeispieljahr(umgebung.SystemPfad(), "2031"));
    QCOMPARE(Jahre(*fenster), (QStringList{QStringLiteral("2030"), QStringLiteral("2031")}));
    QCOMPARE(Ausgewaehlt(*fenster), QStringLiteral("2031"));
    QCOMPARE(meldungen.gesehen.back().text,
             QStringLiteral("Die Losungen für 2031 wurden importiert."));
}

void LosungsimportTest::kaputteDatei_meldungMitAllenFehlernInDenDetails()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2024));
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    auto* import = fenster->findChild<Losungsimport*>();

    // A year cut short: every missing stretch is a problem of its own.
    auto tage = testimport::Jahrgang(2031);
    // Worked count: keeping the first 300 days leaves 300. Removing indexes 10 to 19 leaves 290.
    // Removing index 100, which is original day 110, leaves 289. That makes three separate gaps,
    // hence at least three lines of details.
    tage.erase(tage.begin() + 300, tage.end());
    tage.erase(tage.begin() + 10, tage.begin() + 20);
    tage.erase(tage.begin() + 100, tage.begin() + 101);
    struct Fall {
        const char* name;
        fs::path datei;
        // The minimum number of lines the details must have for this case.
        int mindestensZeilen;
    };
    // A text file with CRLF line ends that holds a letter and no texts at all.
    std::ofstream(Quelle("brief.txt"), std::ios::binary)
        << "Lieber Bruder,\r\nanbei die Texte.\r\n";
    const Fall faelle[] = {
        {"unvollständiges Jahr", XmlSchreiben(Quelle("Losungen 2031.xml"), 2031, tage), 3},
        {"keine Losungen", Quelle("brief.txt"), 1},
        {"fehlende Datei", Quelle("gibt es nicht.xml"), 1},
        {"Ordner statt Datei", Quelle("ordner.xml"), 1},
    };
    // The folder is created once before the loop. Its name ends in .xml, so only its kind, not its
    // name, keeps it from being imported.
    fs::create_directories(Quelle("ordner.xml"));
    for (const Fall& fall : faelle) {
        meldungen.gesehen.clear();
        // Each case has its own message list. Every failure must produce exactly one critical
        // message and return false.
        QVERIFY2(!import->DateiImportieren(Q(fall.datei)), fall.name);
        QCOMPARE(meldungen.gesehen.size(), std::size_t(1));
        const MeldungsAnfrage& m = meldungen.gesehen[0];
        QCOMPARE(m.symbol, QMessageBox::Critical);
        QCOMPARE(
            m.text,
            QStringLiteral("Die Datei „%1“ wurde nicht importiert.").arg(Q(fall.datei.filename())));
        QVERIFY2(!m.zusatz.isEmpty(), fall.name);
        // The first problem in the box, the full list behind "Details".
        QVERIFY2(m.details.startsWith(m.zusatz), qPrintable(m.details));
        // The line count is the number of newlines plus one. For example, three problems on three
        // lines have two newlines.
        QVERIFY2(m.details.count(QLatin1Char('\n')) + 1 >= fall.mindestensZeilen,
                 qPrintable(m.details));
        // No case may write a 2031 data file, and the list keeps 2024 selected.
        QVERIFY(!fs::exists(Datendatei(umgebung, 2031)));
        QCOMPARE(Jahre(*fenster), QStringList{QStringLiteral("2024")});
        QCOMPARE(Ausgewaehlt(*fenster), QStringLiteral("2024"));
    }
}

void LosungsimportTest::hinweise_alsWarnungNachErfolg()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    auto tage = testimport::Jahrgang(2031);
    // Verse references with unknown books are expected to still import. They yield hints, here one
    // for each of the two altered days.
    tage[4].losungsvers = "Unbekanntes Buch 3,4";
    tage[5].lehrtextvers = "Noch ein Buch 1,1";
    const fs::path xml = XmlSchreiben(Quelle("Losungen 2031.xml"), 2031, tage);
    QVERIFY(fenster->findChild<Losungsimport*>()->DateiImportieren(Q(xml)));
    QCOMPARE(meldungen.gesehen.size(), std::size_t(1));
    const MeldungsAnfrage& m = meldungen.gesehen[0];
    // Hints turn the success message into a warning. The informative text starts with the first
    // hint, and the details hold both.
    QCOMPARE(m.symbol, QMessageBox::Warning);
    QCOMPARE(m.text, QStringLiteral("Die Losungen für 2031 wurden importiert."));
    QVERIFY2(m.zusatz.startsWith(QStringLiteral("Hinweis: ")), qPrintable(m.zusatz));
    QVERIFY2(m.zusatz.contains(QStringLiteral("Unbekanntes Buch 3,4")), qPrintable(m.zusatz));
    QCOMPARE(m.details.count(QStringLiteral("Hinweis: ")), 2);
    QCOMPARE(Ausgewaehlt(*fenster), QStringLiteral("2031"));
}

void LosungsimportTest::schreibfehler_meldungUndNichtsGeaendert()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2024));
    // In place of the year's data file a folder that holds a file: the replace cannot
    // rename over it, as a full disk or a lost drive would stop the write.
    const fs::path ziel = Datendatei(umgebung, 2031);
    // A folder stands where the 2031 data file belongs, and the file inside keeps it from being
    // removed or replaced.
    fs::create_directories(ziel);
    std::ofstream(ziel / "drin") << "x";
    Meldungen meldungen;
    // The existing path counts as the year already being there, so the queued Yes answers the
    // replace question. The error message then follows as the second message.
    meldungen.antworten = {QMessageBox::Yes};
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    Finden<QListWidget>(*fenster, "List2")->setCurrentRow(0);
    const QStringList vorher = Jahre(*fenster);

    const fs::path xml = XmlSchreiben(Quelle("Losungen 2031.xml"), 2031);
    QVERIFY(!fenster->findChild<Losungsimport*>()->DateiImportieren(Q(xml)));
    QCOMPARE(meldungen.gesehen.size(), std::size_t(2));
    QCOMPARE(meldungen.gesehen[1].symbol, QMessageBox::Critical);
    QCOMPARE(meldungen.gesehen[1].text,
             QStringLiteral("Die Losungen für 2031 konnten nicht gespeichert werden."));
    QVERIFY(!meldungen.gesehen[1].zusatz.isEmpty());
    // The write failed without touching the folder or the file inside it.
    QVERIFY(fs::is_directory(ziel));
    QCOMPARE(DateiLesen(ziel / "drin"), std::string("x"));
    QCOMPARE(Jahre(*fenster), vorher);
    QCOMPARE(Ausgewaehlt(*fenster), QStringLiteral("2024"));
    // The failed write must not leave a temporary file behind either.
    for (const auto& eintrag : fs::directory_iterator(umgebung.SystemPfad())) {
        QVERIFY2(eintrag.path().filename().string().rfind(".vespera", 0) != 0,
                 eintrag.path().string().c_str());
    }
}

void LosungsimportTest::ablegen_importiertDieDatei()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    const fs::path xml = XmlSchreiben(Quelle("Losungen 2032.xml"), 2032);
    // The file arrives as a local file URL, as a file manager sends it.
    Ablegen(*fenster, {QUrl::fromLocalFile(Q(xml))});
    QVERIFY(fs::is_regular_file(Datendatei(umgebung, 2032)));
    QCOMPARE(Ausgewaehlt(*fenster), QStringLiteral("2032"));

    // Something that is not a file is not taken.
    QMimeData daten;
    // A web address is not a local file, so the window must refuse the drag at the enter event. No
    // drop is sent for it.
    daten.setUrls({QUrl(QStringLiteral("https://example.org/Losungen.zip"))});
    QDragEnterEvent hinein(QPoint(10, 10), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    hinein.setAccepted(false);
    QApplication::sendEvent(fenster.get(), &hinein);
    QVERIFY(!hinein.isAccepted());
}

void LosungsimportTest::jahresliste_folgtAnderemProzess()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2024));
    QVERIFY(umgebung.JahresdateiAnlegen(2026));
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    // Row 1 is 2026, the later of the two years, so the test can see whether inserting 2025 before
    // it moves the selection.
    Finden<QListWidget>(*fenster, "List2")->setCurrentRow(1);
    QCOMPARE(Ausgewaehlt(*fenster), QStringLiteral("2026"));
    // Pages of 2025 lie in the output root already; the test page offers the year once
    // its data file is there.
    const fs::path seiten = umgebung.LosungPfad() / "2025";
    fs::create_directories(seiten);
    std::ofstream(seiten / "kalender.html") << "<html><title>K</title></html>";
    std::ofstream(seiten / "0417.html") << "<html><title>T</title></html>";
    // Page 2 is set up now, so the later checks show whether List3 follows the change to the
    // System folder by itself.
    fenster->RegisterEinrichten(2);
    QCOMPARE(Finden<QListWidget>(*fenster, "List3")->count(), 0);

    // Another process writes a data file through a temporary name and renames it.
    const fs::path vorlage = Datendatei(umgebung, 2024);
    const fs::path neu = Datendatei(umgebung, 2025);
    // The script receives the first path as $0 and the second as $1. It copies the file under a
    // .tmp name and then renames it into place. Exit code 0 confirms both steps worked.
    QCOMPARE(QProcess::execute(QStringLiteral("sh"),
                               {QStringLiteral("-c"),
                                QStringLiteral("cp \"$0\" \"$1.tmp\" && mv \"$1.tmp\" \"$1\""),
                                Q(vorlage), Q(neu)}),
             0);
    // Warten polls until the list has three years or Wartezeit runs out. The window has to notice
    // the new file without any call from the test.
    QVERIFY(Warten([&] { return Jahre(*fenster).size() == 3; }, Wartezeit));
    QCOMPARE(Jahre(*fenster),
             (QStringList{QStringLiteral("2024"), QStringLiteral("2025"), QStringLiteral("2026")}));
    // The new entry lands before 2026, yet the selection stays on that year and does not stay on
    // the row number.
    QCOMPARE(Ausgewaehlt(*fenster), QStringLiteral("2026")); // the selection stays
    QCOMPARE(Finden<QListWidget>(*fenster, "List3")->count(), 1);
    QCOMPARE(Finden<QListWidget>(*fenster, "List3")->item(0)->text(), QStringLiteral("2025"));

    // The selected year vanishes from outside the window. The current row then falls to row 0,
    // that is 2024.
    QCOMPARE(QProcess::execute(QStringLiteral("rm"), {Q(Datendatei(umgebung, 2026))}), 0);
    QVERIFY(Warten([&] { return Jahre(*fenster).size() == 2; }, Wartezeit));
    QCOMPARE(Jahre(*fenster), (QStringList{QStringLiteral("2024"), QStringLiteral("2025")}));
    QCOMPARE(Finden<QListWidget>(*fenster, "List2")->currentRow(), 0);
    // Changes made by another process never produce a message.
    QVERIFY(meldungen.gesehen.empty());
}

void LosungsimportTest::zip_desVerlagsNimmtDieXmlDatei()
{
    Testumgebung& umgebung = *umgebung_;
    Meldungen meldungen;
    // Ok answers the success message of the first import, and Yes answers the replace question of
    // the second import.
    meldungen.antworten = {QMessageBox::Ok, QMessageBox::Yes};
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    auto* import = fenster->findChild<Losungsimport*>();

    // The publisher's layout: the XML and the text file of one year. The text file here
    // has other texts, so the data file shows which one was taken.
    auto anders = testimport::Jahrgang(2031);
    // Day 0 differs only in the text file, so the resulting data file reveals which of the two
    // files in the archive was used.
    anders[0].losungstext = "Ein anderer Text, nur in der Textdatei.";
    const fs::path zip =
        DateiSchreiben(Quelle("Losungen_Free_2031.zip"),
                       testimport::Zip({{"Losungen Free 2031.txt",
                                         testimport::AlsText(anders, testimport::Textform{}).bytes},
                                        {"Losungen Free 2031.xml", Xml(2031)}}));
    import->DateiWaehlen = [&] { return Q(zip);
};
QTest::mouseClick(Finden<QPushButton>(*fenster, "BefImportieren"), Qt::LeftButton);
QCOMPARE(meldungen.gesehen.size(), std::size_t(1));
QCOMPARE(meldungen.gesehen[0].text, QStringLiteral("Die Losungen für 2031 wurden importiert."));
QCOMPARE(Ausgewaehlt(*fenster), QStringLiteral("2031"));
const std::string ausZip = DateiLesen(Datendatei(umgebung, 2031));

// The same as the XML file imported on its own.
QVERIFY(import->DateiImportieren(Q(DateiSchreiben(Quelle("2031.xml"), Xml(2031)))));
// Importing the plain XML asks to replace 2031 and is answered Yes. Identical bytes afterwards
// prove that the archive's XML was the file taken.
QCOMPARE(meldungen.gesehen[1].symbol, QMessageBox::Question);
QVERIFY(DateiLesen(Datendatei(umgebung, 2031)) == ausZip);

// An archive with only the text file, dropped onto the window.
const fs::path nurText = DateiSchreiben(Quelle("Losungen 2032.zip"),
                                        testimport::Zip({{"daten/Losungen 2032.TXT", Text(2032)}}));
// The entry lies in a subfolder and has an upper-case .TXT ending. Without an XML file in the
// archive, it is still found and imported.
Ablegen(*fenster, {QUrl::fromLocalFile(Q(nurText))});
QVERIFY(fs::is_regular_file(Datendatei(umgebung, 2032)));
QCOMPARE(Ausgewaehlt(*fenster), QStringLiteral("2032"));
}

void LosungsimportTest::zip_schlechteArchiveMitMeldung()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2024));
    QVERIFY(umgebung.JahresdateiAnlegen(2025));
    const std::string alt = DateiLesen(Datendatei(umgebung, 2025));
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    auto* import = fenster->findChild<Losungsimport*>();

    // A valid archive. The "abgeschnitten" case keeps only its first half.
    const std::string gut = testimport::Zip({{"Losungen 2025.xml", Xml(2025)}});
    struct Fall {
        const char* name;
        std::string bytes;
        // An empty value accepts any informative text, because every string starts with the empty
        // string. The non-empty check beside it still applies.
        QString meldung; // the start of the first problem; empty: any
    };
    // "kein ZIP" starts with the ZIP local-file-header signature but continues with filler bytes.
    // "Bombe" packs 30 × 1024 × 1024 = 31457280 spaces, which compress to a small file. "Pfad nach
    // oben" names an entry that points two folders up.
    const Fall faelle[] = {
        {"kein ZIP", std::string("PK\x03\x04", 4) + std::string(300, '\x7F'),
         QStringLiteral("Die Datei ist kein lesbares ZIP-Archiv")},
        {"abgeschnitten", gut.substr(0, gut.size() / 2), {}},
        {"Bombe", testimport::Zip({{"Losungen 2025.xml", std::string(30u * 1024u * 1024u, ' ')}}),
         QStringLiteral("Der Eintrag „Losungen 2025.xml“ des Archivs ist entpackt zu groß")},
        {"keine XML", testimport::Zip({{"Anleitung.pdf", "%PDF"}, {"bild.png", "PNG"}}),
         QStringLiteral("Das Archiv enthält weder eine XML-Datei noch eine Textdatei (.txt), nur "
                        "„Anleitung.pdf“, „bild.png“.")},
        {"zwei Jahre", testimport::Zip({{"a/2025.xml", Xml(2025)}, {"b/2026.xml", Xml(2026)}}),
         QStringLiteral("Das Archiv enthält die Losungen mehrerer Jahre (2025 in „a/2025.xml“, "
                        "2026 in „b/2026.xml“)")},
        {"Pfad nach oben", testimport::Zip({{"../../weg.xml", "<FreeXml/>"}}),
         QStringLiteral("Im Archiv: „../../weg.xml“")},
    };
    for (const Fall& fall : faelle) {
        meldungen.gesehen.clear();
        // Every case writes to the same file name, so the headline text compared below stays the
        // same for all cases.
        const fs::path datei = DateiSchreiben(Quelle("Losungen 2025.zip"), fall.bytes);
        QVERIFY2(!import->DateiImportieren(Q(datei)), fall.name);
        QCOMPARE(meldungen.gesehen.size(), std::size_t(1));
        const MeldungsAnfrage& m = meldungen.gesehen[0];
        QCOMPARE(m.symbol, QMessageBox::Critical);
        QCOMPARE(m.text, QStringLiteral("Die Datei „Losungen 2025.zip“ wurde nicht importiert."));
        QVERIFY2(!m.zusatz.isEmpty() && m.zusatz.startsWith(fall.meldung),
                 qPrintable(QString::fromUtf8(fall.name) + QStringLiteral(": ") + m.zusatz));
        QVERIFY(m.details.startsWith(m.zusatz));
        // Nothing written, the old year and the list as they were.
        QVERIFY2(DateiLesen(Datendatei(umgebung, 2025)) == alt, fall.name);
        QVERIFY(!fs::exists(Datendatei(umgebung, 2026)));
        QCOMPARE(Jahre(*fenster), (QStringList{QStringLiteral("2024"), QStringLiteral("2025")}));
    }
    // The entry "../../weg.xml" would land two folders above the source folder that holds the
    // archive. No such file may exist there.
    QVERIFY(
        !fs::exists(plattform::ZuPfad(quellen_->path()).parent_path().parent_path() / "weg.xml"));
}

void LosungsimportTest::zip_jahrAlsZipGenauDieDateien()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2024));
    Meldungen meldungen;
    // Yes answers the question before creating the pages, and Ok answers the success message.
    // Together they are the two messages counted below.
    meldungen.antworten = {QMessageBox::Yes, QMessageBox::Ok};
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    QTest::mouseClick(Finden<QPushButton>(*fenster, "BefErstellen"), Qt::LeftButton);
    QCOMPARE(meldungen.gesehen.size(), std::size_t(2));
    meldungen.gesehen.clear();
    // Something else in the output root is not part of the year's upload.
    std::ofstream(umgebung.LosungPfad() / "eigene.html") << "<html></html>";

    // A file in the output root that does not belong to the year has to stay out of the ZIP.
    fenster->RegisterEinrichten(2);
    auto* seite = fenster->findChild<Testseite*>();
    auto* knopf = Finden<QPushButton>(*fenster, "BefZip");
    QVERIFY(knopf && knopf->isEnabled());
    QCOMPARE(knopf->text(), QStringLiteral("Als ZIP speichern…"));
    const fs::path ziel = Quelle("hochladen.zip");
    QString vorschlag;
    // The stub records the suggested path and returns the chosen target in place of a save dialog.
    seite->ZipZielWaehlen = [&](const QString& v) {
        vorschlag = v;
        return Q(ziel);
    };
    QTest::mouseClick(knopf, Qt::LeftButton);

    QVERIFY2(vorschlag.endsWith(QStringLiteral("Internet-Losungen 2024.zip")),
             qPrintable(vorschlag));
    QCOMPARE(meldungen.gesehen.size(), std::size_t(1));
    QCOMPARE(meldungen.gesehen[0].symbol, QMessageBox::Information);
    // The expected names are heute.html at the archive root plus every entry of the 2024 folder
    // under "2024/". More than 366 entries means more than one page per day of a year.
    QStringList erwartet{QStringLiteral("heute.html")};
    for (const auto& eintrag : fs::directory_iterator(umgebung.LosungPfad() / "2024")) {
        erwartet << QStringLiteral("2024/") + Q(eintrag.path().filename());
    }
    erwartet.sort();
    QVERIFY(erwartet.size() > 366);
    QCOMPARE(ZipNamen(ziel), erwartet);

    // A place that cannot be written: a message, no file, nothing left behind.
    meldungen.gesehen.clear();
    // The parent folder does not exist. Saving must fail with a message and must not create that
    // folder.
    const fs::path fehlt = Quelle("gibt es nicht") / "x.zip";
    seite->ZipZielWaehlen = [&](const QString&) { return Q(fehlt); };
    QTest::mouseClick(knopf, Qt::LeftButton);
    QCOMPARE(meldungen.gesehen.size(), std::size_t(1));
    QCOMPARE(meldungen.gesehen[0].symbol, QMessageBox::Critical);
    QCOMPARE(meldungen.gesehen[0].text,
             QStringLiteral("Das ZIP-Archiv für 2024 wurde nicht gespeichert."));
    QVERIFY(!meldungen.gesehen[0].zusatz.isEmpty());
    QVERIFY(!fs::exists(fehlt.parent_path()));

    // Cancelled: nothing.
    meldungen.gesehen.clear();
    // An empty target counts as a cancel: no message and no file.
    seite->ZipZielWaehlen = [](const QString&) { return QString(); };
    QTest::mouseClick(knopf, Qt::LeftButton);
    QVERIFY(meldungen.gesehen.empty());
}

void LosungsimportTest::lauf_erfolgsmeldungMitOrdnerUndKnoepfen_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("antwort");
    QTest::addColumn<bool>("oeffnenGelingt");
    // Each row gives the button that answers the success message and whether opening the folder
    // succeeds.
    QTest::newRow("OK") << QMessageBox::Ok << true;
    QTest::newRow("Ordner öffnen") << QMessageBox::Open << true;
    QTest::newRow("Ordner öffnen ohne Dateimanager") << QMessageBox::Open << false;
    QTest::newRow("Testen") << QMessageBox::Apply << true;
    QTest::newRow("Hochladen") << QMessageBox::Save << true;
}

void LosungsimportTest::lauf_erfolgsmeldungMitOrdnerUndKnoepfen()
{
    QFETCH(QMessageBox::StandardButton, antwort);
    QFETCH(bool, oeffnenGelingt);
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2024));
    Meldungen meldungen;
    // Yes answers the question before creating the pages, and the row's button answers the success
    // message that follows.
    meldungen.antworten = {QMessageBox::Yes, antwort};
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    QList<QUrl> geoeffnet;
    // The stub records every URL the window asks to open. It returns the row's result instead of
    // starting a file manager.
    fenster->OrdnerOeffnen = [&](const QUrl& ordner) {
        geoeffnet << ordner;
        return oeffnenGelingt;
    };
    // "Hochladen" opens the web space dialog for the year and starts the upload to the
    // target set up before.
    std::atomic<int> hochgeladen{0};
    std::string hochgeladenesJahr;
    // The stored web space setup is returned directly. No file under the given path is read.
    fenster->WebspaceDienste.einrichtungLesen = [](const fs::path&) {
        return std::optional<webspace::Einrichtung>(
            webspace::Einrichtung{"sftp://anna@example.org/losung", {}, {}, false});
    };
    fenster->WebspaceDienste.zielLesen = [](const std::string&, std::string&) {
        return std::optional<webspace::Ziel>(webspace::Ziel{});
    };
    // The key lookup reports no stored key. Deleting reuses the same stub and so gives the same
    // answer.
    fenster->WebspaceDienste.schluesselLesen = [](const QString&) {
        return plattform::Schluesselbundantwort{
            plattform::Schluesselbundstatus::NichtGefunden, {}, {}};
    };
    fenster->WebspaceDienste.schluesselSchreiben = [](const QString&, const QString&) {
        return plattform::Schluesselbundantwort{plattform::Schluesselbundstatus::Ok, {}, {}};
    };
    fenster->WebspaceDienste.schluesselLoeschen = fenster->WebspaceDienste.schluesselLesen;
    // The upload records the year it was given and reports success. The meldung stub turns that
    // result into the text "Hochgeladen.", which is expected as the third message.
    fenster->WebspaceDienste.hochladen =
        [&](const fs::path&, const webspace::Einrichtung&, const webspace::Zugang&, const fs::path&,
            const std::string& j, const webspace::Rueckmeldung&, const webspace::Hochladewahl&) {
            hochgeladenesJahr = j;
            ++hochgeladen;
            return webspace::Ergebnis{webspace::Ausgang::Ok, {}, {}, 3, 0};
        };
    fenster->WebspaceDienste.meldung = [](const webspace::Ergebnis&) {
        return std::string("Hochgeladen.");
    };
    fenster->WebspaceDienste.einrichtungSchreiben =
        [](const fs::path&, const webspace::Einrichtung&) { return true; };
    QTest::mouseClick(Finden<QPushButton>(*fenster, "BefErstellen"), Qt::LeftButton);

    QVERIFY(meldungen.gesehen.size() >= 2);
    // Index 1 holds the success message. Index 0 is the question answered Yes before the run.
    const MeldungsAnfrage& erfolg = meldungen.gesehen[1];
    const fs::path jahr = umgebung.LosungPfad() / "2024";
    const QString pfad = QDir::toNativeSeparators(Q(jahr));
    QCOMPARE(erfolg.text, QStringLiteral("Die Internet-Losungen wurden erstellt!"));
    QCOMPARE(erfolg.symbol, QMessageBox::Information);
    // The folder appears with native separators after "Ordner: ".
    QCOMPARE(erfolg.zusatz, QStringLiteral("Ordner: ") + pfad);
    QCOMPARE(erfolg.knoepfe,
             QMessageBox::Ok | QMessageBox::Open | QMessageBox::Apply | QMessageBox::Save);
    const std::vector<std::pair<QMessageBox::StandardButton, QString>> knopftexte = {
        {QMessageBox::Open, QStringLiteral("Ordner öffnen")},
        {QMessageBox::Apply, QStringLiteral("Testen")},
        {QMessageBox::Save, QStringLiteral("Hochladen")}};
    // The custom captions are compared in this order: Open, then Apply, then Save.
    QCOMPARE(erfolg.knopftexte, knopftexte);
    if (antwort == QMessageBox::Save) {
        // "Hochladen" leaves a window-modal web space dialog open. The test waits for the upload
        // message, checks that exactly one upload ran for 2024, then rejects the dialog.
        // QTRY_VERIFY retries until the window no longer reports it open.
        Webspacedialog* dialog = fenster->OffenerWebspacedialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QVERIFY(Warten([&] { return meldungen.gesehen.size() >= 3; }));
        QCOMPARE(hochgeladen.load(), 1);
        QCOMPARE(hochgeladenesJahr, std::string("2024"));
        QCOMPARE(meldungen.gesehen[2].text, QStringLiteral("Hochgeladen."));
        dialog->reject();
        QTRY_VERIFY(!fenster->OffenerWebspacedialog());
        return;
    }

    const bool oeffnen = antwort == QMessageBox::Open;
    // Only "Ordner öffnen" calls the opener, exactly once, with the year folder as a local file
    // URL.
    QCOMPARE(geoeffnet, oeffnen ? QList<QUrl>{QUrl::fromLocalFile(Q(jahr))} : QList<QUrl>{});
    // When opening fails, a third message gives the path as selectable text and repeats it as
    // details.
    if (oeffnen && !oeffnenGelingt) {
        // The path, ready to copy.
        QCOMPARE(meldungen.gesehen.size(), std::size_t(3));
        QVERIFY(meldungen.gesehen[2].text.endsWith(pfad));
        QVERIFY(meldungen.gesehen[2].textWaehlbar);
        QCOMPARE(meldungen.gesehen[2].details, pfad);
    } else {
        QCOMPARE(meldungen.gesehen.size(), std::size_t(2));
    }
    if (antwort == QMessageBox::Apply) {
        // "Testen" switches to page 2, marks it in the tab strip and selects 2024 in List3. Every
        // other button leaves page 1 showing.
        QCOMPARE(fenster->AktRegister(), 2);
        // The tab strip marks the page it shows.
        QCOMPARE(Finden<Registerleiste>(*fenster, "TabStrip1")->Gewaehlt(), 2);
        const auto auswahl = Finden<QListWidget>(*fenster, "List3")->selectedItems();
        QCOMPARE(auswahl.size(), 1);
        QCOMPARE(auswahl.front()->text(), QStringLiteral("2024"));
    } else {
        QCOMPARE(fenster->AktRegister(), 1);
    }
}

void LosungsimportTest::ausgabeordner_gewaehltGemerktUndBeschrieben()
{
    Testumgebung& umgebung = *umgebung_;
    QVERIFY(umgebung.JahresdateiAnlegen(2024));
    Meldungen meldungen;
    auto fenster = Gestartet(umgebung, meldungen.Funktion());
    QVERIFY(fenster);
    auto* seite = fenster->findChild<Testseite*>();
    QVERIFY(seite);
    const fs::path daten = plattform::ZuPfad(umgebung.DatenOrdner());
    // At the start the window uses the output folder of the environment.
    QCOMPARE(fenster->Ordnerpfade().LosungPfad, umgebung.LosungPfad());

    // A folder that cannot be made (below a file: refused even for root) is refused; the
    // old one stays.
    std::ofstream(Quelle("eine Datei")) << "x";
    // A folder below a regular file can never be created, since a file cannot hold entries.
    seite->AusgabeOrdnerFragen = [&](const QString&) { return Q(Quelle("eine Datei") / "web"); };
    fenster->RegisterEinrichten(2);
    QTest::mouseClick(Finden<QPushButton>(*fenster, "BefAusgabeordner"), Qt::LeftButton);
    QCOMPARE(meldungen.gesehen.size(), std::size_t(1));
    QCOMPARE(meldungen.gesehen[0].symbol, QMessageBox::Critical);
    QVERIFY(meldungen.gesehen[0].text.contains(
        QDir::toNativeSeparators(Q(Quelle("eine Datei") / "web"))));
    QCOMPARE(fenster->Ordnerpfade().LosungPfad, umgebung.LosungPfad());
    // The refused folder is not remembered: the stored default for the data folder is still the
    // old one.
    QCOMPARE(plattform::AusgabeOrdnerStandard(daten), umgebung.LosungPfad());
    meldungen.gesehen.clear();

    const fs::path neu = Quelle("Gemeinde Web") / "losung";
    QString angeboten;
    // The stub records what the dialog would be offered, which is the current output folder.
    seite->AusgabeOrdnerFragen = [&](const QString& bisher) {
        angeboten = bisher;
        return Q(neu);
    };
    fenster->RegisterEinrichten(2);
    QTest::mouseClick(Finden<QPushButton>(*fenster, "BefAusgabeordner"), Qt::LeftButton);
    QCOMPARE(angeboten, Q(umgebung.LosungPfad()));
    QCOMPARE(fenster->Ordnerpfade().LosungPfad, neu);
    // Choosing the folder creates it, including its missing parent "Gemeinde Web".
    QVERIFY(fs::is_directory(neu));
    // Kept per user, not in the looks' settings file, and chosen again at the next start.
    QCOMPARE(plattform::AusgabeOrdnerStandard(daten), neu);
    // A new start environment built from the same environment picks up the remembered folder.
    QCOMPARE(StartumgebungIn(umgebung).ordner.LosungPfad, neu);

    fenster->RegisterEinrichten(1);
    // Yes answers the question before creating the pages, and Ok answers the success message.
    meldungen.antworten = {QMessageBox::Yes, QMessageBox::Ok};
    QTest::mouseClick(Finden<QPushButton>(*fenster, "BefErstellen"), Qt::LeftButton);
    QCOMPARE(meldungen.gesehen.back().text,
             QStringLiteral("Die Internet-Losungen wurden erstellt!"));
    // The pages are written to the new folder. The old output root gets no 2024 folder.
    QVERIFY(fs::exists(neu / "2024" / "kalender.html"));
    QVERIFY(fs::exists(neu / "heute.html"));
    QVERIFY(!fs::exists(umgebung.LosungPfad() / "2024"));
    // Clears the remembered output folder, so tests that run later do not start from this choice.
    plattform::AusgabeOrdnerMerken({});
}

int main(int argc, char** argv)
{
    // TestsAusfuehren runs the slots of LosungsimportTest with the command line arguments and
    // returns the result as the exit code.
    return TestsAusfuehren<LosungsimportTest>(argc, argv);
}

#include "LosungsimportTest.moc"
