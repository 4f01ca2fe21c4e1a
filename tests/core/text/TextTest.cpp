// Conversions between Windows-1252 and UTF-8, blank trimming, paths.

#include "text/Text.h"

#include <gtest/gtest.h>

namespace vespera {
namespace {

TEST(Cp1252, jedesByteUeberstehtDenWegUeberUtf8)
{
    for (int b = 0; b < 256; ++b) {
        const std::string ein(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ZuCp1252(Cp1252ZuUtf8(ein)), ein) << b;
    }
}

TEST(Cp1252, zeichenDesBereichs80Bis9F)
{
    struct Fall {
        unsigned char byte;
        std::string utf8;
    };
    const Fall faelle[] = {
        {0x80, "\xE2\x82\xAC"}, // Euro sign
        {0x84, "\xE2\x80\x9E"}, // low double quotation mark
        {0x93, "\xE2\x80\x9C"}, // left double quotation mark
        {0x9F, "\xC5\xB8"},     // Y with diaeresis
        {0x81, "\xC2\x81"},     // undefined in Windows-1252: the C1 control
        {0xE4, "\xC3\xA4"},     // a umlaut
        {0xA0, "\xC2\xA0"},     // no-break space
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Cp1252ZuUtf8(std::string(1, static_cast<char>(f.byte))), f.utf8) << int(f.byte);
    }
}

TEST(Utf8ZuCp1252, fehlerhaftesUtf8WirdFragezeichen)
{
    struct Fall {
        const char* name;
        std::string utf8;
        std::string cp1252;
    };
    const Fall faelle[] = {
        {"ascii", "Losung", "Losung"},
        {"umlaute",
         "T\xC3\xA4gliche Gr\xC3\xBC\xC3\x9F"
         "e",
         "T\xE4gliche Gr\xFC\xDF"
         "e"},
        {"euro", "\xE2\x82\xAC", "\x80"},
        {"ohneCp1252Zeichen", "\xD7\x90", "?"},         // Hebrew alef
        {"vierByteZeichen", "\xF0\x9F\x98\x80x", "?x"}, // one "?" for the whole character
        {"einzelnesFolgebyte",
         "a\x80"
         "b",
         "a?b"},
        {"abgeschnittenAmEnde", "a\xE2\x82", "a??"},
        {"fehlendesFolgebyte", "\xC3(", "?("},
        {"ueberlang", "\xC0\xAF", "??"},
        {"ueberlangDreiByte", "\xE0\x80\xAF", "???"},
        {"surrogat", "\xED\xA0\x80", "???"},
        {"jenseitsUnicode", "\xF4\x90\x80\x80", "????"},
        {"fuenfByteStart", "\xF8\x88\x80\x80\x80", "?????"},
        {"ungueltigeBytes", "\xFE\xFF", "??"},
        {"nullBleibt", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Utf8ZuCp1252(f.utf8), f.cp1252) << f.name;
    }
}

TEST(CodepointZuCp1252, nurWasWindows1252Hat)
{
    char c = 0;
    EXPECT_TRUE(CodepointZuCp1252(0x20AC, c));
    EXPECT_EQ(c, '\x80');
    EXPECT_TRUE(CodepointZuCp1252(0xFF, c));
    EXPECT_EQ(c, '\xFF');
    EXPECT_TRUE(CodepointZuCp1252(0x8D, c)); // undefined byte, kept as its C1 control
    EXPECT_EQ(c, '\x8D');
    EXPECT_FALSE(CodepointZuCp1252(0x80, c)); // the C1 control 0x80 is not the Euro byte
    EXPECT_FALSE(CodepointZuCp1252(0x100, c));
    EXPECT_FALSE(CodepointZuCp1252(0x110000, c));
}

TEST(BlankTrimmen, nurLeerzeichenAnDenEnden)
{
    const std::pair<std::string, std::string> faelle[] = {
        {"", ""},           {"   ", ""},        {" a ", "a"},    {"a b", "a b"},
        {"\ta\t", "\ta\t"}, {"  2024", "2024"}, {"202 ", "202"}, {"\xA0x\xA0", "\xA0x\xA0"},
    };
    for (const auto& [ein, aus] : faelle) {
        EXPECT_EQ(BlankTrimmen(ein), aus) << ein;
    }
}

TEST(Pfad, dateinameInUtf8AufDerPlatte)
{
    const auto pfad = PfadAusCp1252("T\xE4gliche Losungen 2024 00.wwo");
    const std::u8string u8 = pfad.u8string();
    // Compared as bytes: the installed test library prints no char8_t strings.
    EXPECT_EQ(std::string(u8.begin(), u8.end()), "T\xC3\xA4gliche Losungen 2024 00.wwo");
    EXPECT_EQ(PfadZuCp1252(pfad), "T\xE4gliche Losungen 2024 00.wwo");
    EXPECT_EQ(PfadZuCp1252(std::filesystem::path(u8"a/\u05D0.txt")), "a/?.txt");
}

} // namespace
} // namespace vespera
