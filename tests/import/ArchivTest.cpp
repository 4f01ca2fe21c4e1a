// ZIP archives: the publisher's download read from one, bad archives refused with a
// message that says what was found, and a generated year packed into one.

#include "Archiv.h"
#include "Ausgabewurzel.h"
#include "Jahrgang.h"
#include "Zipbau.h"
#include "LosungenImport.h"

#include "einbettung/Versand.h"
#include "text/Text.h"

#include <archive.h>
#include <archive_entry.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace vespera {
namespace {

namespace fs = std::filesystem;
using namespace testimport;

// The names of the regular entries of a ZIP, in archive order, with their contents.
std::vector<std::pair<std::string, std::string>> Inhalt(const std::string& zip)
{
    std::vector<std::pair<std::string, std::string>> ergebnis;
    archive* a = archive_read_new();
    archive_read_support_format_zip(a);
    archive_read_open_memory(a, zip.data(), zip.size());
    archive_entry* e = nullptr;
    while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
        std::string bytes;
        char puffer[8192];
        la_ssize_t n = 0;
        while ((n = archive_read_data(a, puffer, sizeof puffer)) > 0) {
            bytes.append(puffer, static_cast<std::size_t>(n));
        }
        ergebnis.emplace_back(archive_entry_pathname(e), bytes);
    }
    archive_read_free(a);
    return ergebnis;
}

std::string Xml(int jahr)
{
    return AlsXml(Jahrgang(jahr), Datumsform::Neu, true, true).bytes;
}
std::string Text(int jahr)
{
    return AlsText(Jahrgang(jahr), Textform{}).bytes;
}

TEST(ZipLesen, downloadDesVerlagsNimmtDieXmlDatei)
{
    // The text file differs from the XML in day 5: the XML file must be the one read.
    std::vector<Rohtag> anders = Jahrgang(2024);
    anders[4].lehrtext = "Nur in der Textdatei.";
    const std::string zip = Zip({{"Losungen Free 2024.txt", AlsText(anders, Textform{}).bytes},
                                 {"Losungen Free 2024.xml", Xml(2024)},
                                 {"Lizenz.pdf", "%PDF-1.4"}});
    const LosungenImport import = LosungenLesen(zip);
    ASSERT_TRUE(import.Gueltig()) << (import.Fehler.empty() ? "" : import.Fehler[0]);
    EXPECT_EQ(import.Jahr, 2024);
    EXPECT_EQ(import.Tage.size(), 366u);
    EXPECT_EQ(import.Tage, LosungenLesen(Xml(2024)).Tage);

    // Without an XML file the text file is taken.
    const LosungenImport nurText = LosungenLesen(Zip({{"daten/Losungen 2025.TXT", Text(2025)}}));
    ASSERT_TRUE(nurText.Gueltig()) << (nurText.Fehler.empty() ? "" : nurText.Fehler[0]);
    EXPECT_EQ(nurText.Jahr, 2025);
}

// The downloads put their files in folders: the kind of an entry is decided by its whole
// path, however long; a damaged XML file gives way to a sound text file of the archive,
// and the notes say which file was taken and why.
TEST(ZipLesen, langePfadeUndDieTextdateiAlsErsatz)
{
    const std::string ordner = "Losungen_Free_2030/" + std::string(40, 'o') + "/";
    const LosungenImport lang =
        LosungenLesen(Zip({{ordner + "Losungen Free 2030.xml", Xml(2030)}}));
    ASSERT_TRUE(lang.Gueltig()) << (lang.Fehler.empty() ? "" : lang.Fehler[0]);
    EXPECT_EQ(lang.Jahr, 2030);

    std::string kaputteXml = Xml(2024);
    kaputteXml.resize(kaputteXml.size() / 2);
    const LosungenImport ersatz = LosungenLesen(
        Zip({{"a/Losungen 2024.xml", kaputteXml}, {"a/Losungen 2024.txt", Text(2024)}}));
    ASSERT_TRUE(ersatz.Gueltig()) << (ersatz.Fehler.empty() ? "" : ersatz.Fehler[0]);
    EXPECT_EQ(ersatz.Tage, LosungenLesen(Text(2024)).Tage);
    ASSERT_FALSE(ersatz.Hinweise.empty());
    EXPECT_EQ(ersatz.Hinweise[0].rfind("Die XML-Datei \x84"
                                       "a/Losungen 2024.xml\x93 des Archivs ist "
                                       "fehlerhaft (",
                                       0),
              0u)
        << ersatz.Hinweise[0];
    EXPECT_NE(ersatz.Hinweise[0].find("; importiert wurde die Textdatei \x84"
                                      "a/Losungen 2024.txt\x93."),
              std::string::npos)
        << ersatz.Hinweise[0];
}

// Bad archives, each with the message that says what was found. An entry that unpacks
// to 100 MB stops at the limit; an archive path that climbs out is only named.
TEST(ZipLesen, schlechteArchiveWerdenMitMeldungAbgelehnt)
{
    const std::string gut = Zip({{"Losungen 2024.xml", Xml(2024)}});
    std::string falscheBytes = gut;
    for (std::size_t i = 30; i < falscheBytes.size(); i += 7) {
        falscheBytes[i] = static_cast<char>(falscheBytes[i] ^ 0x5A);
    }
    std::vector<std::pair<std::string, std::string>> viele;
    for (int i = 0; i < 1001; ++i) {
        viele.emplace_back("leer" + std::to_string(i) + ".dat", "");
    }
    const std::string kaputt = "Die Datei ist kein lesbares ZIP-Archiv; es ist besch\xE4"
                               "digt oder unvollst\xE4ndig.";
    std::vector<Rohtag> anders = Jahrgang(2024);
    anders[99].losungstext = "Nur in der zweiten XML-Datei.";
    struct Fall {
        const char* name;
        std::string zip;
        std::string meldung; // the start of the first message
    };
    const Fall faelle[] = {
        {"kein ZIP", std::string("PK\x03\x04", 4) + std::string(200, '\x7F'), kaputt},
        {"abgeschnitten", gut.substr(0, gut.size() / 2), ""},
        {"verf\xC3\xA4lscht", falscheBytes, ""},
        {"Bombe", Zip({{"Losungen 2024.xml", std::string(100u * 1024u * 1024u, '<')}}),
         "Der Eintrag \x84Losungen 2024.xml\x93 des Archivs ist entpackt zu gro\xDF (mehr als 20 "
         "MB)"},
        {"keine XML", Zip({{"Anleitung.pdf", "%PDF"}, {"bild.png", "PNG"}}),
         "Das Archiv enth\xE4lt weder eine XML-Datei noch eine Textdatei (.txt), nur "
         "\x84"
         "Anleitung.pdf\x93, \x84"
         "bild.png\x93."},
        {"leer", Zip({}),
         "Das Archiv enth\xE4lt weder eine XML-Datei noch eine Textdatei (.txt), "
         "es ist leer."},
        {"zwei Jahre", Zip({{"a/2024.xml", Xml(2024)}, {"b/2025.xml", Xml(2025)}}),
         "Das Archiv enth\xE4lt die Losungen mehrerer Jahre (2024 in \x84"
         "a/2024.xml\x93, 2025 "
         "in \x84"
         "b/2025.xml\x93); bitte jedes Jahr einzeln importieren."},
        {"zu viele Eintr\xC3\xA4ge", Zip(viele),
         "Das Archiv hat mehr als 1000 Eintr\xE4ge; ein Losungen-Download hat zwei."},
        {"Pfad nach oben", Zip({{"../../weg.xml", "<FreeXml/>"}}),
         "Im Archiv: \x84../../weg.xml\x93"},
        {"XML und Text verschiedener Jahre",
         Zip({{"2030.xml", Xml(2030)}, {"2031.txt", Text(2031)}}),
         "Das Archiv enth\xE4lt die Losungen mehrerer Jahre (2030 in \x84"
         "2030.xml\x93, 2031 "
         "in \x84"
         "2031.txt\x93); bitte jedes Jahr einzeln importieren."},
        {"zwei XML-Dateien eines Jahres mit verschiedenen Texten",
         Zip({{"a.xml", Xml(2024)}, {"b.xml", AlsXml(anders, Datumsform::Neu, true, true).bytes}}),
         "Das Archiv enth\xE4lt zwei XML-Dateien des Jahres 2024 mit verschiedenen Texten: "
         "\x84"
         "a.xml\x93 und \x84"
         "b.xml\x93. Es ist unklar, welche gilt."},
        {"zusammen zu gro\xC3\x9F",
         Zip({{"1.xml", std::string(19u << 20, ' ')},
              {"2.xml", std::string(19u << 20, ' ')},
              {"3.xml", std::string(19u << 20, ' ')},
              {"4.xml", std::string(19u << 20, ' ')}}),
         "Die XML- und Textdateien des Archivs sind entpackt zusammen zu gro\xDF (mehr als 64 MB, "
         "zuletzt \x84"
         "4.xml\x93)"},
        {"verschl\xC3\xBCsselt", Zip({{"Losungen 2024.xml", Xml(2024)}}, {.kennwort = "geheim"}),
         "Der Eintrag \x84Losungen 2024.xml\x93 des Archivs ist verschl\xFCsselt"},
    };
    const fs::path vorher = fs::current_path();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto anfang = std::chrono::steady_clock::now();
        const LosungenImport import = LosungenLesen(fall.zip);
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(20));
        EXPECT_FALSE(import.Gueltig());
        EXPECT_TRUE(import.Tage.empty());
        ASSERT_FALSE(import.Fehler.empty());
        EXPECT_EQ(import.Fehler[0].rfind(fall.meldung, 0), 0u) << import.Fehler[0];
    }
    EXPECT_FALSE(fs::exists(vorher.parent_path().parent_path() / "weg.xml"));
    EXPECT_FALSE(fs::exists(vorher / "weg.xml"));
}

// Random damage anywhere in an archive never crashes and never yields a year that is
// not the one packed.
TEST(ZipLesen, zufaelligBeschaedigteArchive)
{
    const std::string gut =
        Zip({{"Losungen 2024.xml", Xml(2024)}, {"Losungen 2024.txt", Text(2024)}});
    const auto soll = LosungenLesen(Xml(2024)).Tage;
    std::mt19937 zufall(17);
    for (int runde = 0; runde < 200; ++runde) {
        std::string zip = gut;
        for (int k = 0; k < 3; ++k) {
            zip[zufall() % zip.size()] = static_cast<char>(zufall());
        }
        const LosungenImport import = LosungenLesen(zip);
        if (import.Gueltig()) {
            EXPECT_EQ(import.Tage, soll) << runde;
        } else {
            EXPECT_FALSE(import.Fehler.empty());
        }
    }
}

class ZipSchreiben : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device zufall;
        wurzel = fs::temp_directory_path() / ("vespera_zip_" + std::to_string(zufall()));
        fs::create_directories(wurzel / "losung" / "2025");
        fs::create_directories(wurzel / "losung" / "2026");
    }
    void TearDown() override { fs::remove_all(wurzel); }

    static void Schreiben(const fs::path& pfad, const std::string& bytes)
    {
        std::ofstream(pfad, std::ios::binary) << bytes;
    }

    fs::path wurzel;
};

TEST_F(ZipSchreiben, jahrUndHeuteSeiteGenauWieHochzuladen)
{
    const fs::path losung = wurzel / "losung";
    Schreiben(losung / "heute.html", "heute");
    Schreiben(losung / "2025" / "0101.html", "Neujahr");
    Schreiben(losung / "2025" / "kalender.html", "Kalender");
    Schreiben(losung / "2025" / "xgnext001.gif", std::string("GIF89a\0\1", 8));
    Schreiben(losung / "2025" / ".vespera-neu.0102.html.abcdef", "halb");
    fs::create_directories(losung / "2025" / "unterordner" / "leer");
    Schreiben(losung / "2025" / "unterordner" / "bild.gif", "Bild");
    Schreiben(losung / "2026" / "0101.html", "anderes Jahr");

    const fs::path ziel = wurzel / "2025.zip";
    std::string fehler;
    ASSERT_TRUE(JahrAlsZipSchreiben(losung, "2025", ziel, &fehler)) << fehler;
    std::ifstream ein(ziel, std::ios::binary);
    const std::string zip((std::istreambuf_iterator<char>(ein)), {});
    // The calendar after the days and images, as the upload sends it; sub-folders are
    // walked.
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"2025/0101.html", "Neujahr"},
        {"2025/unterordner/bild.gif", "Bild"},
        {"2025/xgnext001.gif", std::string("GIF89a\0\1", 8)},
        {"2025/kalender.html", "Kalender"},
        {"heute.html", "heute"},
    };
    EXPECT_EQ(Inhalt(zip), erwartet);
    // Only the archive itself was added.
    EXPECT_EQ(std::distance(fs::directory_iterator(wurzel), fs::directory_iterator()), 2);
}

TEST_F(ZipSchreiben, fehlendesJahrLaesstDasZielUnveraendert)
{
    const fs::path losung = wurzel / "losung";
    const fs::path ziel = wurzel / "alt.zip";
    Schreiben(ziel, "altes Archiv");
    std::string fehler;
    EXPECT_FALSE(JahrAlsZipSchreiben(losung, "2030", ziel, &fehler));
    EXPECT_NE(fehler.find("2030"), std::string::npos) << fehler;
    // The year is there but heute.html is missing.
    Schreiben(losung / "2025" / "0101.html", "Neujahr");
    EXPECT_FALSE(JahrAlsZipSchreiben(losung, "2025", ziel, &fehler));
    EXPECT_NE(fehler.find("heute.html"), std::string::npos) << fehler;
    std::ifstream ein(ziel, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(ein)), {}), "altes Archiv");
}

// Packing never follows a link: a link to a secret file or in place of heute.html puts
// nothing of its target into the archive; skipped entries are named. An archive inside
// the folder it packs is refused.
TEST_F(ZipSchreiben, verknuepfungenWerdenNichtGepacktUndDasZielNichtImJahresordner)
{
    const fs::path losung = wurzel / "losung";
    Schreiben(losung / "heute.html", "heute");
    Schreiben(losung / "2025" / "0101.html", "Neujahr");
    Schreiben(wurzel / "geheim.txt", "GEHEIM");
    fs::create_symlink(wurzel / "geheim.txt", losung / "2025" / "0102.html");
    fs::create_symlink("/etc/passwd", losung / "2025" / "passwd");
    Schreiben(losung / "2025" / ".vespera-neu.notizen.txt", "eigene Notiz");
    Schreiben(losung / "2025" / ".vespera-neu.0103.html.a1B2c3", "halb");

    const fs::path ziel = wurzel / "2025.zip";
    std::string fehler;
    std::vector<std::string> uebersprungen;
    ASSERT_TRUE(JahrAlsZipSchreiben(losung, "2025", ziel, &fehler, &uebersprungen)) << fehler;
    std::ifstream ein(ziel, std::ios::binary);
    const std::string zip((std::istreambuf_iterator<char>(ein)), {});
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"2025/.vespera-neu.notizen.txt", "eigene Notiz"},
        {"2025/0101.html", "Neujahr"},
        {"heute.html", "heute"},
    };
    EXPECT_EQ(Inhalt(zip), erwartet);
    EXPECT_EQ(uebersprungen, (std::vector<std::string>{"2025/0102.html", "2025/passwd"}));

    // heute.html as a link: refused, the old archive stays.
    fs::remove(losung / "heute.html");
    fs::create_symlink(wurzel / "geheim.txt", losung / "heute.html");
    EXPECT_FALSE(JahrAlsZipSchreiben(losung, "2025", ziel, &fehler));
    EXPECT_NE(fehler.find("symbolische Verkn\xFCpfung"), std::string::npos) << fehler;
    std::ifstream wieder(ziel, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(wieder)), {}), zip);

    // A target in the year folder, also reached through "..", or in place of a file of
    // the output root that the archive packs.
    fs::remove(losung / "heute.html");
    Schreiben(losung / "heute.html", "heute");
    for (const fs::path& falsch :
         {losung / "2025" / "x.zip", losung / "2026" / ".." / "2025" / "y.zip",
          losung / "heute.html", losung / "losungen.ics", losung / "losung-heute.js"}) {
        SCOPED_TRACE(falsch.string());
        EXPECT_FALSE(JahrAlsZipSchreiben(losung, "2025", falsch, &fehler));
        EXPECT_NE(fehler.find("darf nicht im Ordner"), std::string::npos) << fehler;
    }
    EXPECT_FALSE(fs::exists(losung / "2025" / "x.zip"));
    EXPECT_FALSE(fs::exists(losung / "2025" / "y.zip"));
    std::ifstream heute(losung / "heute.html", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(heute)), {}), "heute");
    EXPECT_FALSE(fs::exists(losung / "losungen.ics"));
}

// A modern year: its folder with sub-folders, then the output root's script, style sheet
// and calendar of all years, heute.html last: exactly the core's list, which the upload
// sends. A classic year in the same root takes the root's files along too, as its upload
// does.
TEST_F(ZipSchreiben, modernesJahrMitDenDateienDerAusgabewurzelWieDieVersandliste)
{
    const fs::path losung = wurzel / "losung";
    AusgabewurzelAnlegen(losung);
    const std::pair<std::string, std::vector<std::string>> faelle[] = {
        {"2026", ModernesJahr2026},
        {"2025",
         {"2025/0101.html", "2025/xgnext001.gif", "2025/kalender.html", "losung-heute.js",
          "losung-heute.css", "losungen.ics", "heute.html"}},
    };
    for (const auto& [jahr, erwartet] : faelle) {
        SCOPED_TRACE(jahr);
        const fs::path ziel = wurzel / (jahr + ".zip");
        std::string fehler;
        std::vector<std::string> uebersprungen;
        ASSERT_TRUE(JahrAlsZipSchreiben(losung, jahr, ziel, &fehler, &uebersprungen)) << fehler;
        std::ifstream ein(ziel, std::ios::binary);
        const auto inhalt = Inhalt(std::string((std::istreambuf_iterator<char>(ein)), {}));
        std::vector<std::string> namen;
        for (const auto& [name, bytes] : inhalt) {
            namen.push_back(name);
            EXPECT_EQ(bytes, name); // each file holds its own path
        }
        EXPECT_EQ(namen, erwartet);
        const Versandliste liste = VersandlisteLesen(losung, jahr);
        std::vector<std::string> versand;
        for (const auto& [relativ, datei] : liste.Dateien) {
            versand.push_back(relativ);
        }
        EXPECT_EQ(namen, versand);
        EXPECT_EQ(uebersprungen, jahr == "2026" ? std::vector<std::string>{"2026/verweis.html"}
                                                : std::vector<std::string>{});
    }
}

} // namespace
} // namespace vespera
