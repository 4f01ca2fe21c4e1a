// The RTF reader of the record document: text and bold flag per character, and the
// formatting the help shows (italic, underline, size, paragraph spacing and indents).

#include "data/RtfDokument.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>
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
    {"geschuetztesLeerzeichen", "{\\rtf1 a\\~b}",
     "a\xA0"
     "b",
     ""},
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
     "\x93"
     "a\x94\x97\x96",
     ""},
    // \uN: the Windows-1252 character when there is one, its fallback is skipped.
    {"unicodeEuro", "{\\rtf1 \\u8364?x}", "\x80x", ""},
    {"unicodeMitHexErsatz", "{\\rtf1 \\u228\\'e4x}", "\xE4x", ""},
    {"unicodeErsatzNachBlank", "{\\rtf1 \\u252 u}", "\xFC", ""},
    {"unicodeOhneCp1252", "{\\rtf1 \\u1488?x}", "?x", ""},
    {"unicodeNegativ", "{\\rtf1 \\u-4064?}", "?", ""},
    {"unicodeRiesig", "{\\rtf1 \\u99999999999?}", "?", ""},
    {"ucZwei", "{\\rtf1\\uc2 \\u8364??x}", "\x80x", ""},
    {"ucNull", "{\\rtf1\\uc0 \\u8364 x}", "\x80x", ""},
    {"ucGiltNurInGruppe", "{\\rtf1{\\uc2 \\u8364 ab}\\u8364 cd}",
     "\x80\x80"
     "d",
     ""},
    {"ersatzEndetMitGruppe", "{\\rtf1{\\uc3 \\u8364 a}bc}",
     "\x80"
     "bc",
     ""},
    // Destinations that are not text.
    {"schrifttabelle", "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times;}}x}", "x", ""},
    {"farbtabelle", "{\\rtf1{\\colortbl;\\red0\\green0\\blue0;}x}", "x", ""},
    {"formatvorlagen", "{\\rtf1{\\stylesheet{\\s0 Normal;}}x}", "x", ""},
    {"info", "{\\rtf1{\\info{\\title T}{\\author A}}x}", "x", ""},
    {"bild", "{\\rtf1 a{\\pict\\wmetafile8 0123abcd}b}", "ab", ""},
    {"kopfUndFusszeile", "{\\rtf1{\\header K}{\\footerr F}x}", "x", ""},
    {"sternZiel", "{\\rtf1{\\*\\generator Msftedit 5.41;}x}", "x", ""},
    {"sternZielVerschachtelt", "{\\rtf1{\\*\\unbekannt {a{b}} c}x}", "x", ""},
    {"feldErgebnisBleibt", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt Link}}}", "Link",
     ""},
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

// Character formats at chosen offsets: "i" italic, "u" underlined, then the size in
// half points, e.g. "iu28", ".24" for the default.
std::string Zeichen(const RtfDokument& d, std::size_t offset)
{
    const Zeichenformat f = d.ZeichenformatAn(offset);
    std::string s;
    s += f.kursiv ? "i" : "";
    s += f.unterstrichen ? "u" : "";
    if (s.empty()) {
        s = ".";
    }
    return s + std::to_string(f.halbpunkte);
}

struct ZeichenformatFall {
    const char* name;
    std::string rtf;
    std::string text;
    std::vector<std::string> formate; // one per character
};

TEST(RtfDokumentFormate, zeichenformateJeZeichen)
{
    const ZeichenformatFall faelle[] = {
        {"ohneAngabe", "{\\rtf1 ab}", "ab", {".24", ".24"}},
        {"kursivEinAus", "{\\rtf1 a\\i b\\i0 c}", "abc", {".24", "i24", ".24"}},
        {"unterstrichenEinAus",
         "{\\rtf1 a\\ul b\\ulnone c\\ul d\\ul0 e}",
         "abcde",
         {".24", "u24", ".24", "u24", ".24"}},
        {"unterstrichenDoppelt", "{\\rtf1\\uldb a}", "a", {"u24"}},
        {"groesse", "{\\rtf1\\fs20 a\\fs28 b}", "ab", {".20", ".28"}},
        {"groesseOhneZahlIstStandard",
         "{\\rtf1\\fs20 a\\fs b\\fs20 c\\fs0 d}",
         "abcd",
         {".20", ".24", ".20", ".24"}},
        {"riesigeGroesseBegrenzt", "{\\rtf1\\fs99999999999 a}", "a", {".3276"}},
        {"gruppeStelltWiederHer",
         "{\\rtf1\\fs20 a{\\i\\ul\\fs32 b}c}",
         "abc",
         {".20", "iu32", ".20"}},
        {"plainSetztAllesZurueck", "{\\rtf1\\i\\ul\\fs32\\b a\\plain b}", "ab", {"iu32", ".24"}},
        {"absatzumbruchTraegtFormat", "{\\rtf1\\i a\\par}", "a\r\n", {"i24", "i24", "i24"}},
        {"uebersprungenesZielAendertNichts",
         "{\\rtf1\\i a{\\*\\x\\i0\\fs40 y}b}",
         "ab",
         {"i24", "i24"}},
    };
    for (const auto& f : faelle) {
        RtfDokument d;
        d.RtfSetzen(f.rtf);
        ASSERT_EQ(d.Text(), f.text) << f.name;
        std::vector<std::string> formate;
        for (std::size_t i = 0; i < d.Text().size(); ++i) {
            formate.push_back(Zeichen(d, i));
        }
        EXPECT_EQ(formate, f.formate) << f.name;
    }
}

struct AbsatzFall {
    const char* name;
    std::string rtf;
    std::string text;
    // Per character: space before, space after, left indent, first-line indent.
    std::vector<std::array<int, 4>> formate;
};

TEST(RtfDokumentFormate, absatzformatGiltFuerDenGanzenAbsatzMitSeinemUmbruch)
{
    using A = std::array<int, 4>;
    const A ohne{0, 0, 0, 0};
    const AbsatzFall faelle[] = {
        // The format in effect at the break counts, also when set within the paragraph.
        {"kopfUndText",
         "{\\rtf1\\pard\\sb240\\sa120 K\\par\\pard\\sa60 T\\par}",
         "K\r\nT\r\n",
         {A{240, 120, 0, 0}, A{240, 120, 0, 0}, A{240, 120, 0, 0}, A{0, 60, 0, 0}, A{0, 60, 0, 0},
          A{0, 60, 0, 0}}},
        {"spaetGesetzt",
         "{\\rtf1 a\\sa100\\par b}",
         "a\r\nb",
         {A{0, 100, 0, 0}, A{0, 100, 0, 0}, A{0, 100, 0, 0}, A{0, 100, 0, 0}}},
        // The last paragraph has no break: the format at the end of the document.
        {"letzterAbsatzOhneUmbruch",
         "{\\rtf1 a\\par b\\sb80}",
         "a\r\nb",
         {ohne, ohne, ohne, A{80, 0, 0, 0}}},
        {"pardSetztZurueck",
         "{\\rtf1\\sa100 a\\par\\pard b}",
         "a\r\nb",
         {A{0, 100, 0, 0}, A{0, 100, 0, 0}, A{0, 100, 0, 0}, ohne}},
        {"gruppeStelltWiederHer",
         "{\\rtf1{\\pard\\sb240 K\\par}T}",
         "K\r\nT",
         {A{240, 0, 0, 0}, A{240, 0, 0, 0}, A{240, 0, 0, 0}, ohne}},
        {"haengenderEinzug", "{\\rtf1\\li284\\fi-284 x}", "x", {A{0, 0, 284, -284}}},
        {"grenzen", "{\\rtf1\\sa99999999999\\sb-5\\li-99999999 x}", "x", {A{0, 32767, -32767, 0}}},
    };
    for (const auto& f : faelle) {
        RtfDokument d;
        d.RtfSetzen(f.rtf);
        ASSERT_EQ(d.Text(), f.text) << f.name;
        std::vector<A> formate;
        for (std::size_t i = 0; i < d.Text().size(); ++i) {
            const Absatzformat a = d.AbsatzformatAn(i);
            formate.push_back(A{a.abstandVor, a.abstandNach, a.einzugLinks, a.einzugErsteZeile});
        }
        EXPECT_EQ(formate, f.formate) << f.name;
    }
}

TEST(RtfDokumentFormate, loeschenNimmtDieFormateMit)
{
    RtfDokument d;
    d.RtfSetzen("{\\rtf1\\pard\\sa60 a{\\i b}\\par\\pard\\sb240 {\\fs32 c}d}");
    ASSERT_EQ(d.Text(), "ab\r\ncd");
    d.LoeschenAn({1, 4});
    EXPECT_EQ(d.Text(), "a\r\nd");
    EXPECT_EQ(Zeichen(d, 0), ".24");
    EXPECT_EQ(d.AbsatzformatAn(2).abstandNach, 60); // the LF of the first break
    EXPECT_EQ(Zeichen(d, 3), ".24");
    EXPECT_EQ(d.AbsatzformatAn(3).abstandVor, 240);
    d.Loeschen(0, 3);
    EXPECT_EQ(d.Text(), "d");
    EXPECT_EQ(d.AbsatzformatAn(0).abstandVor, 240);
    // Outside the text: the default.
    EXPECT_EQ(d.ZeichenformatAn(1), Zeichenformat{});
    EXPECT_EQ(d.AbsatzformatAn(1), Absatzformat{});
}

TEST(RtfDokumentFormate, neuesDokumentErsetztDieFormate)
{
    RtfDokument d;
    d.RtfSetzen("{\\rtf1\\i\\sa100 a}");
    d.RtfSetzen("{\\rtf1 b}");
    EXPECT_EQ(d.ZeichenformatAn(0), Zeichenformat{});
    EXPECT_EQ(d.AbsatzformatAn(0), Absatzformat{});
    d.RtfSetzen("kein RTF\nzweite Zeile");
    EXPECT_EQ(Zeichen(d, 12), ".24");
    EXPECT_EQ(d.AbsatzformatAn(12), Absatzformat{});
}

TEST(RtfDokumentFormate, mehrAls256FormateFallenAufDenStandardZurueck)
{
    // Sizes 1 to 300 in turn: the table holds the default and 255 more, so sizes up to
    // 256 keep theirs (24 is the default's own row), the rest show in the default
    // format; text and bold stay exact.
    std::string rtf = "{\\rtf1\\b ";
    for (int i = 1; i <= 300; ++i) {
        rtf += "\\fs" + std::to_string(i) + " x";
    }
    rtf += "}";
    RtfDokument d;
    d.RtfSetzen(rtf);
    ASSERT_EQ(d.Text(), std::string(300, 'x'));
    EXPECT_EQ(d.ZeichenformatAn(0).halbpunkte, 1);
    EXPECT_EQ(d.ZeichenformatAn(23).halbpunkte, 24);
    EXPECT_EQ(d.ZeichenformatAn(255).halbpunkte, 256);
    EXPECT_EQ(d.ZeichenformatAn(256), Zeichenformat{});
    EXPECT_EQ(d.ZeichenformatAn(299), Zeichenformat{});
    EXPECT_TRUE(d.IstFett(299));
}

// Pathological documents: each must end quickly with a sane result. Nesting 100,000
// groups deep: closed again, left open, and inside a destination that is skipped.
struct TiefFall {
    const char* name;
    std::string (*rtf)();
    const char* text;
    const char* fett;
};

std::ostream& operator<<(std::ostream& os, const TiefFall& f)
{
    return os << f.name;
}

constexpr std::size_t kTiefe = 100'000;

const TiefFall kTiefFaelle[] = {
    // Alternating \b and \b0: the innermost group is \b0, the outer text plain.
    {"geschlossen",
     [] {
         std::string rtf = "{\\rtf1 ";
         for (std::size_t i = 0; i < kTiefe; ++i) {
             rtf += (i % 2 == 0) ? "{\\b " : "{\\b0 ";
         }
         return rtf + 'x' + std::string(kTiefe, '}') + "y}";
     },
     "xy", ".."},
    {"unbeendet", [] { return "{\\rtf1 " + std::string(kTiefe, '{') + "\\b x"; }, "x", "B"},
    {"imUebersprungenenZiel",
     [] {
         return "{\\rtf1{\\*\\x " + std::string(kTiefe, '{') + "a" + std::string(kTiefe, '}') +
                "}b}";
     },
     "b", "."},
};

class RtfTiefVerschachtelt : public ::testing::TestWithParam<TiefFall> {};

TEST_P(RtfTiefVerschachtelt, ergibtTextUndFettdruck)
{
    const TiefFall& fall = GetParam();
    RtfDokument d;
    d.RtfSetzen(fall.rtf());
    EXPECT_EQ(d.Text(), fall.text);
    EXPECT_EQ(FettMaske(d), fall.fett);
}

INSTANTIATE_TEST_SUITE_P(Faelle, RtfTiefVerschachtelt, ::testing::ValuesIn(kTiefFaelle),
                         [](const auto& parameter) { return std::string(parameter.param.name); });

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
