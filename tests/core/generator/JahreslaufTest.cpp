// The year run driven through a scripted front end: every check before writing, the
// recorded entry, the day loop's stop on an unreadable record, the images.

#include "Seitenhilfen.h"

#include "data/Beispieldaten.h"
#include "data/JahresdateiSchreiber.h"
#include "generator/Formwechsel.h"
#include "generator/Jahreslauf.h"
#include "settings/Einstellungsliste.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>

#include <sys/stat.h>

namespace vespera {
namespace {

namespace fs = std::filesystem;

// Answers the confirmation with `antwort` and records everything else in order.
class SkriptFrontend : public Frontend {
public:
    // The given answer is returned only to the Yes/No/Cancel confirmation; every other message
    // gets Ok, so one frontend can drive a run past the question or stop it there.
    explicit SkriptFrontend(Antwort antwort = Antwort::Ja) : antwort_(antwort) {}

    // Entries keep the order of the calls, so tests can check both which messages came and where
    // the lock, hints and pages fell between them.
    std::vector<std::string> Protokoll; // "Meldung:<titel>:<text>", "Sperren:366", ...
    // Set by Sperren and cleared by Entsperren; tests read it after a run to check that every way
    // out unlocked the window again.
    bool gesperrt = false;
    // Holds the last progress value, so a finished run can be checked to have reached its last
    // day, e.g. 366 for a leap year.
    int letzterWert = 0;

    Antwort Meldung(const std::string& text, Symbol symbol, Knoepfe knoepfe,
                    const std::string& titel) override
    {
        // The symbol goes into symbole at the same index as this entry, so symbole[i] belongs to
        // the i-th message, not to Protokoll[i] once other entries sit between.
        Protokoll.push_back("Meldung:" + titel + ":" + text);
        symbole.push_back(symbol);
        if (knoepfe == Knoepfe::JaNeinAbbrechen) {
            return antwort_;
        }
        return Antwort::Ok;
    }
    // Logs the field as its number, so "Hyperlinks:0" to "Hyperlinks:2" name the page shown for
    // the frameset, start page and privacy link checks.
    void HyperlinkSeiteZeigen(HyperlinkFeld feld)
    {
        Protokoll.push_back("Hyperlinks:" + std::to_string(static_cast<int>(feld)));
    }
    void JahreslisteFokussieren() { Protokoll.push_back("Jahresliste"); }
    void Sperren(int maximum) override
    {
        gesperrt = true;
        Protokoll.push_back("Sperren:" + std::to_string(maximum));
    }
    void Fortschritt(int wert) override
    {
        letzterWert = wert;
        // Lets a test act in the middle of a run, e.g. replace the data file when day 100 is
        // reached.
        if (beiFortschritt) {
            beiFortschritt(wert);
        }
    }
    void Hinweis(const std::string& text) { Protokoll.push_back("Hinweis:" + text); }
    void Entsperren() override
    {
        gesperrt = false;
        Protokoll.push_back("Entsperren");
    }
    Zeitpunkt Jetzt() override { return jetzt; }

    std::vector<Symbol> symbole;
    std::function<void(int)> beiFortschritt;
    // A fixed clock: entries recorded by a run carry this time, which appears as "11122026230335"
    // and "11.12.2026 23:03:35".
    Zeitpunkt jetzt{2026, 12, 11, 23, 3, 35};

private:
    Antwort antwort_;
};

// Each record's Losung carries its own number, n + 1, so a page can be traced to the record it
// came from: record 1 reads "Nummer 1.".
std::vector<Tagesdatensatz> Tage(int anzahl)
{
    std::vector<Tagesdatensatz> tage(static_cast<std::size_t>(anzahl));
    for (int n = 0; n < anzahl; ++n) {
        auto& t = tage[static_cast<std::size_t>(n)];
        t.Losung = {"", "Beispiel der Losung Nummer " + std::to_string(n + 1) + ".", "Psalm 23,1"};
        t.Lehrtext = {"Jesus spricht:", " Beispiel des Lehrtextes.", "Johannes 3,16"};
    }
    return tage;
}

// Each test gets an empty temporary folder with a program folder "prog" and an output root "aus",
// the program images, and a settings list holding one slot.
class Jahreslauf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Writes every program image as a file whose content is "Bild <name>", so a copied image
        // can be recognised by its bytes in the year folder.
        fs::create_directories(testordner.Pfad() / "prog");
        ordner = OrdnerEinrichten(testordner.Pfad() / "prog", testordner.Pfad() / "aus");
        for (const auto& name : ProgrammDateien()) {
            test::DateiSchreiben(ordner.SystemPfad / name, "Bild " + name);
        }
        // The appended slot is why the list holds one entry before any run; tests compare against
        // this count to see that a run recorded nothing.
        liste.SlotAnhaengen([] {
            Einstellung e = Standardeinstellung();
            e.Name = std::string(NamensPraefix) + "Eigene";
            return e;
        }());
    }

    // Writes a valid year file under the year's CP1252 name in the system folder; an ASSERT
    // failing in this void helper leaves only the helper, and the test goes on.
    void DatendateiSchreiben(int jahr, int tage)
    {
        ASSERT_TRUE(JahresdateiSchreiben(ordner.SystemPfad /
                                             PfadAusCp1252(JahresdateiName(std::to_string(jahr))),
                                         jahr, Tage(tage)));
    }

    fs::path Jahresordner(const std::string& jahr) const { return ordner.LosungPfad / jahr; }

    // Counts the day pages in a year folder; the error code keeps a missing folder from throwing,
    // so it counts as 0.
    int Tagesseiten(const std::string& jahr) const
    {
        int anzahl = 0;
        std::error_code fehler;
        for (const auto& e : fs::directory_iterator(Jahresordner(jahr), fehler)) {
            const auto name = e.path().filename().string();
            // Day pages have nine-character names like "0229.html"; a name starting with 'd' is
            // not counted.
            anzahl += name.size() == 9 && name[0] != 'd' && name != "heute.html" &&
                      name.ends_with(".html") && name != "kalender.html";
        }
        return anzahl;
    }

    test::Testordner testordner;
    Ordner ordner;
    Einstellungsliste liste;
};

const std::string kTitel = "Internet-Losungen erstellen";
// The classic form's confirmation for 2025, with the umlauts in CP1252 bytes as the run writes
// them.
const std::string kFrage = "Eventuell schon vorhandene Daten f\xFCr 2025 werden \xFC"
                           "berschrieben!\r\n\r\n"
                           "Sollen die Internet-Losungen f\xFCr 2025 jetzt in der klassischen "
                           "Form neu erstellt werden?";

// The log entry for a refused or unreadable data file: "[Programmpfad]" stands for the program
// folder, and the platform separator keeps one expectation right on any system.
std::string DatendateiMeldung(const std::string& jahr)
{
    const char s = static_cast<char>(fs::path::preferred_separator);
    return "Meldung:" + kTitel + ":[Programmpfad]" + s + "System" + s + "T\xE4gliche Losungen " +
           jahr +
           " 00.wwo\r\nDie Datendatei f\xFCr die Losungen ist nicht vorhanden oder "
           "besch\xE4"
           "digt!\r\n\r\nDie Internet-Losungen konnten nicht erstellt werden.";
}

// Only Yes lets the run go on: after No or Cancel the log holds the question alone.
TEST_F(Jahreslauf, nurJaAendertEtwas)
{
    DatendateiSchreiben(2025, 365);
    for (Antwort antwort : {Antwort::Nein, Antwort::Abbrechen}) {
        SkriptFrontend frontend(antwort);
        EXPECT_FALSE(test::LaufGemeldet(ordner, "2025", liste, frontend));
        EXPECT_EQ(frontend.Protokoll, std::vector<std::string>{"Meldung:" + kTitel + ":" + kFrage});
        EXPECT_EQ(frontend.symbole.front(), Symbol::Frage);
    }
    // The one entry is the slot from SetUp; -1 means no entry is selected and the run recorded
    // none.
    EXPECT_EQ(liste.List1().size(), 1u);
    EXPECT_EQ(liste.Auswahl(), -1);
    EXPECT_FALSE(fs::exists(Jahresordner("2025")));
}

// The file-name checks come in their order, each before the year is looked at.
TEST_F(Jahreslauf, dateinamenpruefungenHaltenVorDemJahrUndZeigenDieHyperlinkSeite)
{
    // setzen switches one check's option on with a blank name, meldung is its expected text, seite
    // the hyperlink page logged after it.
    struct Fall {
        void (*setzen)(Einstellung&);
        std::string meldung;
        std::string seite;
    };
    // Each case also leaves the next check's name blank, so its message alone shows the order:
    // frameset before start page, start page before privacy statement.
    const Fall faelle[] = {
        {[](Einstellung& e) {
             e.FramesetNachladen = 1;
             e.FramesetDatei = "   ";
             e.StartseiteLink = 1;
             e.StartseiteDatei = "";
         },
         "Sie haben die Funktion 'Mein Frameset ggf. nachladen' aktiviert, aber keinen "
         "Dateinamen eingegeben!",
         "Hyperlinks:0"},
        {[](Einstellung& e) {
             e.StartseiteLink = 1;
             e.StartseiteDatei = " ";
             e.DatenschutzLink = 1;
             e.DatenschutzDatei = "";
         },
         "Sie haben die Funktion 'Hyperlink zu meiner Startseite einrichten' aktiviert, aber "
         "keinen Dateinamen eingegeben!",
         "Hyperlinks:1"},
        {[](Einstellung& e) {
             e.DatenschutzLink = 1;
             e.DatenschutzDatei = "  ";
         },
         "Sie haben die Funktion 'Hyperlink zur Datenschutzerkl\xE4rung' aktiviert, aber keinen "
         "Dateinamen eingegeben!",
         "Hyperlinks:2"},
    };
    for (const auto& fall : faelle) {
        // Defaults again for each case, so no option from the case before carries over.
        liste.AktEinstellung() = Standardeinstellung();
        fall.setzen(liste.AktEinstellung());
        SkriptFrontend frontend;
        // No year and no data file: the file-name check must come first.
        EXPECT_FALSE(test::LaufGemeldet(ordner, "", liste, frontend));
        // Three entries: the question, this check's message and the hyperlink page; nothing after
        // them shows the run stopped there.
        ASSERT_EQ(frontend.Protokoll.size(), 3u);
        EXPECT_EQ(frontend.Protokoll[1], "Meldung:" + kTitel + ":" + fall.meldung);
        EXPECT_EQ(frontend.Protokoll[2], fall.seite);
        // symbole[0] belongs to the question, so index 1 is the check's message.
        EXPECT_EQ(frontend.symbole[1], Symbol::Information);
    }
    EXPECT_EQ(liste.List1().size(), 1u);
}

TEST_F(Jahreslauf, ohneGewaehltesJahrGehtDerFokusAufDieJahresliste)
{
    SkriptFrontend frontend;
    // With the year empty, the run stops with a message and moves the focus to the year list.
    EXPECT_FALSE(test::LaufGemeldet(ordner, "", liste, frontend));
    ASSERT_EQ(frontend.Protokoll.size(), 3u);
    EXPECT_EQ(frontend.Protokoll[1],
              "Meldung:" + kTitel +
                  ":Sie m\xFCssen in der Liste erst das Jahr ausw\xE4hlen, f\xFCr das die "
                  "Internet-Losungen erstellt werden sollen!");
    EXPECT_EQ(frontend.Protokoll[2], "Jahresliste");
}

TEST_F(Jahreslauf, abgelehnteDatendateienZeigenDieDatendateimeldungUndSchreibenNichts)
{
    // Missing file; a file cut to 199,999 bytes with its length word fixed up.
    DatendateiSchreiben(2024, 366);
    const fs::path datei = ordner.SystemPfad / PfadAusCp1252(JahresdateiName("2024"));
    std::string bytes = test::DateiLesen(datei);
    // Cut to 199,999 bytes, with the length word in the first four bytes set to match, so the
    // header agrees with the size while records are missing; the file is still refused.
    bytes.resize(199999);
    const std::uint32_t laenge = 199999;
    // The length word is little-endian: byte i takes bits 8*i to 8*i+7.
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((laenge >> (8 * i)) & 0xFF);
    }
    test::DateiSchreiben(datei, bytes);

    // "2030" has no data file at all, "2024" the cut one; both end after the question and the data
    // file message, with no year folder.
    for (const std::string jahr : {"2030", "2024"}) {
        SkriptFrontend frontend;
        EXPECT_FALSE(test::LaufGemeldet(ordner, jahr, liste, frontend));
        ASSERT_EQ(frontend.Protokoll.size(), 2u) << jahr;
        EXPECT_EQ(frontend.Protokoll[1], DatendateiMeldung(jahr));
        EXPECT_FALSE(fs::exists(Jahresordner(jahr)));
    }
    EXPECT_EQ(liste.List1().size(), 1u) << "no entry before the data file passed";
}

// A day count beyond a year (or none) can only come from a damaged header.
TEST_F(Jahreslauf, tageszahlAusserhalbEinesJahresGiltAlsBeschaedigt)
{
    const fs::path datei = ordner.SystemPfad / PfadAusCp1252(JahresdateiName("2025"));
    // The day count is the little-endian word at byte 12; -1 is written as 0xFFFFFFFF. Counts 0,
    // -1, 367 and 100000 are each refused.
    for (const std::int32_t tage : {0, -1, 367, 100000}) {
        std::string bytes = JahresdateiBauen(2025, Tage(365));
        for (int i = 0; i < 4; ++i) {
            bytes[static_cast<std::size_t>(12 + i)] =
                static_cast<char>((static_cast<std::uint32_t>(tage) >> (8 * i)) & 0xFF);
        }
        test::DateiSchreiben(datei, bytes);
        SkriptFrontend frontend;
        EXPECT_FALSE(test::LaufGemeldet(ordner, "2025", liste, frontend)) << tage;
        ASSERT_EQ(frontend.Protokoll.size(), 2u) << tage;
        EXPECT_EQ(frontend.Protokoll[1], DatendateiMeldung("2025"));
        EXPECT_FALSE(fs::exists(Jahresordner("2025")));
    }
}

TEST_F(Jahreslauf, gemeinUndSchaltjahrSchreibenJedenTagUndVermerkenDenLauf)
{
    DatendateiSchreiben(2025, 365);
    DatendateiSchreiben(2028, 366);
    // A common and a leap year, run one after the other in the same output root.
    for (const auto& [jahr, tage] : {std::pair{"2025", 365}, std::pair{"2028", 366}}) {
        SkriptFrontend frontend;
        EXPECT_TRUE(test::LaufGemeldet(ordner, jahr, liste, frontend));
        EXPECT_EQ(Tagesseiten(jahr), tage);
        // The progress value ends at the year's day count: 365 for 2025, 366 for 2028.
        EXPECT_EQ(frontend.letzterWert, tage) << "progress stops at the last day";
        // 29 February exists only in the leap year.
        EXPECT_EQ(fs::exists(Jahresordner(jahr) / "0229.html"), tage == 366);
        EXPECT_TRUE(fs::exists(Jahresordner(jahr) / "kalender.html"));
        EXPECT_TRUE(fs::exists(ordner.LosungPfad / "heute.html"));
        EXPECT_FALSE(frontend.gesperrt);
        EXPECT_EQ(frontend.Protokoll.back(),
                  "Meldung:Internet-Losungen:Die Internet-Losungen wurden erstellt!");
        // The lock right after the question takes 366 as its maximum in the common year too.
        EXPECT_EQ(frontend.Protokoll[1], "Sperren:366");
    }
    // The day page carries the right date texts.
    const std::string seite = test::DateiLesen(Jahresordner("2028") / "0229.html");
    EXPECT_NE(seite.find("Dienstag, 29. Februar 2028"), std::string::npos);
    EXPECT_NE(seite.find("29.02.2028"), std::string::npos);
    EXPECT_NE(seite.find("href=\"0228.html\""), std::string::npos);
    EXPECT_NE(seite.find("href=\"0301.html\""), std::string::npos);

    // Both runs recorded an entry with the same time but another year, selected, and
    // the current look was not reloaded from it (Name stays as it was).
    ASSERT_EQ(liste.List1().size(), 3u);
    // The entry is the run's time as day, month, year, hour, minute, second in digits, four
    // spaces, then "für <year>: " and the readable time; the two years give two entries.
    EXPECT_EQ(liste.List1()[0], "11122026230335    f\xFCr 2025: 11.12.2026 23:03:35");
    EXPECT_EQ(liste.List1()[1], "11122026230335    f\xFCr 2028: 11.12.2026 23:03:35");
    // Index 1, the 2028 entry of the later run, is selected.
    EXPECT_EQ(liste.Auswahl(), 1);
    // Name stays "", so the run did not load the setting back from the entry it recorded.
    EXPECT_EQ(liste.AktEinstellung().Name, "");
    EXPECT_FALSE(liste.LaufAktiv());
}

TEST_F(Jahreslauf, unlesbarerDatensatzBeendetDenLaufNachDenTagenDavor)
{
    const fs::path datei = ordner.SystemPfad / PfadAusCp1252(JahresdateiName("2025"));
    std::string bytes = JahresdateiBauen(2025, Tage(365));
    for (std::size_t i = 0; i < 8; ++i) {
        // Day n's index entry is eight bytes at 91 + 8*n: four for its position, four for its
        // length. Zeroing day 100's leaves days 1 to 99 readable.
        bytes[91 + 8 * 100 + i] = 0; // index entry of day 100
    }
    test::DateiSchreiben(datei, bytes);

    SkriptFrontend frontend;
    EXPECT_FALSE(test::LaufGemeldet(ordner, "2025", liste, frontend));
    // 99 pages: day 100 of 2025 is 10 April (31 + 28 + 31 + 10), so "0410.html" is absent.
    EXPECT_EQ(Tagesseiten("2025"), 99);
    EXPECT_FALSE(fs::exists(Jahresordner("2025") / "0410.html"));
    EXPECT_FALSE(fs::exists(Jahresordner("2025") / "kalender.html"));
    // The calendar, the images and the today page are never reached when the day loop stops.
    EXPECT_FALSE(fs::exists(Jahresordner("2025") / "xgnext001.gif"));
    EXPECT_FALSE(fs::exists(ordner.LosungPfad / "heute.html"));
    EXPECT_FALSE(frontend.gesperrt) << "window unlocked again";
    // The data file message comes before "Entsperren", so it is shown while the window is still
    // locked.
    EXPECT_EQ(frontend.Protokoll[frontend.Protokoll.size() - 2], DatendateiMeldung("2025"));
    EXPECT_EQ(frontend.Protokoll.back(), "Entsperren");
    EXPECT_EQ(liste.List1().size(), 1u) << "a run stopped by a damaged record records no entry";
}

TEST_F(Jahreslauf, weissePfeileErsetzenDenSchwarzenSatz)
{
    DatendateiSchreiben(2025, 365);
    const fs::path ziel = Jahresordner("2025");
    fs::create_directories(ziel);
    // Old files of the black set and an old print image in the year folder before the run.
    test::DateiSchreiben(ziel / "xgdown001.gif", "alt");
    test::DateiSchreiben(ziel / "xdruckformat.gif", "alt");

    // Pfeile = 9 selects the "009" images; the "001" files of the other set are removed.
    liste.AktEinstellung().Pfeile = 9;
    SkriptFrontend frontend;
    ASSERT_TRUE(test::LaufGemeldet(ordner, "2025", liste, frontend));
    for (const char* bild : {"xgdown", "xgnext", "xgoup", "xgprev"}) {
        EXPECT_EQ(test::DateiLesen(ziel / (std::string(bild) + "009.gif")),
                  "Bild " + std::string(bild) + "009.gif");
        EXPECT_FALSE(fs::exists(ziel / (std::string(bild) + "001.gif")));
    }
    // The print image is copied fresh: its content now comes from the program folder, not "alt".
    EXPECT_EQ(test::DateiLesen(ziel / "xdruckformat.gif"), "Bild xdruckformat.gif");
}

// A year file with more days than its year writes only the days of the year: day 366 of
// a common year would overwrite 1 January. The run succeeds with a note.
TEST_F(Jahreslauf, ueberzaehligeTageWerdenNichtGeschriebenUndAngemerkt)
{
    // 366 records for the common year 2025.
    DatendateiSchreiben(2025, 366);
    SkriptFrontend frontend;
    EXPECT_TRUE(test::LaufGemeldet(ordner, "2025", liste, frontend));
    EXPECT_EQ(Tagesseiten("2025"), 365);
    EXPECT_FALSE(fs::exists(Jahresordner("2025") / "0229.html"));
    // 1 January shows record 1 and no trace of record 366.
    const std::string neujahr = test::DateiLesen(Jahresordner("2025") / "0101.html");
    EXPECT_NE(neujahr.find("Mittwoch, 1. Januar 2025"), std::string::npos);
    EXPECT_NE(neujahr.find("Nummer 1."), std::string::npos);
    EXPECT_EQ(neujahr.find("Nummer 366"), std::string::npos);
    EXPECT_EQ(test::DateiLesen(Jahresordner("2025") / "kalender.html").find("0229.html"),
              std::string::npos);
    ASSERT_GE(frontend.Protokoll.size(), 2u);
    // The hint on the surplus day comes right before the success message.
    EXPECT_EQ(frontend.Protokoll[frontend.Protokoll.size() - 2],
              "Hinweis:Hinweis: Die Datendatei f\xFCr 2025 enth\xE4lt 366 Tage, das Jahr hat aber "
              "nur 365. Die Seiten der Tage nach dem 31. Dezember wurden nicht geschrieben.");
    EXPECT_EQ(frontend.Protokoll.back(),
              "Meldung:Internet-Losungen:Die Internet-Losungen wurden erstellt!");
}

// A leap year with only 365 days would leave last year's 31 December standing: the data
// file counts as damaged and nothing is written.
TEST_F(Jahreslauf, fehlendeTageSindEineBeschaedigteDatendatei)
{
    // 365 records for the leap year 2028.
    DatendateiSchreiben(2028, 365);
    SkriptFrontend frontend;
    EXPECT_FALSE(test::LaufGemeldet(ordner, "2028", liste, frontend));
    ASSERT_EQ(frontend.Protokoll.size(), 2u);
    EXPECT_EQ(frontend.Protokoll[1], DatendateiMeldung("2028"));
    EXPECT_FALSE(fs::exists(Jahresordner("2028")));
}

// Every index entry pointing at one record of megabytes: unreadable on day 1, the data
// file message, and nothing of megabytes written.
TEST_F(Jahreslauf, ueberlangerDatensatzIstUnlesbar)
{
    std::string bytes = JahresdateiBauen(2025, Tage(365));
    // The block of 5 MB is appended after the built file, and every index entry gets the file size
    // plus one as its position.
    const std::size_t position = bytes.size() + 1;
    bytes.append(5 * 1024 * 1024, 'x');
    for (std::size_t n = 1; n <= 365; ++n) {
        for (int i = 0; i < 4; ++i) {
            const auto stelle = static_cast<std::size_t>(i);
            bytes[91 + 8 * n + stelle] = static_cast<char>((position >> (8 * i)) & 0xFF);
            // 5u << 20 is 5,242,880, the length of the whole appended block.
            bytes[95 + 8 * n + stelle] = static_cast<char>(((5u << 20) >> (8 * i)) & 0xFF);
        }
    }
    // The length word at byte 0 takes the new total, so the header agrees with the grown file.
    const auto laenge = static_cast<std::uint32_t>(bytes.size());
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((laenge >> (8 * i)) & 0xFF);
    }
    test::DateiSchreiben(ordner.SystemPfad / PfadAusCp1252(JahresdateiName("2025")), bytes);
    SkriptFrontend frontend;
    EXPECT_FALSE(test::LaufGemeldet(ordner, "2025", liste, frontend));
    // Day 1 is already unreadable, so no day page is written.
    EXPECT_EQ(Tagesseiten("2025"), 0);
    EXPECT_EQ(frontend.Protokoll[frontend.Protokoll.size() - 2], DatendateiMeldung("2025"));
}

// The run reads the year file it started with: a file replaced in the middle of the run
// does not reach the pages after it.
TEST_F(Jahreslauf, ersetzteDatendateiImLaufMischtKeineAusgaben)
{
    DatendateiSchreiben(2025, 365);
    SkriptFrontend frontend;
    // When progress reports day 100, the year file is rewritten with a new Losung for every day;
    // an ASSERT failing here leaves only the callback.
    frontend.beiFortschritt = [&](int tag) {
        if (tag == 100) {
            std::vector<Tagesdatensatz> neu = Tage(365);
            for (auto& t : neu) {
                t.Losung.Vers = "Die neue Ausgabe.";
            }
            ASSERT_TRUE(JahresdateiSchreiben(
                ordner.SystemPfad / PfadAusCp1252(JahresdateiName("2025")), 2025, neu));
        }
    };
    ASSERT_TRUE(test::LaufGemeldet(ordner, "2025", liste, frontend));
    // Pages before, at and after the swap all show the first file's text.
    for (const char* seite : {"0101.html", "0410.html", "1231.html"}) {
        const std::string text = test::DateiLesen(Jahresordner("2025") / seite);
        EXPECT_NE(text.find("Beispiel der Losung"), std::string::npos) << seite;
        EXPECT_EQ(text.find("neue Ausgabe"), std::string::npos) << seite;
    }
}

// Texts with the publisher's quotation marks, dashes and signs give a year of plain ASCII
// files, so that the pages read the same whatever charset a web server announces: day
// pages, print pages with Bible links, calendar, today page and frameset script.
TEST_F(Jahreslauf, anfuehrungszeichenUndStricheErgebenSeitenInReinemAscii)
{
    std::vector<Tagesdatensatz> tage = Tage(365);
    for (auto& t : tage) {
        // These CP1252 punctuation bytes must come out as the numeric entities checked below,
        // leaving every byte of the output under 128.
        t.Losung = {"Gott spricht:",
                    " \x84Siehe, ich mache alles neu!\x93 \x96 \x82"
                    "ganz\x91\x85",
                    "Offenbarung 21,5"};
        t.Lehrtext = {"", "Sie gab 2\x80 \x97 \x8Bmehr\x9B als alle \x92 im M\xE4rz.",
                      "R\xF6mer 8,28"};
    }
    ASSERT_TRUE(JahresdateiSchreiben(ordner.SystemPfad / PfadAusCp1252(JahresdateiName("2025")),
                                     2025, tage));
    liste.AktEinstellung() = test::Kontrasteinstellung(); // print pages, Bible links, script

    SkriptFrontend frontend;
    ASSERT_TRUE(test::LaufGemeldet(ordner, "2025", liste, frontend));
    int geprueft = 0;
    // Every .html and .js file below the output root is checked, the year folder included.
    for (const auto& eintrag : fs::recursive_directory_iterator(ordner.LosungPfad)) {
        const auto endung = eintrag.path().extension();
        if (endung != ".html" && endung != ".js") {
            continue;
        }
        ++geprueft;
        const std::string inhalt = test::DateiLesen(eintrag.path());
        const auto nichtAscii = std::find_if(inhalt.begin(), inhalt.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 128;
        });
        EXPECT_EQ(nichtAscii, inhalt.end())
            << eintrag.path() << " at byte " << (nichtAscii - inhalt.begin());
    }
    EXPECT_EQ(geprueft, 365 + 365 + 3) << "day and print pages, calendar, script, today page";

    // Both the day page and the print page of 4 July are checked for the same entities.
    for (const char* seite : {"0704.html", "d0704.html"}) {
        const std::string text = test::DateiLesen(Jahresordner("2025") / seite);
        EXPECT_NE(text.find("&#8222;Siehe, ich mache alles neu!&#8220; &#8211; "
                            "&#8218;ganz&#8216;&#8230;"),
                  std::string::npos)
            << seite;
        EXPECT_NE(text.find("Sie gab 2&#8364; &#8212; &#8249;mehr&#8250; als alle &#8217; im "
                            "M&auml;rz."),
                  std::string::npos)
            << seite;
        // Umlauts become named entities such as "&ouml;".
        EXPECT_NE(text.find("R&ouml;mer 8,28"), std::string::npos) << seite;
    }
}

// Writes that fail make a failed run: the number of failed files and the first failure
// are named instead of the success message, no page is left cut, and no run entry is
// recorded for an edition that is not complete.
TEST_F(Jahreslauf, fehlgeschlageneSchreibvorgaengeMachenDenLaufZumFehlschlag)
{
    DatendateiSchreiben(2025, 365);
    struct Fall {
        const char* name;
        std::function<void()> vorbereiten;
        std::string ersterFehler; // part of the message
        std::string anzahl;       // part of the message
    };
    // A file named "2025" where the year folder goes fails every page, first of them 0101.html,
    // and the message gives a count of files; a folder at "0704.html" fails that page alone,
    // giving "1 Datei konnte".
    const Fall faelle[] = {
        {"Datei statt Jahresordner",
         [&] {
             fs::create_directories(ordner.LosungPfad);
             test::DateiSchreiben(ordner.LosungPfad / "2025", "keine Seiten");
         },
         "0101.html", " Dateien konnten nicht geschrieben werden."},
        {"Ordner statt Tagesseite",
         [&] { fs::create_directories(Jahresordner("2025") / "0704.html" / "x"); },
         "0704.html\x93 kann nicht geschrieben werden: An dieser Stelle liegt ein Ordner.",
         ": 1 Datei konnte nicht geschrieben werden."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case starts with an empty output root, so the first case's blocking file cannot
        // reach the second.
        fs::remove_all(ordner.LosungPfad);
        fall.vorbereiten();
        SkriptFrontend frontend;
        // A copy of the entries, to show the failed run recorded none.
        const std::vector<std::string> listeVorher = liste.List1();
        EXPECT_FALSE(test::LaufGemeldet(ordner, "2025", liste, frontend));
        EXPECT_FALSE(frontend.gesperrt);
        EXPECT_EQ(liste.List1(), listeVorher);
        const std::string& letzte = frontend.Protokoll.back();
        // rfind with position 0 returns 0 only when the text starts with the expected message.
        EXPECT_EQ(letzte.rfind("Meldung:" + kTitel +
                                   ":Die Internet-Losungen konnten nicht "
                                   "vollst\xE4ndig erstellt werden: ",
                               0),
                  0u)
            << letzte;
        // The first failure and the count are parts of the same final message.
        EXPECT_NE(letzte.find(fall.ersterFehler), std::string::npos) << letzte;
        EXPECT_NE(letzte.find(fall.anzahl), std::string::npos) << letzte;
        EXPECT_EQ(frontend.symbole.back(), Symbol::Fehler);
    }
}

// Both forms take the same steps: the same messages, lock and progress, and every day
// of a leap year written.
TEST_F(Jahreslauf, beideFormenLaufenGleichUndSchreibenJedenTag)
{
    DatendateiSchreiben(2028, 366);
    // Indexed by form == Modern: 0 holds the classic log, 1 the modern log.
    std::vector<std::string> protokolle[2];
    for (const Ausgabeform form : {Ausgabeform::Klassisch, Ausgabeform::Modern}) {
        SCOPED_TRACE(AusgabeformName(form));
        SkriptFrontend frontend;
        EXPECT_TRUE(test::LaufGemeldet(ordner, "2028", liste, frontend, form));
        EXPECT_EQ(Tagesseiten("2028"), 366);
        EXPECT_EQ(frontend.letzterWert, 366);
        EXPECT_TRUE(fs::exists(Jahresordner("2028") / "kalender.html"));
        EXPECT_TRUE(fs::exists(ordner.LosungPfad / "heute.html"));
        EXPECT_FALSE(frontend.gesperrt);
        protokolle[form == Ausgabeform::Modern] = frontend.Protokoll;
    }
    // The same steps; only the question names the form.
    ASSERT_FALSE(protokolle[0].empty());
    ASSERT_FALSE(protokolle[1].empty());
    // Entry 0, the question that names the form, is skipped; everything after it must match.
    EXPECT_EQ(std::vector(protokolle[0].begin() + 1, protokolle[0].end()),
              std::vector(protokolle[1].begin() + 1, protokolle[1].end()));
    EXPECT_EQ(protokolle[1].back(),
              "Meldung:Internet-Losungen:Die Internet-Losungen wurden erstellt!");
    const std::string seite = test::DateiLesen(Jahresordner("2028") / "0229.html");
    EXPECT_EQ(seite.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(seite.find("<h1>Dienstag, 29. Februar 2028</h1>"), std::string::npos);
    EXPECT_NE(seite.find("<a href=\"0228.html\" rel=\"prev\""), std::string::npos);
    EXPECT_NE(seite.find("<a href=\"0301.html\" rel=\"next\""), std::string::npos);
    // The first day has no previous link and the last day no next one, since no neighbour year
    // exists here.
    EXPECT_EQ(test::DateiLesen(Jahresordner("2028") / "0101.html").find("rel=\"prev\""),
              std::string::npos);
    EXPECT_EQ(test::DateiLesen(Jahresordner("2028") / "1231.html").find("rel=\"next\""),
              std::string::npos);
    EXPECT_NE(test::DateiLesen(ordner.LosungPfad / "heute.html").find("2028/kalender.html"),
              std::string::npos);
    // Both runs recorded their entry; at the same start time the second replaced the first.
    EXPECT_EQ(liste.List1().size(), 2u);
    // Two entries: the SetUp slot and one for 2028, since the second run, at the same start time,
    // replaced the first's.
    EXPECT_EQ(liste.Auswahl(), 0);
}

// A run over an earlier edition keeps the rights the user gave its files, gives new
// files the rights of any new file and removes print pages no longer asked for: the
// run's listing of the year folder changes none of that.
TEST_F(Jahreslauf, wiederholterLaufBehaeltDieRechteVorhandenerDateien)
{
    DatendateiSchreiben(2028, 366);
    const fs::path ziel = Jahresordner("2028");
    // A mask of 022 gives new files 0644; the old mask is restored after the loop, which holds
    // only EXPECTs and so always reaches that line.
    const mode_t alteMaske = umask(022);
    // Returns the permission bits of the file, or 0 when stat fails.
    const auto rechte = [](const fs::path& datei) {
        struct stat info {};
        return stat(datei.c_str(), &info) == 0 ? info.st_mode & 07777 : 0u;
    };
    for (const Ausgabeform form : {Ausgabeform::Klassisch, Ausgabeform::Modern}) {
        SCOPED_TRACE(AusgabeformName(form));
        fs::remove_all(ziel);
        fs::create_directories(ziel);
        // Earlier files of both forms and a print page, each limited to owner read and write,
        // 0600.
        const char* alt[] = {"0101.html", "1231.html", "d0101.html", "losung-0101.js"};
        for (const char* name : alt) {
            test::DateiSchreiben(ziel / name, "alt");
            fs::permissions(ziel / name, fs::perms::owner_read | fs::perms::owner_write);
        }
        SkriptFrontend frontend;
        // The run is called directly, without LaufGemeldet, and checked by its result.
        EXPECT_TRUE(InternetLosungenErstellen(ordner, "2028", liste, frontend, form).Erstellt());
        // Rewritten files keep 0600, while 0102.html, which is new, gets 0644 from the mask.
        EXPECT_EQ(rechte(ziel / "0101.html"), 0600u);
        EXPECT_EQ(rechte(ziel / "1231.html"), 0600u);
        EXPECT_EQ(rechte(ziel / "0102.html"), 0644u);
        EXPECT_NE(test::DateiLesen(ziel / "0101.html"), "alt");
        // The old print page is gone and no new one is written.
        EXPECT_FALSE(fs::exists(ziel / "d0101.html"));
        EXPECT_FALSE(fs::exists(ziel / "d0102.html"));
        if (form == Ausgabeform::Modern) {
            EXPECT_EQ(rechte(ziel / "losung-0101.js"), 0600u);
            EXPECT_EQ(rechte(ziel / "losung-0102.js"), 0644u);
            EXPECT_NE(test::DateiLesen(ziel / "losung-0101.js"), "alt");
        }
    }
    umask(alteMaske);
}

// A run of one form leaves none of the other form's files in the year folder; the
// user's own files stay.
TEST_F(Jahreslauf, formwechselEntferntDieDateienDerAnderenForm)
{
    DatendateiSchreiben(2025, 365);
    const fs::path ziel = Jahresordner("2025");
    fs::create_directories(ziel);
    // User files, some close to classic names; "d12.html" and "dabc1.html" do not match a print
    // page name.
    for (const char* eigene : {"eigene.html", "d12.html", "dabc1.html", "stil.css"}) {
        test::DateiSchreiben(ziel / eigene, "eigen");
    }
    Einstellung& e = liste.AktEinstellung();
    e.Druckformatseiten = 1;
    e.FramesetNachladen = 1;
    e.FramesetDatei = "../../index.html";
    // Counts the files in the year folder that NurKlassischeDatei recognises.
    const auto klassischeDateien = [&] {
        int n = 0;
        for (const auto& eintrag : fs::directory_iterator(ziel)) {
            n += NurKlassischeDatei(eintrag.path().filename().string());
        }
        return n;
    };
    {
        SkriptFrontend frontend;
        ASSERT_TRUE(test::LaufGemeldet(ordner, "2025", liste, frontend));
    }
    // 365 print pages, five images, the frameset script.
    EXPECT_EQ(klassischeDateien(), 365 + 5 + 1);
    {
        SkriptFrontend frontend;
        ASSERT_TRUE(test::LaufGemeldet(ordner, "2025", liste, frontend, Ausgabeform::Modern));
    }
    // After the modern run, no classic file is left.
    EXPECT_EQ(klassischeDateien(), 0);
    EXPECT_TRUE(fs::exists(ziel / "losungen.css"));
    EXPECT_EQ(test::DateiLesen(ziel / "favicon.svg").rfind("<svg ", 0), 0u);
    // The embed data: the script in the output root, one data script per day, the year's
    // calendar file.
    EXPECT_TRUE(fs::exists(ordner.LosungPfad / "losung-heute.js"));
    EXPECT_TRUE(fs::exists(ziel / "losung-0101.js"));
    EXPECT_TRUE(fs::exists(ziel / "losung-1231.js"));
    EXPECT_EQ(test::DateiLesen(ziel / "losungen-2025.ics").rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    EXPECT_EQ(Tagesseiten("2025"), 365);
    EXPECT_EQ(test::DateiLesen(ziel / "kalender.html").rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_EQ(test::DateiLesen(ordner.LosungPfad / "heute.html").rfind("<!DOCTYPE html>", 0), 0u);
    {
        SkriptFrontend frontend;
        ASSERT_TRUE(test::LaufGemeldet(ordner, "2025", liste, frontend));
    }
    // Back to classic: the modern files are removed and the classic set is complete again.
    EXPECT_FALSE(fs::exists(ziel / "losungen.css"));
    EXPECT_FALSE(fs::exists(ziel / "favicon.svg"));
    EXPECT_FALSE(fs::exists(ziel / "losung-0101.js"));
    EXPECT_FALSE(fs::exists(ziel / "losungen-2025.ics"));
    EXPECT_EQ(klassischeDateien(), 365 + 5 + 1);
    // The classic today page begins with "<html>", the modern one with "<!DOCTYPE html>".
    EXPECT_EQ(test::DateiLesen(ordner.LosungPfad / "heute.html").rfind("<html>", 0), 0u);
    for (const char* eigene : {"eigene.html", "d12.html", "dabc1.html", "stil.css"}) {
        EXPECT_EQ(test::DateiLesen(ziel / eigene), "eigen") << eigene;
    }
}

// A run removes what a killed run left in the output root (beside heute.html and
// losung-heute.js) as in the year's folder, once it is old enough; a file a writer is
// still filling and a user's file that only begins alike stay.
TEST_F(Jahreslauf, raeumtAusgabewurzelUndJahresordnerAuf)
{
    DatendateiSchreiben(2025, 365);
    // One hour ago, so that a file set to this time counts as old enough to remove.
    const auto alt = fs::file_time_type::clock::now() - std::chrono::hours(1);
    struct Fall {
        fs::path datei;
        bool alt;
        bool entfernt;
    };
    const fs::path wurzel = ordner.LosungPfad;
    const fs::path jahr = Jahresordner("2025");
    // Names ".vespera-neu.<target>.<suffix>": old ones with a page or script name after the prefix
    // are removed, a fresh one stays, and ".vespera-neu.notizen" stays however old it is.
    const Fall faelle[] = {
        {wurzel / ".vespera-neu.heute.html.a1B2c3", true, true},
        {wurzel / ".vespera-neu.losung-heute.js.k1ll3d", true, true},
        {wurzel / ".vespera-neu.heute.html.fr1sch", false, false},
        {wurzel / ".vespera-neu.notizen", true, false},
        {jahr / ".vespera-neu.0101.html.a1B2c3", true, true},
        {jahr / ".vespera-neu.kalender.html.k1ll3d", true, true},
        {jahr / ".vespera-neu.0102.html.fr1sch", false, false},
        {jahr / ".vespera-neu.notizen", true, false},
    };
    // For each form the files are created again, since the first run removed some.
    for (const Ausgabeform form : {Ausgabeform::Klassisch, Ausgabeform::Modern}) {
        SCOPED_TRACE(AusgabeformName(form));
        for (const Fall& f : faelle) {
            fs::create_directories(f.datei.parent_path());
            test::DateiSchreiben(f.datei, "halb");
            if (f.alt) {
                fs::last_write_time(f.datei, alt);
            }
        }
        SkriptFrontend frontend;
        EXPECT_TRUE(InternetLosungenErstellen(ordner, "2025", liste, frontend, form).Erstellt());
        for (const Fall& f : faelle) {
            EXPECT_EQ(fs::exists(f.datei), !f.entfernt) << f.datei;
        }
    }
}

// The same year data give the same bytes on any day: runs on different days write the
// same files (the calendar file's time stamps too), so that an upload after a rerun
// sends nothing and a subscribed calendar sees no event as changed.
TEST_F(Jahreslauf, gleicheDatenGebenAnJedemTagDieGleichenBytes)
{
    DatendateiSchreiben(2028, 366);
    // One run date before the year and one within it; the output must not depend on either.
    const Zeitpunkt tage[] = {{2027, 12, 31, 23, 59, 59}, {2028, 3, 1, 8, 0, 0}};
    for (const Ausgabeform form : {Ausgabeform::Klassisch, Ausgabeform::Modern}) {
        SCOPED_TRACE(AusgabeformName(form));
        std::map<std::string, std::string> ausgaben[2];
        for (int i = 0; i < 2; ++i) {
            // Each run starts from an empty output root, so its map holds only what that run
            // wrote.
            fs::remove_all(ordner.LosungPfad);
            SkriptFrontend frontend;
            frontend.jetzt = tage[i];
            ASSERT_TRUE(
                InternetLosungenErstellen(ordner, "2028", liste, frontend, form).Erstellt());
            for (const auto& e : fs::recursive_directory_iterator(ordner.LosungPfad)) {
                if (e.is_regular_file()) {
                    ausgaben[i][fs::relative(e.path(), ordner.LosungPfad).string()] =
                        test::DateiLesen(e.path());
                }
            }
        }
        ASSERT_EQ(ausgaben[0].size(), ausgaben[1].size());
        for (const auto& [name, bytes] : ausgaben[0]) {
            // count comes first, so at cannot throw for a file missing from the second run.
            EXPECT_TRUE(ausgaben[1].count(name) && ausgaben[1].at(name) == bytes) << name;
        }
        if (form == Ausgabeform::Modern) {
            EXPECT_TRUE(ausgaben[0].count("2028/losungen-2028.ics"));
        }
    }
}

TEST(Formwechsel, nurKlassischeDateien)
{
    // Print pages, the arrow and print images, and both frameset scripts belong to the classic
    // form alone.
    for (const char* name :
         {"d0101.html", "d1231.html", "xgoup001.gif", "xgprev009.gif", "xgdown001.gif",
          "xdruckformat.gif", "framesetnachladen.js", "framesetnachladenx.js"}) {
        EXPECT_TRUE(NurKlassischeDatei(name)) << name;
    }
    // Close but different names: "d0101.htm" has the wrong extension, "d01011.html" five digits,
    // "dx101.html" a letter, "xgoup002.gif" a set not listed.
    for (const char* name : {"0101.html", "kalender.html", "heute.html", "d0101.htm", "d01011.html",
                             "dx101.html", "losungen.css", "xgoup002.gif"}) {
        EXPECT_FALSE(NurKlassischeDatei(name)) << name;
    }
}

// A modern run in which a file cannot be written ends as a classic one does.
TEST_F(Jahreslauf, modernerLaufZaehltFehlgeschlageneSchreibvorgaenge)
{
    DatendateiSchreiben(2025, 365);
    // Folders in place of a day page and the calendar make two failed files: "2 Dateien".
    fs::create_directories(Jahresordner("2025") / "0704.html" / "x");
    fs::create_directories(Jahresordner("2025") / "kalender.html" / "x");
    SkriptFrontend frontend;
    const std::vector<std::string> listeVorher = liste.List1();
    EXPECT_FALSE(test::LaufGemeldet(ordner, "2025", liste, frontend, Ausgabeform::Modern));
    EXPECT_EQ(liste.List1(), listeVorher);
    const std::string& letzte = frontend.Protokoll.back();
    EXPECT_EQ(letzte.rfind("Meldung:" + kTitel +
                               ":Die Internet-Losungen konnten nicht "
                               "vollst\xE4ndig erstellt werden: 2 Dateien",
                           0),
              0u)
        << letzte;
    EXPECT_NE(letzte.find("0704.html\x93 kann nicht geschrieben werden"), std::string::npos)
        << letzte;
    EXPECT_EQ(frontend.symbole.back(), Symbol::Fehler);
}

// The run returns how it ended and leaves the wording of that end to its caller: it
// says nothing after the confirmation but a damaged record it stopped at.
TEST_F(Jahreslauf, ergebnisNenntDenAusgangOhneIhnZuMelden)
{
    using Ausgang = Laufergebnis::Ausgang;
    using Grund = Laufergebnis::Grund;
    DatendateiSchreiben(2025, 366); // one day too many: made, with the count for the note
    DatendateiSchreiben(2028, 365); // a day short: refused
    struct Fall {
        const char* name;
        Antwort antwort;
        std::string jahr;
        std::function<void()> vorbereiten;
        Ausgang ausgang;
        Grund grund;
        int fehlgeschlagen;
        std::size_t meldungenNachDerFrage;
    };
    // Called directly, every run gives one message, the question; the end is left to the caller.
    const Fall faelle[] = {
        {"Nein", Antwort::Nein, "2025", [] {}, Ausgang::Abgebrochen, Grund::Keiner, 0, 0},
        {"Dateiname", Antwort::Ja, "2025",
         [&] {
             liste.AktEinstellung().DatenschutzLink = 1;
             liste.AktEinstellung().DatenschutzDatei = " ";
         },
         Ausgang::Abgelehnt, Grund::Dateiname, 0, 0},
        {"kein Jahr", Antwort::Ja, "", [] {}, Ausgang::Abgelehnt, Grund::KeinJahr, 0, 0},
        {"Datendatei", Antwort::Ja, "2028", [] {}, Ausgang::Abgelehnt, Grund::Datendatei, 0, 0},
        {"Schreibfehler", Antwort::Ja, "2025",
         [&] {
             fs::create_directories(Jahresordner("2025") / "0704.html" / "x");
             fs::create_directories(Jahresordner("2025") / "0705.html" / "x");
         },
         Ausgang::Schreibfehler, Grund::Keiner, 2, 0},
        {"erstellt", Antwort::Ja, "2025", [] {}, Ausgang::Erstellt, Grund::Keiner, 0, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Settings and output root are reset, so each case starts as its own run.
        liste.AktEinstellung() = Standardeinstellung();
        fs::remove_all(ordner.LosungPfad);
        fall.vorbereiten();
        SkriptFrontend frontend(fall.antwort);
        const Laufergebnis e = InternetLosungenErstellen(ordner, fall.jahr, liste, frontend);
        EXPECT_EQ(e.ausgang, fall.ausgang);
        EXPECT_EQ(e.grund, fall.grund);
        EXPECT_EQ(e.jahr, fall.jahr);
        EXPECT_EQ(e.fehlgeschlagen, fall.fehlgeschlagen);
        EXPECT_EQ(e.Erstellt(), fall.ausgang == Ausgang::Erstellt);
        EXPECT_FALSE(frontend.gesperrt);
        const auto meldungen =
            std::count_if(frontend.Protokoll.begin(), frontend.Protokoll.end(),
                          [](const std::string& p) { return p.starts_with("Meldung:"); });
        EXPECT_EQ(static_cast<std::size_t>(meldungen), 1u + fall.meldungenNachDerFrage);
    }
    // The details each end carries.
    {
        // The start page link is on with an empty name; the result names that field.
        liste.AktEinstellung().StartseiteLink = 1;
        liste.AktEinstellung().StartseiteDatei = "";
        SkriptFrontend frontend;
        EXPECT_EQ(InternetLosungenErstellen(ordner, "2025", liste, frontend).feld,
                  HyperlinkFeld::Startseite);
        liste.AktEinstellung() = Standardeinstellung();
    }
    {
        fs::remove_all(ordner.LosungPfad);
        // A single folder at 0301.html; the first failure names it.
        fs::create_directories(Jahresordner("2025") / "0301.html" / "x");
        SkriptFrontend frontend;
        const Laufergebnis e = InternetLosungenErstellen(ordner, "2025", liste, frontend);
        EXPECT_NE(e.ersterFehler.find("0301.html"), std::string::npos) << e.ersterFehler;
    }
    {
        fs::remove_all(ordner.LosungPfad);
        SkriptFrontend frontend;
        const Laufergebnis e = InternetLosungenErstellen(ordner, "2025", liste, frontend);
        // The 2025 file holds 366 records, so the result carries both counts for the hint.
        EXPECT_EQ(e.datendateiTage, 366);
        EXPECT_EQ(e.jahreslaenge, 365);
    }
}

// A record the run cannot read stops it: said by the run itself while it still holds
// the window; its end then has nothing more to say.
TEST_F(Jahreslauf, angehaltenerLaufMeldetSichSelbst)
{
    const fs::path datei = ordner.SystemPfad / PfadAusCp1252(JahresdateiName("2025"));
    std::string bytes = JahresdateiBauen(2025, Tage(365));
    for (std::size_t i = 0; i < 8; ++i) {
        // Zeroing day 50's index entry makes that record unreadable.
        bytes[91 + 8 * 50 + i] = 0;
    }
    test::DateiSchreiben(datei, bytes);
    SkriptFrontend frontend;
    const Laufergebnis e = InternetLosungenErstellen(ordner, "2025", liste, frontend);
    EXPECT_EQ(e.ausgang, Laufergebnis::Ausgang::Angehalten);
    EXPECT_EQ(frontend.Protokoll[frontend.Protokoll.size() - 2], DatendateiMeldung("2025"));
    // The run has already shown its message, so the result yields none.
    EXPECT_TRUE(LaufergebnisMeldungen(e, SystemOrdnerImFenster()).empty());
}

// The texts of each end, as the window shows them; the folder of the data file as the
// caller names it.
TEST(Laufergebnis, meldungenJeAusgang)
{
    using Ausgang = Laufergebnis::Ausgang;
    // A result with only its year set yields no message.
    Laufergebnis e;
    e.jahr = "2025";
    EXPECT_TRUE(LaufergebnisMeldungen(e, "S").empty()) << "cancelled: nothing to say";

    e.ausgang = Ausgang::Schreibfehler;
    e.fehlgeschlagen = 1;
    e.ersterFehler = "Erster.";
    auto m = LaufergebnisMeldungen(e, "S");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text,
              "Die Internet-Losungen konnten nicht vollst\xE4ndig erstellt werden: 1 Datei "
              "konnte nicht geschrieben werden.\r\n\r\nDer erste Fehler: Erster.");
    EXPECT_EQ(m[0].symbol, Symbol::Fehler);
    EXPECT_EQ(m[0].titel, kTitel);
    // Twelve files give the plural wording "Dateien".
    e.fehlgeschlagen = 12;
    EXPECT_NE(LaufergebnisMeldungen(e, "S")[0].text.find(": 12 Dateien konnten nicht geschrieben"),
              std::string::npos);

    e.ausgang = Ausgang::Abgelehnt;
    e.grund = Laufergebnis::Grund::Datendatei;
    const char s = static_cast<char>(fs::path::preferred_separator);
    // The folder passed as the second argument begins the message, followed by the platform
    // separator and the data file's name.
    m = LaufergebnisMeldungen(e, "/prog/System");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text.rfind(
                  std::string("/prog/System") + s + "T\xE4gliche Losungen 2025 00.wwo\r\n", 0),
              0u)
        << m[0].text;

    e.ausgang = Ausgang::Erstellt;
    e.grund = Laufergebnis::Grund::Keiner;
    // Equal day counts give the success message alone; a surplus day puts a hint before it.
    e.datendateiTage = 365;
    e.jahreslaenge = 365;
    m = LaufergebnisMeldungen(e, "S");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].art, Laufmeldung::Art::Ende);
    EXPECT_EQ(m[0].text, "Die Internet-Losungen wurden erstellt!");
    EXPECT_EQ(m[0].titel, "Internet-Losungen");
    e.datendateiTage = 366;
    m = LaufergebnisMeldungen(e, "S");
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].art, Laufmeldung::Art::Hinweis);
    EXPECT_EQ(m[0].text.rfind("Hinweis: Die Datendatei f\xFCr 2025 enth\xE4lt 366 Tage", 0), 0u);
    EXPECT_EQ(m[1].art, Laufmeldung::Art::Ende);
}

// The question names the year and the form, and warns of the shipped samples; without a
// year it stays general.
TEST_F(Jahreslauf, frageNenntJahrFormUndBeispieldaten)
{
    DatendateiSchreiben(2026, 365);
    const fs::path beispiel = ordner.SystemPfad / PfadAusCp1252(JahresdateiName("2027"));
    std::string bytes = JahresdateiBauen(2027, Tage(365));
    // The 2027 file is marked as shipped sample data, so its question adds a warning.
    BeispielKennungSetzen(bytes);
    test::DateiSchreiben(beispiel, bytes);
    struct Fall {
        std::string jahr;
        Ausgabeform form;
        std::string frage;
    };
    const std::string ueber = "Eventuell schon vorhandene Daten f\xFCr ";
    const Fall faelle[] = {
        {"2026", Ausgabeform::Modern,
         ueber + "2026 werden \xFC" + "berschrieben!\r\n\r\nSollen die Internet-Losungen f\xFC" +
             "r 2026 jetzt in der modernen Form neu erstellt werden?"},
        {"2027", Ausgabeform::Klassisch,
         ueber + "2027 werden \xFC" +
             "berschrieben!\r\n\r\nAchtung: F\xFCr 2027 sind nur die mitgelieferten "
             "Beispieldaten vorhanden. Die Seiten zeigen dann erfundene Texte, nicht die "
             "Losungen. Importieren Sie zuerst die Losungen f\xFCr 2027.\r\n\r\nSollen die "
             "Internet-Losungen f\xFCr 2027 jetzt in der klassischen Form neu erstellt werden?"},
        {"", Ausgabeform::Modern,
         "Eventuell schon vorhandene Daten f\xFCr das markierte Jahr werden \xFC"
         "berschrieben!\r\n\r\nSollen die Internet-Losungen f\xFCr das Jahr jetzt neu "
         "erstellt werden?"},
    };
    for (const Fall& f : faelle) {
        // Answering No leaves nothing to log but the question.
        SkriptFrontend frontend(Antwort::Nein);
        InternetLosungenErstellen(ordner, f.jahr, liste, frontend, f.form);
        ASSERT_FALSE(frontend.Protokoll.empty());
        EXPECT_EQ(frontend.Protokoll.front(), "Meldung:" + kTitel + ":" + f.frage);
    }
}

// Two neighbour years in one output root link across the change of year, whichever is
// made first; the neighbour's edge pages change only in that link, the rest of its year
// keeps its bytes; the today page and the calendar of all years know both years.
TEST_F(Jahreslauf, nachbarjahreVerweisenAufeinander)
{
    DatendateiSchreiben(2026, 365);
    DatendateiSchreiben(2027, 365);
    // A snapshot of a year folder as file name to bytes.
    const auto bestand = [&](const std::string& jahr) {
        std::map<std::string, std::string> dateien;
        for (const auto& e : fs::directory_iterator(Jahresordner(jahr))) {
            dateien[e.path().filename().string()] = test::DateiLesen(e.path());
        }
        return dateien;
    };
    const auto lauf = [&](const std::string& jahr, Ausgabeform form) {
        SkriptFrontend frontend;
        ASSERT_TRUE(test::LaufGemeldet(ordner, jahr, liste, frontend, form));
    };
    const auto enthaelt = [](const fs::path& datei, const std::string& stueck) {
        return test::DateiLesen(datei).find(stueck) != std::string::npos;
    };
    // Both orders: the later year made first, then the earlier first.
    for (const bool spaeteresZuerst : {false, true}) {
        SCOPED_TRACE(spaeteresZuerst ? "2027 zuerst" : "2026 zuerst");
        fs::remove_all(ordner.LosungPfad);
        const std::string erstes = spaeteresZuerst ? "2027" : "2026";
        const std::string zweites = spaeteresZuerst ? "2026" : "2027";
        lauf(erstes, Ausgabeform::Modern);
        auto vorher = bestand(erstes);
        lauf(zweites, Ausgabeform::Modern);
        auto nachher = bestand(erstes);
        // Only the edge day and the calendar of the first year changed.
        const std::string rand = spaeteresZuerst ? "0101.html" : "1231.html";
        for (const auto& [name, bytes] : nachher) {
            if (name != rand && name != "kalender.html") {
                EXPECT_EQ(bytes, vorher[name]) << name;
            }
        }
        EXPECT_NE(nachher[rand], vorher[rand]);
        EXPECT_TRUE(enthaelt(Jahresordner("2026") / "1231.html",
                             "<a href=\"../2027/0101.html\" rel=\"next\""));
        EXPECT_TRUE(enthaelt(Jahresordner("2027") / "0101.html",
                             "<a href=\"../2026/1231.html\" rel=\"prev\""));
        EXPECT_TRUE(enthaelt(Jahresordner("2026") / "kalender.html",
                             "<a href=\"../2027/kalender.html\" rel=\"next\">"));
        EXPECT_TRUE(enthaelt(Jahresordner("2027") / "kalender.html",
                             "<a href=\"../2026/kalender.html\" rel=\"prev\">"));
        EXPECT_FALSE(enthaelt(Jahresordner("2026") / "0101.html", "../2025/"));
        EXPECT_FALSE(enthaelt(Jahresordner("2027") / "1231.html", "../2028/"));
        // The today page lists both years, the later one first.
        EXPECT_TRUE(enthaelt(ordner.LosungPfad / "heute.html", "var j=[2027,2026]"));
        // The calendar of all years: every day of both, each once.
        const std::string alle = test::DateiLesen(ordner.LosungPfad / "losungen.ics");
        std::size_t ereignisse = 0;
        for (auto pos = alle.find("BEGIN:VEVENT"); pos != std::string::npos;
             pos = alle.find("BEGIN:VEVENT", pos + 1)) {
            ++ereignisse;
        }
        // 730 events: 365 days of each year, each once.
        EXPECT_EQ(ereignisse, 730u);
        EXPECT_NE(alle.find("UID:losung-20261231@"), std::string::npos);
        EXPECT_NE(alle.find("UID:losung-20270101@"), std::string::npos);
        // Once more: nothing of the neighbour changes now.
        vorher = bestand(erstes);
        lauf(zweites, Ausgabeform::Modern);
        EXPECT_EQ(bestand(erstes), vorher);
    }
    // A classic neighbour is linked to but never touched; its year leaves the calendar
    // of all years.
    const auto klassisch = [&] {
        lauf("2027", Ausgabeform::Klassisch);
        return bestand("2027");
    }();
    lauf("2026", Ausgabeform::Modern);
    EXPECT_EQ(bestand("2027"), klassisch);
    EXPECT_TRUE(
        enthaelt(Jahresordner("2026") / "1231.html", "<a href=\"../2027/0101.html\" rel=\"next\""));
    // The classic 2027 is missing from the calendar of all years, while 2026 is in it.
    EXPECT_FALSE(enthaelt(ordner.LosungPfad / "losungen.ics", "UID:losung-20270101@"));
    EXPECT_TRUE(enthaelt(ordner.LosungPfad / "losungen.ics", "UID:losung-20260101@"));
}

// A folder in place of the calendar of all years fails that write with its name; the
// year's pages are written, nothing is recorded as a success.
TEST_F(Jahreslauf, gesamtkalenderAlsOrdnerIstEinSchreibfehler)
{
    DatendateiSchreiben(2026, 365);
    // A folder holding a user's entry where the calendar of all years would go.
    fs::create_directories(ordner.LosungPfad / "losungen.ics" / "eigenes");
    SkriptFrontend frontend;
    const Laufergebnis e =
        InternetLosungenErstellen(ordner, "2026", liste, frontend, Ausgabeform::Modern);
    EXPECT_EQ(e.ausgang, Laufergebnis::Ausgang::Schreibfehler);
    EXPECT_EQ(e.fehlgeschlagen, 1);
    EXPECT_NE(e.ersterFehler.find("losungen.ics"), std::string::npos) << e.ersterFehler;
    // The user's folder and its content stay.
    EXPECT_TRUE(fs::exists(ordner.LosungPfad / "losungen.ics" / "eigenes"));
    EXPECT_EQ(Tagesseiten("2026"), 365);
}

// The public address reaches the calendar files: every event links its day page.
TEST_F(Jahreslauf, internetadresseGibtJedemEreignisSeineSeite)
{
    DatendateiSchreiben(2026, 365);
    SkriptFrontend frontend;
    // The public address given as the last argument; each event's URL is the address, the year and
    // the day page.
    ASSERT_TRUE(InternetLosungenErstellen(ordner, "2026", liste, frontend, Ausgabeform::Modern,
                                          "https://www.gemeinde.de/losung/")
                    .Erstellt());
    for (const fs::path& datei :
         {ordner.LosungPfad / "losungen.ics", Jahresordner("2026") / "losungen-2026.ics"}) {
        const std::string ics = test::DateiLesen(datei);
        EXPECT_NE(ics.find("\r\nURL:https://www.gemeinde.de/losung/2026/1231.html\r\n"),
                  std::string::npos)
            << datei;
    }
}

} // namespace
} // namespace vespera
