// The topic table of the help tree, the headings of a help document and the heading a
// topic click leads to.

#include "hilfe/HilfeThemen.h"

#include "data/RtfDokument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vespera {
namespace {

std::string_view Thema(int n)
{
    return HilfeThemen()[static_cast<std::size_t>(n - 1)].text;
}

// A help document as the shipped help writes it: the heading of every topic in table
// order, bold, on a paragraph of its own, each followed by a plain paragraph; a bold
// sub-heading that is no topic under the first one; "Mit 1. Zeile" and "Mit 2. Zeile"
// under one heading. `ohneThema` leaves that topic's heading out.
RtfDokument Hilfe(int ohneThema = 0)
{
    std::string rtf = "{\\rtf1\\ansi\\b Hilfe\\b0\\par Einleitung.\\par\n";
    for (int i = 1; i <= HilfeThemenAnzahl; ++i) {
        if (i == ohneThema || i == 22) {
            continue;
        }
        std::string ueberschrift(Thema(i));
        if (i == 21) {
            ueberschrift += " und " + std::string(Thema(22));
        }
        rtf += "\\pard\\sb240\\b\\fs24 " + ueberschrift + "\\b0\\fs20\\par\n";
        if (i == 1) {
            rtf += "\\b Unterabschnitt\\b0\\par\n";
        }
        rtf += "\\pard Text zu Thema " + std::to_string(i) + ".\\par\n";
    }
    RtfDokument dokument;
    dokument.RtfSetzen(rtf + "}");
    return dokument;
}

// The offset of the `nummer`-th (1-based) occurrence of `teil`.
std::size_t Vorkommen(const std::string& text, std::string_view teil, int nummer)
{
    std::size_t position = std::string::npos;
    for (int i = 0; i < nummer; ++i) {
        position = text.find(teil, position == std::string::npos ? 0 : position + 1);
    }
    return position;
}

TEST(HilfeThemen, baumMitFuenfFettenHauptthemenUndKindernInTabellenfolge)
{
    const auto& themen = HilfeThemen();
    std::vector<int> oben;
    for (int i = 1; i <= HilfeThemenAnzahl; ++i) {
        const HilfeThema& thema = themen[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(thema.fett, thema.eltern == 0) << i;
        if (thema.eltern == 0) {
            oben.push_back(i);
        } else {
            // A child follows its parent, and no later top-level topic stands between.
            ASSERT_LT(thema.eltern, i) << i;
            ASSERT_FALSE(oben.empty());
            EXPECT_GE(thema.eltern, oben.back()) << i;
        }
        // No topic carries a mark that would show in the tree.
        EXPECT_EQ(thema.text.find('\xB7'), std::string_view::npos) << i;
    }
    EXPECT_EQ(oben, (std::vector<int>{1, 5, 37, 38, 40, 41, 42}));
    EXPECT_EQ(themen[38].text, "Hochladen");
    EXPECT_EQ(themen[38].eltern, 38);
    EXPECT_EQ(themen[10].text, "\"Schrift gro\xDF\"");
    EXPECT_EQ(themen[19].text, "\"Mit Zeile 'Tag zur\xFC"
                               "ck'\"");
    EXPECT_EQ(themen[35].text, "\"Angabe der Bibel\xFC"
                               "bersetzung\"");
}

TEST(Ueberschriften, fetteAbsaetzeOhneBlanksAnDenEnden)
{
    RtfDokument dokument;
    dokument.RtfSetzen("{\\rtf1\\ansi\\b  Kopf \\b0\\par\n" // bold, with blanks
                       "Text mit {\\b fett}.\\par\n"        // bold in part: no heading
                       "\\b   \\b0\\par\n"                  // bold blanks only
                       "\\b Mitte\\par\\b0\n"               // the break bold too
                       "{\\b Ende}}");                      // last paragraph, no break
    const auto ueberschriften = UeberschriftenFinden(dokument);
    ASSERT_EQ(ueberschriften.size(), 3u);
    const std::string& text = dokument.Text();
    EXPECT_EQ(ueberschriften[0].text, "Kopf");
    EXPECT_EQ(ueberschriften[0].offset, 0u);
    EXPECT_EQ(ueberschriften[1].text, "Mitte");
    EXPECT_EQ(ueberschriften[1].offset, text.find("Mitte"));
    EXPECT_EQ(ueberschriften[2].text, "Ende");
    EXPECT_EQ(ueberschriften[2].offset, text.find("Ende"));

    RtfDokument klartext;
    klartext.RtfSetzen("Vespera\r\nText.\r\n");
    EXPECT_TRUE(UeberschriftenFinden(klartext).empty());
    EXPECT_TRUE(UeberschriftenFinden(RtfDokument{}).empty());
}

struct Klickfall {
    const char* name;
    int index;
    std::string knotentext;
    std::string ueberschrift; // the text of the heading expected
    int vorkommen;            // which occurrence of it
};

std::ostream& operator<<(std::ostream& os, const Klickfall& f)
{
    return os << f.name;
}

class ThemaKlicken : public ::testing::TestWithParam<Klickfall> {};

TEST_P(ThemaKlicken, findetDieUeberschriftDesThemas)
{
    const Klickfall& f = GetParam();
    const RtfDokument hilfe = Hilfe();
    const auto position = UeberschriftSuchen(UeberschriftenFinden(hilfe), f.knotentext, f.index);
    ASSERT_TRUE(position.has_value());
    EXPECT_EQ(*position, Vorkommen(hilfe.Text(), f.ueberschrift, f.vorkommen));
    EXPECT_TRUE(hilfe.IstFett(*position));
}

const Klickfall kKlickfaelle[] = {
    {"erstesThema", 1, "Vespera", "Vespera", 1},
    {"ersteTextausrichtung", 12, "\"Textausrichtung\"", "\"Textausrichtung\"", 1},
    {"zweiteTextausrichtung", 26, "\"Textausrichtung\"", "\"Textausrichtung\"", 2},
    {"dritteTextausrichtung", 33, "\"Textausrichtung\"", "\"Textausrichtung\"", 3},
    {"zweitesAllgemein", 6, "Allgemein", "Allgemein", 2},
    {"zweiteSchriftfarbe", 17, "\"Schriftfarbe\"", "\"Schriftfarbe\"", 2},
    {"ersteZeileMitZweiter", 21, "\"Mit 1. Zeile\"", "\"Mit 1. Zeile\" und", 1},
    {"zweiteZeileFuehrtZurErsten", 22, "\"Mit 2. Zeile\"", "\"Mit 1. Zeile\" und", 1},
    {"knotentextMitBlanks", 22, "  \"Mit 2. Zeile\" ", "\"Mit 1. Zeile\" und", 1},
    {"umlaut", 27, "\"Hyperlink zur Datenschutzerkl\xE4rung\"",
     "\"Hyperlink zur Datenschutzerkl\xE4rung\"", 1},
    {"hochladen", 39, "Hochladen", "Hochladen", 1},
    {"eigeneHomepage", 40, "Die Losung auf der eigenen Homepage",
     "Die Losung auf der eigenen Homepage", 1},
    {"neuesJahr", 41, "Das neue Jahr", "Das neue Jahr", 1},
    {"letztesThema", 44, "Hilfe kopieren / drucken", "Hilfe kopieren / drucken", 1},
};

INSTANTIATE_TEST_SUITE_P(Faelle, ThemaKlicken, ::testing::ValuesIn(kKlickfaelle),
                         [](const auto& parameter) { return std::string(parameter.param.name); });

TEST(ThemaKlicken, jedesThemaFuehrtZuSeinerUeberschriftInTabellenfolge)
{
    const RtfDokument hilfe = Hilfe();
    const auto ueberschriften = UeberschriftenFinden(hilfe);
    std::size_t vorher = 0;
    for (int n = 1; n <= HilfeThemenAnzahl; ++n) {
        const auto position = UeberschriftSuchen(ueberschriften, Thema(n), n);
        ASSERT_TRUE(position.has_value()) << n;
        EXPECT_TRUE(n == 1 || n == 22 || *position > vorher) << n;
        EXPECT_EQ(hilfe.Text().compare(*position, Thema(n == 22 ? 21 : n).size(),
                                       Thema(n == 22 ? 21 : n)),
                  0)
            << n;
        vorher = *position;
    }
}

TEST(ThemaKlicken, ohneUeberschriftOderMitLeeremTextNichts)
{
    const auto ueberschriften = UeberschriftenFinden(Hilfe());
    EXPECT_FALSE(UeberschriftSuchen(ueberschriften, "", 1));
    EXPECT_FALSE(UeberschriftSuchen(ueberschriften, "   ", 1));
    EXPECT_FALSE(UeberschriftSuchen({}, "Vespera", 1));
    // Compared with case.
    EXPECT_FALSE(UeberschriftSuchen(ueberschriften, "vespera", 1));
    // Only bold paragraphs are headings, and only the whole text or "A und ..." is A's.
    const auto nurText = [](const char* rtf) {
        RtfDokument dokument;
        dokument.RtfSetzen(rtf);
        return UeberschriftenFinden(dokument);
    };
    EXPECT_FALSE(UeberschriftSuchen(nurText("{\\rtf1 Vespera\\par}"), "Vespera", 1));
    EXPECT_FALSE(
        UeberschriftSuchen(nurText("{\\rtf1 {\\b Vespera} ist ein Programm.\\par}"), "Vespera", 1));
    EXPECT_FALSE(UeberschriftSuchen(nurText("{\\rtf1\\b Allgemeines\\par}"), "Allgemein", 2));
    EXPECT_FALSE(
        UeberschriftSuchen(nurText("{\\rtf1\\b Hinweis zum Datenschutz\\par}"), "Hinweis", 43));
    // The second topic "Allgemein" needs a second heading of it.
    EXPECT_EQ(UeberschriftSuchen(nurText("{\\rtf1 x\\par\\b Allgemein\\par}"), "Allgemein", 2), 3u);
    EXPECT_EQ(UeberschriftSuchen(nurText("{\\rtf1 x\\par\\b Allgemein\\par}"), "Allgemein", 6),
              std::nullopt);
    // One heading "Textausrichtung" too few: the third topic of that name finds none,
    // the first two still find theirs.
    const RtfDokument ohne = Hilfe(26);
    const auto ohneUeberschriften = UeberschriftenFinden(ohne);
    EXPECT_FALSE(UeberschriftSuchen(ohneUeberschriften, "\"Textausrichtung\"", 33));
    EXPECT_EQ(UeberschriftSuchen(ohneUeberschriften, "\"Textausrichtung\"", 26),
              Vorkommen(ohne.Text(), "\"Textausrichtung\"", 2));
}

} // namespace
} // namespace vespera
