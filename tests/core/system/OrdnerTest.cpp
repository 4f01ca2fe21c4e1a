// Folders, the check of the shipped files and the year list.

#include "system/Ordner.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <system_error>

namespace vespera {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder under the system temp folder, named from two random draws so that
// runs do not share files; TearDown removes it with everything the test left.
class OrdnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device zufall;
        wurzel_ = fs::temp_directory_path() /
                  ("vespera_ordner_" + std::to_string(zufall()) + std::to_string(zufall()));
        fs::create_directories(wurzel_);
    }
    void TearDown() override
    {
        std::error_code fehler;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        fs::remove_all(wurzel_, fehler);
    }
    // Only the file's existence matters to these tests, so one byte is written.
    static void Anlegen(const fs::path& pfad) { std::ofstream(pfad) << "x"; }
    void Jahresdatei(const fs::path& ordner, const std::string& jahr)
    {
        Anlegen(ordner / PfadAusCp1252(JahresdateiName(jahr)));
    }

    fs::path wurzel_;
};

TEST_F(OrdnerTest, einrichtenLegtAlleOrdnerAn)
{
    const fs::path programm = wurzel_ / "prog";
    fs::create_directory(programm);
    const fs::path losung = LosungPfadZuDatenordner(wurzel_ / "daten");
    const Ordner o = OrdnerEinrichten(programm, losung);
    EXPECT_TRUE(fs::is_directory(programm / "Hilfe"));
    EXPECT_TRUE(fs::is_directory(programm / "System"));
    EXPECT_EQ(o.SystemPfad, programm / "System");
    // The data folder gets Lumbra/Vespera/Internet/losung appended below it.
    EXPECT_EQ(o.LosungPfad, wurzel_ / "daten" / "Lumbra" / "Vespera" / "Internet" / "losung");
    EXPECT_TRUE(fs::is_directory(o.LosungPfad));
    // A second run finds everything in place and changes nothing.
    Anlegen(o.SystemPfad / "beisp.html");
    const Ordner wieder = OrdnerEinrichten(programm, losung);
    EXPECT_EQ(wieder.SystemPfad, o.SystemPfad);
    EXPECT_TRUE(fs::exists(o.SystemPfad / "beisp.html"));
}

TEST_F(OrdnerTest, programmordnerMitUndOhneSchlusstrenner)
{
    const fs::path ohne = wurzel_ / "prog";
    fs::path mit = ohne;
    mit += "/";
    EXPECT_EQ(OrdnerEinrichten(ohne, wurzel_ / "l").SystemPfad, ohne / "System");
    // The string comparison is stricter than path equality, which compares element by element.
    EXPECT_EQ(OrdnerEinrichten(mit, wurzel_ / "l").SystemPfad, ohne / "System");
    EXPECT_EQ((OrdnerEinrichten(mit, wurzel_ / "l").SystemPfad / "x").string(),
              (ohne / "System" / "x").string());
}

TEST_F(OrdnerTest, ohneDatenordnerLiegtDieAusgabeUnterDerWurzel)
{
    // With an empty data folder, the same suffix is rooted at "/".
    EXPECT_EQ(LosungPfadZuDatenordner(fs::path()), fs::path("/Lumbra/Vespera/Internet/losung"));
}

TEST_F(OrdnerTest, unanlegbareOrdnerWerdenUebersprungen)
{
    // A file where the program folder should be: nothing can be created, nothing fails.
    const fs::path datei = wurzel_ / "datei";
    Anlegen(datei);
    // Creation fails here, yet the paths still come back and nothing throws.
    const Ordner o = OrdnerEinrichten(datei, datei / "losung");
    EXPECT_EQ(o.SystemPfad, datei / "System");
    EXPECT_FALSE(fs::exists(o.SystemPfad));
}

TEST_F(OrdnerTest, startpruefungNenntNurDieErsteFehlendeDatei)
{
    for (const auto& name : ProgrammDateien()) {
        Anlegen(wurzel_ / name);
    }
    EXPECT_EQ(ProgrammDateien().size(), 13u);
    // With all 13 files present, the check reports nothing.
    EXPECT_FALSE(Startpruefung(wurzel_));
    fs::remove(wurzel_ / "unten.html");
    fs::remove(wurzel_ / "xgoup001.gif");
    // Both unten.html and xgoup001.gif are gone, but only xgoup001.gif is named, so it comes first
    // in the checked order.
    EXPECT_EQ(Startpruefung(wurzel_), "xgoup001.gif");
    fs::remove(wurzel_ / "xgdown001.gif");
    EXPECT_EQ(Startpruefung(wurzel_), "xgdown001.gif");
}

TEST_F(OrdnerTest, startpruefungsMeldung)
{
    // The string is split after \xE4 so that "d" is not read as part of the hex escape.
    EXPECT_EQ(StartpruefungsMeldung("xgoup001.gif", '\\'),
              "[Programmpfad]\\System\\xgoup001.gif\r\n"
              "Die Datei ist besch\xE4"
              "digt oder nicht vorhanden!\r\n\r\n"
              "Sie k\xF6nnen das Problem nur durch eine Neuinstallation des Programms beheben.");
    // "[Programmpfad]" is 14 characters, "/System/" is 8 and "unten.html" is 10, so 32 characters
    // plus the "\r" make the 33 checked.
    EXPECT_EQ(StartpruefungsMeldung("unten.html", '/').substr(0, 33),
              "[Programmpfad]/System/unten.html\r");
}

TEST_F(OrdnerTest, jahresdateiName)
{
    EXPECT_EQ(JahresdateiName("2024"), "T\xE4gliche Losungen 2024 00.wwo");
}

TEST_F(OrdnerTest, jahreslisteOhneDateienIstLeer)
{
    for (const auto& name : ProgrammDateien()) {
        Anlegen(wurzel_ / name);
    }
    EXPECT_TRUE(JahreslisteAufbauen(wurzel_).empty());
    // A missing folder also gives an empty list rather than an error.
    EXPECT_TRUE(JahreslisteAufbauen(wurzel_ / "fehlt").empty());
}

TEST_F(OrdnerTest, jahreslisteAufsteigendNachDateiname)
{
    Jahresdatei(wurzel_, "2025");
    Jahresdatei(wurzel_, "2024");
    Jahresdatei(wurzel_, "1999");
    // The files are created as 2025, 2024, 1999, but the list is sorted ascending.
    EXPECT_EQ(JahreslisteAufbauen(wurzel_), (std::vector<std::string>{"1999", "2024", "2025"}));
}

TEST_F(OrdnerTest, jahreslisteVierZeichenRegel)
{
    Jahresdatei(wurzel_, "abcd"); // letters count: nothing checks for digits
    Jahresdatei(wurzel_, " 202"); // blank at the start: three characters remain
    Jahresdatei(wurzel_, "202 "); // blank at the end
    Jahresdatei(wurzel_, "2 02"); // blank inside: four characters remain
    Jahresdatei(wurzel_, "2026");
    // Names that do not match the pattern.
    Jahresdatei(wurzel_, "20245");
    Jahresdatei(wurzel_, "202");
    Anlegen(wurzel_ / PfadAusCp1252("T\xE4gliche Losungen 2023 01.wwo"));
    Anlegen(wurzel_ / PfadAusCp1252("t\xE4gliche Losungen 2022 00.wwo"));
    Anlegen(wurzel_ / "Taegliche Losungen 2021 00.wwo");
    fs::create_directory(wurzel_ / PfadAusCp1252(JahresdateiName("2020")));
    // Blank sorts before '0' and digits before letters, which gives this order; " 202" and "202 "
    // drop out, and so do the wrong suffix, the lower-case t, "ae", the five- and three-character
    // years and the folder.
    EXPECT_EQ(JahreslisteAufbauen(wurzel_), (std::vector<std::string>{"2 02", "2026", "abcd"}));
}

} // namespace
} // namespace vespera
