// The topic table of the help tree and the heading a topic click leads to.

#include "hilfe/HilfeThemen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vespera {
namespace {

// A help text with the heading of every topic in table order, each on a paragraph of
// its own after a line of text, as the shipped help has them; "Mit 2. Zeile" shares the
// paragraph of "Mit 1. Zeile".
std::string Hilfetext(int ohneThema = 0)
{
    std::string text = "Hilfe\r\n";
    const auto& themen = HilfeThemen();
    for (int i = 1; i <= HilfeThemenAnzahl; ++i) {
        if (i == ohneThema || i == 22) {
            continue;
        }
        std::string ueberschrift = std::string(themen[static_cast<std::size_t>(i - 1)].text) + '\xB7';
        if (i == 21) {
            ueberschrift += " und " + std::string(themen[21].text) + '\xB7';
        }
        text += ueberschrift + "\r\nText zu Thema " + std::to_string(i) + ".\r\n";
    }
    return text;
}

// The offset of the `nummer`-th (1-based) occurrence of `teil`.
std::size_t Vorkommen(const std::string& text, const std::string& teil, int nummer)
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
    }
    EXPECT_EQ(oben, (std::vector<int>{1, 5, 37, 38, 39}));
    EXPECT_EQ(themen[10].text, "\"Schrift gro\xDF\"");
    EXPECT_EQ(themen[19].text, "\"Mit Zeile 'Tag zur\xFC" "ck'\"");
    EXPECT_EQ(themen[35].text, "\"Angabe der Bibel\xFC" "bersetzung\"");
}

struct Klickfall {
    const char* name;
    int index;
    std::string knotentext;
    std::string ueberschrift; // expected heading, with its dot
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
    const std::string text = Hilfetext();
    const auto position = UeberschriftSuchen(text, f.knotentext, f.index);
    ASSERT_TRUE(position.has_value());
    EXPECT_EQ(*position, Vorkommen(text, f.ueberschrift, f.vorkommen));
    EXPECT_EQ(text.compare(*position, f.ueberschrift.size(), f.ueberschrift), 0);
}

const Klickfall kKlickfaelle[] = {
    {"erstesThema", 1, "Vespera", "Vespera\xB7", 1},
    {"ersteTextausrichtung", 12, "\"Textausrichtung\"", "\"Textausrichtung\"\xB7", 1},
    {"zweiteTextausrichtung", 26, "\"Textausrichtung\"", "\"Textausrichtung\"\xB7", 2},
    {"dritteTextausrichtung", 33, "\"Textausrichtung\"", "\"Textausrichtung\"\xB7", 3},
    {"zweitesAllgemein", 6, "Allgemein", "Allgemein\xB7", 2},
    {"zweiteSchriftfarbe", 17, "\"Schriftfarbe\"", "\"Schriftfarbe\"\xB7", 2},
    {"zweiteZeileFuehrtZurErsten", 22, "\"Mit 2. Zeile\"", "\"Mit 1. Zeile\"\xB7", 1},
    {"knotentextMitBlanks", 22, "  \"Mit 2. Zeile\" ", "\"Mit 1. Zeile\"\xB7", 1},
    {"umlaut", 27, "\"Hyperlink zur Datenschutzerkl\xE4rung\"",
     "\"Hyperlink zur Datenschutzerkl\xE4rung\"\xB7", 1},
    {"letztesThema", 41, "Hilfe kopieren / drucken", "Hilfe kopieren / drucken\xB7", 1},
};

INSTANTIATE_TEST_SUITE_P(Faelle, ThemaKlicken, ::testing::ValuesIn(kKlickfaelle),
                         [](const auto& parameter) { return std::string(parameter.param.name); });

TEST(ThemaKlicken, ohneUeberschriftOderMitLeeremTextNichts)
{
    const std::string text = Hilfetext();
    EXPECT_FALSE(UeberschriftSuchen(text, "", 1));
    EXPECT_FALSE(UeberschriftSuchen(text, "   ", 1));
    EXPECT_FALSE(UeberschriftSuchen("", "Vespera", 1));
    // Compared with case, and only followed by the dot.
    EXPECT_FALSE(UeberschriftSuchen(text, "vespera", 1));
    EXPECT_FALSE(UeberschriftSuchen("Vespera\r\nVespera", "Vespera", 1));
    // One heading "Textausrichtung" too few: the third topic of that name finds none,
    // the first two still find theirs.
    const std::string ohne = Hilfetext(26);
    EXPECT_FALSE(UeberschriftSuchen(ohne, "\"Textausrichtung\"", 33));
    EXPECT_EQ(UeberschriftSuchen(ohne, "\"Textausrichtung\"", 26),
              Vorkommen(ohne, "\"Textausrichtung\"\xB7", 2));
}

} // namespace
} // namespace vespera
