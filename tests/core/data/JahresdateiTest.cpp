// Reading and writing year data files: header checks, index, records, clean-up of the
// day's text, damaged files. Fixtures are built in code with the writer.

#include "data/Jahresdatei.h"
#include "data/JahresdateiQuelle.h"
#include "data/JahresdateiSchreiber.h"
#include "data/Tagestext.h"
#include "settings/Einstellungsdatei.h"
#include "settings/Einstellungsliste.h"
#include "settings/Standardwerte.h"
#include "system/Dateien.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include "Abschuss.h"
#include "Testordner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace vespera {
namespace {

namespace fs = std::filesystem;
using test::Testordner;

std::string FettMaske(const RtfDokument& d)
{
    std::string maske;
    for (std::size_t i = 0; i < d.Text().size(); ++i) {
        maske += d.IstFett(i) ? 'B' : '.';
    }
    return maske;
}

// Day n of a test year: every text names its day, some days carry an introduction,
// and the texts hold the characters the writer must escape.
Tagesdatensatz TestTag(int n)
{
    const std::string nr = std::to_string(n);
    Tagesdatensatz tag;
    tag.Losung.Einleitung = (n % 5 == 0) ? "So spricht der HERR:" : "";
    tag.Losung.Vers = "Losung " + nr +
                      ": S\xE4"
                      "ge {und} \\ #" +
                      nr + " \x84zitiert\x93.";
    tag.Losung.Stelle = "Psalm " + std::to_string(n % 150 + 1) + ",1";
    tag.Lehrtext.Einleitung = (n % 7 == 0) ? "Jesus spricht:" : "";
    tag.Lehrtext.Vers = "Lehrtext " + nr +
                        " f\xFCr \xC4rger\tund Stra\xDF"
                        "e.";
    tag.Lehrtext.Stelle = "R\xF6mer " + std::to_string(n % 16 + 1) + ",28";
    return tag;
}

std::vector<Tagesdatensatz> TestJahr(int tage)
{
    std::vector<Tagesdatensatz> jahr;
    for (int n = 1; n <= tage; ++n) {
        jahr.push_back(TestTag(n));
    }
    return jahr;
}

// The line as the reader gives it back: the "#" emphasis markers are dropped.
std::string ErwarteteZeile(const TagesVers& vers)
{
    std::string zeile = vers.Einleitung.empty() ? vers.Vers : vers.Einleitung + " " + vers.Vers;
    std::erase(zeile, '#');
    return zeile;
}

void Int32Setzen(std::string& bytes, std::size_t offset, std::int32_t wert)
{
    const auto u = static_cast<std::uint32_t>(wert);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    }
}

std::int32_t Int32Von(const std::string& bytes, std::size_t offset)
{
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    }
    return static_cast<std::int32_t>(u);
}

fs::path DateiFuer(const fs::path& ordner, const std::string& jahr)
{
    return ordner / PfadAusCp1252(JahresdateiName(jahr));
}

const std::string& Schaltjahr2024()
{
    static const std::string bytes = JahresdateiBauen(2024, TestJahr(366));
    return bytes;
}

// ---------------------------------------------------------------------------------
// Writer and reader together.

TEST(Jahresdatei, geschriebenesJahrLiestSichTagFuerTagZurueck)
{
    Testordner ordner;
    const auto tage = TestJahr(366);
    ASSERT_TRUE(JahresdateiSchreiben(DateiFuer(ordner.Pfad(), "2024"), 2024, tage));
    EXPECT_EQ(JahresdateiPruefen(ordner.Pfad(), "2024"), 366);

    RtfDokument d;
    for (int n = 1; n <= 366; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(xLosungErmitteln(ordner.Pfad(), n, "2024", d));
        const auto teile = TagestextTeilen(d);
        ASSERT_TRUE(teile);
        const auto& tag = tage[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(teile->Losung, ErwarteteZeile(tag.Losung));
        EXPECT_EQ(teile->LosungStelle, tag.Losung.Stelle);
        EXPECT_EQ(teile->Lehrtext, ErwarteteZeile(tag.Lehrtext));
        EXPECT_EQ(teile->LehrtextStelle, tag.Lehrtext.Stelle);
        EXPECT_EQ(teile->LosungFett, tag.Losung.Einleitung.empty());
        EXPECT_EQ(teile->LehrtextFett, tag.Lehrtext.Einleitung.empty());
    }
}

TEST(Jahresdatei, datensatzHatDasLayoutDesTagestextesMitFettemVers)
{
    Tagesdatensatz tag;
    tag.Losung = {"", "Ab", "Psalm 23,1"};
    tag.Lehrtext = {"Jesus spricht:", "Cd", "Johannes 8,12"};
    RtfDokument d;
    d.RtfSetzen(DatensatzRtf(tag));
    EXPECT_EQ(d.Text(), "\r\nAb\r\nPsalm 23,1\r\n\r\nJesus spricht: Cd\r\nJohannes 8,12\r\n");
    EXPECT_EQ(FettMaske(d), std::string("..BB") + std::string(16, '.') + std::string(15, '.') +
                                "BB" + std::string(17, '.'));
}

TEST(JahresdateiSchreiber, kopfIndexUndMindestlaenge)
{
    const auto tage = TestJahr(365);
    const std::string datei = JahresdateiBauen(2025, tage);
    ASSERT_GE(datei.size(), 200'000u);
    EXPECT_EQ(Int32Von(datei, 0), static_cast<std::int32_t>(datei.size()));
    EXPECT_EQ(Int32Von(datei, 4), 6666);
    EXPECT_EQ(Int32Von(datei, 8), 2025);
    EXPECT_EQ(Int32Von(datei, 12), 365);
    EXPECT_EQ(datei[16], '\0');
    EXPECT_EQ(datei[17], '\0');
    // Day 1's entry at offset 99, the records right after the index.
    EXPECT_EQ(Int32Von(datei, 99), 99 + 8 * 365 + 1);
    const std::string rtf = DatensatzRtf(tage[0]);
    EXPECT_EQ(Int32Von(datei, 103), static_cast<std::int32_t>(rtf.size()));
    EXPECT_EQ(datei.substr(99 + 8 * 365, rtf.size()), rtf);

    const std::string ohnePolster = JahresdateiBauen(2025, tage, 0);
    EXPECT_LT(ohnePolster.size(), 200'000u);
    EXPECT_EQ(Int32Von(ohnePolster, 0), static_cast<std::int32_t>(ohnePolster.size()));
}

TEST(JahresdateiSchreiber, datensatzIstRtfWieAusDerTextverarbeitung)
{
    Tagesdatensatz tag;
    tag.Losung = {"",
                  "S\xE4"
                  "ge",
                  "1.Mose 1,1"};
    tag.Lehrtext = {"", "{x}", "Matth\xE4us 5,3"};
    const std::string rtf = DatensatzRtf(tag);
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0", 0), 0u);
    EXPECT_NE(rtf.find("{\\fonttbl"), std::string::npos);
    EXPECT_NE(rtf.find("S\\'e4ge"), std::string::npos);
    EXPECT_NE(rtf.find("\\{x\\}"), std::string::npos);
    EXPECT_EQ(rtf.find('\xE4'), std::string::npos); // only 7-bit bytes
}

TEST(JahresdateiSchreiber, ueberschreibtAtomarOhneReste)
{
    Testordner ordner;
    const fs::path datei = DateiFuer(ordner.Pfad(), "2026");
    test::DateiSchreiben(datei, "alt");
    ASSERT_TRUE(JahresdateiSchreiben(datei, 2026, TestJahr(365)));
    EXPECT_EQ(test::DateiLesen(datei), JahresdateiBauen(2026, TestJahr(365)));
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner.Pfad()), fs::directory_iterator()), 1);
}

// ---------------------------------------------------------------------------------
// Writers killed midway. A child process replaces a file over and over, alternating
// two versions of very different sizes; the parent kills it with SIGKILL at a random
// moment. Every time the file is one of the two, whole; afterwards the temporary files
// left behind are cleaned up and the file is all the folder holds. One row per writer
// of a file that cannot be made again: the atomic replace itself, the settings file and
// the year data file.

struct Abschussfall {
    const char* name;
    int hoechstPause; // microseconds before the kill: about the time of a few writes
    fs::path datei;   // below the scratch folder
    std::string a, b; // the two versions' bytes
    std::function<void(const fs::path& ordner, int i)> schreiben; // version i % 2 ? a : b
    std::function<void(const fs::path& ordner)> danach;           // checks afterwards
};

std::vector<Abschussfall> Abschussfaelle()
{
    std::vector<Abschussfall> faelle;
    {
        const std::string a(300'000, 'a');
        const std::string b = std::string(70'000, 'b') + "Ende";
        faelle.push_back({"Dateiersetzen",
                          3000,
                          "Jahresdatei.wwo",
                          a,
                          b,
                          [a, b](const fs::path& ordner, int i) {
                              // Every tenth write flushed to disk too, so both paths are hit.
                              DateiErsetzen(ordner / "Jahresdatei.wwo", i % 2 ? a : b,
                                            i % 10 ? Sicherung::Ohne : Sicherung::AufPlatte);
                          },
                          {}});
    }
    {
        Einstellungsliste wenig;
        Einstellungsliste viel;
        StandardwerteSetzen(viel.AktEinstellung());
        for (const char* name : {"Gr\xFCn \xE4hnlich", "blau", "Blau", "Zuletzt"}) {
            viel.SpeichernUnter(name);
        }
        viel.Laufeintrag({2026, 12, 11, 23, 3, 35}, "2024");
        Testordner probe;
        EXPECT_TRUE(EinstellungSpeichern(probe.Pfad(), wenig));
        const std::string a = test::DateiLesen(probe.Pfad() / "ilOptions4.dat");
        EXPECT_TRUE(EinstellungSpeichern(probe.Pfad(), viel));
        const std::string b = test::DateiLesen(probe.Pfad() / "ilOptions4.dat");
        EXPECT_NE(a, b);
        faelle.push_back({"Einstellungsdatei",
                          5000,
                          "ilOptions4.dat",
                          a,
                          b,
                          [wenig, viel](const fs::path& ordner, int i) {
                              EinstellungSpeichern(ordner, i % 2 ? wenig : viel);
                          },
                          {}});
    }
    {
        const std::vector<Tagesdatensatz> alt = TestJahr(366);
        std::vector<Tagesdatensatz> neu = TestJahr(366);
        for (auto& tag : neu) {
            tag.Lehrtext.Vers += " Mit einem l\xE4ngeren Lehrtext in der neuen Ausgabe.";
        }
        faelle.push_back(
            {"Jahresdatei", 20000, DateiFuer({}, "2024"), JahresdateiBauen(2024, alt),
             JahresdateiBauen(2024, neu),
             [alt, neu](const fs::path& ordner, int i) {
                 JahresdateiSchreiben(DateiFuer(ordner, "2024"), 2024, i % 2 ? alt : neu);
             },
             // and a file the reader takes
             [](const fs::path& ordner) { EXPECT_EQ(JahresdateiPruefen(ordner, "2024"), 366); }});
    }
    return faelle;
}

TEST(AbgeschossenerSchreiber, hinterlaesstAltOderNeu)
{
    for (const Abschussfall& fall : Abschussfaelle()) {
        SCOPED_TRACE(fall.name);
        Testordner ordner;
        const fs::path datei = ordner.Pfad() / fall.datei;
        ASSERT_NE(fall.a, fall.b);
        fall.schreiben(ordner.Pfad(), 1); // the first version in place
        ASSERT_EQ(test::DateiLesen(datei), fall.a);
        test::Abschiessen(
            200, fall.hoechstPause, [&](int i) { fall.schreiben(ordner.Pfad(), i); },
            [&](int versuch) {
                const std::string inhalt = test::DateiLesen(datei);
                ASSERT_TRUE(inhalt == fall.a || inhalt == fall.b)
                    << "try " << versuch << ": " << inhalt.size() << " bytes";
            });
        if (HasFatalFailure()) {
            return;
        }
        if (fall.danach) {
            fall.danach(ordner.Pfad());
        }
        VerwaisteTemporaerdateienEntfernen(ordner.Pfad(), std::chrono::seconds(0));
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner.Pfad()), fs::directory_iterator()),
                  1);
    }
}

// ---------------------------------------------------------------------------------
// Writes that fail keep the old file and leave nothing behind: a disk that fills up
// after some bytes (the atomic replace and the settings file, which write through a
// sink), a folder where the year file should be, a folder that does not exist.

// Writes the first `grenze` bytes and then fails, as a full disk would; with `fehlerNr`
// 0 it fails without saying why.
class VolleSenke : public Schreibsenke {
public:
    VolleSenke(std::size_t grenze, int fehlerNr) : grenze_(grenze), fehlerNr_(fehlerNr) {}
    bool Schreiben(int datei, std::string_view bytes) override
    {
        Dateisenke echt;
        if (bytes.size() <= grenze_) {
            return echt.Schreiben(datei, bytes);
        }
        echt.Schreiben(datei, bytes.substr(0, grenze_));
        if (fehlerNr_ != 0) {
            errno = fehlerNr_;
        }
        return false;
    }

private:
    std::size_t grenze_;
    int fehlerNr_;
};

struct Fehlschlagfall {
    std::string name;
    std::function<void(const fs::path& ordner)> vorher;               // the old state
    std::function<Schreibergebnis(const fs::path& ordner)> schreiben; // must fail
    fs::path alt;                     // stays byte for byte as it was (below the folder)
    std::size_t eintraege;            // what the folder holds afterwards
    std::vector<std::string> meldung; // fragments of the message
    fs::path fehlt = {};              // is not created
};

Einstellungsliste GefuellteListe()
{
    Einstellungsliste liste;
    StandardwerteSetzen(liste.AktEinstellung());
    for (const char* name : {"Gr\xFCn \xE4hnlich", "blau", "Blau", "Zuletzt"}) {
        liste.SpeichernUnter(name);
    }
    liste.Laufeintrag({2026, 12, 11, 23, 3, 35}, "2024");
    return liste;
}

std::vector<Fehlschlagfall> Fehlschlagfaelle()
{
    std::vector<Fehlschlagfall> faelle;
    for (const std::size_t grenze : {std::size_t{0}, std::size_t{3}, std::size_t{9}}) {
        faelle.push_back({"Dateiersetzen, Platte voll nach " + std::to_string(grenze) + " Byte",
                          [](const fs::path& o) {
                              test::DateiSchreiben(o / "ilOptions4.dat", "die alte Datei");
                          },
                          [grenze](const fs::path& o) {
                              VolleSenke senke(grenze, ENOSPC);
                              return DateiErsetzen(o / "ilOptions4.dat", "die neue Datei",
                                                   Sicherung::AufPlatte, senke);
                          },
                          "ilOptions4.dat",
                          1,
                          {"ilOptions4.dat", "voll"}});
    }
    // Cut off within the 249 bytes of the standard file the list without looks gives.
    for (const std::size_t grenze :
         {std::size_t{0}, std::size_t{4}, std::size_t{100}, std::size_t{248}}) {
        faelle.push_back(
            {"Einstellungsdatei, Abbruch nach " + std::to_string(grenze) + " Byte",
             [](const fs::path& o) { ASSERT_TRUE(EinstellungSpeichern(o, GefuellteListe())); },
             [grenze](const fs::path& o) {
                 VolleSenke senke(grenze, 0);
                 return Schreibergebnis{EinstellungSpeichern(o, Einstellungsliste{}, senke), {}};
             },
             "ilOptions4.dat",
             1,
             {}});
    }
    // The target is a folder with content: the rename must fail and change nothing.
    faelle.push_back(
        {"Jahresdatei, Ordner am Ziel",
         [](const fs::path& o) {
             fs::create_directory(o / "ziel.wwo");
             test::DateiSchreiben(o / "ziel.wwo" / "inhalt", "bleibt");
         },
         [](const fs::path& o) {
             return Schreibergebnis{JahresdateiSchreiben(o / "ziel.wwo", 2026, TestJahr(365)), {}};
         },
         fs::path("ziel.wwo") / "inhalt",
         1,
         {}});
    // A folder that does not exist: nothing is written anywhere.
    faelle.push_back({"Jahresdatei, Ordner fehlt",
                      [](const fs::path&) {},
                      [](const fs::path& o) {
                          return Schreibergebnis{
                              JahresdateiSchreiben(o / "fehlt" / "x.wwo", 2026, TestJahr(365)), {}};
                      },
                      {},
                      0,
                      {},
                      "fehlt"});
    return faelle;
}

TEST(FehlgeschlagenesSchreiben, behaeltDieAlteDateiUndRaeumtAuf)
{
    for (const Fehlschlagfall& fall : Fehlschlagfaelle()) {
        SCOPED_TRACE(fall.name);
        Testordner ordner;
        fall.vorher(ordner.Pfad());
        const std::string vorher =
            fall.alt.empty() ? std::string() : test::DateiLesen(ordner.Pfad() / fall.alt);
        ASSERT_TRUE(fall.alt.empty() || !vorher.empty());
        const Schreibergebnis e = fall.schreiben(ordner.Pfad());
        EXPECT_FALSE(e.Ok);
        for (const std::string& teil : fall.meldung) {
            EXPECT_NE(e.Fehler.find(teil), std::string::npos) << e.Fehler;
        }
        if (!fall.alt.empty()) {
            EXPECT_EQ(test::DateiLesen(ordner.Pfad() / fall.alt), vorher);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner.Pfad()), fs::directory_iterator()),
                  static_cast<std::ptrdiff_t>(fall.eintraege));
        if (!fall.fehlt.empty()) {
            EXPECT_FALSE(fs::exists(ordner.Pfad() / fall.fehlt));
        }
    }
}

// ---------------------------------------------------------------------------------
// Header, index and damaged files.

struct Beschaedigung {
    const char* name;
    std::function<void(std::string&)> aendern;
    bool lesbar;     // xLosungErmitteln for day 1
    bool pruefungOk; // JahresdateiPruefen
    bool textLeer;   // when lesbar: the day's text is empty
};

std::ostream& operator<<(std::ostream& os, const Beschaedigung& b)
{
    return os << b.name;
}

class JahresdateiKopf : public ::testing::TestWithParam<Beschaedigung> {};

TEST_P(JahresdateiKopf, lesenUndPruefen)
{
    const Beschaedigung& b = GetParam();
    Testordner ordner;
    std::string bytes = Schaltjahr2024();
    b.aendern(bytes);
    test::DateiSchreiben(DateiFuer(ordner.Pfad(), "2024"), bytes);

    RtfDokument d;
    d.RtfSetzen("{\\rtf1 vorher}");
    EXPECT_EQ(xLosungErmitteln(ordner.Pfad(), 1, "2024", d), b.lesbar);
    if (b.lesbar) {
        if (b.textLeer) {
            EXPECT_EQ(d.Text(), "");
        } else {
            RtfDokument erwartet;
            TagestextAufbereiten(DatensatzRtf(TestTag(1)), erwartet);
            EXPECT_EQ(d.Text(), erwartet.Text());
        }
    } else {
        EXPECT_EQ(d.Text(), ""); // emptied before the file was read
    }
    EXPECT_EQ(JahresdateiPruefen(ordner.Pfad(), "2024").has_value(), b.pruefungOk);
}

constexpr std::size_t kTag1 = 99; // offset of day 1's index entry

const Beschaedigung kBeschaedigungen[] = {
    {"unveraendert", [](std::string&) {}, true, true, false},
    {"laengeUmEinsZuGross", [](std::string& b) { Int32Setzen(b, 0, Int32Von(b, 0) + 1); }, false,
     false, false},
    {"einByteAngehaengt", [](std::string& b) { b += 'x'; }, false, false, false},
    {"laengeNegativ", [](std::string& b) { Int32Setzen(b, 0, -1); }, false, false, false},
    {"format6667", [](std::string& b) { Int32Setzen(b, 4, 6667); }, false, false, false},
    {"jahr2023", [](std::string& b) { Int32Setzen(b, 8, 2023); }, false, false, false},
    {"jahr-2024", [](std::string& b) { Int32Setzen(b, 8, -2024); }, false, false, false},
    // The flag is checked by the record reader only.
    {"flag1", [](std::string& b) { b[16] = 1; }, false, true, false},
    {"flagHohesByte", [](std::string& b) { b[17] = 1; }, false, true, false},
    // Index entries: position and length must be greater than 0.
    {"positionNull", [](std::string& b) { Int32Setzen(b, kTag1, 0); }, false, true, false},
    {"positionNegativ", [](std::string& b) { Int32Setzen(b, kTag1, -1); }, false, true, false},
    {"positionMinimum", [](std::string& b) { Int32Setzen(b, kTag1, INT32_MIN); }, false, true,
     false},
    {"laengeNull", [](std::string& b) { Int32Setzen(b, kTag1 + 4, 0); }, false, true, false},
    {"laengeNegativEintrag", [](std::string& b) { Int32Setzen(b, kTag1 + 4, -5); }, false, true,
     false},
    // A length up to the bound reads that far (into the next records); the RTF document
    // ends with its group, so the text is the same. One byte more than any real record
    // may have makes the record unreadable, so a damaged index cannot make every page
    // out of megabytes.
    {"laengeAnDerGrenze", [](std::string& b) { Int32Setzen(b, kTag1 + 4, DatensatzHoechstlaenge); },
     true, true, false},
    {"laengeUeberDerGrenze",
     [](std::string& b) { Int32Setzen(b, kTag1 + 4, DatensatzHoechstlaenge + 1); }, false, true,
     false},
    {"laengeRiesig", [](std::string& b) { Int32Setzen(b, kTag1 + 4, INT32_MAX); }, false, true,
     false},
    // A record beyond the end gives no text.
    {"positionHinterDemEnde",
     [](std::string& b) { Int32Setzen(b, kTag1, static_cast<std::int32_t>(b.size()) + 1); }, true,
     true, true},
    {"positionMaximum", [](std::string& b) { Int32Setzen(b, kTag1, INT32_MAX); }, true, true, true},
    // Truncated files.
    {"gekuerzt", [](std::string& b) { b.resize(150'000); }, false, false, false},
    {"nurKopfanfang", [](std::string& b) { b.resize(10); }, false, false, false},
    {"leer", [](std::string& b) { b.clear(); }, false, false, false},
    {"gekuerztMitPassenderLaenge",
     [](std::string& b) {
         b.resize(150);
         Int32Setzen(b, 0, 150);
     },
     true, false, true},
    {"endetImIndexeintrag",
     [](std::string& b) {
         b.resize(kTag1 + 6);
         Int32Setzen(b, 0, static_cast<std::int32_t>(b.size()));
     },
     false, false, false},
};

INSTANTIATE_TEST_SUITE_P(Faelle, JahresdateiKopf, ::testing::ValuesIn(kBeschaedigungen),
                         [](const auto& parameter) {
                             std::string name = parameter.param.name;
                             std::erase(name, '-');
                             return name;
                         });

TEST(JahresdateiPruefen, mindestlaenge200000Byte)
{
    Testordner ordner;
    const auto tage = TestJahr(365);
    for (const std::size_t laenge : {199'999u, 200'000u, 200'001u}) {
        test::DateiSchreiben(DateiFuer(ordner.Pfad(), "2025"),
                             JahresdateiBauen(2025, tage, laenge));
        EXPECT_EQ(JahresdateiPruefen(ordner.Pfad(), "2025").has_value(), laenge >= 200'000)
            << laenge;
        RtfDokument d;
        EXPECT_TRUE(xLosungErmitteln(ordner.Pfad(), 1, "2025", d)) << laenge;
    }
}

TEST(JahresdateiPruefen, liefertTageUngeprueftUndVerlangtDieDatei)
{
    Testordner ordner;
    EXPECT_FALSE(JahresdateiPruefen(ordner.Pfad(), "2024"));
    RtfDokument d;
    d.RtfSetzen("{\\rtf1 bleibt}");
    EXPECT_FALSE(xLosungErmitteln(ordner.Pfad(), 1, "2024", d));
    EXPECT_EQ(d.Text(), "bleibt"); // no file: the document is not touched

    std::string bytes = JahresdateiBauen(2024, TestJahr(366));
    Int32Setzen(bytes, 12, 400);
    test::DateiSchreiben(DateiFuer(ordner.Pfad(), "2024"), bytes);
    EXPECT_EQ(JahresdateiPruefen(ordner.Pfad(), "2024"), 400);
    // Another year's name asks for another file.
    EXPECT_FALSE(JahresdateiPruefen(ordner.Pfad(), "2025"));
    // A folder in place of the file is no file.
    fs::create_directory(DateiFuer(ordner.Pfad(), "2027"));
    EXPECT_FALSE(JahresdateiPruefen(ordner.Pfad(), "2027"));
    EXPECT_FALSE(xLosungErmitteln(ordner.Pfad(), 1, "2027", d));
}

TEST(Jahresdatei, indexeintraegeVonTag1UndTag366)
{
    std::string bytes = Schaltjahr2024();
    // Swap the entries of day 1 (offset 99) and day 366 (offset 3,019).
    const std::string tag1 = bytes.substr(99, 8);
    const std::string tag366 = bytes.substr(3019, 8);
    bytes.replace(99, 8, tag366);
    bytes.replace(3019, 8, tag1);
    PufferQuelle quelle(bytes);
    RtfDokument d;
    ASSERT_TRUE(DatensatzLesen(quelle, 1, "2024", d));
    EXPECT_NE(d.Text().find("Losung 366:"), std::string::npos);
    ASSERT_TRUE(DatensatzLesen(quelle, 366, "2024", d));
    EXPECT_NE(d.Text().find("Losung 1:"), std::string::npos);
    ASSERT_TRUE(DatensatzLesen(quelle, 365, "2024", d));
    EXPECT_NE(d.Text().find("Losung 365:"), std::string::npos);
}

TEST(Jahresdatei, tagnummernAusserhalbDerDatei)
{
    PufferQuelle quelle(Schaltjahr2024());
    RtfDokument d;
    for (const std::int32_t id : {0, -1, INT32_MIN, INT32_MAX, 25'000}) {
        EXPECT_FALSE(DatensatzLesen(quelle, id, "2024", d)) << id;
    }
}

// A source that fails once more than `grenze` bytes have been asked for in total.
class AbbrechendeQuelle : public Bytequelle {
public:
    AbbrechendeQuelle(std::string_view bytes, std::size_t grenze) : puffer_(bytes), grenze_(grenze)
    {
    }
    std::uint64_t Groesse() const override { return puffer_.Groesse(); }
    bool Lesen(std::uint64_t offset, std::size_t laenge, char* ziel) override
    {
        if (gelesen_ + laenge > grenze_) {
            return false;
        }
        gelesen_ += laenge;
        return puffer_.Lesen(offset, laenge, ziel);
    }

private:
    PufferQuelle puffer_;
    std::size_t grenze_;
    std::size_t gelesen_ = 0;
};

TEST(Jahresdatei, lesefehlerNachNBytesErgibtFalsch)
{
    const std::string& bytes = Schaltjahr2024();
    const std::size_t noetig = 18 + 8 + static_cast<std::size_t>(Int32Von(bytes, 103));
    for (std::size_t grenze = 0; grenze <= noetig; ++grenze) {
        AbbrechendeQuelle quelle(bytes, grenze);
        RtfDokument d;
        EXPECT_EQ(DatensatzLesen(quelle, 1, "2024", d), grenze == noetig) << grenze;
    }
}

// ---------------------------------------------------------------------------------
// Clean-up of the record: "#", non-breaking spaces, single leading blanks, three blanks.

struct AufbereitungsFall {
    const char* name;
    std::string rtf;
    std::string text;
    std::string fett;
};

std::ostream& operator<<(std::ostream& os, const AufbereitungsFall& f)
{
    return os << f.name;
}

class Aufbereitung : public ::testing::TestWithParam<AufbereitungsFall> {};

TEST_P(Aufbereitung, ergibtDenTagestext)
{
    const auto& f = GetParam();
    RtfDokument d;
    TagestextAufbereiten(f.rtf, d);
    EXPECT_EQ(d.Text(), f.text);
    EXPECT_EQ(FettMaske(d), f.fett.empty() ? std::string(f.text.size(), '.') : f.fett);
}

const AufbereitungsFall kAufbereitung[] = {
    {"rauteIstNichtDa", "{\\rtf1 a#b##c}", "abc", ""},
    {"rauteImSteuerwort", "{#\\rtf1 \\b#\\par x}", "\r\nx", "BBB"},
    {"rauteAlsHexBleibt", "{\\rtf1 a\\'23b}", "a#b", ""},
    {"geschuetzteLeerzeichenFallenWeg", "{\\rtf1 a\\~b\\'a0c\\u160?d}", "abcd", ""},
    {"einBlankAmZeilenanfangFaelltWeg", "{\\rtf1\\par  x}", "\r\nx", ""},
    {"zweiBlanksBleiben", "{\\rtf1\\par   x}", "\r\n  x", ""},
    {"blankVorZeilenende", "{\\rtf1\\par  \\par x}", "\r\n\r\nx", ""},
    {"blankAmTextende", "{\\rtf1 a\\par  }", "a\r\n", ""},
    {"mehrereZeilen", "{\\rtf1\\par  a\\par  b\\par   c\\par  d}", "\r\na\r\nb\r\n  c\r\nd", ""},
    {"blankMitteImText", "{\\rtf1 a b}", "a b", ""},
    // Non-breaking spaces go first: one left in front of a blank makes that blank the
    // line's only one, a blank before it leaves two.
    {"geschuetztDannBlank", "{\\rtf1\\par\\~ x}", "\r\nx", ""},
    {"blankDannGeschuetzt", "{\\rtf1\\par  \\~ x}", "\r\n  x", ""},
    {"dreiBlanksBeendenDenText", "{\\rtf1 Text   und mehr\\par weiter}", "Text", ""},
    {"vierBlanks", "{\\rtf1 ab    c}", "ab", ""},
    {"dreiBlanksAmAnfang", "{\\rtf1    x}", "", ""},
    {"dreiBlanksErstNachGeschuetzten", "{\\rtf1 a \\~  b}", "a", ""},
    {"fettdruckFolgtDenLoeschungen", "{\\rtf1\\par \\b ab\\b0\\~c\\par  \\b d}", "\r\nabc\r\nd",
     "..BB...B"},
};

INSTANTIATE_TEST_SUITE_P(Faelle, Aufbereitung, ::testing::ValuesIn(kAufbereitung),
                         [](const auto& parameter) { return std::string(parameter.param.name); });

} // namespace
} // namespace vespera
