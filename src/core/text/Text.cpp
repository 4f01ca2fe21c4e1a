/*
 * Converts between the core's Windows-1252 strings and UTF-8 or Unicode code points. Bytes
 * 0x80..0x9F go through a 32-entry table, and every other byte is its own code point. The reverse
 * direction searches the same table. The UTF-8 decoder checks each sequence before it maps it, and
 * the path helpers are built on these two conversions.
 */
#include "text/Text.h"

#include <array>

namespace vespera {

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252.
constexpr std::array<char32_t, 32> kHoheSteuerzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// Plain UTF-8 by range. U+00E4 is below 0x800, so it gives 0xC0 | 3 = 0xC3, then 0x80 | 0x24 =
// 0xA4.
void Utf8Anhaengen(std::string& ziel, char32_t cp)
{
    if (cp < 0x80) {
        ziel += static_cast<char>(cp);
    } else if (cp < 0x800) {
        ziel += static_cast<char>(0xC0 | (cp >> 6));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        ziel += static_cast<char>(0xE0 | (cp >> 12));
        ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (cp >> 18));
        ziel += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

char32_t Cp1252ZuCodepoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHoheSteuerzeichen[byte - 0x80];
    }
    return byte;
}

bool CodepointZuCp1252(char32_t cp, char& ergebnis)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        ergebnis = static_cast<char>(cp);
        return true;
    }
    // A linear search of the 32 entries. A code point in 0x80..0x9F, or one above 0xFF, maps only
    // if the table holds it; otherwise the function returns false.
    for (std::size_t i = 0; i < kHoheSteuerzeichen.size(); ++i) {
        if (kHoheSteuerzeichen[i] == cp) {
            ergebnis = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

std::string Cp1252ZuUtf8(std::string_view text)
{
    std::string ziel;
    ziel.reserve(text.size() + text.size() / 4);
    for (char c : text) {
        Utf8Anhaengen(ziel, Cp1252ZuCodepoint(static_cast<unsigned char>(c)));
    }
    return ziel;
}

std::string Utf8ZuCp1252(std::string_view text)
{
    std::string ziel;
    ziel.reserve(text.size());
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        char32_t cp = 0;
        std::size_t laenge = 0;
        if (b0 < 0x80) {
            cp = b0;
            laenge = 1;
        } else if ((b0 & 0xE0) == 0xC0) {
            cp = b0 & 0x1F;
            laenge = 2;
        } else if ((b0 & 0xF0) == 0xE0) {
            cp = b0 & 0x0F;
            laenge = 3;
        } else if ((b0 & 0xF8) == 0xF0) {
            cp = b0 & 0x07;
            laenge = 4;
        }
        // The sequence is invalid when the lead byte is a continuation byte or 0xF8..0xFF (laenge
        // stays 0), or when it runs past the end of the text.
        bool gueltig = laenge > 0 && i + laenge <= n;
        for (std::size_t k = 1; gueltig && k < laenge; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) {
                gueltig = false;
            } else {
                cp = (cp << 6) | (b & 0x3F);
            }
        }
        // Reject overlong forms, surrogates and values beyond Unicode.
        if (gueltig) {
            // Indexed by laenge: a 2-byte form must encode at least 0x80, a 3-byte form 0x800 and
            // a 4-byte form 0x10000. C0 80 decodes to 0, which is below 0x80, so it is rejected.
            static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
            gueltig = cp >= kMinimum[laenge] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (!gueltig) {
            ziel += '?';
            ++i;
            continue;
        }
        char c = '?';
        if (!CodepointZuCp1252(cp, c)) {
            c = '?';
        }
        ziel += c;
        // A sound character that has no byte uses up its whole sequence and yields a single "?".
        i += laenge;
    }
    return ziel;
}

std::string BlankTrimmen(std::string_view text)
{
    const auto anfang = text.find_first_not_of(' ');
    // Empty text, or text made only of spaces, gives an empty string. Tabs and other whitespace
    // are kept at both ends.
    if (anfang == std::string_view::npos) {
        return {};
    }
    const auto ende = text.find_last_not_of(' ');
    return std::string(text.substr(anfang, ende - anfang + 1));
}

std::filesystem::path PfadAusCp1252(std::string_view name)
{
    const std::string utf8 = Cp1252ZuUtf8(name);
    // The path is built from a u8string, so its bytes are read as UTF-8 whatever the locale is.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PfadZuCp1252(const std::filesystem::path& pfad)
{
    const std::u8string u8 = pfad.u8string();
    return Utf8ZuCp1252(std::string_view(reinterpret_cast<const char*>(u8.data()), u8.size()));
}

} // namespace vespera
