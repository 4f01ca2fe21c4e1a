// The colour table against the row list and the CSS extended colour keywords.
// The expected values here are written out independently of the table's source.

#include "colours/Farbtabelle.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <climits>
#include <map>
#include <set>
#include <string>

namespace vespera {
namespace {

// Row names 1..140 in index order.
const std::array<const char*, 140> kZeilen = {
    "Black",
    "DimGray",
    "Gray",
    "DarkGrey",
    "Silver",
    "LightGrey",
    "Gainsboro",
    "WhiteSmoke",
    "White",
    "Maroon",
    "DarkRed",
    "Red",
    "OrangeRed",
    "DarkOrange",
    "Orange",
    "Gold",
    "Olive",
    "Yellow",
    "DarkGoldenrod",
    "SaddleBrown",
    "Chocolate",
    "Goldenrod",
    "FireBrick",
    "Brown",
    "Sienna",
    "Peru",
    "Tomato",
    "Coral",
    "IndianRed",
    "SandyBrown",
    "DarkKhaki",
    "Salmon",
    "DarkSalmon",
    "LightSalmon",
    "LightCoral",
    "BurlyWood",
    "Tan",
    "Khaki",
    "RosyBrown",
    "PaleGoldenrod",
    "NavajoWhite",
    "Wheat",
    "Moccasin",
    "PeachPuff",
    "Bisque",
    "BlanchedAlmond",
    "LemonChiffon",
    "LightGoldenrodYellow",
    "PapayaWhip",
    "AntiqueWhite",
    "Beige",
    "Cornsilk",
    "LightYellow",
    "MistyRose",
    "Linen",
    "Oldlace",
    "Seashell",
    "FloralWhite",
    "Ivory",
    "Snow",
    "Chartreuse",
    "LawnGreen",
    "DarkGreen",
    "Green",
    "Lime",
    "ForestGreen",
    "OliveDrab",
    "DarkOliveGreen",
    "GreenYellow",
    "YellowGreen",
    "LimeGreen",
    "DarkSeaGreen",
    "LightGreen",
    "PaleGreen",
    "Honeydew",
    "SpringGreen",
    "MediumSpringGreen",
    "LightSeaGreen",
    "SeaGreen",
    "MediumSeaGreen",
    "Turquoise",
    "MediumTurquoise",
    "MediumAquamarine",
    "Aquamarine",
    "MintCream",
    "Teal",
    "DarkCyan",
    "Cyan",
    "Aqua",
    "DarkTurquoise",
    "DeepSkyBlue",
    "Navy",
    "DarkBlue",
    "MediumBlue",
    "Blue",
    "MidnightBlue",
    "DodgerBlue",
    "DarkSlateGray",
    "RoyalBlue",
    "SteelBlue",
    "CadetBlue",
    "CornFlowerBlue",
    "SlateGray",
    "LightSlateGray",
    "SkyBlue",
    "LightSkyBlue",
    "LightBlue",
    "Paleturquoise",
    "LightSteelBlue",
    "PowderBlue",
    "LightCyan",
    "Lavender",
    "Azure",
    "AliceBlue",
    "GhostWhite",
    "Indigo",
    "DarkViolet",
    "BlueViolet",
    "DarkOrchid",
    "DarkSlateBlue",
    "MediumOrchid",
    "SlateBlue",
    "MediumSlateBlue",
    "MediumPurple",
    "Purple",
    "DarkMagenta",
    "Magenta",
    "Fuchsia",
    "DeepPink",
    "Crimson",
    "MediumVioletRed",
    "HotPink",
    "Orchid",
    "PaleVioletRed",
    "Violet",
    "Plum",
    "LightPink",
    "Thistle",
    "Pink",
    "Lavenderblush",
};

// CSS Color Module Level 3 extended colour keywords (both spellings of the grey names,
// and rebeccapurple from level 4, which the table must not hold).
const std::map<std::string, std::string>& CssFarben()
{
    // Built once on the first call and shared by all tests in this file. It holds all 148
    // keywords, including both gray and grey spellings and rebeccapurple, so it serves as the
    // reference that table names are looked up in.
    static const std::map<std::string, std::string> farben = {
        {"aliceblue", "F0F8FF"},
        {"antiquewhite", "FAEBD7"},
        {"aqua", "00FFFF"},
        {"aquamarine", "7FFFD4"},
        {"azure", "F0FFFF"},
        {"beige", "F5F5DC"},
        {"bisque", "FFE4C4"},
        {"black", "000000"},
        {"blanchedalmond", "FFEBCD"},
        {"blue", "0000FF"},
        {"blueviolet", "8A2BE2"},
        {"brown", "A52A2A"},
        {"burlywood", "DEB887"},
        {"cadetblue", "5F9EA0"},
        {"chartreuse", "7FFF00"},
        {"chocolate", "D2691E"},
        {"coral", "FF7F50"},
        {"cornflowerblue", "6495ED"},
        {"cornsilk", "FFF8DC"},
        {"crimson", "DC143C"},
        {"cyan", "00FFFF"},
        {"darkblue", "00008B"},
        {"darkcyan", "008B8B"},
        {"darkgoldenrod", "B8860B"},
        {"darkgray", "A9A9A9"},
        {"darkgrey", "A9A9A9"},
        {"darkgreen", "006400"},
        {"darkkhaki", "BDB76B"},
        {"darkmagenta", "8B008B"},
        {"darkolivegreen", "556B2F"},
        {"darkorange", "FF8C00"},
        {"darkorchid", "9932CC"},
        {"darkred", "8B0000"},
        {"darksalmon", "E9967A"},
        {"darkseagreen", "8FBC8F"},
        {"darkslateblue", "483D8B"},
        {"darkslategray", "2F4F4F"},
        {"darkslategrey", "2F4F4F"},
        {"darkturquoise", "00CED1"},
        {"darkviolet", "9400D3"},
        {"deeppink", "FF1493"},
        {"deepskyblue", "00BFFF"},
        {"dimgray", "696969"},
        {"dimgrey", "696969"},
        {"dodgerblue", "1E90FF"},
        {"firebrick", "B22222"},
        {"floralwhite", "FFFAF0"},
        {"forestgreen", "228B22"},
        {"fuchsia", "FF00FF"},
        {"gainsboro", "DCDCDC"},
        {"ghostwhite", "F8F8FF"},
        {"gold", "FFD700"},
        {"goldenrod", "DAA520"},
        {"gray", "808080"},
        {"grey", "808080"},
        {"green", "008000"},
        {"greenyellow", "ADFF2F"},
        {"honeydew", "F0FFF0"},
        {"hotpink", "FF69B4"},
        {"indianred", "CD5C5C"},
        {"indigo", "4B0082"},
        {"ivory", "FFFFF0"},
        {"khaki", "F0E68C"},
        {"lavender", "E6E6FA"},
        {"lavenderblush", "FFF0F5"},
        {"lawngreen", "7CFC00"},
        {"lemonchiffon", "FFFACD"},
        {"lightblue", "ADD8E6"},
        {"lightcoral", "F08080"},
        {"lightcyan", "E0FFFF"},
        {"lightgoldenrodyellow", "FAFAD2"},
        {"lightgray", "D3D3D3"},
        {"lightgrey", "D3D3D3"},
        {"lightgreen", "90EE90"},
        {"lightpink", "FFB6C1"},
        {"lightsalmon", "FFA07A"},
        {"lightseagreen", "20B2AA"},
        {"lightskyblue", "87CEFA"},
        {"lightslategray", "778899"},
        {"lightslategrey", "778899"},
        {"lightsteelblue", "B0C4DE"},
        {"lightyellow", "FFFFE0"},
        {"lime", "00FF00"},
        {"limegreen", "32CD32"},
        {"linen", "FAF0E6"},
        {"magenta", "FF00FF"},
        {"maroon", "800000"},
        {"mediumaquamarine", "66CDAA"},
        {"mediumblue", "0000CD"},
        {"mediumorchid", "BA55D3"},
        {"mediumpurple", "9370DB"},
        {"mediumseagreen", "3CB371"},
        {"mediumslateblue", "7B68EE"},
        {"mediumspringgreen", "00FA9A"},
        {"mediumturquoise", "48D1CC"},
        {"mediumvioletred", "C71585"},
        {"midnightblue", "191970"},
        {"mintcream", "F5FFFA"},
        {"mistyrose", "FFE4E1"},
        {"moccasin", "FFE4B5"},
        {"navajowhite", "FFDEAD"},
        {"navy", "000080"},
        {"oldlace", "FDF5E6"},
        {"olive", "808000"},
        {"olivedrab", "6B8E23"},
        {"orange", "FFA500"},
        {"orangered", "FF4500"},
        {"orchid", "DA70D6"},
        {"palegoldenrod", "EEE8AA"},
        {"palegreen", "98FB98"},
        {"paleturquoise", "AFEEEE"},
        {"palevioletred", "DB7093"},
        {"papayawhip", "FFEFD5"},
        {"peachpuff", "FFDAB9"},
        {"peru", "CD853F"},
        {"pink", "FFC0CB"},
        {"plum", "DDA0DD"},
        {"powderblue", "B0E0E6"},
        {"purple", "800080"},
        {"rebeccapurple", "663399"},
        {"red", "FF0000"},
        {"rosybrown", "BC8F8F"},
        {"royalblue", "4169E1"},
        {"saddlebrown", "8B4513"},
        {"salmon", "FA8072"},
        {"sandybrown", "F4A460"},
        {"seagreen", "2E8B57"},
        {"seashell", "FFF5EE"},
        {"sienna", "A0522D"},
        {"silver", "C0C0C0"},
        {"skyblue", "87CEEB"},
        {"slateblue", "6A5ACD"},
        {"slategray", "708090"},
        {"slategrey", "708090"},
        {"snow", "FFFAFA"},
        {"springgreen", "00FF7F"},
        {"steelblue", "4682B4"},
        {"tan", "D2B48C"},
        {"teal", "008080"},
        {"thistle", "D8BFD8"},
        {"tomato", "FF6347"},
        {"turquoise", "40E0D0"},
        {"violet", "EE82EE"},
        {"wheat", "F5DEB3"},
        {"white", "FFFFFF"},
        {"whitesmoke", "F5F5F5"},
        {"yellow", "FFFF00"},
        {"yellowgreen", "9ACD32"},
    };
    return farben;
}

// Lowercases byte by byte, so the table's mixed-case names match the map keys. For example,
// "CornFlowerBlue" becomes "cornflowerblue". The cast to unsigned char keeps bytes above 127 from
// reaching tolower as negative values.
std::string Klein(std::string_view text)
{
    std::string ergebnis;
    for (char c : text) {
        ergebnis += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ergebnis;
}

// Turns six hex digits "RRGGBB" into a number with red in the lowest byte and blue in the highest,
// the order FarbwertRgb is checked against. Khaki "F0E68C" gives red 240, green 230 and blue 140,
// so 240 + 256*230 + 65536*140 = 9234160.
std::uint32_t RgbAusHex(const std::string& hex)
{
    // Base 16 parsing; every value in the map is exactly six hex digits, so the result fits in 24
    // bits.
    const auto wert = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
    const std::uint32_t rot = (wert >> 16) & 0xFF, gruen = (wert >> 8) & 0xFF, blau = wert & 0xFF;
    return rot + 256 * gruen + 65536 * blau;
}

// For each of the 140 rows, the name must match kZeilen exactly, case included (for example
// "Oldlace" and "CornFlowerBlue"). Its lowercase form must be a CSS keyword, and both hex text and
// RGB value must equal that keyword's value.
TEST(Farbtabelle, jedeZeileHatIhrenNamenUndDenCssWertDiesesWortes)
{
    for (int i = 1; i <= 140; ++i) {
        // Adds the row number to every failure reported inside this loop pass.
        SCOPED_TRACE("row " + std::to_string(i));
        // kZeilen is zero-based while table indices start at 1, hence i - 1.
        const std::string name = kZeilen[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(Farbname(i), name);
        const auto css = CssFarben().find(Klein(name));
        // ASSERT ends the whole test at the first row whose name is not a keyword, so the
        // dereference of css below never sees end().
        ASSERT_NE(css, CssFarben().end()) << name << " is no CSS keyword";
        EXPECT_EQ(FarbwertHex(i), "#" + css->second);
        EXPECT_EQ(FarbwertRgb(i), RgbAusHex(css->second));
    }
}

// The hex text must be exactly "#" plus six digits from 0-9 or A-F; lowercase a-f fails.
TEST(Farbtabelle, hextextIstRauteUndSechsGrossbuchstabenziffern)
{
    for (int i = 1; i <= 140; ++i) {
        const std::string_view hex = FarbwertHex(i);
        // The length is asserted before indexing, so hex[0] and substr(1) stay inside the string.
        ASSERT_EQ(hex.size(), 7u) << i;
        EXPECT_EQ(hex[0], '#') << i;
        for (char c : hex.substr(1)) {
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << i << ": " << hex;
        }
    }
}

// Each lowercased name goes into a set; insert(...).second is false when that name was already
// inserted, which reports a duplicate.
TEST(Farbtabelle, jedesWortEinmalInEinerSchreibungOhneRebeccapurple)
{
    std::set<std::string> namen;
    for (int i = 1; i <= 140; ++i) {
        const std::string klein = Klein(Farbname(i));
        EXPECT_TRUE(namen.insert(klein).second) << "twice: " << klein;
        // The other spelling of a grey name never appears beside the listed one.
        std::string andere = klein;
        // Swaps the first "gray" for "grey" or the other way round. For example, "darkslategray"
        // becomes "darkslategrey". If both spellings were rows, the check fires on whichever comes
        // second. Names with neither leave andere equal to klein and skip the check.
        if (auto p = andere.find("gray"); p != std::string::npos) {
            andere.replace(p, 4, "grey");
        } else if (auto q = andere.find("grey"); q != std::string::npos) {
            andere.replace(q, 4, "gray");
        }
        if (andere != klein) {
            EXPECT_EQ(namen.count(andere), 0u) << klein;
        }
    }
    // rebeccapurple is a key in the reference map, so the first test's lookup would accept it;
    // this check keeps it out of the table.
    EXPECT_EQ(namen.count("rebeccapurple"), 0u);
    // 147 CSS keywords + rebeccapurple = 148; the table leaves out 7 other spellings
    // and rebeccapurple.
    EXPECT_EQ(CssFarben().size(), 148u);
    // 140 rows with 140 distinct lowercase names.
    EXPECT_EQ(namen.size(), 140u);
}

TEST(Farbtabelle, benannteRandzeilen)
{
    // One expected row: index, name, hex text and RGB number written out by hand.
    struct Fall {
        int index;
        const char* name;
        const char* hex;
        std::uint32_t rgb;
    };
    // Index 0 yields an empty name, empty hex and 0, like the out-of-range indices below. White is
    // 255 + 256*255 + 65536*255 = 16777215. CornFlowerBlue's parts are given as hex literals in
    // red, green, blue order.
    const Fall faelle[] = {
        {0, "", "", 0},
        {1, "Black", "#000000", 0},
        {9, "White", "#FFFFFF", 16777215},
        {38, "Khaki", "#F0E68C", 240 + 256 * 230 + 65536 * 140},
        {102, "CornFlowerBlue", "#6495ED", 0x64 + 256 * 0x95 + 65536 * 0xED},
        {140, "Lavenderblush", "#FFF0F5", 255 + 256 * 240 + 65536 * 245},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.index);
        EXPECT_EQ(Farbname(f.index), f.name);
        EXPECT_EQ(FarbwertHex(f.index), f.hex);
        EXPECT_EQ(FarbwertRgb(f.index), f.rgb);
    }
    // Khaki once more as a plain number, checking the red-in-low-byte order independently of
    // RgbAusHex.
    EXPECT_EQ(FarbwertRgb(38), 9234160u);
}

// CSS gives Cyan and Aqua the same value, and likewise Magenta and Fuchsia. The table keeps each
// name as its own row (88/89 and 127/128) with equal hex text and RGB.
TEST(Farbtabelle, geteilteFarbenBehaltenZweiZeilen)
{
    EXPECT_EQ(Farbname(88), "Cyan");
    EXPECT_EQ(Farbname(89), "Aqua");
    EXPECT_EQ(FarbwertHex(88), FarbwertHex(89));
    EXPECT_EQ(FarbwertRgb(88), FarbwertRgb(89));
    EXPECT_EQ(Farbname(127), "Magenta");
    EXPECT_EQ(Farbname(128), "Fuchsia");
    EXPECT_EQ(FarbwertHex(127), "#FF00FF");
    EXPECT_EQ(FarbwertRgb(127), FarbwertRgb(128));
}

// Negative values, indices just past 140, 16-bit extremes and the int extremes all give an empty
// name, empty hex text and RGB 0.
TEST(Farbtabelle, indexAusserhalbDerTabelleGibtDieLeereZeile)
{
    for (int index : {-1, -32768, 141, 32767, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Farbname(index), "");
        EXPECT_EQ(FarbwertHex(index), "");
        EXPECT_EQ(FarbwertRgb(index), 0u);
    }
}

} // namespace
} // namespace vespera
