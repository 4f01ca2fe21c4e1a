/*
 * Builds small palette-indexed pictures, either arrows filled from rectangles or the printer
 * symbol read from a character grid, and writes them as BMP through QImage or as GIF89a through
 * giflib. BitmapsErzeugen draws the four arrows in every colour from 1 to FarbAnzahl, sorting each
 * colour into one of two folders by HelleFarbe and giving it a two-entry palette of background and
 * colour. GifsErzeugen writes only the colours Schwarz and Weiss plus the printer symbol, with
 * index 0 transparent. Both stop at the first failed file and leave its message in fehler.
 */
#include "Pfeilbilder.h"

#include "colours/Farbtabelle.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <system_error>

namespace vespera::pfeile {

namespace fs = std::filesystem;

namespace {

// Colour table rows, used as the two backgrounds and as the only two GIF arrow colours.
constexpr int Schwarz = 1;
constexpr int Weiss = 9;

// Printer symbol: a sheet coming out at the top, the body with a lamp, the
// printed sheet at the bottom. '.' transparent, 'K' black outline, 'S' silver body,
// 'D' dark grey, 'W' white paper, 'G' green lamp.
constexpr std::array<std::string_view, 12> kDrucker = {
    "....KKKKKKKKKK....", "....KWWWWWWWWK....", "....KWKKKKKKWK....", "..KKKKKKKKKKKKKK..",
    ".KSSSSSSSSSSSSSSK.", ".KSSSSSSSSSSSGGSK.", ".KSSSSSSSSSSSSSSK.", ".KDDDDDDDDDDDDDDK.",
    ".KKKKWWWWWWWWKKKK.", "....KWKKKKKKWK....", "....KWWWWWWWWK....", "....KKKKKKKKKK....",
};
// A grid character's position in this string is its pixel index, so '.' becomes 0 and 'G' becomes
// 5; the order must match DruckerPalette.
constexpr std::string_view kDruckerZeichen = ".KSDWG";

} // namespace

// In xgoup the shaft fills columns 6 and 7 of all ten rows, and the head rows 1 to 4 widen from
// columns 5 to 8 up to 2 to 11, leaving row 0 as the two-pixel tip.
const std::vector<Pfeilform>& Pfeilformen()
{
    // A two-pixel shaft through the middle and a head of 4, 6, 8 and 10 pixels
    // behind a two-pixel tip.
    static const std::vector<Pfeilform> formen = {
        {"xgoup", 14, 10, {{6, 0, 7, 9}, {2, 4, 11, 4}, {3, 3, 10, 3}, {4, 2, 9, 2}, {5, 1, 8, 1}}},
        {"xgdown",
         14,
         10,
         {{6, 0, 7, 9}, {2, 5, 11, 5}, {3, 6, 10, 6}, {4, 7, 9, 7}, {5, 8, 8, 8}}},
        {"xgprev", 10, 10, {{0, 4, 9, 5}, {1, 3, 1, 6}, {2, 2, 2, 7}, {3, 1, 3, 8}, {4, 0, 4, 9}}},
        {"xgnext", 10, 10, {{0, 4, 9, 5}, {5, 0, 5, 9}, {6, 1, 6, 8}, {7, 2, 7, 7}, {8, 3, 8, 6}}},
    };
    return formen;
}

bool HelleFarbe(int farbe)
{
    static constexpr std::array<int, 16> hell = {8,  9,  47, 48,  52,  53,  58,  59,
                                                 60, 75, 85, 111, 113, 114, 115, 140};
    // Indices not in the table, including any outside the colour range, count as not light.
    return std::find(hell.begin(), hell.end(), farbe) != hell.end();
}

Pixelbild PfeilZeichnen(const Pfeilform& form)
{
    Pixelbild bild;
    bild.Breite = form.Breite;
    bild.Hoehe = form.Hoehe;
    // Starting all zero leaves every pixel no rectangle covers as background; overlapping
    // rectangles simply set 1 again. Rectangles must lie inside the size, as the index is not
    // checked.
    bild.Punkte.assign(static_cast<std::size_t>(form.Breite * form.Hoehe), 0);
    for (const auto& r : form.Rechtecke) {
        for (int y = r.y1; y <= r.y2; ++y) {
            for (int x = r.x1; x <= r.x2; ++x) {
                // Row-major: in xgoup, 14 wide, pixel (6,3) is entry 3*14+6 = 48.
                bild.Punkte[static_cast<std::size_t>(y * form.Breite + x)] = 1;
            }
        }
    }
    return bild;
}

Pixelbild DruckersymbolZeichnen()
{
    Pixelbild bild;
    bild.Breite = 18;
    // Width 18 relies on every grid row holding 18 characters, giving 12*18 = 216 entries.
    bild.Hoehe = static_cast<int>(kDrucker.size());
    for (const auto zeile : kDrucker) {
        for (const char zeichen : zeile) {
            bild.Punkte.push_back(static_cast<std::uint8_t>(kDruckerZeichen.find(zeichen)));
        }
    }
    return bild;
}

const std::vector<std::uint32_t>& DruckerPalette()
{
    // Index 0 is transparent; white behind it for viewers that ignore transparency.
    static const std::vector<std::uint32_t> palette = {0xFFFFFF, 0x000000, 0xC0C0C0,
                                                       0x696969, 0xFFFFFF, 0x00C000};
    return palette;
}

std::uint32_t Rgb(int farbe)
{
    const std::uint32_t wert = FarbwertRgb(farbe); // red + 256 * green + 65536 * blue
    const std::uint32_t rot = wert & 0xFF;
    const std::uint32_t gruen = (wert >> 8) & 0xFF;
    const std::uint32_t blau = (wert >> 16) & 0xFF;
    // Reorders the bytes: a table value with red 0x12 and blue 0x34, stored as 0x340012, becomes
    // 0x120034.
    return (rot << 16) | (gruen << 8) | blau;
}

std::string Dateiname(const Pfeilform& form, int farbe, std::string_view endung)
{
    char ziffern[8];
    // Leading zeros to three digits: colour 9 with xgoup and ".gif" gives xgoup009.gif.
    std::snprintf(ziffern, sizeof ziffern, "%03d", farbe);
    return std::string(form.Stamm) + ziffern + std::string(endung);
}

bool BmpSchreiben(const Pixelbild& bild, const std::vector<std::uint32_t>& palette,
                  const fs::path& datei)
{
    QImage bitmap(bild.Breite, bild.Hoehe, QImage::Format_RGB32);
    for (int y = 0; y < bild.Hoehe; ++y) {
        for (int x = 0; x < bild.Breite; ++x) {
            // at() throws out_of_range for an index beyond the palette; alpha is forced opaque.
            bitmap.setPixel(x, y, 0xFF000000u | palette.at(bild.Punkt(x, y)));
        }
    }
    return bitmap.save(QString::fromStdString(datei.string()), "BMP");
}

bool GifSchreiben(const Pixelbild& bild, const std::vector<std::uint32_t>& palette,
                  const fs::path& datei, std::string& fehler)
{
    // A GIF colour map has a power-of-two size of at least 2.
    int groesse = 2;
    // Two-entry arrow palettes stay at 2; the six-entry printer palette rounds up to 8, the extra
    // slots black.
    while (groesse < static_cast<int>(palette.size())) {
        groesse *= 2;
    }
    std::vector<GifColorType> farben(static_cast<std::size_t>(groesse), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette.size(); ++i) {
        farben[i] = {static_cast<GifByteType>(palette[i] >> 16),
                     static_cast<GifByteType>(palette[i] >> 8),
                     static_cast<GifByteType>(palette[i])};
    }

    int code = 0;
    GifFileType* gif = EGifOpenFileName(datei.string().c_str(), false, &code);
    if (gif == nullptr) {
        fehler = std::string("GIF-Datei nicht anlegbar: ") + GifErrorString(code);
        return false;
    }
    ColorMapObject* karte = GifMakeMapObject(groesse, farben.data());
    EGifSetGifVersion(gif, true); // GIF89a: needed for the transparency block

    GraphicsControlBlock steuerung{};
    steuerung.DisposalMode = DISPOSAL_UNSPECIFIED;
    steuerung.UserInputFlag = false;
    steuerung.DelayTime = 0;
    // Makes palette index 0 transparent; the block is packed into the four bytes written after the
    // screen descriptor.
    steuerung.TransparentColor = 0;
    GifByteType erweiterung[4];
    EGifGCBToExtension(&steuerung, erweiterung);

    // The format fixes this order: screen descriptor, graphics control extension, image
    // descriptor, then the rows; the chain stops at the first failing call, and a null map fails
    // it at once.
    bool gut =
        karte != nullptr &&
        EGifPutScreenDesc(gif, bild.Breite, bild.Hoehe, karte->BitsPerPixel, 0, karte) == GIF_OK &&
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, erweiterung) == GIF_OK &&
        EGifPutImageDesc(gif, 0, 0, bild.Breite, bild.Hoehe, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> zeile(static_cast<std::size_t>(bild.Breite));
    for (int y = 0; gut && y < bild.Hoehe; ++y) {
        for (int x = 0; x < bild.Breite; ++x) {
            zeile[static_cast<std::size_t>(x)] = bild.Punkt(x, y);
        }
        // A failed line ends the loop with gut false.
        gut = EGifPutLine(gif, zeile.data(), bild.Breite) == GIF_OK;
    }
    if (!gut) {
        fehler = std::string("GIF-Datei nicht schreibbar: ") + GifErrorString(gif->Error);
    }
    // Closing runs even after a failure so the handle is released; its error replaces the message
    // only when nothing failed before, keeping the first cause.
    if (EGifCloseFile(gif, &code) != GIF_OK && gut) {
        fehler = std::string("GIF-Datei nicht schreibbar: ") + GifErrorString(code);
        gut = false;
    }
    GifFreeMapObject(karte);
    // giflib creates the file for its owner only; the images are shipped files.
    std::error_code fc;
    // Sets rw-r--r--; any failure lands in fc and does not change the result.
    fs::permissions(datei,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::others_read,
                    fs::perm_options::replace, fc);
    if (!gut) {
        fehler += " (" + datei.string() + ")";
    }
    return gut;
}

bool BitmapsErzeugen(const fs::path& systemOrdner, std::string& fehler)
{
    for (int farbe = 1; farbe <= FarbAnzahl; ++farbe) {
        const bool hell = HelleFarbe(farbe);
        // Light colours go to BilderBmpDunk on a Schwarz background, all others to BilderBmpHell
        // on Weiss.
        const fs::path ordner = systemOrdner / (hell ? "BilderBmpDunk" : "BilderBmpHell");
        std::error_code fc;
        // Errors here are ignored; a missing folder shows up as the first failed save.
        fs::create_directories(ordner, fc);
        const std::vector<std::uint32_t> palette = {Rgb(hell ? Schwarz : Weiss), Rgb(farbe)};
        for (const auto& form : Pfeilformen()) {
            const fs::path datei = ordner / Dateiname(form, farbe, ".bmp");
            if (!BmpSchreiben(PfeilZeichnen(form), palette, datei)) {
                fehler = "Bitmap nicht schreibbar: " + datei.string();
                return false;
            }
        }
    }
    return true;
}

bool GifsErzeugen(const fs::path& ordner, std::string& fehler)
{
    std::error_code fc;
    fs::create_directories(ordner, fc);
    // The two sets keep the background of their bitmaps behind the transparent index,
    // so a viewer that ignores transparency shows what the bitmap shows.
    for (const int farbe : {Schwarz, Weiss}) {
        const std::vector<std::uint32_t> palette = {Rgb(HelleFarbe(farbe) ? Schwarz : Weiss),
                                                    Rgb(farbe)};
        for (const auto& form : Pfeilformen()) {
            if (!GifSchreiben(PfeilZeichnen(form), palette, ordner / Dateiname(form, farbe, ".gif"),
                              fehler)) {
                return false;
            }
        }
    }
    // Written last, under a fixed name and its own six-colour palette, independent of any colour
    // row.
    return GifSchreiben(DruckersymbolZeichnen(), DruckerPalette(), ordner / "xdruckformat.gif",
                        fehler);
}

} // namespace vespera::pfeile
