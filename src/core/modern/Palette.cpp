#include "modern/Palette.h"

#include "colours/Farbtabelle.h"
#include "colours/Kontrast.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vespera::modern {

namespace {

struct Hsl {
    double H = 0, S = 0, L = 0; // hue 0..360, saturation and lightness 0..1
};

Hsl ZuHsl(Rgb f)
{
    const double r = f.R / 255.0, g = f.G / 255.0, b = f.B / 255.0;
    const double hoch = std::max({r, g, b}), tief = std::min({r, g, b});
    Hsl h;
    h.L = (hoch + tief) / 2;
    const double d = hoch - tief;
    if (d <= 0) {
        return h;
    }
    h.S = h.L > 0.5 ? d / (2 - hoch - tief) : d / (hoch + tief);
    if (hoch == r) {
        h.H = std::fmod((g - b) / d + 6, 6);
    } else if (hoch == g) {
        h.H = (b - r) / d + 2;
    } else {
        h.H = (r - g) / d + 4;
    }
    h.H *= 60;
    return h;
}

Rgb ZuRgb(Hsl h)
{
    const double c = (1 - std::fabs(2 * h.L - 1)) * h.S;
    const double x = c * (1 - std::fabs(std::fmod(h.H / 60, 2) - 1));
    const double m = h.L - c / 2;
    double r = 0, g = 0, b = 0;
    const int sektor = static_cast<int>(h.H / 60) % 6;
    switch (sektor) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    const auto kanal = [m](double wert) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(wert + m, 0.0, 1.0) * 255));
    };
    return {kanal(r), kanal(g), kanal(b)};
}

// The colour as the colour table and the contrast rule hold it: red + 256 * green +
// 65536 * blue.
std::uint32_t Tabellenwert(Rgb farbe)
{
    return farbe.R + 256u * farbe.G + 65536u * farbe.B;
}

// The colour's hue at the given lightness, with at most the given saturation.
Rgb Umfaerben(Rgb farbe, double hoechsteSaettigung, double helligkeit)
{
    Hsl h = ZuHsl(farbe);
    h.S = std::min(h.S, hoechsteSaettigung);
    h.L = helligkeit;
    return ZuRgb(h);
}

// A light text colour of the colour's hue that reaches 4.5:1 against every background:
// starting at `helligkeit`, made lighter step by step (white at the latest, which
// reaches 4.5:1 against every background the dark palette uses).
Rgb Lesbar(Rgb farbe, double hoechsteSaettigung, double helligkeit,
           std::initializer_list<Rgb> hintergruende)
{
    constexpr double kZiel = 4.5;
    for (double l = helligkeit; l < 1.0; l += 0.02) {
        const Rgb kandidat = Umfaerben(farbe, hoechsteSaettigung, l);
        bool reicht = true;
        for (const Rgb& hg : hintergruende) {
            reicht = reicht && Kontrast(kandidat, hg) >= kZiel;
        }
        if (reicht) {
            return kandidat;
        }
    }
    return {255, 255, 255};
}

} // namespace

std::string HexText(Rgb farbe)
{
    static constexpr char kZiffern[] = "0123456789ABCDEF";
    std::string text = "#";
    for (const std::uint8_t kanal : {farbe.R, farbe.G, farbe.B}) {
        text += kZiffern[kanal >> 4];
        text += kZiffern[kanal & 15];
    }
    return text;
}

Rgb Farbwert(int farbindex)
{
    // FarbwertRgb holds red + 256 * green + 65536 * blue.
    const std::uint32_t wert = FarbwertRgb(farbindex);
    return {static_cast<std::uint8_t>(wert & 255), static_cast<std::uint8_t>((wert >> 8) & 255),
            static_cast<std::uint8_t>((wert >> 16) & 255)};
}

double Leuchtdichte(Rgb farbe)
{
    return RelativeLuminanz(Tabellenwert(farbe));
}

double Kontrast(Rgb a, Rgb b)
{
    return Kontrastverhaeltnis(Tabellenwert(a), Tabellenwert(b));
}

Palette LookPalette(const Einstellung& e)
{
    return {Farbwert(e.Hintergrundfarbe),  Farbwert(e.Schriftfarbe),
            Farbwert(e.Hyperlinkfarbe),    Farbwert(e.Titel1Hintergrund),
            Farbwert(e.Titel2Hintergrund), Farbwert(e.TitelSchriftfarbe)};
}

bool IstDunkel(const Palette& p)
{
    // Mid grey (#777777) has a luminance of about 0.18.
    return Leuchtdichte(p.Hintergrund) < 0.18;
}

Palette DunklePalette(const Palette& hell)
{
    if (IstDunkel(hell)) {
        return hell;
    }
    Palette d;
    d.Hintergrund = Umfaerben(hell.Hintergrund, 0.25, 0.11);
    d.Titel1 = Umfaerben(hell.Titel1, 0.35, 0.22);
    d.Titel2 = Umfaerben(hell.Titel2, 0.30, 0.17);
    d.Schrift = Lesbar(hell.Schrift, 0.20, 0.88, {d.Hintergrund});
    d.Link = Lesbar(hell.Link, 0.90, 0.72, {d.Hintergrund});
    d.Titelschrift = Lesbar(hell.Titelschrift, 0.20, 0.90, {d.Titel1, d.Titel2});
    return d;
}

Rgb LesbarerFarbton(Rgb farbe, Rgb hintergrund)
{
    if (Kontrast(farbe, hintergrund) >= MindestKontrastSeiten) {
        return farbe;
    }
    // Lightness in small steps away from the colour's own, both ways at once; the first
    // shade that reaches is the nearest. Black or white reach against any background
    // (at least 4.58:1), so the search always ends.
    // A hair above the threshold, so that no checker's rounding puts the shade below it.
    constexpr double kZiel = MindestKontrastSeiten + 0.05;
    const Hsl h = ZuHsl(farbe);
    for (double schritt = 0.005; schritt <= 1.0; schritt += 0.005) {
        for (const double l : {h.L - schritt, h.L + schritt}) {
            if (l < 0.0 || l > 1.0) {
                continue;
            }
            Hsl k = h;
            k.L = l;
            const Rgb kandidat = ZuRgb(k);
            if (Kontrast(kandidat, hintergrund) >= kZiel) {
                return kandidat;
            }
        }
    }
    const Rgb schwarz{0, 0, 0}, weiss{255, 255, 255};
    return Kontrast(schwarz, hintergrund) >= Kontrast(weiss, hintergrund) ? schwarz : weiss;
}

Palette LesbarePalette(const Palette& p)
{
    Palette l = p;
    l.Schrift = LesbarerFarbton(p.Schrift, p.Hintergrund);
    l.Link = LesbarerFarbton(p.Link, p.Hintergrund);
    l.Titelschrift = LesbarerFarbton(p.Titelschrift, p.Titel1);
    return l;
}

Rgb TitelschriftZeile2(const Palette& p)
{
    return LesbarerFarbton(p.Titelschrift, p.Titel2);
}

} // namespace vespera::modern
