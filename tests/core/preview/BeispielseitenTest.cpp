// The two sample pages of the preview, byte for byte against hand-written fixtures,
// and the cases around them: the links that stay inside the sample, the rows that
// come and go with the look, and the locked flag that leaves the files alone.

#include "preview/Beispielseiten.h"

#include "settings/Standardwerte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace vespera {
namespace {

namespace fs = std::filesystem;

std::string DateiLesen(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

void DateiSchreiben(const fs::path& datei, const std::string& inhalt)
{
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus << inhalt;
}

std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        const std::size_t ende = text.find("\r\n", anfang);
        if (ende == std::string::npos) {
            zeilen.push_back(text.substr(anfang));
            break;
        }
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 2;
    }
    return zeilen;
}

// A line with its TABs, stray CRs and LFs made visible.
std::string Sichtbar(const std::string& zeile)
{
    std::string s;
    for (const char c : zeile) {
        if (c == '\t') {
            s += "\\t";
        } else if (c == '\r') {
            s += "\\r";
        } else if (c == '\n') {
            s += "\\n";
        } else {
            s += c;
        }
    }
    return s;
}

// Equal, or the first differing line with a little context from both sides.
::testing::AssertionResult GleicherText(const std::string& erwartet, const std::string& ist)
{
    if (erwartet == ist) {
        return ::testing::AssertionSuccess();
    }
    const auto e = Zeilen(erwartet);
    const auto i = Zeilen(ist);
    std::size_t n = 0;
    while (n < e.size() && n < i.size() && e[n] == i[n]) {
        ++n;
    }
    std::ostringstream meldung;
    meldung << "texts differ from line " << n + 1 << " (expected " << e.size() << " lines, got "
            << i.size() << ")\n";
    const std::size_t von = n >= 2 ? n - 2 : 0;
    for (std::size_t k = von; k < n; ++k) {
        meldung << "    " << k + 1 << "  " << Sichtbar(e[k]) << "\n";
    }
    for (std::size_t k = n; k < std::min(n + 3, e.size()); ++k) {
        meldung << "  - " << k + 1 << "  " << Sichtbar(e[k]) << "\n";
    }
    for (std::size_t k = n; k < std::min(n + 3, i.size()); ++k) {
        meldung << "  + " << k + 1 << "  " << Sichtbar(i[k]) << "\n";
    }
    return ::testing::AssertionFailure() << meldung.str();
}

std::size_t Anzahl(const std::string& text, const std::string& teil)
{
    std::size_t n = 0;
    for (std::size_t pos = text.find(teil); pos != std::string::npos;
         pos = text.find(teil, pos + teil.size())) {
        ++n;
    }
    return n;
}

std::vector<std::string> Adressen(const std::string& seite)
{
    static const std::regex href(R"(href="([^"]*)\")");
    std::vector<std::string> adressen;
    for (auto it = std::sregex_iterator(seite.begin(), seite.end(), href);
         it != std::sregex_iterator(); ++it) {
        adressen.push_back((*it)[1]);
    }
    return adressen;
}

// A look unlike the standard one in nearly every field the samples use: dark colours,
// Verdana in the large size, centred texts, right-aligned link rows, scroll-bar colours,
// white arrows, print symbol, no day line on the day page, only title line 2 on the
// calendar, both translations, privacy and start page links. FramesetNachladen and
// BibelFenster are set to show that the samples ignore them.
Einstellung Kontrast()
{
    Einstellung e = Standardeinstellung();
    e.BibelLinks = 1;
    e.BibelAusrichtung = 2;
    e.BibelFenster = 4;
    e.BibelUebersetzungen = "UE/LB/";
    e.SbGrundfarbe = 105;
    e.SbPfeilfarbe = 9;
    e.SbLinie1 = 1;
    e.Schriftfamilie = 3;
    e.Schriftfarbe = 65;
    e.SchriftGross = 1;
    e.Hintergrundfarbe = 92;
    e.TextAusrichtung = 1;
    e.LeerzeileVorLosung = 0;
    e.LeerzeileVorLehrtext = 1;
    e.LeerzeileNachLehrtext = 0;
    e.TitelSchriftfarbe = 18;
    e.Titel1Hintergrund = 1;
    e.Titel2Hintergrund = 100;
    e.ZeileZumKalender = 1;
    e.ZeileTagZurueck = 0;
    e.Druckformatseiten = 1;
    e.Pfeile = 9;
    e.KalenderZeile1 = 0;
    e.KalenderZeile2 = 1;
    e.Hyperlinkfarbe = 91;
    e.LinkAusrichtung = 2;
    e.StartseiteLink = 1;
    e.StartseiteFenster = 0;
    e.FramesetNachladen = 1;
    e.DatenschutzLink = 1;
    e.DatenschutzFenster = 3;
    return e;
}

struct Fixturefall {
    const char* datei;
    std::function<Einstellung()> look;
    std::function<std::string(const Einstellung&)> bauen;
};

TEST(Beispielseiten, gleichenDenHandgeschriebenenSeitenBytefuerByte)
{
    const std::vector<Fixturefall> faelle = {
        {"temp_standard.html", Standardeinstellung, BeispielLosungBauen},
        {"tempk_standard.html", Standardeinstellung, BeispielKalenderBauen},
        {"temp_kontrast.html", Kontrast, BeispielLosungBauen},
        {"tempk_kontrast.html", Kontrast, BeispielKalenderBauen},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        const std::string erwartet =
            DateiLesen(fs::path(VESPERA_FIXTURES) / "vorschau" / fall.datei);
        ASSERT_FALSE(erwartet.empty());
        EXPECT_TRUE(GleicherText(erwartet, fall.bauen(fall.look())));
    }
}

// Every link of the day sample leads back to "temp.html", whatever the look says,
// except the privacy link; every link of the calendar sample stays on the page.
TEST(Beispielseiten, linksBleibenImBeispielAusserDatenschutz)
{
    Einstellung e = Kontrast();
    e.ZeileZumKalender = 0; // calendar link in the closing line
    e.Druckformatseiten = 0;
    e.BibelQuelle = "../../andere/bibel/";
    e.StartseiteDatei = "../../start.html";
    e.DatenschutzDatei = "../../privat.html";

    const auto tag = Adressen(BeispielLosungBauen(e));
    EXPECT_EQ(std::count(tag.begin(), tag.end(), "../../privat.html"), 1);
    EXPECT_EQ(std::count(tag.begin(), tag.end(), "temp.html"), static_cast<long>(tag.size()) - 1);
    EXPECT_EQ(tag.size(), 9u); // 3 Bible, info, privacy, calendar, two days, start page

    const auto kalender = Adressen(BeispielKalenderBauen(e));
    for (const auto& adresse : kalender) {
        EXPECT_TRUE(adresse.rfind("#", 0) == 0 || adresse == "../../privat.html") << adresse;
    }
    EXPECT_EQ(std::count(kalender.begin(), kalender.end(), "../../privat.html"), 1);
}

// Title lines, blank lines and Bible rows come and go with the look; each case names
// a text that must appear and one that must not.
TEST(Beispielseiten, zeilenFolgenDerEinstellung)
{
    struct Fall {
        const char* name;
        std::function<void(Einstellung&)> aendern;
        bool kalender;
        std::string enthalten;
        std::string fehlt;
    };
    const std::string trenner = " &nbsp;&middot;&nbsp; ";
    const std::string bibelKopf = "Bibeltextanzeige:&nbsp;&nbsp;\r\n";
    const std::string lb =
        "title=\"Zum Bibeltext in dieser &Uuml;bersetzung\">Hoffnung f&uuml;r alle</a>&nbsp;\r\n";
    const std::vector<Fall> faelle = {
        {"no title lines: calendar and day links in the closing line",
         [](Einstellung& e) {
             e.ZeileZumKalender = 0;
             e.ZeileTagZurueck = 0;
         },
         false,
         "Informationen</a>\r\n" + trenner +
             "zum <a href=\"temp.html\" target=\"_self\" title=\"Zum Kalender\">Kalender</a>\r\n" +
             trenner +
             "Tag <a href=\"temp.html\" target=\"_self\" title=\"Zur Losung vom Vortag\">zur&uuml;ck</a>\r\n" +
             trenner +
             "Tag <a href=\"temp.html\" target=\"_self\" title=\"Zur Losung vom n&auml;chsten Tag\">vor</a>\r\n</font></td>",
         "<td bgcolor=\"#EEE8AA\">"},
        {"only LB chosen: the Losung's row is its caption alone",
         [](Einstellung& e) { e.BibelUebersetzungen = "LB/"; }, false,
         bibelKopf + "</font></td>\r\n</tr>\r\n\r\n<tr>\r\n<td>&nbsp;</td></tr>",
         "Unrev. Elberfelder"},
        {"only LB chosen: the Lehrtext's row has the LB link",
         [](Einstellung& e) { e.BibelUebersetzungen = "LB/"; }, false,
         bibelKopf + "<a href=\"temp.html\" target=\"_self\" " + lb + "</font></td>", "LB/"},
        {"hidden translations give no link",
         [](Einstellung& e) { e.BibelUebersetzungen = "E\xDC/HA/L1/L8/L9/MB/RE/S5/"; }, false,
         bibelKopf + "</font></td>",
         "<a href=\"temp.html\" target=\"_self\" title=\"Zum Bibeltext"},
        {"no Bible links", [](Einstellung& e) { e.BibelLinks = 0; }, false,
         "</td>\r\n</tr>\r\n\r\n<tr>\r\n<td>&nbsp;</td></tr>", "Bibeltextanzeige"},
        {"no blank lines",
         [](Einstellung& e) {
             e.LeerzeileVorLosung = 0;
             e.LeerzeileVorLehrtext = 0;
             e.LeerzeileNachLehrtext = 0;
         },
         false, "</tr>\r\n<tr>\r\n<td>\r\n<p>", "<td>&nbsp;</td></tr>"},
        {"start page target is the chosen window",
         [](Einstellung& e) {
             e.StartseiteLink = 1;
             e.StartseiteFenster = 3;
         },
         false,
         trenner +
             "Zur <a href=\"temp.html\" target=\"_blank\" title=\"Zur Startseite\">Startseite</a>\r\n</font>",
         " zur <a"},
        {"print symbol only with print pages", [](Einstellung& e) { e.Druckformatseiten = 0; },
         false,
         "</a><font face=\"Arial,Helvetica,Geneva,Swiss,SunSans-Regular\" size=\"-1\" color=\"#000000\">&nbsp;Zum Kalender</font></td>\r\n<td>&nbsp;</td>\r\n</tr>",
         "xdruckformat.gif"},
        {"unknown font family gives an empty face", [](Einstellung& e) { e.Schriftfamilie = 7; },
         false, "<p><font face= size=\"-1\"><b>Gehorsam", "Arial"},
        {"only the scroll-bar arrow colour", [](Einstellung& e) { e.SbPfeilfarbe = 92; }, false,
         "</title>\r\n\r\n<style type=\"text/css\"><!--\r\nbody{scrollbar-arrow-color:\"#000080\";}\r\n--></style>\r\n\r\n</head>",
         "base-color"},
        {"calendar without title lines: no gap row",
         [](Einstellung& e) {
             e.KalenderZeile1 = 0;
             e.KalenderZeile2 = 0;
         },
         true,
         "width=\"100%\">\r\n\t\t\t<tr>\r\n\t\t\t\t<td width=\"16\"></td>\r\n\t\t\t\t<td><font face=\"Arial,Helvetica,Geneva,Swiss,SunSans-Regular\" size=\"-1\"><b>Kalender 2002",
         "<font size=\"-3\">"},
        {"calendar with only title line 1 keeps the gap row",
         [](Einstellung& e) { e.KalenderZeile2 = 0; }, true,
         "s.u.)</font></td>\r\n\t\t\t</tr>\r\n\t\t\t<tr>\r\n\t\t\t\t<td width=\"16\"></td>\r\n\t\t\t\t<td><font size=\"-3\">&nbsp;</font></td>",
         "bgcolor=#F5F5DC><font size=\"-3\">"},
        {"calendar ignores the frameset script", [](Einstellung& e) { e.FramesetNachladen = 1; },
         true, "vlink=#0000FF>\r\n\t\t<a name=\"top\"></a>", "framesetnachladen"},
        {"day sample ignores the frameset script", [](Einstellung& e) { e.FramesetNachladen = 1; },
         false, "vlink=\"#0000FF\">\r\n<table", "framesetnachladen"},
        {"calendar without privacy section", [](Einstellung& e) { e.DatenschutzLink = 0; }, true,
         "k&ouml;nnen.\r\n</font></td>\r\n\t\t\t</tr>\r\n\t\t\t<tr>\r\n\t\t\t\t<td width=\"16\"></td>\r\n\t\t\t\t<td>&nbsp;</td>",
         "Informationen zum"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Einstellung e = Standardeinstellung();
        fall.aendern(e);
        const std::string seite = fall.kalender ? BeispielKalenderBauen(e) : BeispielLosungBauen(e);
        EXPECT_NE(seite.find(fall.enthalten), std::string::npos) << Sichtbar(fall.enthalten);
        EXPECT_EQ(seite.find(fall.fehlt), std::string::npos) << Sichtbar(fall.fehlt);
    }
}

// "[Februar]" leads to the anchor "2" at the end of January's days; the anchors of the
// months that the sample leaves out do not exist.
TEST(Beispielseiten, monatsankerDesKalenderbeispiels)
{
    const std::string seite = BeispielKalenderBauen(Standardeinstellung());
    const auto anker2 = seite.find("<a name=\"2\"></a>");
    ASSERT_NE(anker2, std::string::npos);
    EXPECT_LT(seite.find("[31]</a>"), anker2);
    EXPECT_LT(anker2, seite.find(">Februar</font>"));
    EXPECT_EQ(Anzahl(seite, "<a name=\"1\"></a>"), 1u);
    EXPECT_EQ(Anzahl(seite, "<a name=\"3\"></a>"), 1u);
    EXPECT_EQ(Anzahl(seite, "<a name=\"4\"></a>"), 0u);
    EXPECT_EQ(Anzahl(seite, "title=\"Zum Losungstext\">"), 31u + 28u);
    EXPECT_EQ(Anzahl(seite, "[29]"), 1u); // January's only: February has 28 days
    EXPECT_EQ(Anzahl(seite, "[31]"), 1u);
}

// Every page line ends in CR LF, nothing else stands alone, and the text is the
// single-byte code page.
TEST(Beispielseiten, zeilenendenSindCrLfFuerJedeBeispieleinstellung)
{
    auto looks = Beispieleinstellungen();
    looks.push_back(Standardeinstellung());
    looks.push_back(Kontrast());
    for (const auto& e : looks) {
        SCOPED_TRACE(e.Name);
        for (const std::string& seite : {BeispielLosungBauen(e), BeispielKalenderBauen(e)}) {
            ASSERT_GE(seite.size(), 2u);
            EXPECT_EQ(seite.substr(seite.size() - 2), "\r\n");
            EXPECT_EQ(Anzahl(seite, "\n"), Anzahl(seite, "\r\n"));
            EXPECT_EQ(Anzahl(seite, "\r"), Anzahl(seite, "\r\n"));
            EXPECT_TRUE(std::none_of(seite.begin(), seite.end(),
                                     [](char c) { return static_cast<unsigned char>(c) >= 128; }));
        }
    }
}

class BeispielDateien : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner_ = fs::temp_directory_path() /
                  ("vespera-vorschau-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }

    fs::path ordner_;
};

TEST_F(BeispielDateien, schreibtBeideBeispieleUndErsetztAlteDateien)
{
    // Old files longer than the new pages: nothing of them may remain.
    const std::string alt(50000, 'x');
    DateiSchreiben(ordner_ / "temp.html", alt);
    DateiSchreiben(ordner_ / "tempk.html", alt);
    const Einstellung e = Kontrast();
    const Beispieltexte texte = BeispieleAktualisieren(Vorschau{ordner_, false}, e);
    EXPECT_TRUE(texte.Geschrieben);
    EXPECT_EQ(DateiLesen(ordner_ / "temp.html"), BeispielLosungBauen(e));
    EXPECT_EQ(DateiLesen(ordner_ / "tempk.html"), BeispielKalenderBauen(e));
    // The window shows the returned texts: the same bytes as the files.
    EXPECT_EQ(texte.Losung, DateiLesen(ordner_ / "temp.html"));
    EXPECT_EQ(texte.Kalender, DateiLesen(ordner_ / "tempk.html"));
}

TEST_F(BeispielDateien, sperreLaesstBeideDateienUnberuehrt)
{
    DateiSchreiben(ordner_ / "temp.html", "alt-tag");
    DateiSchreiben(ordner_ / "tempk.html", "alt-kalender");
    const auto zeitTag = fs::last_write_time(ordner_ / "temp.html");
    const auto zeitKalender = fs::last_write_time(ordner_ / "tempk.html");
    const Vorschau gesperrt{ordner_, true};
    const Einstellung e = Standardeinstellung();

    EXPECT_FALSE(hBeispielLosungAktualisieren(gesperrt, e));
    EXPECT_FALSE(hBeispielKalenderAktualisieren(gesperrt, e));
    const Beispieltexte texte = BeispieleAktualisieren(gesperrt, e);
    EXPECT_FALSE(texte.Geschrieben);
    EXPECT_TRUE(texte.Losung.empty());
    EXPECT_TRUE(texte.Kalender.empty());

    EXPECT_EQ(DateiLesen(ordner_ / "temp.html"), "alt-tag");
    EXPECT_EQ(DateiLesen(ordner_ / "tempk.html"), "alt-kalender");
    EXPECT_EQ(fs::last_write_time(ordner_ / "temp.html"), zeitTag);
    EXPECT_EQ(fs::last_write_time(ordner_ / "tempk.html"), zeitKalender);
}

TEST_F(BeispielDateien, sperreSchreibtNichtsWoKeineDateiWar)
{
    BeispieleAktualisieren(Vorschau{ordner_, true}, Standardeinstellung());
    EXPECT_TRUE(fs::is_empty(ordner_));
}

// A folder that cannot be written: the writers report false and nothing is thrown.
TEST_F(BeispielDateien, fehlenderOrdnerWirdUebergangen)
{
    const Vorschau fehlt{ordner_ / "gibt-es-nicht", false};
    EXPECT_FALSE(hBeispielKalenderAktualisieren(fehlt, Standardeinstellung()));
    EXPECT_FALSE(hBeispielLosungAktualisieren(fehlt, Standardeinstellung()));
    EXPECT_FALSE(fs::exists(fehlt.SystemPfad));
    // Both together: not written, the texts built all the same.
    const Beispieltexte texte = BeispieleAktualisieren(fehlt, Standardeinstellung());
    EXPECT_FALSE(texte.Geschrieben);
    EXPECT_EQ(texte.Losung, BeispielLosungBauen(Standardeinstellung()));
    EXPECT_EQ(texte.Kalender, BeispielKalenderBauen(Standardeinstellung()));
    EXPECT_FALSE(fs::exists(fehlt.SystemPfad));
}

// The modern samples go into the same two files, plain ASCII with their style inline;
// the lock holds them back as it does the classic ones.
TEST_F(BeispielDateien, moderneBeispieleInDenselbenDateien)
{
    Einstellung e = Standardeinstellung();
    e.DatenschutzLink = 1;
    EXPECT_FALSE(
        BeispieleAktualisieren(Vorschau{ordner_, true}, e, Ausgabeform::Modern).Geschrieben);
    EXPECT_TRUE(fs::is_empty(ordner_));
    const Beispieltexte texte =
        BeispieleAktualisieren(Vorschau{ordner_, false}, e, Ausgabeform::Modern);
    ASSERT_TRUE(texte.Geschrieben);
    EXPECT_EQ(texte.Losung, DateiLesen(ordner_ / "temp.html"));
    EXPECT_EQ(texte.Kalender, DateiLesen(ordner_ / "tempk.html"));
    for (const char* name : {"temp.html", "tempk.html"}) {
        SCOPED_TRACE(name);
        const std::string seite = DateiLesen(ordner_ / name);
        EXPECT_EQ(seite.rfind("<!DOCTYPE html>\n<html lang=\"de\">", 0), 0u);
        EXPECT_TRUE(std::all_of(seite.begin(), seite.end(),
                                [](char c) { return static_cast<unsigned char>(c) < 128; }));
        EXPECT_NE(seite.find("<style>\n"), std::string::npos);
        EXPECT_EQ(seite.find("<script"), std::string::npos);
    }
    EXPECT_EQ(DateiLesen(ordner_ / "temp.html"), ModerneBeispielLosungBauen(e));
    EXPECT_NE(DateiLesen(ordner_ / "temp.html").find("<h1>Mittwoch, 2. Januar 2002</h1>"),
              std::string::npos);
    EXPECT_NE(DateiLesen(ordner_ / "temp.html").find("Wer sein Wort h&#228;lt"), std::string::npos);
    EXPECT_NE(
        DateiLesen(ordner_ / "tempk.html").find("<h2 id=\"m2\" class=\"zeile2\">Februar</h2>"),
        std::string::npos);
    // The days of the navigation show their dates, their links lead back to the page.
    EXPECT_NE(DateiLesen(ordner_ / "temp.html")
                  .find("<a href=\"#top\" rel=\"prev\"><span aria-hidden=\"true\">&#8249;</span> "
                        "<span class=\"vh\">Vortag, </span>1. Jan</a>"),
              std::string::npos);
    // The congregation's name heads both samples when the window has one.
    Vorschau mitGemeinde{ordner_, false};
    mitGemeinde.Gemeinde = "St. Marien";
    const Beispieltexte benannt = BeispieleAktualisieren(mitGemeinde, e, Ausgabeform::Modern);
    ASSERT_TRUE(benannt.Geschrieben);
    EXPECT_EQ(benannt.Losung, ModerneBeispielLosungBauen(e, "St. Marien"));
    EXPECT_EQ(benannt.Kalender, ModerneBeispielKalenderBauen(e, "St. Marien"));
    for (const char* name : {"temp.html", "tempk.html"}) {
        EXPECT_NE(DateiLesen(ordner_ / name).find("<p class=\"gemeinde\">St. Marien</p>"),
                  std::string::npos)
            << name;
    }
    // The classic form writes the classic samples over them again.
    ASSERT_TRUE(
        BeispieleAktualisieren(Vorschau{ordner_, false}, e, Ausgabeform::Klassisch).Geschrieben);
    EXPECT_EQ(DateiLesen(ordner_ / "temp.html"), BeispielLosungBauen(e));
}

} // namespace
} // namespace vespera
