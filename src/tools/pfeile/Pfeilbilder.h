#pragma once

// The navigation arrows and the printer symbol as pixel grids, and their writers
// (Windows bitmaps through QImage, GIF files through giflib).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vespera::pfeile {

// A filled rectangle, both corners included.
struct Rechteck {
    int x1, y1, x2, y2;
};

struct Pfeilform {
    std::string_view Stamm; // file name stem, e.g. "xgoup"
    int Breite;
    int Hoehe;
    std::vector<Rechteck> Rechtecke;
};

// The four shapes in drawing order: up, down, left (previous day), right (next day).
const std::vector<Pfeilform>& Pfeilformen();

// Whether colour index `farbe` is one of the light colours that get a black background.
bool HelleFarbe(int farbe);

// A picture of palette indices, row by row from the top.
struct Pixelbild {
    int Breite = 0;
    int Hoehe = 0;
    std::vector<std::uint8_t> Punkte;

    std::uint8_t Punkt(int x, int y) const
    {
        return Punkte[static_cast<std::size_t>(y * Breite + x)];
    }
};

// The shape as a picture: 0 background, 1 arrow.
Pixelbild PfeilZeichnen(const Pfeilform& form);

// The printer symbol, 18 x 12: 0 transparent, the other indices as DruckerPalette().
Pixelbild DruckersymbolZeichnen();
const std::vector<std::uint32_t>& DruckerPalette(); // 0xRRGGBB per index

// File name of a shape in a colour: stem + three digits + extension ("xgoup001.bmp").
std::string Dateiname(const Pfeilform& form, int farbe, std::string_view endung);

// Writes the picture as a 24-bit Windows bitmap; `palette` maps index -> 0xRRGGBB.
bool BmpSchreiben(const Pixelbild& bild, const std::vector<std::uint32_t>& palette,
                  const std::filesystem::path& datei);

// Writes the picture as a GIF89a file in which palette index 0 is transparent.
bool GifSchreiben(const Pixelbild& bild, const std::vector<std::uint32_t>& palette,
                  const std::filesystem::path& datei, std::string& fehler);

// 0xRRGGBB of a colour table row.
std::uint32_t Rgb(int farbe);

// The bitmap sets of all 140 colours into <systemOrdner>/BilderBmpDunk and
// <systemOrdner>/BilderBmpHell. Returns false (with a message) on the first failure.
bool BitmapsErzeugen(const std::filesystem::path& systemOrdner, std::string& fehler);

// The nine GIF files the pages use: both arrow sets (colours 1 and 9) and the printer symbol.
bool GifsErzeugen(const std::filesystem::path& ordner, std::string& fehler);

} // namespace vespera::pfeile
