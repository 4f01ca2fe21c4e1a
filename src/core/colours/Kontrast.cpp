#include "colours/Kontrast.h"

#include "colours/Farbtabelle.h"
// Only the look's record (a plain struct) is read here; the settings library is not needed.
#include "settings/Einstellung.h"

#include <algorithm>
#include <cmath>

namespace vespera {

namespace {

// Tolerance of the comparisons and of the rounding down: far below what one step of an
// 8-bit channel changes, far above the error of the arithmetic.
constexpr double kToleranz = 1e-9;

// One sRGB channel (0..255) as linear light.
double Linear(std::uint32_t kanal)
{
    const double c = static_cast<double>(kanal) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// How large the smallest text is that a foreground colour is written in. A colour counts
// as large text only when all of its text is large, so the smallest one decides.
// The pages give sizes as HTML font sizes over the browser's 16 px: size 1 = 10 px,
// 2 = 13 px, 3 = 16 px; "Schrift groß" raises every text by one size.
//  - Schriftfarbe: date, Losung and Lehrtext at size 2 (3), the closing line "Die
//    Losungen" at size 1 (2); the bold parts of the texts are no larger.
//  - Hyperlinkfarbe: the closing line's links and the calendar's day links at size 1 (2).
//  - Schriftfarbe der Titelzeilen: "Zum Kalender", "Tag zurück", the month names at size 2
//    (3); the calendar's bold headings are no larger.
// The largest of them, 16 px bold, stays below 18.66 px: every pair of a look needs 4.5:1.
struct Schrift {
    double Pixel;
    bool Fett;
};

// The smallest text of a colour: the HTML size it has without "Schrift groß".
Schrift KleinsteSchrift(const Einstellung& e, int htmlGroesse)
{
    constexpr double pixel[] = {10.0, 13.0, 16.0};
    const int groesse = std::clamp(htmlGroesse + (e.SchriftGross != 0 ? 1 : 0), 1, 3);
    return {pixel[groesse - 1], false};
}

// The colour value of a table index, or nothing when the index names no colour.
bool Farbwert(std::int16_t index, std::uint32_t& rgb)
{
    if (index < 1 || index > FarbAnzahl) {
        return false;
    }
    rgb = FarbwertRgb(index);
    return true;
}

} // namespace

double RelativeLuminanz(std::uint32_t rgb)
{
    const double rot = Linear(rgb & 0xFFu);
    const double gruen = Linear((rgb >> 8) & 0xFFu);
    const double blau = Linear((rgb >> 16) & 0xFFu);
    return 0.2126 * rot + 0.7152 * gruen + 0.0722 * blau;
}

double Kontrastverhaeltnis(std::uint32_t rgb1, std::uint32_t rgb2)
{
    const double l1 = RelativeLuminanz(rgb1);
    const double l2 = RelativeLuminanz(rgb2);
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

bool GrosseSchrift(double pixel, bool fett)
{
    return pixel >= 24.0 || (fett && pixel >= 18.66);
}

double MindestKontrast(double pixel, bool fett)
{
    return GrosseSchrift(pixel, fett) ? 3.0 : 4.5;
}

bool KontrastReicht(double verhaeltnis, double mindestens)
{
    return verhaeltnis + kToleranz >= mindestens;
}

std::string KontrastText(double verhaeltnis)
{
    const auto zehntel = static_cast<long long>(std::floor(verhaeltnis * 10.0 + kToleranz));
    return std::to_string(zehntel / 10) + "," + std::to_string(zehntel % 10);
}

std::string Kontrastpaar::Meldung() const
{
    // The threshold as it is usually written: "4,5" and "3".
    const std::string mindestens = Mindestens == std::floor(Mindestens)
                                       ? std::to_string(static_cast<int>(Mindestens))
                                       : KontrastText(Mindestens);
    return Vordergrund + " auf " + Hintergrund + ": Kontrast " + KontrastText(Verhaeltnis) +
           ":1 \x96 empfohlen sind mindestens " + mindestens + ":1";
}

std::vector<Kontrastpaar> Kontrastpaare(const Einstellung& e)
{
    // The title colours are checked whatever the title-line switches say: besides the
    // switched title lines, the calendar writes its month names on the background of line 2
    // and its information heading on that of line 1 in every look.
    struct Paar {
        const char* vordergrund;
        std::int16_t vordergrundFarbe;
        const char* hintergrund;
        std::int16_t hintergrundFarbe;
        Schrift schrift;
    };
    const Paar paare[] = {
        {"Schriftfarbe", e.Schriftfarbe, "Hintergrundfarbe", e.Hintergrundfarbe,
         KleinsteSchrift(e, 1)},
        {"Hyperlinkfarbe", e.Hyperlinkfarbe, "Hintergrundfarbe", e.Hintergrundfarbe,
         KleinsteSchrift(e, 1)},
        {"Schriftfarbe der Titelzeilen", e.TitelSchriftfarbe, "Hintergrundfarbe 1. Zeile",
         e.Titel1Hintergrund, KleinsteSchrift(e, 2)},
        {"Schriftfarbe der Titelzeilen", e.TitelSchriftfarbe, "Hintergrundfarbe 2. Zeile",
         e.Titel2Hintergrund, KleinsteSchrift(e, 2)},
    };
    std::vector<Kontrastpaar> ergebnis;
    for (const Paar& p : paare) {
        std::uint32_t vorne = 0;
        std::uint32_t hinten = 0;
        if (!Farbwert(p.vordergrundFarbe, vorne) || !Farbwert(p.hintergrundFarbe, hinten)) {
            continue;
        }
        ergebnis.push_back({p.vordergrund, p.hintergrund, Kontrastverhaeltnis(vorne, hinten),
                            MindestKontrast(p.schrift.Pixel, p.schrift.Fett)});
    }
    return ergebnis;
}

std::vector<Kontrastpaar> KontrastMaengel(const Einstellung& e)
{
    std::vector<Kontrastpaar> maengel = Kontrastpaare(e);
    std::erase_if(maengel, [](const Kontrastpaar& p) { return p.Reicht(); });
    return maengel;
}

} // namespace vespera
