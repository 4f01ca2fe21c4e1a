// Runs vespera-pfeile into a temporary folder and checks every picture pixel by pixel
// against the rectangles of the four arrow shapes, written out here independently of
// the tool's own table.

#include "colours/Farbtabelle.h"
#include "system/Ordner.h"

#include <QImage>
#include <QString>

#include <gif_lib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Corners are inclusive: {6, 0, 7, 9} covers columns 6 and 7 of rows 0 to 9, a stem 2 pixels wide
// and 10 high.
struct Rechteck {
    int x1, y1, x2, y2;
};

// One arrow picture: the file name stem, the picture size, and the rectangles whose union is the
// arrow; every pixel outside them is background.
struct Form {
    std::string stamm;
    int breite, hoehe;
    std::vector<Rechteck> rechtecke;
};

// xgoup is a stem in columns 6 to 7 plus head rows 1 to 4 that widen from 4 to 10 pixels; xgdown
// mirrors the head into rows 5 to 8. xgprev and xgnext use a shaft in rows 4 to 5 with the head
// built from single columns.
const std::vector<Form> kFormen = {
    {"xgoup", 14, 10, {{6, 0, 7, 9}, {2, 4, 11, 4}, {3, 3, 10, 3}, {4, 2, 9, 2}, {5, 1, 8, 1}}},
    {"xgdown", 14, 10, {{6, 0, 7, 9}, {2, 5, 11, 5}, {3, 6, 10, 6}, {4, 7, 9, 7}, {5, 8, 8, 8}}},
    {"xgprev", 10, 10, {{0, 4, 9, 5}, {1, 3, 1, 6}, {2, 2, 2, 7}, {3, 1, 3, 8}, {4, 0, 4, 9}}},
    {"xgnext", 10, 10, {{0, 4, 9, 5}, {5, 0, 5, 9}, {6, 1, 6, 8}, {7, 2, 7, 7}, {8, 3, 8, 6}}},
};

// The sixteen colour numbers that must get a black background; every other colour gets white. A
// test below checks that exactly these are in BilderBmpDunk.
const std::set<int> kHelleFarben = {8,  9,  47, 48,  52,  53,  58,  59,
                                    60, 75, 85, 111, 113, 114, 115, 140};

// True when (x, y) lies in any rectangle of the shape, border pixels included.
bool ImPfeil(const Form& form, int x, int y)
{
    return std::any_of(form.rechtecke.begin(), form.rechtecke.end(), [&](const Rechteck& r) {
        return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
    });
}

// 0xRRGGBB of a colour table row.
unsigned Rgb(int farbe)
{
    const unsigned wert = vespera::FarbwertRgb(farbe);
    // Swaps the lowest and the third byte so the table value compares with the 0xRRGGBB of the
    // image pixels; e.g. 0x0000FF becomes 0xFF0000, and the middle byte stays.
    return ((wert & 0xFF) << 16) | (wert & 0xFF00) | ((wert >> 16) & 0xFF);
}

std::string Dreistellig(int zahl)
{
    char text[8];
    // Zero-padded to three digits as in the file names: 7 gives "007", 140 gives "140".
    std::snprintf(text, sizeof text, "%03d", zahl);
    return text;
}

struct Lauf {
    int status = -1;
    std::string ausgabe;
};

Lauf Ausfuehren(const std::string& argumente)
{
    Lauf lauf;
    // The tool path is wrapped in single quotes, but the arguments go in unchanged, so callers
    // quote their own paths. Standard error is discarded, so ausgabe holds standard output only.
    const std::string befehl =
        std::string("'") + VESPERA_PFEILE + "' " + argumente + " 2>/dev/null";
    FILE* rohr = popen(befehl.c_str(), "r");
    if (rohr == nullptr) {
        // When popen fails, status stays -1, which no test accepts.
        return lauf;
    }
    char puffer[256];
    while (std::fgets(puffer, sizeof puffer, rohr) != nullptr) {
        lauf.ausgabe += puffer;
    }
    const int ende = pclose(rohr);
    // The real exit code only when the child ended normally; a child ended by a signal gives -1.
    lauf.status = WIFEXITED(ende) ? WEXITSTATUS(ende) : -1;
    return lauf;
}

// A GIF file read back: size, colour map, transparent index and the pixel indices.
struct GifBild {
    int breite = 0, hoehe = 0;
    // Stays -1 when the file has no graphics control block.
    int transparent = -1;
    std::vector<unsigned> farben; // 0xRRGGBB per index
    // Colour map indices, row by row: breite × hoehe entries.
    std::vector<int> punkte;
    // Set only when the file holds exactly one image, the image fills the logical screen, and a
    // colour map exists.
    bool gut = false;

    // Row-major index with no bounds check; callers keep x and y inside breite and hoehe.
    int Punkt(int x, int y) const { return punkte[static_cast<std::size_t>(y * breite + x)]; }
};

GifBild GifLesen(const fs::path& datei)
{
    GifBild bild;
    int fehler = 0;
    GifFileType* gif = DGifOpenFileName(datei.string().c_str(), &fehler);
    if (gif == nullptr) {
        return bild;
    }
    // DGifSlurp reads the whole file; a file with more than one frame leaves gut false.
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1) {
        const SavedImage& teil = gif->SavedImages[0];
        const ColorMapObject* karte =
            teil.ImageDesc.ColorMap != nullptr ? teil.ImageDesc.ColorMap : gif->SColorMap;
        bild.breite = teil.ImageDesc.Width;
        bild.hoehe = teil.ImageDesc.Height;
        for (int i = 0; karte != nullptr && i < karte->ColorCount; ++i) {
            const GifColorType& f = karte->Colors[i];
            bild.farben.push_back((unsigned(f.Red) << 16) | (unsigned(f.Green) << 8) | f.Blue);
        }
        GraphicsControlBlock steuerung{};
        if (DGifSavedExtensionToGCB(gif, 0, &steuerung) == GIF_OK) {
            bild.transparent = steuerung.TransparentColor;
        }
        // Copies exactly breite × hoehe raster bytes of the single image.
        bild.punkte.assign(teil.RasterBits, teil.RasterBits + bild.breite * bild.hoehe);
        bild.gut = gif->SWidth == bild.breite && gif->SHeight == bild.hoehe && karte != nullptr;
    }
    DGifCloseFile(gif, &fehler);
    return bild;
}

class PfeileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The suite runs the tool once and every test reads its output; the folder name carries
        // the process id and is cleared first, so leftovers of an earlier run cannot count.
        ordner_ = fs::temp_directory_path() / ("vespera-pfeile-test-" + std::to_string(getpid()));
        fs::remove_all(ordner_);
        // The bitmaps go below System, the GIFs below gif.
        lauf_ = Ausfuehren("--bmp '" + (ordner_ / "System").string() + "' --gif '" +
                           (ordner_ / "gif").string() + "'");
    }
    static void TearDownTestSuite() { fs::remove_all(ordner_); }

    static inline fs::path ordner_;
    static inline Lauf lauf_;
};

TEST_F(PfeileTest, werkzeugEndetMitFertig)
{
    EXPECT_EQ(lauf_.status, 0);
    // On success the tool prints exactly this one line.
    EXPECT_EQ(lauf_.ausgabe, "Fertig!\n");
}

// Every colour, every shape: the file lies in the folder of its background, and each
// pixel is the arrow colour inside the rectangles and the background outside.
TEST_F(PfeileTest, bitmapsSindDieRechteckeInJederFarbe)
{
    int geprueft = 0;
    // Colours 1 to FarbAnzahl; the count of 560 below equals 140 colours × 4 shapes.
    for (int farbe = 1; farbe <= vespera::FarbAnzahl; ++farbe) {
        // A light colour goes to BilderBmpDunk on black, and any other colour goes to
        // BilderBmpHell on white.
        const bool hell = kHelleFarben.count(farbe) > 0;
        const fs::path richtig = ordner_ / "System" / (hell ? "BilderBmpDunk" : "BilderBmpHell");
        const fs::path falsch = ordner_ / "System" / (hell ? "BilderBmpHell" : "BilderBmpDunk");
        const unsigned hintergrund = hell ? 0x000000 : 0xFFFFFF;
        for (const auto& form : kFormen) {
            const std::string name = form.stamm + Dreistellig(farbe) + ".bmp";
            SCOPED_TRACE(name);
            // The file must not also be in the other background folder.
            EXPECT_FALSE(fs::exists(falsch / name));
            const QImage bild(QString::fromStdString((richtig / name).string()), "BMP");
            ASSERT_FALSE(bild.isNull());
            ASSERT_EQ(bild.width(), form.breite);
            ASSERT_EQ(bild.height(), form.hoehe);
            for (int y = 0; y < form.hoehe; ++y) {
                for (int x = 0; x < form.breite; ++x) {
                    const unsigned erwartet = ImPfeil(form, x, y) ? Rgb(farbe) : hintergrund;
                    // The alpha byte is masked off, so only RGB is compared.
                    const unsigned ist = bild.pixel(x, y) & 0xFFFFFF;
                    if (ist != erwartet) {
                        ADD_FAILURE() << "pixel (" << x << "," << y << ") is " << std::hex << ist
                                      << ", expected " << erwartet;
                        // The return ends the whole test at the first wrong pixel, which skips the
                        // remaining shapes and colours instead of reporting every pixel.
                        return;
                    }
                }
            }
            ++geprueft;
        }
    }
    EXPECT_EQ(geprueft, 560);
}

TEST_F(PfeileTest, nurDieSechzehnHellenFarbenBekommenSchwarzenGrund)
{
    std::set<int> dunkel;
    int anzahl = 0;
    for (const auto& eintrag : fs::directory_iterator(ordner_ / "System" / "BilderBmpDunk")) {
        const std::string name = eintrag.path().filename().string();
        ++anzahl;
        // The three digits just before ".bmp": "xgoup047.bmp" gives "047", which becomes 47.
        dunkel.insert(std::stoi(name.substr(name.size() - 7, 3)));
    }
    // 16 light colours × 4 shapes.
    EXPECT_EQ(anzahl, 64);
    EXPECT_EQ(dunkel, kHelleFarben);
    int hellAnzahl = 0;
    for ([[maybe_unused]] const auto& eintrag :
         fs::directory_iterator(ordner_ / "System" / "BilderBmpHell")) {
        ++hellAnzahl;
    }
    // The other 124 colours × 4 shapes = 496 files.
    EXPECT_EQ(hellAnzahl, (140 - 16) * 4);
}

// The page sets: black (001) and white (009) arrows on a transparent background.
TEST_F(PfeileTest, gifPfeileSindDieFormenAufDurchsichtigemGrund)
{
    // Only colours 1 and 9 are written as GIF.
    for (const auto& [farbe, rgb] :
         std::vector<std::pair<int, unsigned>>{{1, 0x000000}, {9, 0xFFFFFF}}) {
        for (const auto& form : kFormen) {
            const std::string name = form.stamm + Dreistellig(farbe) + ".gif";
            SCOPED_TRACE(name);
            const GifBild bild = GifLesen(ordner_ / "gif" / name);
            ASSERT_TRUE(bild.gut);
            ASSERT_EQ(bild.breite, form.breite);
            ASSERT_EQ(bild.hoehe, form.hoehe);
            // Background pixels must use a declared transparent index.
            ASSERT_GE(bild.transparent, 0);
            for (int y = 0; y < form.hoehe; ++y) {
                for (int x = 0; x < form.breite; ++x) {
                    const int index = bild.Punkt(x, y);
                    if (ImPfeil(form, x, y)) {
                        ASSERT_NE(index, bild.transparent) << x << "," << y;
                        ASSERT_LT(static_cast<std::size_t>(index), bild.farben.size());
                        ASSERT_EQ(bild.farben[static_cast<std::size_t>(index)], rgb)
                            << x << "," << y;
                    } else {
                        ASSERT_EQ(index, bild.transparent) << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST_F(PfeileTest, druckersymbolIst18Mal12AufDurchsichtigemGrund)
{
    const GifBild bild = GifLesen(ordner_ / "gif" / "xdruckformat.gif");
    ASSERT_TRUE(bild.gut);
    EXPECT_EQ(bild.breite, 18);
    EXPECT_EQ(bild.hoehe, 12);
    ASSERT_GE(bild.transparent, 0);
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{0, 0}, {17, 0}, {0, 11}, {17, 11}}) {
        // All four corners are transparent.
        EXPECT_EQ(bild.Punkt(x, y), bild.transparent) << x << "," << y;
    }
    // A drawn symbol: black outline and a light sheet, so it shows on dark and on light
    // title lines alike.
    std::set<unsigned> deckend;
    for (const int index : bild.punkte) {
        if (index != bild.transparent) {
            // at() throws when an opaque pixel points past the colour map.
            deckend.insert(bild.farben.at(static_cast<std::size_t>(index)));
        }
    }
    EXPECT_TRUE(deckend.count(0x000000));
    EXPECT_TRUE(deckend.count(0xFFFFFF));
    const auto sichtbar = std::count_if(bild.punkte.begin(), bild.punkte.end(),
                                        [&](int i) { return i != bild.transparent; });
    // More than a third of the pixels are opaque: over 72 of 216.
    EXPECT_GT(sichtbar, 18 * 12 / 3);
}

TEST(PfeileAufruf, unbekannteOptionOderFehlenderOrdnerIstBenutzungsfehler)
{
    // Each call is a usage error: exit status 2 and nothing on standard output.
    for (const char* argumente : {"--farbe 3", "--gif", "--bmp", "gif"}) {
        SCOPED_TRACE(argumente);
        const Lauf lauf = Ausfuehren(argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.ausgabe, "");
    }
}

TEST(PfeileAufruf, unbeschreibbarerOrdnerScheitertOhneFertig)
{
    const fs::path datei =
        fs::temp_directory_path() / ("vespera-pfeile-datei-" + std::to_string(getpid()));
    {
        std::FILE* f = std::fopen(datei.string().c_str(), "w");
        if (f)
            std::fclose(f);
    }
    // A plain file where the folder should be: nothing can be created below it.
    const Lauf lauf = Ausfuehren("--gif '" + (datei / "gif").string() + "'");
    fs::remove(datei);
    // Failing to write gives 1, unlike the 2 for usage errors, and "Fertig!" is not printed.
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.ausgabe, "");
}

// The build puts the generated images and the shipped pages beside the program, so
// the start-up check finds all thirteen files there.
TEST(ProgrammOrdner, startpruefungBestehtImSystemordnerDesBaus)
{
    const auto fehlend = vespera::Startpruefung(VESPERA_SYSTEM_ORDNER);
    EXPECT_FALSE(fehlend.has_value()) << *fehlend;
}

// The shipped pages as the program relies on them: beisp.html shows temp.html left and
// tempk.html right, frameindex.html names its lower frame Frame_Unten and its title is
// its file name; all are CR LF text in the single-byte code page.
TEST(ProgrammOrdner, mitgelieferteSeitenEnthaltenWasDasFensterBraucht)
{
    const auto lesen = [](const char* name) {
        // Read in binary, so CR bytes stay as they are; a missing file gives an empty string,
        // which the check below catches.
        std::FILE* f = std::fopen((fs::path(VESPERA_SYSTEM_ORDNER) / name).string().c_str(), "rb");
        std::string text;
        if (f != nullptr) {
            char puffer[4096];
            for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, f)) > 0;) {
                text.append(puffer, n);
            }
            std::fclose(f);
        }
        return text;
    };
    for (const char* name : {"beisp.html", "frameindex.html", "oben.html", "unten.html"}) {
        SCOPED_TRACE(name);
        const std::string text = lesen(name);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.find("charset=iso-8859-1"), std::string::npos);
        // Counts every LF and every LF preceded by CR; the counts are equal only when no line ends
        // with a bare LF.
        std::size_t lf = 0, crlf = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            lf += text[i] == '\n';
            crlf += text[i] == '\n' && i > 0 && text[i - 1] == '\r';
        }
        EXPECT_EQ(lf, crlf);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        // No byte above 127, so the text is plain ASCII whatever charset it declares.
        EXPECT_TRUE(std::none_of(text.begin(), text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) >= 128; }));
    }
    const std::string beisp = lesen("beisp.html");
    const auto links = beisp.find("src=\"temp.html\"");
    const auto rechts = beisp.find("src=\"tempk.html\"");
    ASSERT_NE(links, std::string::npos);
    ASSERT_NE(rechts, std::string::npos);
    // temp.html comes before tempk.html, so with the 50%,50% columns it is the left frame.
    EXPECT_LT(links, rechts);
    EXPECT_NE(beisp.find("<frameset cols=\"50%,50%\""), std::string::npos);

    const std::string rahmen = lesen("frameindex.html");
    EXPECT_NE(rahmen.find("<title>frameindex.html</title>"), std::string::npos);
    // The lower frame has to carry the name Frame_Unten right after its src.
    EXPECT_NE(rahmen.find("src=\"unten.html\" name=\"Frame_Unten\""), std::string::npos);
    EXPECT_NE(rahmen.find("src=\"oben.html\""), std::string::npos);
}

} // namespace
