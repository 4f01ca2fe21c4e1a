/*
 * Turns Windows-1252 text that holds HTML character references into UTF-8. ReferenzenAufloesen
 * copies ASCII runs as they are, hands each "&" to Referenz, and converts every other byte through
 * Cp1252ZuCodepoint. Referenz reads a decimal or hexadecimal code point, or else looks a name up
 * by binary search in kNamen. Every resulting character is written by this file's own UTF-8
 * encoder.
 */
#include "text/Zeichenreferenzen.h"

#include "text/Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace vespera {

namespace {

// The named references of HTML 4 that German texts can meet: Latin-1 and the
// typographic ones. Sorted by name for the binary search.
constexpr std::pair<std::string_view, char32_t> kNamen[] = {
    {"AElig", 0xC6},    {"Aacute", 0xC1},   {"Acirc", 0xC2},    {"Agrave", 0xC0},
    {"Aring", 0xC5},    {"Atilde", 0xC3},   {"Auml", 0xC4},     {"Ccedil", 0xC7},
    {"Dagger", 0x2021}, {"ETH", 0xD0},      {"Eacute", 0xC9},   {"Ecirc", 0xCA},
    {"Egrave", 0xC8},   {"Euml", 0xCB},     {"Iacute", 0xCD},   {"Icirc", 0xCE},
    {"Igrave", 0xCC},   {"Iuml", 0xCF},     {"Ntilde", 0xD1},   {"OElig", 0x152},
    {"Oacute", 0xD3},   {"Ocirc", 0xD4},    {"Ograve", 0xD2},   {"Oslash", 0xD8},
    {"Otilde", 0xD5},   {"Ouml", 0xD6},     {"Prime", 0x2033},  {"Scaron", 0x160},
    {"THORN", 0xDE},    {"Uacute", 0xDA},   {"Ucirc", 0xDB},    {"Ugrave", 0xD9},
    {"Uuml", 0xDC},     {"Yacute", 0xDD},   {"Yuml", 0x178},    {"aacute", 0xE1},
    {"acirc", 0xE2},    {"acute", 0xB4},    {"aelig", 0xE6},    {"agrave", 0xE0},
    {"amp", 0x26},      {"apos", 0x27},     {"aring", 0xE5},    {"atilde", 0xE3},
    {"auml", 0xE4},     {"bdquo", 0x201E},  {"brvbar", 0xA6},   {"bull", 0x2022},
    {"ccedil", 0xE7},   {"cedil", 0xB8},    {"cent", 0xA2},     {"circ", 0x2C6},
    {"copy", 0xA9},     {"curren", 0xA4},   {"dagger", 0x2020}, {"deg", 0xB0},
    {"divide", 0xF7},   {"eacute", 0xE9},   {"ecirc", 0xEA},    {"egrave", 0xE8},
    {"emsp", 0x2003},   {"ensp", 0x2002},   {"eth", 0xF0},      {"euml", 0xEB},
    {"euro", 0x20AC},   {"frac12", 0xBD},   {"frac14", 0xBC},   {"frac34", 0xBE},
    {"gt", 0x3E},       {"hellip", 0x2026}, {"iacute", 0xED},   {"icirc", 0xEE},
    {"iexcl", 0xA1},    {"igrave", 0xEC},   {"iquest", 0xBF},   {"iuml", 0xEF},
    {"laquo", 0xAB},    {"ldquo", 0x201C},  {"lrm", 0x200E},    {"lsaquo", 0x2039},
    {"lsquo", 0x2018},  {"lt", 0x3C},       {"macr", 0xAF},     {"mdash", 0x2014},
    {"micro", 0xB5},    {"middot", 0xB7},   {"nbsp", 0xA0},     {"ndash", 0x2013},
    {"not", 0xAC},      {"ntilde", 0xF1},   {"oacute", 0xF3},   {"ocirc", 0xF4},
    {"oelig", 0x153},   {"ograve", 0xF2},   {"ordf", 0xAA},     {"ordm", 0xBA},
    {"oslash", 0xF8},   {"otilde", 0xF5},   {"ouml", 0xF6},     {"para", 0xB6},
    {"permil", 0x2030}, {"plusmn", 0xB1},   {"pound", 0xA3},    {"prime", 0x2032},
    {"quot", 0x22},     {"raquo", 0xBB},    {"rdquo", 0x201D},  {"reg", 0xAE},
    {"rlm", 0x200F},    {"rsaquo", 0x203A}, {"rsquo", 0x2019},  {"sbquo", 0x201A},
    {"scaron", 0x161},  {"sect", 0xA7},     {"shy", 0xAD},      {"sup1", 0xB9},
    {"sup2", 0xB2},     {"sup3", 0xB3},     {"szlig", 0xDF},    {"thinsp", 0x2009},
    {"thorn", 0xFE},    {"tilde", 0x2DC},   {"times", 0xD7},    {"trade", 0x2122},
    {"uacute", 0xFA},   {"ucirc", 0xFB},    {"ugrave", 0xF9},   {"uml", 0xA8},
    {"uuml", 0xFC},     {"yacute", 0xFD},   {"yen", 0xA5},      {"yuml", 0xFF},
    {"zwj", 0x200D},    {"zwnj", 0x200C},
};

// Encodes c as UTF-8 in one to four bytes chosen by its range, as the encoder in Text.cpp does.
void Utf8Anhaengen(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The reference at `text[pos]` (a "&"): its character and its length, or length 0.
std::pair<char32_t, std::size_t> Referenz(std::string_view text, std::size_t pos)
{
    // The search starts at the byte after "&", and the nearest ";" ends the candidate. For "&amp;"
    // at pos 0 it is found at 4.
    const auto semikolon = text.find(';', pos + 1);
    // No reference of the table or of a code point is longer than "&#x10FFFF;" or
    // "&thinsp;"; a longer run is text.
    if (semikolon == std::string_view::npos || semikolon - pos > 12) {
        // semikolon - pos may be at most 12, so a reference is at most 13 bytes long and its body
        // at most 11. "&#x10FFFF;" has a body of 8.
        return {0, 0};
    }
    const std::string_view rumpf = text.substr(pos + 1, semikolon - pos - 1);
    // Counts from "&" to ";" inclusive, so "&amp;" at pos 0 gives 4 - 0 + 1 = 5, the number of
    // bytes the caller skips.
    const std::size_t laenge = semikolon - pos + 1;
    // The body needs at least one byte after "#". "&#;" therefore falls through to the name
    // lookup, finds nothing and stays as text.
    if (rumpf.size() >= 2 && rumpf[0] == '#') {
        const bool hex = rumpf[1] == 'x' || rumpf[1] == 'X';
        const std::string_view ziffern = rumpf.substr(hex ? 2 : 1);
        if (ziffern.empty()) {
            return {0, 0};
        }
        std::uint32_t wert = 0;
        for (const char z : ziffern) {
            const auto u = static_cast<unsigned char>(z);
            // A byte that is not a digit of the chosen base rejects the whole reference, so
            // "&#12a;" stays as text.
            if (hex ? std::isxdigit(u) == 0 : std::isdigit(u) == 0) {
                return {0, 0};
            }
            // A hex letter is lowercased by setting bit 0x20: "C" is 0x43, which becomes 0x63, and
            // 0x63 - 'a' + 10 = 12.
            const std::uint32_t ziffer = std::isdigit(u) != 0 ? u - '0' : (u | 0x20) - 'a' + 10;
            wert = wert * (hex ? 16 : 10) + ziffer;
            // Checked after every digit, so wert is at most 0x10FFFF before the next multiply, and
            // 0x10FFFF * 16 + 15 fits in 32 bits. A reference that is too large still uses up its
            // full length.
            if (wert > 0x10FFFF) {
                return {0xFFFD, laenge};
            }
        }
        if (wert == 0 || (wert >= 0xD800 && wert <= 0xDFFF)) {
            return {0xFFFD, laenge};
        }
        // A number in 128..159 is read as the Windows-1252 byte of that value. It yields whatever
        // Cp1252ZuCodepoint gives for that byte.
        if (wert >= 0x80 && wert <= 0x9F) {
            return {Cp1252ZuCodepoint(static_cast<unsigned char>(wert)), laenge};
        }
        return {static_cast<char32_t>(wert), laenge};
    }
    // lower_bound uses plain string_view ordering. It finds names only while kNamen stays sorted
    // by bytes, which puts upper-case names before lower-case ones. One entry out of order can
    // hide itself and other names.
    const auto* treffer = std::lower_bound(std::begin(kNamen), std::end(kNamen), rumpf,
                                           [](const std::pair<std::string_view, char32_t>& e,
                                              std::string_view n) { return e.first < n; });
    // The match is exact and case-sensitive, so "&AMP;" or an unknown name returns length 0 and
    // stays as text.
    if (treffer != std::end(kNamen) && treffer->first == rumpf) {
        return {treffer->second, laenge};
    }
    return {0, 0};
}

} // namespace

std::string ReferenzenAufloesen(std::string_view cp1252)
{
    std::string ergebnis;
    ergebnis.reserve(cp1252.size() + 16);
    for (std::size_t i = 0; i < cp1252.size();) {
        // Plain ASCII up to the next "&" or other byte goes in one piece.
        std::size_t lauf = i;
        // The run stops at "&" and at bytes 0x80..0xFF, which need conversion. For "ab&amp;" it
        // copies "ab", and the next pass starts at the "&".
        while (lauf < cp1252.size() && cp1252[lauf] != '&' &&
               static_cast<unsigned char>(cp1252[lauf]) < 0x80) {
            ++lauf;
        }
        if (lauf > i) {
            ergebnis.append(cp1252.data() + i, lauf - i);
            i = lauf;
            continue;
        }
        const auto b = static_cast<unsigned char>(cp1252[i]);
        if (b == '&') {
            const auto [zeichen, laenge] = Referenz(cp1252, i);
            if (laenge > 0) {
                Utf8Anhaengen(ergebnis, zeichen);
                i += laenge;
                continue;
            }
        }
        // Reached for a high byte, or for an "&" that began no reference. The "&" is below 0x80,
        // so it is appended as itself.
        Utf8Anhaengen(ergebnis, b < 0x80 ? b : Cp1252ZuCodepoint(b));
        ++i;
    }
    return ergebnis;
}

} // namespace vespera
