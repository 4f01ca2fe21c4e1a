/*
 * Tests the calendar page builder: how two title-line switches shape the top of the table, that
 * every in-page jump link resolves to exactly one anchor and every day of a 365- or 366-day year
 * gets its link, and that the file-writing function replaces an existing file with exactly the
 * built page. Each test builds pages with KalenderseiteBauen from a setting based on
 * Standardeinstellung or test::Kontrasteinstellung, then checks the returned string by substring
 * or regex.
 */
#include "Seitenhilfen.h"

#include "generator/Kalenderseite.h"

#include <regex>
#include <set>

namespace vespera {
namespace {

// Plain substring search; the checks below match exact bytes, including tabs and CRLF, so any
// whitespace change in the generator makes them fail.
bool Enthaelt(const std::string& text, const std::string& teil)
{
    return text.find(teil) != std::string::npos;
}

TEST(Kalenderseite, titelzeilenUndAbstandszeileFolgenIhrenSchaltern)
{
    const std::string zeile1 = "<b>Die Losungen&nbsp;&nbsp;</b>";
    const std::string zeile2 = "<td bgcolor=\"#F5F5DC\"><font size=\"-3\">&nbsp;</font></td>";
    const std::string abstand = "\t\t\t\t<td width=\"16\">&nbsp;</td>\r\n"
                                "\t\t\t\t<td><font size=\"-1\">&nbsp;</font></td>\r\n";
    const std::string tabelle = "\t\t<table border=\"0\" cellpadding=\"2\" cellspacing=\"2\" "
                                "width=\"100%\">\r\n";
    // Runs all four combinations of the two switches; the streamed z1 z2 pair names the
    // combination that failed.
    for (int z1 = 0; z1 <= 1; ++z1) {
        for (int z2 = 0; z2 <= 1; ++z2) {
            Einstellung e = Standardeinstellung();
            e.KalenderZeile1 = static_cast<std::int16_t>(z1);
            e.KalenderZeile2 = static_cast<std::int16_t>(z2);
            const std::string seite = KalenderseiteBauen("2026", 365, e);
            EXPECT_EQ(Enthaelt(seite, zeile1), z1 == 1) << z1 << z2;
            EXPECT_EQ(Enthaelt(seite, zeile2), z2 == 1) << z1 << z2;
            // The spacer row is expected when at least one title line is on: 1/0 and 0/1 both
            // expect it, 0/0 does not.
            EXPECT_EQ(Enthaelt(seite, abstand), z1 == 1 || z2 == 1) << z1 << z2;
            // Without title lines the heading row follows the table's opening line.
            EXPECT_EQ(
                Enthaelt(
                    seite,
                    tabelle +
                        "\t\t\t<tr>\r\n\t\t\t\t<td width=\"16\">&nbsp;</td>\r\n"
                        "\t\t\t\t<td><font face=\"Arial,Helvetica,Geneva,Swiss,SunSans-Regular\" size=\"-1\"><b>Kalender 2026</b>"),
                z1 == 0 && z2 == 0);
        }
    }
}

// Every jump link of the page lands on an anchor that exists once; every day of the
// calendar has its link, whatever the data file held.
TEST(Kalenderseite, jederSprunglinkHatSeinenAnkerUndJederTagSeinenLink)
{
    for (int tage : {365, 366}) {
        Einstellung e = Standardeinstellung();
        // DatenschutzLink is switched on here, and the fixed count of 14 jump targets below is
        // checked with this setting.
        e.DatenschutzLink = 1;
        const std::string seite = KalenderseiteBauen("2028", tage, e);
        // A multiset, so an anchor name emitted twice counts as 2 and fails the exactly-once
        // check.
        std::multiset<std::string> anker;
        const std::regex name("<a name=\"([^\"]+)\"></a>");
        for (std::sregex_iterator i(seite.begin(), seite.end(), name), ende; i != ende; ++i) {
            anker.insert((*i)[1]);
        }
        const std::regex sprung("href=\"#([^\"]+)\"");
        std::set<std::string> ziele;
        for (std::sregex_iterator i(seite.begin(), seite.end(), sprung), ende; i != ende; ++i) {
            ziele.insert((*i)[1]);
        }
        EXPECT_EQ(ziele.size(), 14u); // "1".."12", "info", "top"
        for (const auto& ziel : ziele) {
            EXPECT_EQ(anker.count(ziel), 1u) << "#" << ziel;
        }
        // Captures month and day from the file name and the bracketed label; groups 2 and 3 must
        // agree, e.g. 0301.html labelled [01].
        const std::regex tag("<a href=\"(\\d\\d)(\\d\\d)\\.html\" target=\"_self\" "
                             "title=\"Zum Losungstext\">\\[(\\d\\d)\\]</a> ?\r\n");
        int anzahl = 0;
        for (std::sregex_iterator i(seite.begin(), seite.end(), tag), ende; i != ende; ++i) {
            EXPECT_EQ((*i)[2], (*i)[3]);
            ++anzahl;
        }
        EXPECT_EQ(anzahl, tage);
        // The Feb 29 page link may appear only in the 366-day build.
        EXPECT_EQ(Enthaelt(seite, "\"0229.html\""), tage == 366);
    }
}

TEST(hKalenderZumJahrErstellen, ersetztDieAlteSeite)
{
    test::Testordner ordner;
    const auto datei = ordner.Pfad() / "kalender.html";
    // Pre-fills the file with 100000 bytes so that leftover old content would break the
    // byte-for-byte comparison.
    test::DateiSchreiben(datei, std::string(100000, 'x'));
    const Einstellung e = test::Kontrasteinstellung();
    hKalenderZumJahrErstellen("2024", 366, datei, e);
    EXPECT_EQ(test::DateiLesen(datei), KalenderseiteBauen("2024", 366, e));
}

} // namespace
} // namespace vespera
