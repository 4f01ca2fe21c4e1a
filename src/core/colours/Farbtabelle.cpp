/*
 * Holds the 140 named web colours in a fixed table, indexed 1..140 behind an empty row at 0, and
 * hands out rows by index. Every lookup, including the three inline accessors of the header, goes
 * through FarbeZuIndex, so the bounds check lives in one place. Each row pairs a name with the
 * colour twice: as hex text in red, green, blue order and as a number with red in the lowest byte.
 * For example, Khaki "#F0E68C" is 240 + 256 * 230 + 65536 * 140 = 9234160, and Red "#FF0000" is
 * just 255.
 */
#include "colours/Farbtabelle.h"

namespace vespera {

namespace {

// Row order is part of the settings file format: never reorder, insert or remove.
constexpr Farbe kTabelle[FarbAnzahl + 1] = {
    {"", "", 0},                                   // 0: no colour
    {"Black", "#000000", 0},                       // 1
    {"DimGray", "#696969", 6908265},               // 2
    {"Gray", "#808080", 8421504},                  // 3
    {"DarkGrey", "#A9A9A9", 11119017},             // 4
    {"Silver", "#C0C0C0", 12632256},               // 5
    {"LightGrey", "#D3D3D3", 13882323},            // 6
    {"Gainsboro", "#DCDCDC", 14474460},            // 7
    {"WhiteSmoke", "#F5F5F5", 16119285},           // 8
    {"White", "#FFFFFF", 16777215},                // 9
    {"Maroon", "#800000", 128},                    // 10
    {"DarkRed", "#8B0000", 139},                   // 11
    {"Red", "#FF0000", 255},                       // 12
    {"OrangeRed", "#FF4500", 17919},               // 13
    {"DarkOrange", "#FF8C00", 36095},              // 14
    {"Orange", "#FFA500", 42495},                  // 15
    {"Gold", "#FFD700", 55295},                    // 16
    {"Olive", "#808000", 32896},                   // 17
    {"Yellow", "#FFFF00", 65535},                  // 18
    {"DarkGoldenrod", "#B8860B", 755384},          // 19
    {"SaddleBrown", "#8B4513", 1262987},           // 20
    {"Chocolate", "#D2691E", 1993170},             // 21
    {"Goldenrod", "#DAA520", 2139610},             // 22
    {"FireBrick", "#B22222", 2237106},             // 23
    {"Brown", "#A52A2A", 2763429},                 // 24
    {"Sienna", "#A0522D", 2970272},                // 25
    {"Peru", "#CD853F", 4163021},                  // 26
    {"Tomato", "#FF6347", 4678655},                // 27
    {"Coral", "#FF7F50", 5275647},                 // 28
    {"IndianRed", "#CD5C5C", 6053069},             // 29
    {"SandyBrown", "#F4A460", 6333684},            // 30
    {"DarkKhaki", "#BDB76B", 7059389},             // 31
    {"Salmon", "#FA8072", 7504122},                // 32
    {"DarkSalmon", "#E9967A", 8034025},            // 33
    {"LightSalmon", "#FFA07A", 8036607},           // 34
    {"LightCoral", "#F08080", 8421616},            // 35
    {"BurlyWood", "#DEB887", 8894686},             // 36
    {"Tan", "#D2B48C", 9221330},                   // 37
    {"Khaki", "#F0E68C", 9234160},                 // 38
    {"RosyBrown", "#BC8F8F", 9408444},             // 39
    {"PaleGoldenrod", "#EEE8AA", 11200750},        // 40
    {"NavajoWhite", "#FFDEAD", 11394815},          // 41
    {"Wheat", "#F5DEB3", 11788021},                // 42
    {"Moccasin", "#FFE4B5", 11920639},             // 43
    {"PeachPuff", "#FFDAB9", 12180223},            // 44
    {"Bisque", "#FFE4C4", 12903679},               // 45
    {"BlanchedAlmond", "#FFEBCD", 13495295},       // 46
    {"LemonChiffon", "#FFFACD", 13499135},         // 47
    {"LightGoldenrodYellow", "#FAFAD2", 13826810}, // 48
    {"PapayaWhip", "#FFEFD5", 14020607},           // 49
    {"AntiqueWhite", "#FAEBD7", 14150650},         // 50
    {"Beige", "#F5F5DC", 14480885},                // 51
    {"Cornsilk", "#FFF8DC", 14481663},             // 52
    {"LightYellow", "#FFFFE0", 14745599},          // 53
    {"MistyRose", "#FFE4E1", 14804223},            // 54
    {"Linen", "#FAF0E6", 15134970},                // 55
    {"Oldlace", "#FDF5E6", 15136253},              // 56
    {"Seashell", "#FFF5EE", 15660543},             // 57
    {"FloralWhite", "#FFFAF0", 15792895},          // 58
    {"Ivory", "#FFFFF0", 15794175},                // 59
    {"Snow", "#FFFAFA", 16448255},                 // 60
    {"Chartreuse", "#7FFF00", 65407},              // 61
    {"LawnGreen", "#7CFC00", 64636},               // 62
    {"DarkGreen", "#006400", 25600},               // 63
    {"Green", "#008000", 32768},                   // 64
    {"Lime", "#00FF00", 65280},                    // 65
    {"ForestGreen", "#228B22", 2263842},           // 66
    {"OliveDrab", "#6B8E23", 2330219},             // 67
    {"DarkOliveGreen", "#556B2F", 3107669},        // 68
    {"GreenYellow", "#ADFF2F", 3145645},           // 69
    {"YellowGreen", "#9ACD32", 3329434},           // 70
    {"LimeGreen", "#32CD32", 3329330},             // 71
    {"DarkSeaGreen", "#8FBC8F", 9419919},          // 72
    {"LightGreen", "#90EE90", 9498256},            // 73
    {"PaleGreen", "#98FB98", 10025880},            // 74
    {"Honeydew", "#F0FFF0", 15794160},             // 75
    {"SpringGreen", "#00FF7F", 8388352},           // 76
    {"MediumSpringGreen", "#00FA9A", 10156544},    // 77
    {"LightSeaGreen", "#20B2AA", 11186720},        // 78
    {"SeaGreen", "#2E8B57", 5737262},              // 79
    {"MediumSeaGreen", "#3CB371", 7451452},        // 80
    {"Turquoise", "#40E0D0", 13688896},            // 81
    {"MediumTurquoise", "#48D1CC", 13422920},      // 82
    {"MediumAquamarine", "#66CDAA", 11193702},     // 83
    {"Aquamarine", "#7FFFD4", 13959039},           // 84
    {"MintCream", "#F5FFFA", 16449525},            // 85
    {"Teal", "#008080", 8421376},                  // 86
    {"DarkCyan", "#008B8B", 9145088},              // 87
    {"Cyan", "#00FFFF", 16776960},                 // 88
    {"Aqua", "#00FFFF", 16776960},                 // 89
    {"DarkTurquoise", "#00CED1", 13749760},        // 90
    {"DeepSkyBlue", "#00BFFF", 16760576},          // 91
    {"Navy", "#000080", 8388608},                  // 92
    {"DarkBlue", "#00008B", 9109504},              // 93
    {"MediumBlue", "#0000CD", 13434880},           // 94
    {"Blue", "#0000FF", 16711680},                 // 95
    {"MidnightBlue", "#191970", 7346457},          // 96
    {"DodgerBlue", "#1E90FF", 16748574},           // 97
    {"DarkSlateGray", "#2F4F4F", 5197615},         // 98
    {"RoyalBlue", "#4169E1", 14772545},            // 99
    {"SteelBlue", "#4682B4", 11829830},            // 100
    {"CadetBlue", "#5F9EA0", 10526303},            // 101
    {"CornFlowerBlue", "#6495ED", 15570276},       // 102
    {"SlateGray", "#708090", 9470064},             // 103
    {"LightSlateGray", "#778899", 10061943},       // 104
    {"SkyBlue", "#87CEEB", 15453831},              // 105
    {"LightSkyBlue", "#87CEFA", 16436871},         // 106
    {"LightBlue", "#ADD8E6", 15128749},            // 107
    {"Paleturquoise", "#AFEEEE", 15658671},        // 108
    {"LightSteelBlue", "#B0C4DE", 14599344},       // 109
    {"PowderBlue", "#B0E0E6", 15130800},           // 110
    {"LightCyan", "#E0FFFF", 16777184},            // 111
    {"Lavender", "#E6E6FA", 16443110},             // 112
    {"Azure", "#F0FFFF", 16777200},                // 113
    {"AliceBlue", "#F0F8FF", 16775408},            // 114
    {"GhostWhite", "#F8F8FF", 16775416},           // 115
    {"Indigo", "#4B0082", 8519755},                // 116
    {"DarkViolet", "#9400D3", 13828244},           // 117
    {"BlueViolet", "#8A2BE2", 14822282},           // 118
    {"DarkOrchid", "#9932CC", 13382297},           // 119
    {"DarkSlateBlue", "#483D8B", 9125192},         // 120
    {"MediumOrchid", "#BA55D3", 13850042},         // 121
    {"SlateBlue", "#6A5ACD", 13458026},            // 122
    {"MediumSlateBlue", "#7B68EE", 15624315},      // 123
    {"MediumPurple", "#9370DB", 14381203},         // 124
    {"Purple", "#800080", 8388736},                // 125
    {"DarkMagenta", "#8B008B", 9109643},           // 126
    {"Magenta", "#FF00FF", 16711935},              // 127
    {"Fuchsia", "#FF00FF", 16711935},              // 128
    {"DeepPink", "#FF1493", 9639167},              // 129
    {"Crimson", "#DC143C", 3937500},               // 130
    {"MediumVioletRed", "#C71585", 8721863},       // 131
    {"HotPink", "#FF69B4", 11823615},              // 132
    {"Orchid", "#DA70D6", 14053594},               // 133
    {"PaleVioletRed", "#DB7093", 9662683},         // 134
    {"Violet", "#EE82EE", 15631086},               // 135
    {"Plum", "#DDA0DD", 14524637},                 // 136
    {"LightPink", "#FFB6C1", 12695295},            // 137
    {"Thistle", "#D8BFD8", 14204888},              // 138
    {"Pink", "#FFC0CB", 13353215},                 // 139
    {"Lavenderblush", "#FFF0F5", 16118015},        // 140
};

} // namespace

// Returns a row by reference, not by value, so callers read name, hex text and number from one
// shared constant table. The index is the row's position, and that position is what gets stored,
// so a colour is known by its place in the table and not by its value. Two pairs of rows carry the
// same hex text and number (Cyan and Aqua at 88 and 89, Magenta and Fuchsia at 127 and 128), so
// one value can stand at two indexes.
const Farbe& FarbeZuIndex(int index)
{
    // The table has FarbAnzahl + 1 = 141 rows, so 140 (Lavenderblush) is the last valid index and
    // 141 already falls back. Negative indexes such as -1 fall back as well. Index 0 passes this
    // check and reaches the same empty row through the normal path below.
    if (index < 0 || index > FarbAnzahl) {
        // The fallback row has the number 0, the same as Black at row 1, so the number alone
        // cannot tell "no colour" from black. Only the empty name and hex text, or the index
        // itself, tell them apart.
        return kTabelle[0];
    }
    // The table is a constexpr array with static storage, and its string_views refer to string
    // literals. The returned reference and the views it holds therefore stay valid for the whole
    // program, and callers may keep them.
    return kTabelle[index];
}

} // namespace vespera
