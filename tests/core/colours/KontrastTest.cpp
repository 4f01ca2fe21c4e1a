// Contrast of colours and of a look's colour pairs. The expected ratios are the published
// WCAG figures of well-known pairs, not values taken from the code.

#include "colours/Farbtabelle.h"
#include "colours/Kontrast.h"
#include "settings/Einstellung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vespera {
namespace {

// "#RRGGBB" as the table's value: red + 256 * green + 65536 * blue.
std::uint32_t Rgb(const char* hex)
{
    // Skipping the leading '#' leaves six hex digits, which are read as one number in base 16;
    // "#0A0A0A" gives 0x0A0A0A.
    const unsigned long wert = std::stoul(std::string(hex + 1), nullptr, 16);
    const auto rot = static_cast<std::uint32_t>((wert >> 16) & 0xFFu);
    const auto gruen = static_cast<std::uint32_t>((wert >> 8) & 0xFFu);
    const auto blau = static_cast<std::uint32_t>(wert & 0xFFu);
    // The table stores the channels in the reverse order of the hex string: "#FF0000" becomes 255,
    // while "#0000FF" becomes 255 * 65536 = 16711680.
    return rot + 256u * gruen + 65536u * blau;
}

// Each primary at full strength must give exactly its own channel weight, so each channel's weight
// is checked on its own.
TEST(Kontrast, LuminanzDerGrundfarbenGewichtetJedenKanalRichtig)
{
    // A swapped channel order would give red the weight of blue.
    EXPECT_DOUBLE_EQ(RelativeLuminanz(Rgb("#000000")), 0.0);
    // The three weights add up to 1 for white; the 1e-12 tolerance leaves room for floating-point
    // rounding in that sum.
    EXPECT_NEAR(RelativeLuminanz(Rgb("#FFFFFF")), 1.0, 1e-12);
    EXPECT_NEAR(RelativeLuminanz(Rgb("#FF0000")), 0.2126, 1e-12);
    EXPECT_NEAR(RelativeLuminanz(Rgb("#00FF00")), 0.7152, 1e-12);
    EXPECT_NEAR(RelativeLuminanz(Rgb("#0000FF")), 0.0722, 1e-12);
    // Below the knee the curve is linear: 10/255 / 12.92.
    EXPECT_NEAR(RelativeLuminanz(Rgb("#0A0A0A")), 10.0 / 255.0 / 12.92, 1e-12);
}

TEST(Kontrast, VerhaeltnisUndAnzeigeBekannterPaare)
{
    // Each row fixes three results for one pair: the ratio, its one-decimal text with a comma, and
    // whether it passes at 4.5:1.
    const struct {
        const char* vorne;
        const char* hinten;
        double verhaeltnis;
        const char* text;
        bool reicht; // at 4.5:1
    } faelle[] = {
        {"#000000", "#FFFFFF", 21.0, "21,0", true},
        {"#FFFFFF", "#000000", 21.0, "21,0", true},  // the order does not matter
        {"#F0E68C", "#F0E68C", 1.0, "1,0", false},   // identical colours
        {"#808080", "#FFFFFF", 3.949, "3,9", false}, // Gray on White
        {"#0000FF", "#000000", 2.444, "2,4", false}, // Blue links on Black
        {"#0000FF", "#FFFFFF", 8.592, "8,5", true},  // Blue links on White
        // The border: 4.48 would be shown as 4,5 if rounded to the nearest.
        {"#777777", "#FFFFFF", 4.478, "4,4", false},
        {"#767676", "#FFFFFF", 4.542, "4,5", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.vorne) + " auf " + f.hinten);
        const double v = Kontrastverhaeltnis(Rgb(f.vorne), Rgb(f.hinten));
        // A tolerance of 0.0005 matches the three decimals given for the expected ratios.
        EXPECT_NEAR(v, f.verhaeltnis, 0.0005);
        // The text is cut off rather than rounded: 8.592 shows as "8,5" and 4.478 as "4,4".
        EXPECT_EQ(KontrastText(v), f.text);
        EXPECT_EQ(KontrastReicht(v, 4.5), f.reicht);
    }
}

TEST(Kontrast, AnzeigeRundetAbUndNieAufDieSchwelle)
{
    // Cutting off means a ratio just below a threshold can never be shown as reaching it: 4.4999
    // shows as "4,4", and only 4.5 itself shows "4,5".
    EXPECT_EQ(KontrastText(4.4999), "4,4");
    EXPECT_EQ(KontrastText(4.5), "4,5");
    EXPECT_EQ(KontrastText(2.96), "2,9");
    EXPECT_EQ(KontrastText(2.99999), "2,9");
    EXPECT_EQ(KontrastText(3.0), "3,0");
    EXPECT_EQ(KontrastText(20.99), "20,9");
    // Over every pair of the table: a pair shown at or above a threshold reaches it, and
    // one that falls short is shown below it.
    for (int a = 1; a <= FarbAnzahl; ++a) {
        // Colour indices run from 1 to FarbAnzahl inclusive, and every ordered pair is checked,
        // including a colour on itself.
        for (int b = 1; b <= FarbAnzahl; ++b) {
            const double v = Kontrastverhaeltnis(FarbwertRgb(a), FarbwertRgb(b));
            const std::string text = KontrastText(v);
            // The text is parsed back into a number: "4,4" becomes 4 + 4 / 10 = 4.4.
            const double gezeigt = std::stod(text.substr(0, text.find(','))) +
                                   std::stod(text.substr(text.find(',') + 1)) / 10.0;
            for (const double schwelle : {3.0, 4.5}) {
                // The 1e-12 slack absorbs binary rounding of the tenth. ASSERT stops at the first
                // pair whose shown value and pass result disagree.
                ASSERT_EQ(KontrastReicht(v, schwelle), gezeigt >= schwelle - 1e-12)
                    << Farbname(a) << " auf " << Farbname(b) << ": " << v << " als " << text;
            }
        }
    }
}

TEST(Kontrast, GrosseSchriftAbVierundzwanzigPixelOderFettAbAchtzehnKommaSechsSechs)
{
    const struct {
        double pixel;
        bool fett;
        double mindestens;
    } faelle[] = {
        {24.0, false, 3.0}, {23.9, false, 4.5},  {30.0, false, 3.0}, {18.66, true, 3.0},
        {18.6, true, 4.5},  {18.66, false, 4.5}, {16.0, true, 4.5},  {10.0, false, 4.5},
    };
    for (const auto& f : faelle) {
        // Normal text counts as large from 24 px, and bold text from 18.66 px. Bold alone does not
        // count: bold 16 px and bold 18.6 px still need 4.5.
        EXPECT_EQ(MindestKontrast(f.pixel, f.fett), f.mindestens)
            << f.pixel << (f.fett ? " fett" : "");
        // GrosseSchrift must be true exactly when the minimum is 3.0, which keeps the two
        // functions in step.
        EXPECT_EQ(GrosseSchrift(f.pixel, f.fett), f.mindestens == 3.0) << f.pixel;
    }
}

// A look with the standard colours: black text on white, blue links, black titles on
// PaleGoldenrod and Beige.
Einstellung Standardfarben()
{
    // The indices follow the colours named above: 1 for black, 9 for white, 95 for the blue link
    // colour, and 40 and 51 for PaleGoldenrod and Beige as the title backgrounds.
    Einstellung e;
    e.Schriftfarbe = 1;
    e.Hintergrundfarbe = 9;
    e.Hyperlinkfarbe = 95;
    e.TitelSchriftfarbe = 1;
    e.Titel1Hintergrund = 40;
    e.Titel2Hintergrund = 51;
    // All four title-row switches are on here; the Beige case turns them off and still expects
    // messages.
    e.ZeileZumKalender = 1;
    e.ZeileTagZurueck = 1;
    e.KalenderZeile1 = 1;
    e.KalenderZeile2 = 1;
    return e;
}

// Collects the message text of each shortcoming that KontrastMaengel reports, in the order it
// reports them.
std::vector<std::string> Meldungen(const Einstellung& e)
{
    std::vector<std::string> meldungen;
    for (const Kontrastpaar& p : KontrastMaengel(e)) {
        meldungen.push_back(p.Meldung());
    }
    return meldungen;
}

TEST(Kontrast, PaareEinerEinstellung)
{
    // All four pairs of the standard look reach 4.5:1.
    const Einstellung standard = Standardfarben();
    const std::vector<Kontrastpaar> paare = Kontrastpaare(standard);
    // The pairs come in a fixed order: text, links, title on row 1, title on row 2.
    ASSERT_EQ(paare.size(), 4u);
    EXPECT_EQ(paare[0].Vordergrund + "/" + paare[0].Hintergrund, "Schriftfarbe/Hintergrundfarbe");
    EXPECT_EQ(paare[1].Vordergrund + "/" + paare[1].Hintergrund, "Hyperlinkfarbe/Hintergrundfarbe");
    EXPECT_EQ(paare[2].Vordergrund + "/" + paare[2].Hintergrund,
              "Schriftfarbe der Titelzeilen/Hintergrundfarbe 1. Zeile");
    EXPECT_EQ(paare[3].Vordergrund + "/" + paare[3].Hintergrund,
              "Schriftfarbe der Titelzeilen/Hintergrundfarbe 2. Zeile");
    EXPECT_NEAR(paare[0].Verhaeltnis, 21.0, 1e-9);
    EXPECT_NEAR(paare[1].Verhaeltnis, 8.592, 0.0005);
    EXPECT_TRUE(KontrastMaengel(standard).empty());

    const struct {
        const char* fall;
        // A plain function pointer is enough, because lambdas without captures convert to one.
        void (*aendern)(Einstellung&);
        std::vector<std::string> meldungen;
    } faelle[] = {
        {"DimGray auf LightGrey (z.B.: Grau in Grau)",
         [](Einstellung& e) {
             // Links are set to black so that only the text pair (3,6:1) falls short.
             e.Schriftfarbe = 2;
             e.Hintergrundfarbe = 6;
             e.Hyperlinkfarbe = 1;
         },
         {"Schriftfarbe auf Hintergrundfarbe: Kontrast 3,6:1 \x96 empfohlen sind mindestens 4,5:1"}},
        {"blaue Links auf Schwarz (z.B.: Schwarz Neon)",
         [](Einstellung& e) {
             // The background turns black while the text and title colours are changed to pass,
             // which leaves the blue links, at 2.444, shown as "2,4", as the only failure.
             e.Hintergrundfarbe = 1;
             e.Schriftfarbe = 65;
             e.TitelSchriftfarbe = 18;
             e.Titel1Hintergrund = 1;
             e.Titel2Hintergrund = 1;
         },
         {"Hyperlinkfarbe auf Hintergrundfarbe: Kontrast 2,4:1 \x96 empfohlen sind mindestens 4,5:1"}},
        {"Titelschrift Beige: auf PaleGoldenrod 1,1, auf Beige 1,0; auch ohne Titelzeilen",
         [](Einstellung& e) {
             // The title text takes the same index as the row-2 background, which gives 1,0.
             // Turning the rows off does not remove the two title pairs.
             e.TitelSchriftfarbe = 51;
             e.ZeileZumKalender = 0;
             e.ZeileTagZurueck = 0;
             e.KalenderZeile1 = 0;
             e.KalenderZeile2 = 0;
         },
         {"Schriftfarbe der Titelzeilen auf Hintergrundfarbe 1. Zeile: Kontrast 1,1:1 \x96 empfohlen sind "
          "mindestens 4,5:1",
          "Schriftfarbe der Titelzeilen auf Hintergrundfarbe 2. Zeile: Kontrast 1,0:1 \x96 empfohlen sind "
          "mindestens 4,5:1"}},
        {"Gray auf White, auch mit großer Schrift (16 px bleibt normale Schrift)",
         [](Einstellung& e) {
             e.Schriftfarbe = 3;
             // The SchriftGross setting does not lower the minimum here: the message still asks
             // for 4,5.
             e.SchriftGross = 1;
         },
         {"Schriftfarbe auf Hintergrundfarbe: Kontrast 3,9:1 \x96 empfohlen sind mindestens 4,5:1"}},
        {"Olive: schwarze Schrift reicht, MediumSeaGreen-Links nicht",
         [](Einstellung& e) {
             // Only the background and the link colour change, so the text pair keeps black on
             // Olive and passes.
             e.Hintergrundfarbe = 17;
             e.Hyperlinkfarbe = 80;
         },
         {"Hyperlinkfarbe auf Hintergrundfarbe: Kontrast 1,5:1 \x96 empfohlen sind mindestens 4,5:1"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Each case starts from a fresh standard look, so changes made by one case never carry
        // into the next.
        Einstellung e = Standardfarben();
        f.aendern(e);
        EXPECT_EQ(Meldungen(e), f.meldungen);
    }
}

TEST(Kontrast, PaarOhneFarbeFaelltWeg)
{
    // A colour index outside the table names no colour: nothing to judge.
    Einstellung e = Standardfarben();
    // Both indices lie outside the table. Text and links lose their background, and title row 2
    // loses its own, so three pairs drop out.
    e.Hintergrundfarbe = 0;
    e.Titel2Hintergrund = 141;
    const std::vector<Kontrastpaar> paare = Kontrastpaare(e);
    ASSERT_EQ(paare.size(), 1u);
    EXPECT_EQ(paare[0].Hintergrund, "Hintergrundfarbe 1. Zeile");
}

TEST(Kontrast, MeldungFuerGrosseSchriftNenntDreiZuEins)
{
    // The fields are: foreground name, background name, ratio 2.95 and required 3.0. The ratio
    // shows as "2,9", and the minimum is written "3:1", without a decimal.
    const Kontrastpaar paar{"Schriftfarbe", "Hintergrundfarbe", 2.95, 3.0};
    EXPECT_FALSE(paar.Reicht());
    EXPECT_EQ(
        paar.Meldung(),
        "Schriftfarbe auf Hintergrundfarbe: Kontrast 2,9:1 \x96 empfohlen sind mindestens 3:1");
}

} // namespace
} // namespace vespera
