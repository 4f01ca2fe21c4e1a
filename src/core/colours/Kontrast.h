#pragma once

// Contrast of a look's colours as WCAG 2.x measures it: the relative luminance of an sRGB
// colour, the contrast ratio of two colours, and the pairs of a look (text, links and
// title lines on their backgrounds) that fall short of 4.5:1 (3:1 for large text).
// The messages are Windows-1252, like every text of the core.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vespera {

struct Einstellung;

// Relative luminance (0 black .. 1 white) of a colour value as the colour table holds it:
// red + 256 * green + 65536 * blue.
double RelativeLuminanz(std::uint32_t rgb);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter colour: 1 (equal) .. 21 (black on white).
double Kontrastverhaeltnis(std::uint32_t rgb1, std::uint32_t rgb2);

// Large text: at least 24 CSS pixels, or at least 18.66 pixels (14 pt) in bold.
bool GrosseSchrift(double pixel, bool fett);

// The least ratio text of that size needs: 3 for large text, else 4.5.
double MindestKontrast(double pixel, bool fett);

// True when `verhaeltnis` reaches `mindestens`. A hair of tolerance absorbs the rounding of
// the arithmetic, so that a ratio shown as the threshold always passes.
bool KontrastReicht(double verhaeltnis, double mindestens);

// A ratio as the messages show it: one decimal, rounded down, with a comma ("2,9"; 21
// gives "21,0"). Rounded down so that a pair shown as "4,5" really reaches 4.5.
std::string KontrastText(double verhaeltnis);

// One pair of a look's colours: the captions of the two colour fields as the window's
// editor labels them, their ratio and the least ratio the text in that colour needs.
struct Kontrastpaar {
    std::string Vordergrund; // e.g. "Schriftfarbe"
    std::string Hintergrund; // e.g. "Hintergrundfarbe"
    double Verhaeltnis = 1.0;
    double Mindestens = 4.5;

    bool Reicht() const { return KontrastReicht(Verhaeltnis, Mindestens); }
    // "Schriftfarbe auf Hintergrundfarbe: Kontrast 2,9:1 – empfohlen sind mindestens 4,5:1"
    // (the dash is Windows-1252's en dash).
    std::string Meldung() const;
};

// Every pair the pages of look `e` show: text on the page background, links on the page
// background, the title lines' text on the background of title line 1 and of line 2. A
// pair with a colour index outside the table (no colour set) is left out.
std::vector<Kontrastpaar> Kontrastpaare(const Einstellung& e);

// Said after the pairs that fall short: the modern pages take for each the nearest shade
// of the colour that reaches the contrast; the look and the classic pages keep it.
inline constexpr std::string_view KontrastHinweisModern =
    "Die modernen Seiten verwenden daf\xFCr den n\xE4"
    "chsten Farbton, der den Kontrast "
    "erreicht; die Einstellung und die klassischen Seiten bleiben, wie sie sind.";

// The pairs of `e` that fall short, in the order of Kontrastpaare; empty when all reach.
std::vector<Kontrastpaar> KontrastMaengel(const Einstellung& e);

} // namespace vespera
