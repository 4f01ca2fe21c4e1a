/*
 * Checks the pieces the page generator builds from settings and text. These are the byte
 * replacement that turns 8-bit characters into entities or numeric references, the mapping of
 * window numbers to link targets, the placeholder strings for fonts, alignment and arrow images,
 * the scroll-bar style block, the Bible link lists, the calendar information block and the writing
 * of a page file. Each test starts from Standardeinstellung, changes single fields and compares
 * the produced text byte for byte. A changed blank, line end or attribute order therefore makes a
 * test fail.
 */
#include "Seitenhilfen.h"

#include "generator/Seitenbausteine.h"

#include <set>

namespace vespera {
namespace {

// Every byte from 160 to 255 must come out as exactly the table entry at index code - 160. For
// example, byte 196 reads entry 36. Each result must also look like an entity, starting with "&"
// and ending with ";".
TEST(SonderzeichenErsetzen, ersetztJedesDerSechsundneunzigZeichenDurchSeineEntitaet)
{
    const auto& tabelle = Sonderzeichentabelle();
    std::set<std::string_view> verschieden;
    for (int code = 160; code <= 255; ++code) {
        const std::string ersetzt = SonderzeichenErsetzen(std::string(1, static_cast<char>(code)));
        EXPECT_EQ(ersetzt, tabelle[static_cast<std::size_t>(code - 160)]);
        // ASSERT rather than EXPECT ends the test on a result that is too short, before front()
        // and back() are read from it.
        ASSERT_GE(ersetzt.size(), 4u) << code;
        EXPECT_EQ(ersetzt.front(), '&') << code;
        EXPECT_EQ(ersetzt.back(), ';') << code;
        verschieden.insert(tabelle[static_cast<std::size_t>(code - 160)]);
    }
    // 96 distinct entries for 96 codes proves that no two characters share an entity.
    EXPECT_EQ(verschieden.size(), 96u);
    // Letter case as in HTML 4.
    const std::pair<int, const char*> stichproben[] = {
        {160, "&nbsp;"},  {161, "&iexcl;"}, {173, "&shy;"},  {183, "&middot;"}, {196, "&Auml;"},
        {198, "&AElig;"}, {208, "&ETH;"},   {214, "&Ouml;"}, {220, "&Uuml;"},   {222, "&THORN;"},
        {223, "&szlig;"}, {228, "&auml;"},  {246, "&ouml;"}, {252, "&uuml;"},   {255, "&yuml;"},
    };
    // The spot checks pin the spelling and letter case of single entries; code 223, for instance,
    // reads index 63.
    for (const auto& [code, entity] : stichproben) {
        EXPECT_EQ(tabelle[static_cast<std::size_t>(code - 160)], entity) << code;
    }
}

// The characters 128..159 as the decimal reference of their Unicode code point, so that
// a page reads the same under any charset a server announces.
TEST(SonderzeichenErsetzen, schreibtDieZeichen128Bis159AlsUnicodeReferenz)
{
    const std::pair<int, const char*> tabelle[] = {
        {0x80, "&#8364;"}, // euro sign
        {0x82, "&#8218;"}, // single low quotation mark
        {0x83, "&#402;"},  // f with hook
        {0x84, "&#8222;"}, // double low quotation mark
        {0x85, "&#8230;"}, // ellipsis
        {0x86, "&#8224;"}, // dagger
        {0x87, "&#8225;"}, // double dagger
        {0x88, "&#710;"},  // circumflex accent
        {0x89, "&#8240;"}, // per mille sign
        {0x8A, "&#352;"},  // S with caron
        {0x8B, "&#8249;"}, // single left angle quotation mark
        {0x8C, "&#338;"},  // ligature OE
        {0x8E, "&#381;"},  // Z with caron
        {0x91, "&#8216;"}, // left single quotation mark
        {0x92, "&#8217;"}, // right single quotation mark
        {0x93, "&#8220;"}, // left double quotation mark
        {0x94, "&#8221;"}, // right double quotation mark
        {0x95, "&#8226;"}, // bullet
        {0x96, "&#8211;"}, // en dash
        {0x97, "&#8212;"}, // em dash
        {0x98, "&#732;"},  // small tilde
        {0x99, "&#8482;"}, // trade mark sign
        {0x9A, "&#353;"},  // s with caron
        {0x9B, "&#8250;"}, // single right angle quotation mark
        {0x9C, "&#339;"},  // ligature oe
        {0x9E, "&#382;"},  // z with caron
        {0x9F, "&#376;"},  // Y with diaeresis
        // Undefined in Windows-1252: the C1 control a browser makes of the raw byte.
        {0x81, "&#129;"},
        {0x8D, "&#141;"},
        {0x8F, "&#143;"},
        {0x90, "&#144;"},
        {0x9D, "&#157;"},
    };
    // The set collects the codes so that the three checks below prove the table lists each code
    // from 128 to 159 exactly once: 32 distinct values whose smallest is 128 and largest is 159
    // leave no gap.
    std::set<int> gesehen;
    for (const auto& [code, referenz] : tabelle) {
        gesehen.insert(code);
        // Each byte is passed alone, so the result must be the reference with nothing around it.
        EXPECT_EQ(SonderzeichenErsetzen(std::string(1, static_cast<char>(code))), referenz) << code;
    }
    EXPECT_EQ(gesehen.size(), 32u) << "every code 128..159 once";
    EXPECT_EQ(*gesehen.begin(), 128);
    EXPECT_EQ(*gesehen.rbegin(), 159);

    // In running text, next to entities and characters that stay.
    EXPECT_EQ(SonderzeichenErsetzen("\x84Gr\xFC\xDF"
                                    "e\x93 \x96 5\x80\x85"),
              "&#8222;Gr&uuml;&szlig;e&#8220; &#8211; 5&#8364;&#8230;");
}

// Bytes 1 to 127 must pass unchanged, including "&", "<", ">", quotes and control characters, so
// markup and existing entities are not escaped a second time. In the mixed line only the umlaut
// changes and "&amp;" stays as written; empty input gives empty output.
TEST(SonderzeichenErsetzen, laesstAllesAndereWieEsIst)
{
    std::string alles;
    for (int code = 1; code < 128; ++code) {
        alles += static_cast<char>(code);
    }
    EXPECT_EQ(SonderzeichenErsetzen(alles), alles); // "&", "<", ">", quotes, controls
    EXPECT_EQ(SonderzeichenErsetzen("M\xE4rz & <b> &amp; \"x\""), "M&auml;rz & <b> &amp; \"x\"");
    EXPECT_EQ(SonderzeichenErsetzen(""), "");
}

// Whatever the text, the result is plain ASCII.
TEST(SonderzeichenErsetzen, ergibtImmerReinesAscii)
{
    // All 256 byte values, 0 included, go through in one string; afterwards no byte may be 128 or
    // above.
    std::string alles;
    for (int code = 0; code < 256; ++code) {
        alles += static_cast<char>(code);
    }
    const std::string ersetzt = SonderzeichenErsetzen(alles);
    for (char c : ersetzt) {
        // ASSERT stops at the first offending byte and prints the whole result through Sichtbar,
        // so the failure shows where the 8-bit byte sits.
        ASSERT_LT(static_cast<unsigned char>(c), 128u) << test::Sichtbar(ersetzt);
    }
}

// Window numbers 0 to 3 index the list "_top", "_parent", "_self", "_blank", and any other number,
// negative ones too, gives "_self". BibelZielfenster extends the same list with 4 as "FrameBibel";
// 5 and the smallest 16-bit value fall back to "_self" as well.
TEST(Zielfenster, nenntDasFensterUndFaelltAusserhalbDerListeAufSelfZurueck)
{
    EXPECT_EQ(Zielfenster(0), "_top");
    EXPECT_EQ(Zielfenster(1), "_parent");
    EXPECT_EQ(Zielfenster(2), "_self");
    EXPECT_EQ(Zielfenster(3), "_blank");
    EXPECT_EQ(Zielfenster(4), "_self"); // "FrameBibel" is for Bible links only
    EXPECT_EQ(Zielfenster(-1), "_self");
    EXPECT_EQ(BibelZielfenster(4), "FrameBibel");
    EXPECT_EQ(BibelZielfenster(5), "_self");
    EXPECT_EQ(BibelZielfenster(-32768), "_self");
}

// Platzhalter turns an Einstellung into ready-made strings. Font families 0 to 3 give a quoted
// face list, while 4 and -1 leave F empty.
TEST(Platzhalter, folgenDerEinstellung)
{
    Einstellung e = Standardeinstellung();
    const std::pair<int, const char*> schriften[] = {
        {0, "\"Arial,Helvetica,Geneva,Swiss,SunSans-Regular\""},
        {1, "\"Times New Roman,Georgia,Times\""},
        {2, "\"Courier New,Courier,Monaco\""},
        {3, "\"Verdana,Arial,Helvetica,sans-serif\""},
        {4, ""},
        {-1, ""},
    };
    for (const auto& [familie, f] : schriften) {
        e.Schriftfamilie = static_cast<std::int16_t>(familie);
        EXPECT_EQ(Platzhalter(e).F, f) << familie;
    }

    // In the standard small size, S1 and S2 lower the font by one and two steps, and the spacer SP
    // wraps its non-breaking space in a small font tag. SchriftGross = 1 shifts everything one
    // step up, so S1 becomes empty, S2 lowers by one and SP is a bare "&nbsp;".
    e = Standardeinstellung();
    Platzhalter klein(e);
    EXPECT_EQ(klein.S1, " size=\"-1\"");
    EXPECT_EQ(klein.S2, " size=\"-2\"");
    EXPECT_EQ(klein.SP, "<font size=\"-1\">&nbsp;</font>");
    EXPECT_EQ(klein.TF, " color=\"#000000\"");
    EXPECT_EQ(klein.T1, "#EEE8AA");
    EXPECT_EQ(klein.T2, "#F5F5DC");
    e.SchriftGross = 1;
    Platzhalter gross(e);
    EXPECT_EQ(gross.S1, "");
    EXPECT_EQ(gross.S2, " size=\"-1\"");
    EXPECT_EQ(gross.SP, "&nbsp;");

    // Alignments 1 and 2 give an opening div and its closing tag. 0 and the out-of-range 3 leave
    // both strings empty, so no wrapper is written. Text, Bible and link alignment all follow this
    // same mapping.
    const std::tuple<int, const char*, const char*> ausrichtungen[] = {
        {0, "", ""},
        {1, "<div align=\"center\">", "</div>"},
        {2, "<div align=\"right\">", "</div>"},
        {3, "", ""},
    };
    for (const auto& [wert, auf, zu] : ausrichtungen) {
        e.TextAusrichtung = e.BibelAusrichtung = e.LinkAusrichtung =
            static_cast<std::int16_t>(wert);
        const Platzhalter p(e);
        EXPECT_EQ(p.A, auf);
        EXPECT_EQ(p.AZu, zu);
        EXPECT_EQ(p.B, auf);
        EXPECT_EQ(p.BZu, zu);
        EXPECT_EQ(p.L, auf);
        EXPECT_EQ(p.LZu, zu);
    }

    // Only Pfeile == 1 selects the "001" arrow images; 9 and 5 alike select "009".
    const std::tuple<int, const char*, const char*, const char*> pfeile[] = {
        {1, "xgoup001.gif", "xgprev001.gif", "xgnext001.gif"},
        {9, "xgoup009.gif", "xgprev009.gif", "xgnext009.gif"},
        {5, "xgoup009.gif", "xgprev009.gif", "xgnext009.gif"}, // anything but 1 is white
    };
    for (const auto& [wert, up, prev, next] : pfeile) {
        e.Pfeile = static_cast<std::int16_t>(wert);
        const Platzhalter p(e);
        EXPECT_EQ(p.Up, up);
        EXPECT_EQ(p.Prev, prev);
        EXPECT_EQ(p.Next, next);
    }
}

// With no scroll-bar colour set the block is empty, so the page gets no style element. One colour
// yields the wrapper with CR LF line ends and one declaration; colour 92 reads "#000080".
TEST(Stilblock, fehltOhneFarbenUndNenntNurGesetzteFarben)
{
    Einstellung e = Standardeinstellung();
    EXPECT_EQ(Stilblock(e), "");
    e.SbPfeilfarbe = 92;
    EXPECT_EQ(Stilblock(e), "\r\n<style type=\"text/css\"><!--\r\n"
                            "body{scrollbar-arrow-color:\"#000080\";}\r\n"
                            "--></style>\r\n\r\n");
    e.SbPfeilfarbe = 0;
    // The declarations appear in the block's fixed order, base colour before 3D light, not in the
    // order the fields were set. Colour 1 reads "#000000" and colour 9 reads "#FFFFFF".
    e.SbLinie1 = 9;     // last in the block
    e.SbGrundfarbe = 1; // first in the block
    EXPECT_EQ(Stilblock(e),
              "\r\n<style type=\"text/css\"><!--\r\n"
              "body{scrollbar-base-color:\"#000000\";scrollbar-3dlight-color:\"#FFFFFF\";}\r\n"
              "--></style>\r\n\r\n");
    e = Standardeinstellung();
    // A negative value counts as unset, just like 0.
    e.SbFace = -3; // only values above 0 count
    EXPECT_EQ(Stilblock(e), "");
}

// Each link joins the source folder, the lower-cased translation folder, the book abbreviation
// with the chapter and the verse as anchor: "1.Samuel 15,22" becomes "1sam15.html#22". Every link
// ends with "&nbsp;" and CR LF. The selection "UE/LB/" gives the Lehrtext two links in that order,
// while the Losung's result stays the same as under the standard setting.
TEST(BibelLinksErstellen, bautDieBeispiellistenVonLosungUndLehrtext)
{
    Einstellung e = Standardeinstellung();
    EXPECT_EQ(BibelLinksErstellen("1.Samuel 15,22", BibelListe::Losung, e),
              "<a href=\"../../bibel/ue/1sam15.html#22\" target=\"_self\" title=\"Zum Bibeltext "
              "in dieser &Uuml;bersetzung\">Unrev. Elberfelder</a>&nbsp;\r\n");
    e.BibelUebersetzungen = "UE/LB/";
    EXPECT_EQ(BibelLinksErstellen("1.Johannes 2,5", BibelListe::Lehrtext, e),
              "<a href=\"../../bibel/ue/1joh2.html#5\" target=\"_self\" title=\"Zum Bibeltext "
              "in dieser &Uuml;bersetzung\">Unrev. Elberfelder</a>&nbsp;\r\n"
              "<a href=\"../../bibel/lb/1joh2.html#5\" target=\"_self\" title=\"Zum Bibeltext "
              "in dieser &Uuml;bersetzung\">Hoffnung f&uuml;r alle</a>&nbsp;\r\n");
    // The Losung's list never holds "LB".
    EXPECT_EQ(BibelLinksErstellen("1.Samuel 15,22", BibelListe::Losung, e),
              BibelLinksErstellen("1.Samuel 15,22", BibelListe::Losung, Standardeinstellung()));
}

// With only "LB/" chosen, the Losung has no translation left and gets an empty string. An empty
// selection leaves the Lehrtext empty too. A reference without a verse, such as "Psalm 23", gets
// no anchor.
TEST(BibelLinksErstellen, folgtQuellordnerZielUndAuswahl)
{
    Einstellung e = Standardeinstellung();
    e.BibelUebersetzungen = "LB/";
    EXPECT_EQ(BibelLinksErstellen("Psalm 23", BibelListe::Losung, e), "");
    EXPECT_EQ(BibelLinksErstellen("Lukas 2,3", BibelListe::Lehrtext, e),
              "<a href=\"../../bibel/lb/luka2.html#3\" target=\"_self\" title=\"Zum Bibeltext "
              "in dieser &Uuml;bersetzung\">Hoffnung f&uuml;r alle</a>&nbsp;\r\n");
    e.BibelUebersetzungen = "";
    EXPECT_EQ(BibelLinksErstellen("Lukas 2,3", BibelListe::Lehrtext, e), "");

    e = Standardeinstellung();
    // An empty source makes the link relative to the page itself, and Bible window 4 names
    // "FrameBibel".
    e.BibelQuelle = "";
    e.BibelFenster = 4;
    EXPECT_EQ(BibelLinksErstellen("Psalm 23", BibelListe::Losung, e),
              "<a href=\"ue/psal23.html\" target=\"FrameBibel\" title=\"Zum Bibeltext in dieser "
              "&Uuml;bersetzung\">Unrev. Elberfelder</a>&nbsp;\r\n");
    // Blanks around the source are trimmed and a slash is added before the translation folder;
    // window 3 gives "_blank". The test expects "Sirach" to produce the file name "0", with the
    // verse anchor kept.
    e.BibelQuelle = " http://bibel.example.org ";
    e.BibelFenster = 3;
    EXPECT_EQ(BibelLinksErstellen("Sirach 3,4", BibelListe::Losung, e),
              "<a href=\"http://bibel.example.org/ue/0.html#4\" target=\"_blank\" title=\"Zum "
              "Bibeltext in dieser &Uuml;bersetzung\">Unrev. Elberfelder</a>&nbsp;\r\n");
}

// Compares the calendar information block of a year calendar with that of the example calendar,
// both built from the same settings and placeholders.
TEST(KalenderInformationen, beispielvarianteFuehrtAeussereLinksNachObenAusserDemDatenschutzlink)
{
    Einstellung e = Standardeinstellung();
    e.DatenschutzLink = 1;
    e.DatenschutzDatei = " ../ds.html";
    const Platzhalter p(e);
    const std::string jahr = KalenderInformationen(e, p, Kalenderart::Jahr);
    const std::string beispiel = KalenderInformationen(e, p, Kalenderart::Beispiel);

    // rfind at position 0 only tests whether the block begins with this row, which holds the
    // "info" anchor the day pages link to.
    EXPECT_EQ(jahr.rfind(
                  "\t\t\t<tr>\r\n\t\t\t\t<td width=\"16\">&nbsp;<a name=\"info\"></a></td>\r\n", 0),
              0u);
    EXPECT_NE(jahr.find("Unter <a href=\"https://www.losungen.de/\" target=\"_blank\" "
                        "title=\"Zur Herrnhuter Losungs-Seite\">www.losungen.de</a> erhalten Sie "
                        "weitere Informationen zu den Losungen. \r\n</font></td>\r\n"),
              std::string::npos);
    // In the example variant the outer links point to "#top" and lose their target attribute, and
    // the credit sentence has no line break before "</font>".
    EXPECT_NE(beispiel.find("Unter <a href=\"#top\" title=\"Zur Herrnhuter Losungs-Seite\">"
                            "www.losungen.de</a> erhalten Sie weitere Informationen zu den "
                            "Losungen. </font></td>\r\n"),
              std::string::npos);
    EXPECT_NE(beispiel.find("<a href=\"#top\" title=\"Zum Programm Vespera\">Vespera</a>"),
              std::string::npos);
    EXPECT_NE(beispiel.find("<a href=\"#top\" title=\"Zur Homepage des Herstellers\">"),
              std::string::npos);
    // No link of the example variant leaves for the outer homepage, and no "_blank" target remains
    // anywhere in it.
    EXPECT_EQ(beispiel.find("example.org/\""), std::string::npos);
    EXPECT_EQ(beispiel.find("target=\"_blank\""), std::string::npos);
    // The privacy link is real in both, the file name as stored.
    const std::string datenschutz =
        "Informationen zum <a href=\" ../ds.html\" target=\"_self\" "
        "title=\"Zu den Informationen\">Datenschutz</a></font></td>\r\n";
    // The privacy link keeps its stored file name with the leading blank, untrimmed, and has
    // target "_self" in both variants.
    EXPECT_NE(jahr.find(datenschutz), std::string::npos);
    EXPECT_NE(beispiel.find(datenschutz), std::string::npos);
    // Only the credit's line break and the links differ.
    EXPECT_EQ(jahr.size() - beispiel.size(),
              std::string("\r\n").size() + std::string(" target=\"_blank\"").size() +
                  std::string("https://www.losungen.de/").size() - std::string("#top").size() +
                  2 * std::string(" target=\"_blank\"").size() +
                  std::string("https://vespera.example.org/vespera/").size() +
                  std::string("https://vespera.example.org/").size() -
                  2 * std::string("#top").size());
}

// A 5000-byte file is overwritten by the shorter content, which must read back exactly, with no
// old tail left. The 8-bit byte is written raw, unreplaced. A path in a missing folder makes
// SeiteSchreiben return false.
TEST(SeiteSchreiben, ersetztEineAlteLaengereDateiDurchGenauDieNeuenBytes)
{
    test::Testordner ordner;
    const auto datei = ordner.Pfad() / "seite.html";
    test::DateiSchreiben(datei, std::string(5000, 'x'));
    const std::string inhalt = "<html>\r\n\xE4\r\n";
    EXPECT_TRUE(SeiteSchreiben(datei, inhalt));
    EXPECT_EQ(test::DateiLesen(datei), inhalt);
    EXPECT_FALSE(SeiteSchreiben(ordner.Pfad() / "fehlt" / "seite.html", inhalt));
}

} // namespace
} // namespace vespera
