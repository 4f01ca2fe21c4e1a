#pragma once

// The colours of the modern pages: the look's colours as chosen (light or dark, whatever
// the user picked) and a second palette for readers who ask for a dark page
// (prefers-color-scheme: dark). The dark palette keeps each colour's hue and turns the
// page around: dark backgrounds, light texts, each text colour made light enough to reach
// WCAG AA (4.5:1) against the backgrounds it stands on. A look that is dark already is its
// own dark palette.
// Either palette goes to the page through LesbarePalette: a text colour that falls short
// of 4.5:1 on its background is replaced by the nearest shade of its hue that reaches it.
// The look itself, and the classic pages, keep the colours as chosen.

#include "settings/Einstellung.h"

#include <cstdint>
#include <string>

namespace vespera::modern {

struct Rgb {
    std::uint8_t R = 0, G = 0, B = 0;
    bool operator==(const Rgb&) const = default;
};

// "#RRGGBB" (upper case) of a colour.
std::string HexText(Rgb farbe);
// The colour of a look's colour index (1..140); black outside the table.
Rgb Farbwert(int farbindex);

// Relative luminance (WCAG 2.x), 0 (black) .. 1 (white).
double Leuchtdichte(Rgb farbe);
// Contrast ratio of two colours (WCAG 2.x), 1 .. 21.
double Kontrast(Rgb a, Rgb b);

// The six colours a page uses.
struct Palette {
    Rgb Hintergrund, Schrift, Link;   // page, its text and links
    Rgb Titel1, Titel2, Titelschrift; // title line backgrounds and their text
    bool operator==(const Palette&) const = default;
};

// The least contrast of text on its background the pages keep (WCAG 2.1 AA).
inline constexpr double MindestKontrastSeiten = 4.5;

// The nearest shade of `farbe` (same hue and saturation, another lightness) that reaches
// MindestKontrastSeiten against `hintergrund`; `farbe` itself when it does already.
Rgb LesbarerFarbton(Rgb farbe, Rgb hintergrund);

// The look's colours as chosen.
Palette LookPalette(const Einstellung& e);
// Whether the page is dark (its background darker than mid grey): such a look is
// shown as it is in both colour schemes.
bool IstDunkel(const Palette& p);
// The palette for a dark colour scheme, made from the look (see above).
Palette DunklePalette(const Palette& hell);

// What the pages use of palette `p`: the texts and links on the page and the title lines'
// text on title line 1 made readable (LesbarerFarbton); the backgrounds as they are.
Palette LesbarePalette(const Palette& p);
// The title lines' text on title line 2, made readable there.
Rgb TitelschriftZeile2(const Palette& p);

} // namespace vespera::modern
