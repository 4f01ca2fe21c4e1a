// The colour lists' arithmetic: written values, the scroll bar, the marker, scrolling
// the selection into view, mouse presses, row texts and tooltips, for both variants.

#include "colours/Farblistenlogik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace vespera {
namespace {

constexpr auto Net = Farblistenart::NetFarben;
constexpr auto Sb = Farblistenart::SbFarben;

const char* Name(Farblistenart art)
{
    return art == Net ? "NetFarben" : "SbFarben";
}

TEST(Farblistenlogik, geschriebeneWerteWerdenBegrenztUndHalbeZurGeradenGerundet)
{
    struct Fall {
        Farblistenart art;
        double wert;
        int index;
    };
    const std::vector<Fall> faelle = {
        {Net, 0, 1},      {Net, -5, 1},   {Net, 0.4, 1},     {Net, 0.5, 1},   {Net, 1.5, 2},
        {Net, 2.5, 2},    {Net, 3.5, 4},  {Net, 139.5, 140}, {Net, 141, 140}, {Net, 1000, 140},
        {Net, 38, 38},    {Net, NAN, 1},  {Sb, -1, 0},       {Sb, -0.4, 0},   {Sb, 0, 0},
        {Sb, 0.4, 0},     {Sb, 0.5, 0},   {Sb, 1.5, 2},      {Sb, 2.5, 2},    {Sb, 3.5, 4},
        {Sb, 140.4, 140}, {Sb, 141, 140}, {Sb, 1000, 140},   {Sb, NAN, 0},
    };
    for (const auto& fall : faelle) {
        const Farblistenlogik logik(fall.art, 15);
        EXPECT_EQ(logik.IndexZuWert(fall.wert), fall.index) << Name(fall.art) << " " << fall.wert;
    }
}

TEST(Farblistenlogik, zeilenhoeheIstTexthoehePlusZweiHalbeZurGeradenGerundet)
{
    EXPECT_EQ(Farblistenlogik::ZeilenhoeheZuTexthoehe(13), 15);
    EXPECT_EQ(Farblistenlogik::ZeilenhoeheZuTexthoehe(12.5), 14);
    EXPECT_EQ(Farblistenlogik::ZeilenhoeheZuTexthoehe(13.5), 16);
    EXPECT_EQ(Farblistenlogik::ZeilenhoeheZuTexthoehe(13.4), 15);
}

TEST(Farblistenlogik, listenbildIstEineLeereZeileHoeherAlsSeineZeilen)
{
    const Farblistenlogik net(Net, 15);
    EXPECT_EQ(net.Bildhoehe(), 15 * 141);
    EXPECT_EQ(net.ZeileOben(1), 0);
    EXPECT_EQ(net.ZeileOben(140), 139 * 15);

    const Farblistenlogik sb(Sb, 15);
    EXPECT_EQ(sb.Bildhoehe(), 15 * 142);
    EXPECT_EQ(sb.ZeileOben(0), 0);
    EXPECT_EQ(sb.ZeileOben(1), 15); // one row below "[Std]"
    EXPECT_EQ(sb.ZeileOben(140), 140 * 15);
}

TEST(Farblistenlogik, bildlaufbereichUndGrosserSchrittFolgenDerHoeheDesSteuerelements)
{
    struct Fall {
        Farblistenart art;
        int h;
        int hoehe;
        Bildlaufbereich bereich;
    };
    const std::vector<Fall> faelle = {
        // 153 / 15 = 10.2 rows: (153 - 2115) / 15 = -130.8, cut to -130.
        {Net, 15, 153, {0, -130, 9}},
        {Sb, 15, 153, {0, -131, 9}},
        // Halves of H / h - 1 go to the even step.
        {Net, 10, 45, {0, -136, 4}}, // 3.5 -> 4
        {Net, 10, 35, {0, -137, 2}}, // 2.5 -> 2
        // Less than two rows high: no usable large step.
        {Net, 15, 20, {0, -139, std::nullopt}},
        // Exactly the list's height, and taller: nothing to scroll.
        {Net, 15, 2115, {0, 0, 140}},
        {Sb, 15, 3000, {0, 0, 199}},
    };
    for (const auto& fall : faelle) {
        const Farblistenlogik logik(fall.art, fall.h);
        EXPECT_EQ(logik.Bereich(fall.hoehe), fall.bereich)
            << Name(fall.art) << " h=" << fall.h << " H=" << fall.hoehe;
    }
}

// A row of the list is visible at scroll value v when its top (row * h + v * h) lies
// between 0 and H - h. Each case starts from `wert`.
TEST(Farblistenlogik, auswahlWirdAlsObersteOderLetzteGanzeZeileSichtbarGemacht)
{
    struct Fall {
        Farblistenart art;
        int index;
        int wert;
        std::optional<int> neu;
    };
    const std::vector<Fall> faelle = {
        // h = 15, a control 153 high shows ten whole rows.
        {Net, 100, 0, -90},          // row 100 becomes the tenth visible row
        {Net, 5, -90, -4},           // row 5 above becomes the top row
        {Net, 5, -4, std::nullopt},  // top row: stays
        {Net, 14, -4, std::nullopt}, // tenth row: stays
        {Net, 15, -4, -5},           // eleventh, only partly visible
        {Net, 1, 0, std::nullopt},
        {Net, 10, 0, std::nullopt},
        {Net, 11, 0, -1},
        {Net, 140, 0, -130}, // the bottom of the scroll range
        {Net, 1, -130, 0},
        {Sb, 0, -50, 0}, // "[Std]" back on top
        {Sb, 0, 0, std::nullopt},
        {Sb, 9, 0, std::nullopt}, // row 9 is the tenth row
        {Sb, 10, 0, -1},
        {Sb, 100, 0, -91},
        {Sb, 5, -91, -5},
        {Sb, 140, 0, -131},
    };
    for (const auto& fall : faelle) {
        const Farblistenlogik logik(fall.art, 15);
        EXPECT_EQ(logik.BildlaufZurAuswahl(fall.index, fall.wert, 153), fall.neu)
            << Name(fall.art) << " index " << fall.index << " from " << fall.wert;
    }
}

TEST(Farblistenlogik, bildlaufFolgtDerAuswahlDurchEineFolgeVonSchreibvorgaengen)
{
    // The edge case from the look editor: h = 15, 153 pixels high, from the top.
    const Farblistenlogik logik(Net, 15);
    int wert = 0;
    for (const auto& [index, erwartet] : std::vector<std::pair<int, int>>{
             {100, -90}, {5, -4}, {14, -4}, {140, -130}, {131, -130}, {130, -129}, {1, 0}}) {
        if (const auto neu = logik.BildlaufZurAuswahl(index, wert, 153)) {
            wert = *neu;
        }
        EXPECT_EQ(wert, erwartet) << "index " << index;
        const int oben = logik.ZeileOben(index) + wert * 15;
        EXPECT_GE(oben, 0) << "index " << index;
        EXPECT_LE(oben, 153 - 15) << "index " << index;
    }
}

TEST(Farblistenlogik, steuerelementNiedrigerAlsEineZeileBleibtImBereich)
{
    const Farblistenlogik logik(Net, 15);
    const Bildlaufbereich bereich = logik.Bereich(10);
    const auto neu = logik.BildlaufZurAuswahl(140, 0, 10);
    ASSERT_TRUE(neu.has_value());
    EXPECT_GE(*neu, bereich.maximum);
    EXPECT_EQ(logik.BildlaufZurAuswahl(1, -30, 10), 0);
}

TEST(Farblistenlogik, markierungDecktDenTextteilOderDieGanzeStdZeile)
{
    struct Fall {
        Farblistenart art;
        int index;
        int bildbreite;
        Listenrechteck markierung;
    };
    const std::vector<Fall> faelle = {
        {Net, 1, 183, {27, 0, 156, 14}},   {Net, 100, 183, {27, 1485, 156, 14}},
        {Net, 1, 20, {27, 0, 0, 14}}, // narrower than the swatch: nothing to mark
        {Sb, 0, 60, {0, 0, 60, 14}},       {Sb, 1, 60, {17, 15, 43, 14}},
        {Sb, 140, 60, {17, 2100, 43, 14}},
    };
    for (const auto& fall : faelle) {
        const Farblistenlogik logik(fall.art, 15);
        EXPECT_EQ(logik.Markierung(fall.index, fall.bildbreite), fall.markierung)
            << Name(fall.art) << " index " << fall.index;
    }
}

TEST(Farblistenlogik, farbfelderLassenLueckeVorDemTextUndLeerzeileDarunter)
{
    const Farblistenlogik net(Net, 15);
    EXPECT_EQ(net.Farbfeld(38), (Listenrechteck{0, 37 * 15, 26, 14}));
    EXPECT_EQ(net.TextLinks(38), 27);

    const Farblistenlogik sb(Sb, 15);
    EXPECT_EQ(sb.Farbfeld(1), (Listenrechteck{0, 15, 16, 14}));
    EXPECT_EQ(sb.TextLinks(1), 17);
    EXPECT_EQ(sb.Farbfeld(0), std::nullopt);
    EXPECT_EQ(sb.TextLinks(0), 0);
}

TEST(Farblistenlogik, druckWaehltDieZeileDarunterOderUnterhalbDerListeNichts)
{
    struct Fall {
        Farblistenart art;
        double y;
        std::optional<int> index;
    };
    const std::vector<Fall> faelle = {
        {Net, 0, 1},
        {Net, 14, 1},
        {Net, 14.4, 1},
        {Net, 14.5, 1},
        {Net, 14.6, 2},
        {Net, 15, 2},
        {Net, 15.5, 2},
        {Net, 37 * 15 + 7, 38},
        {Net, 2099, 140},
        {Net, 2100, std::nullopt},
        {Net, 2114, std::nullopt},
        {Net, 5000, std::nullopt},
        {Sb, 0, 0},
        {Sb, 14, 0},
        {Sb, 15, 1},
        {Sb, 2114, 140},
        {Sb, 2115, std::nullopt},
        {Sb, 2129, std::nullopt},
    };
    for (const auto& fall : faelle) {
        const Farblistenlogik logik(fall.art, 15);
        EXPECT_EQ(logik.IndexBeiDruck(fall.y), fall.index) << Name(fall.art) << " y=" << fall.y;
    }
}

TEST(Farblistenlogik, zeilentexte)
{
    struct Fall {
        Farblistenart art;
        int index;
        std::string text;
    };
    const std::vector<Fall> faelle = {
        {Net, 1, "001 Black"}, {Net, 38, "038 Khaki"}, {Net, 140, "140 Lavenderblush"},
        {Sb, 0, "[Std]"},      {Sb, 1, "001"},         {Sb, 38, "038"},
        {Sb, 140, "140"},
    };
    for (const auto& fall : faelle) {
        const Farblistenlogik logik(fall.art, 15);
        EXPECT_EQ(logik.Zeilentext(fall.index), fall.text) << Name(fall.art) << " " << fall.index;
    }
}

TEST(Farblistenlogik, tooltipNenntDieFarbeUnterDemZeiger)
{
    struct Fall {
        Farblistenart art;
        double y;
        std::string text;
    };
    const std::vector<Fall> faelle = {
        {Net, 0, "1 Black - #000000"},
        {Net, 37 * 15 + 3, "38 Khaki - #F0E68C"},
        {Net, 2099, "140 Lavenderblush - #FFF0F5"},
        {Net, 2100, ""}, // the empty last row
        {Net, 9000, ""},
        {Net, -20, ""},
        {Sb, 0, "Windows-Standardfarben verwenden"},
        {Sb, 14, "Windows-Standardfarben verwenden"},
        {Sb, 30, "2 DimGray - #696969"},
        {Sb, 2114, "140 Lavenderblush - #FFF0F5"},
        {Sb, 2115, ""},
        {Sb, -20, ""},
    };
    for (const auto& fall : faelle) {
        const Farblistenlogik logik(fall.art, 15);
        EXPECT_EQ(logik.Tooltip(fall.y), fall.text) << Name(fall.art) << " y=" << fall.y;
    }
}

TEST(Farblistenlogik, tastenBewegenDieAuswahlInnerhalbDerListe)
{
    struct Fall {
        Farblistenart art;
        Listentaste taste;
        int index;
        int erwartet;
    };
    // h = 15 in a control 153 pixels high: ten whole rows, a page moves by nine.
    const std::vector<Fall> faelle = {
        {Net, Listentaste::Runter, 1, 2},       {Net, Listentaste::Hoch, 38, 37},
        {Net, Listentaste::Hoch, 1, 1},         {Net, Listentaste::Runter, 140, 140},
        {Net, Listentaste::SeiteRunter, 1, 10}, {Net, Listentaste::SeiteHoch, 38, 29},
        {Net, Listentaste::SeiteHoch, 5, 1},    {Net, Listentaste::SeiteRunter, 135, 140},
        {Net, Listentaste::Anfang, 77, 1},      {Net, Listentaste::Ende, 77, 140},
        {Sb, Listentaste::Hoch, 1, 0},          {Sb, Listentaste::Hoch, 0, 0},
        {Sb, Listentaste::Anfang, 140, 0},      {Sb, Listentaste::SeiteHoch, 4, 0},
    };
    for (const auto& fall : faelle) {
        const Farblistenlogik logik(fall.art, 15);
        EXPECT_EQ(logik.IndexNachTaste(fall.taste, fall.index, 153), fall.erwartet)
            << Name(fall.art) << " key " << static_cast<int>(fall.taste) << " from " << fall.index;
    }
    // A control lower than two rows still pages by one row.
    EXPECT_EQ(Farblistenlogik(Net, 15).IndexNachTaste(Listentaste::SeiteRunter, 3, 20), 4);
}

TEST(Farblistenlogik, getippteBuchstabenFindenDieNaechsteFarbeNachName)
{
    struct Fall {
        Farblistenart art;
        const char* eingabe;
        int index;
        std::optional<int> erwartet;
    };
    const std::vector<Fall> faelle = {
        {Net, "k", 1, 38},        // Khaki
        {Net, "K", 1, 38},        // any case
        {Net, "b", 1, 24},        // a new search starts after the selected entry: Brown
        {Net, "b", 24, 36},       // ... and steps on: BurlyWood
        {Net, "bb", 24, 36},      // the same letter again steps as well
        {Net, "Bb", 24, 36},      // in any case
        {Net, "b", 118, 1},       // round from the top: Black
        {Net, "bl", 24, 46},      // more letters search on from the selected entry
        {Net, "bl", 46, 46},      // ... which may be the entry itself
        {Net, "lightg", 1, 6},    // LightGrey
        {Net, "lightgo", 1, 48},  // LightGoldenrodYellow
        {Net, "lightgr", 48, 73}, // LightGreen
        {Net, "whitesmoke", 9, 8},
        {Net, "03", 1, 30}, // by the number
        {Net, "138", 1, 138},
        {Net, "xyz", 5, std::nullopt},
        {Sb, "s", 140, 0}, // "[Std]" for "Std"
        {Sb, "[", 3, 0},
        {Sb, "kh", 0, 38}, // the lists without names find them all the same
        {Sb, "0", 0, 1},
    };
    for (const auto& fall : faelle) {
        const Farblistenlogik logik(fall.art, 15);
        EXPECT_EQ(logik.IndexZuEingabe(fall.eingabe, fall.index), fall.erwartet)
            << Name(fall.art) << " \"" << fall.eingabe << "\" from " << fall.index;
    }
    EXPECT_EQ(Farblistenlogik(Net, 15).IndexZuEingabe("", 5), std::nullopt);
}

TEST(Farblistenlogik, eintragstextNenntDieFarbeInBeidenArten)
{
    EXPECT_EQ(Farblistenlogik(Net, 15).Eintragstext(8), "008 WhiteSmoke");
    EXPECT_EQ(Farblistenlogik(Sb, 15).Eintragstext(48), "048 LightGoldenrodYellow");
    EXPECT_EQ(Farblistenlogik(Sb, 15).Eintragstext(0), "[Std]");
    EXPECT_EQ(Farblistenlogik(Sb, 15).Zeilentext(48), "048"); // the row itself stays short
}

TEST(Farblistenlogik, zeilenBreiterAlsDieListeBekommenEinenWaagrechtenBalken)
{
    const Farblistenlogik logik(Net, 15);
    // Everything fits: the layout of old, the rows show in the whole height.
    const Listenanordnung passt = logik.Anordnung(200, 153, 17, 150);
    EXPECT_EQ(passt.bildbreite, 183);
    EXPECT_EQ(passt.blf, (Listenrechteck{183, 0, 17, 136}));
    EXPECT_EQ(passt.befListe, (Listenrechteck{184, 136, 16, 17}));
    EXPECT_FALSE(passt.quer.has_value());
    EXPECT_EQ(passt.sichtbareHoehe, 153);
    EXPECT_EQ(passt.querMaximum, 0);
    EXPECT_EQ(logik.Anordnung(200, 153, 17, 183).quer, std::nullopt); // exactly fits

    // A row reaches 40 pixels further than the visible part: the picture is as wide as
    // that row, a bar below the list beside the button scrolls it sideways, and the rows
    // show above the bar.
    const Listenanordnung breit = logik.Anordnung(116, 153, 17, 139);
    EXPECT_EQ(breit.bildbreite, 139);
    EXPECT_EQ(breit.blf, (Listenrechteck{99, 0, 17, 136}));
    EXPECT_EQ(breit.befListe, (Listenrechteck{100, 136, 16, 17}));
    ASSERT_TRUE(breit.quer.has_value());
    EXPECT_EQ(*breit.quer, (Listenrechteck{0, 136, 99, 17}));
    EXPECT_EQ(breit.querMaximum, 40);
    EXPECT_EQ(breit.sichtbareHoehe, 136);
    // The vertical range follows the visible height: 136 / 15 = 9.07 rows.
    EXPECT_EQ(logik.Bereich(breit.sichtbareHoehe).maximum, (136 - 2115) / 15);
}

} // namespace
} // namespace vespera
