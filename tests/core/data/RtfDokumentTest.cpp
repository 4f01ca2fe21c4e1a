// The RTF reader of the record document: text and bold flag per character.

#include "data/RtfDokument.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace vespera {
namespace {

// One 'B' per bold character, '.' per plain one.
std::string FettMaske(const RtfDokument& d)
{
    std::string maske;
    for (std::size_t i = 0; i < d.Text().size(); ++i) {
        maske += d.IstFett(i) ? 'B' : '.';
    }
    return maske;
}

struct RtfFall {
    const char* name;
    std::string rtf;
    std::string text;
    std::string fett; // empty: every character plain
};

std::ostream& operator<<(std::ostream& os, const RtfFall& f)
{
    return os << f.name;
}

class RtfLesen : public ::testing::TestWithParam<RtfFall> {};

TEST_P(RtfLesen, ergibtTextUndFettdruck)
{
    const RtfFall& f = GetParam();
    RtfDokument d;
    d.RtfSetzen(f.rtf);
    EXPECT_EQ(d.Text(), f.text);
    const std::string fett = f.fett.empty() ? std::string(f.text.size(), '.') : f.fett;
    EXPECT_EQ(FettMaske(d), fett);
}

const RtfFall kRtfFaelle[] = {
    {"einfach", "{\\rtf1 abc}", "abc", ""},
    {"fettEinAus", "{\\rtf1 a\\b bc\\b0 d}", "abcd", ".BB."},
    {"fettMitParameterEins", "{\\rtf1 \\b1 a\\b0 b}", "ab", "B."},
    {"gruppeStelltFettWiederHer", "{\\rtf1 a{\\b b}c}", "abc", ".B."},
    {"plainSetztFettZurueck", "{\\rtf1 \\b a\\plain b}", "ab", "B."},
    {"pardLaesstFettStehen", "{\\rtf1 \\b a\\pard b}", "ab", "BB"},
    {"absatz", "{\\rtf1 a\\par b\\par}", "a\r\nb\r\n", ""},
    {"absatzFett", "{\\rtf1\\b a\\par}", "a\r\n", "BBB"},
    {"zeilenumbruch", "{\\rtf1 a\\line b}", "a\r\nb", ""},
    {"backslashZeilenendeIstAbsatz", "{\\rtf1 a\\\nb}", "a\r\nb", ""},
    {"tabulator", "{\\rtf1 a\\tab b}", "a\tb", ""},
    {"geschuetztesLeerzeichen", "{\\rtf1 a\\~b}", "a\xA0" "b", ""},
    {"hexKlein", "{\\rtf1 H\\'e4user}", "H\xE4user", ""},
    {"hexGross", "{\\rtf1 \\'C4}", "\xC4", ""},
    {"hexUnvollstaendig", "{\\rtf1 \\'zz}", "zz", ""},
    {"maskierteZeichen", "{\\rtf1 \\\\\\{\\}}", "\\{}", ""},
    {"parameterUndTrennblank", "{\\rtf1\\fs20 x}", "x", ""},
    {"zweiterBlankIstText", "{\\rtf1\\fs20  x}", " x", ""},
    {"negativerParameter", "{\\rtf1\\fi-360 x}", "x", ""},
    {"riesigerParameter", "{\\rtf1\\fs99999999999999999999 x}", "x", ""},
    {"zeilenendenImQuelltext", "{\\rtf1 a\r\nb\rc\nd}", "abcd", ""},
    {"bedingterTrennstrich", "{\\rtf1 ab\\-c}", "abc", ""},
    {"typografischeZeichen", "{\\rtf1 \\ldblquote a\\rdblquote\\emdash\\endash}",
     "\x93" "a\x94\x97\x96", ""},
    // \uN: the Windows-1252 character when there is one, its fallback is skipped.
    {"unicodeEuro", "{\\rtf1 \\u8364?x}", "\x80x", ""},
    {"unicodeMitHexErsatz", "{\\rtf1 \\u228\\'e4x}", "\xE4x", ""},
    {"unicodeErsatzNachBlank", "{\\rtf1 \\u252 u}", "\xFC", ""},
    {"unicodeOhneCp1252", "{\\rtf1 \\u1488?x}", "?x", ""},
    {"unicodeNegativ", "{\\rtf1 \\u-4064?}", "?", ""},
    {"unicodeRiesig", "{\\rtf1 \\u99999999999?}", "?", ""},
    {"ucZwei", "{\\rtf1\\uc2 \\u8364??x}", "\x80x", ""},
    {"ucNull", "{\\rtf1\\uc0 \\u8364 x}", "\x80x", ""},
    {"ucGiltNurInGruppe", "{\\rtf1{\\uc2 \\u8364 ab}\\u8364 cd}", "\x80\x80" "d", ""},
    {"ersatzEndetMitGruppe", "{\\rtf1{\\uc3 \\u8364 a}bc}", "\x80" "bc", ""},
    // Destinations that are not text.
    {"schrifttabelle", "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times;}}x}", "x", ""},
    {"farbtabelle", "{\\rtf1{\\colortbl;\\red0\\green0\\blue0;}x}", "x", ""},
    {"formatvorlagen", "{\\rtf1{\\stylesheet{\\s0 Normal;}}x}", "x", ""},
    {"info", "{\\rtf1{\\info{\\title T}{\\author A}}x}", "x", ""},
    {"bild", "{\\rtf1 a{\\pict\\wmetafile8 0123abcd}b}", "ab", ""},
    {"kopfUndFusszeile", "{\\rtf1{\\header K}{\\footerr F}x}", "x", ""},
    {"sternZiel", "{\\rtf1{\\*\\generator Msftedit 5.41;}x}", "x", ""},
    {"sternZielVerschachtelt", "{\\rtf1{\\*\\unbekannt {a{b}} c}x}", "x", ""},
    {"feldErgebnisBleibt",
     "{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt Link}}}", "Link", ""},
    {"binaerdatenMitKlammern", "{\\rtf1 a{\\*\\x\\bin4 }}{{}b}", "ab", ""},
    {"binaerImText", "{\\rtf1 a\\bin2 xyb}", "ab", ""},
    {"fettNachUebersprungenemZiel", "{\\rtf1\\b a{\\fonttbl x}b}", "ab", "BB"},
    // Damaged documents end cleanly.
    {"unbeendet", "{\\rtf1 {\\b abc", "abc", "BBB"},
    {"backslashAmEnde", "{\\rtf1 a\\", "a", ""},
    {"hexAmEnde", "{\\rtf1 a\\'e", "ae", ""}, // a broken escape is dropped, the rest is text
    {"nachDemDokumentNichts", "{\\rtf1 a}b{c}", "a", ""},
    {"leer", "", "", ""},
    // Text that is not RTF counts as plain text, every line end a paragraph break.
    {"klartext", "ab\ncd\r\nef\rg", "ab\r\ncd\r\nef\r\ng", ""},
};

INSTANTIATE_TEST_SUITE_P(Faelle, RtfLesen, ::testing::ValuesIn(kRtfFaelle),
                         [](const auto& parameter) { return std::string(parameter.param.name); });

TEST(RtfDokument, rtfSetzenErsetztDenGanzenInhalt)
{
    RtfDokument d;
    d.RtfSetzen("{\\rtf1\\b alt}");
    d.RtfSetzen("{\\rtf1 neu}");
    EXPECT_EQ(d.Text(), "neu");
    EXPECT_FALSE(d.IstFett(0));
    d.RtfSetzen("");
    EXPECT_EQ(d.Text(), "");
}

TEST(RtfDokument, istFettAusserhalbDesTextesIstFalsch)
{
    RtfDokument d;
    d.RtfSetzen("{\\rtf1\\b ab}");
    EXPECT_TRUE(d.IstFett(1));
    EXPECT_FALSE(d.IstFett(2));
    EXPECT_FALSE(d.IstFett(static_cast<std::size_t>(-1)));
}

TEST(RtfDokument, loeschenNimmtFettdruckMitUndWirdAbgeschnitten)
{
    RtfDokument d;
    d.RtfSetzen("{\\rtf1 ab\\b cd\\b0 ef}");
    d.Loeschen(1, 2); // "b" and the bold "c"
    EXPECT_EQ(d.Text(), "adef");
    EXPECT_EQ(FettMaske(d), ".B..");
    d.Loeschen(3, 100);
    EXPECT_EQ(d.Text(), "ade");
    d.Loeschen(7, 1); // beyond the end: nothing
    EXPECT_EQ(d.Text(), "ade");
    d.Loeschen(0, 0);
    EXPECT_EQ(d.Text(), "ade");
}

TEST(RtfDokument, loeschenAnZaehltImTextVorDemAufruf)
{
    RtfDokument d;
    d.RtfSetzen("{\\rtf1 a\\b bc\\b0 de}");
    d.LoeschenAn({0, 2, 4, 99});
    EXPECT_EQ(d.Text(), "bd");
    EXPECT_EQ(FettMaske(d), "B.");
}

// Pathological documents: each must end quickly with a sane result.
TEST(RtfDokumentGrenzfaelle, hunderttausendGruppenTief)
{
    constexpr std::size_t tiefe = 100'000;
    std::string rtf = "{\\rtf1 ";
    for (std::size_t i = 0; i < tiefe; ++i) {
        rtf += (i % 2 == 0) ? "{\\b " : "{\\b0 ";
    }
    rtf += 'x';
    rtf += std::string(tiefe, '}');
    rtf += "y}";
    RtfDokument d;
    d.RtfSetzen(rtf);
    EXPECT_EQ(d.Text(), "xy");
    EXPECT_EQ(FettMaske(d), ".."); // the innermost group is \b0, the outer text plain
}

TEST(RtfDokumentGrenzfaelle, tiefVerschachteltUndUnbeendet)
{
    std::string rtf = "{\\rtf1 " + std::string(100'000, '{') + "\\b x";
    RtfDokument d;
    d.RtfSetzen(rtf);
    EXPECT_EQ(d.Text(), "x");
    EXPECT_TRUE(d.IstFett(0));
}

TEST(RtfDokumentGrenzfaelle, tiefVerschachteltInUebersprungenemZiel)
{
    std::string rtf = "{\\rtf1{\\*\\x " + std::string(100'000, '{') + "a" +
                      std::string(100'000, '}') + "}b}";
    RtfDokument d;
    d.RtfSetzen(rtf);
    EXPECT_EQ(d.Text(), "b");
}

TEST(RtfDokumentGrenzfaelle, zufallsbytesErgebenHoechstensSovielTextWieEingabe)
{
    std::mt19937 zufall(4711);
    for (int runde = 0; runde < 50; ++runde) {
        std::string rtf = "{\\rtf1 ";
        const std::size_t laenge = 1 + zufall() % 20'000;
        for (std::size_t i = 0; i < laenge; ++i) {
            // Mostly the bytes that steer the reader, so that it gets far.
            static constexpr char kHaeufig[] = "{}\\'*ubpar0123456789 -e4";
            rtf += (zufall() % 2 == 0) ? kHaeufig[zufall() % (sizeof kHaeufig - 1)]
                                       : static_cast<char>(zufall() & 0xFF);
        }
        RtfDokument d;
        d.RtfSetzen(rtf);
        // Every character comes from at least one byte, a paragraph break (two
        // characters) from at least two.
        EXPECT_LE(d.Text().size(), rtf.size());
    }
}

} // namespace
} // namespace vespera
