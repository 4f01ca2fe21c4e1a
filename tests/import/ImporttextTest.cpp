// The texts of a download on their way into a record: characters, introduction,
// references.

#include "Importtext.h"

#include "data/BibelLinks.h"

#include <QString>

#include <gtest/gtest.h>

namespace vespera {
namespace {

// Passes the byte length explicitly, so control bytes such as \x01 reach the QString too.
QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// fragezeichen counts the characters that have no Windows-1252 form and became '?'. The default of
// 0 holds for every case that maps fully.
struct Zeichenfall {
    const char* name;
    std::string eingabe;  // UTF-8
    std::string erwartet; // Windows-1252
    int fragezeichen = 0;
};

class ZeichenNachCp1252 : public testing::TestWithParam<Zeichenfall> {};

TEST_P(ZeichenNachCp1252, naechsteWindows1252Form)
{
    const auto& fall = GetParam();
    // Starting at -1 proves the function writes the count even when nothing was replaced.
    int ersetzt = -1;
    EXPECT_EQ(ImporttextNachCp1252(Utf8(fall.eingabe), &ersetzt), fall.erwartet);
    EXPECT_EQ(ersetzt, fall.fragezeichen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZeichenNachCp1252,
    testing::Values(
        Zeichenfall{"ascii", "Gott ist gut.", "Gott ist gut."},
        Zeichenfall{"umlaute",
                    "Gr\xC3\xBC\xC3\x9F"
                    "e \xC3\x84pfel",
                    "Gr\xFC\xDF"
                    "e \xC4pfel"},
        // "u" + combining diaeresis: precomposed, since Windows-1252 has the letter.
        Zeichenfall{"kombiniert", "Gru\xCC\x88n", "Gr\xFCn"},
        Zeichenfall{"typografischeAnfuehrung", "\xE2\x80\x9EWort\xE2\x80\x9C", "\x84Wort\x93"},
        Zeichenfall{"auslassung_gedankenstrich", "und\xE2\x80\xA6 so \xE2\x80\x93 ja",
                    "und\x85 so \x96 ja"},
        // The record reader drops non-breaking spaces, which would glue words together.
        Zeichenfall{"geschuetztesLeerzeichen", "Herr,\xC2\xA0Gott", "Herr, Gott"},
        Zeichenfall{"schmaleLeerzeichen",
                    "1\xE2\x80\xAF"
                    "000 und\xE2\x80\x89"
                    "da\xE2\x80\x83hin",
                    "1 000 und da hin"},
        // The reader cuts a text at three blanks and drops a blank after a line break.
        Zeichenfall{"leerraumZusammengefasst", "  a   b\t\tc\r\n d  ", "a b c d"},
        Zeichenfall{"langesS",
                    "Wa\xC5\xBF"
                    "ser",
                    "Wasser"},
        Zeichenfall{"grossesEszett", "GRO\xE1\xBA\x9E", "GROSS"},
        Zeichenfall{"ligatur",
                    "\xEF\xAC\x81"
                    "nden",
                    "finden"},
        Zeichenfall{"makron",
                    "\xC4\x81"
                    "men",
                    "amen"},
        Zeichenfall{"punktDarunter",
                    "Ke\xCC\xA3"
                    "dar",
                    "Kedar"},
        Zeichenfall{"vollbreite",
                    "\xEF\xBC\xA1"
                    "B",
                    "AB"},
        Zeichenfall{"bruch", "\xE2\x85\x93 Teil", "1/3 Teil"},
        Zeichenfall{"halbDirekt", "\xC2\xBD Teil", "\xBD Teil"},
        Zeichenfall{"bindestriche",
                    "A\xE2\x80\x91"
                    "B\xE2\x88\x92"
                    "C\xE2\x80\x90"
                    "D",
                    "A-B-C-D"},
        Zeichenfall{"unsichtbarWeg", "Wort\xE2\x80\x8Bteil\xEF\xBB\xBF\x01!", "Wortteil!"},
        Zeichenfall{"weichesTrennzeichenBleibt",
                    "Bot\xC2\xAD"
                    "schaft",
                    "Bot\xAD"
                    "schaft"},
        Zeichenfall{"einzelnesZusatzzeichen",
                    "\xCC\x81"
                    "Amen",
                    "Amen"},
        Zeichenfall{"hebraeisch", "Halleluja \xD7\x90!", "Halleluja ?!", 1},
        Zeichenfall{"kyrillischUndEmoji", "\xD0\x91 \xF0\x9F\x98\x80", "? ?", 2},
        Zeichenfall{"leer", "", ""}),
    [](const testing::TestParamInfo<Zeichenfall>& parameter) {
        // The test is named after the case, so names must be unique identifiers.
        return std::string(parameter.param.name);
    });

// The count pointer is optional: without it, alef still becomes '?'.
TEST(ImporttextNachCp1252, anzahlIstFreiwillig)
{
    EXPECT_EQ(ImporttextNachCp1252(u"\u05D0"), "?");
}

// One split case: raw text, the expected introduction, and the expected verse.
struct Versfall {
    std::string text;
    std::string einleitung;
    std::string vers;
};

TEST(VersZerlegen, markierteEinleitungWirdSchlichteEinleitung)
{
    const Versfall faelle[] = {
        {"/Jesus spricht:/ Ich bin da.", "Jesus spricht:", "Ich bin da."},
        {"/Jesus spricht:/Ich bin da.", "Jesus spricht:", "Ich bin da."},
        {"/ Paulus schreibt: / Seid froh.", "Paulus schreibt:", "Seid froh."},
        {"  /Er spricht:/ Ja. ", "Er spricht:", "Ja."},
        // Unmarked introductions stay in the verse: nothing tells where they end.
        {"Jesus spricht: Ich bin da.", "", "Jesus spricht: Ich bin da."},
        {"Und a/b bleibt.", "", "Und a/b bleibt."},
        // An opening mark without its end: the stray slash goes, the words stay.
        {"/Ohne Ende", "", "Ohne Ende"},
        {"//Leer markiert", "", "Leer markiert"},
        {"/Er spricht:/", "Er spricht:", ""},
        {"", "", ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        // VersZerlegen only takes an introduction enclosed in slashes. It trims blanks around both
        // parts, and Stelle stays empty for all these inputs.
        const TagesVers vers = VersZerlegen(fall.text);
        EXPECT_EQ(vers.Einleitung, fall.einleitung);
        EXPECT_EQ(vers.Vers, fall.vers);
        EXPECT_EQ(vers.Stelle, "");
    }
}

// HervorhebungEntfernen drops the '#' marks, joins the blanks left around them into one and trims
// the ends. So "# Anfang # und" becomes "Anfang und", and "##" becomes empty.
TEST(HervorhebungEntfernen, markenGehenUndLeerzeichenBleibenEinzeln)
{
    EXPECT_EQ(HervorhebungEntfernen("in #einem# Wort"), "in einem Wort");
    EXPECT_EQ(HervorhebungEntfernen("# Anfang # und"), "Anfang und");
    EXPECT_EQ(HervorhebungEntfernen("##"), "");
}

struct Stellenfall {
    std::string eingabe;
    std::string erwartet;
    std::string link; // the chapter page the Bible links make of it
};

// Each case checks the normalised form and the chapter page BibelHtmlDateiErmitteln builds from
// it. For example, "2. Mose 23,6" loses the blank after the book number, giving "2.Mose 23,6" and
// then "2mos23.html#6". For a list of verses only the first verse becomes the anchor.
TEST(StelleNormalisieren, stellenFuehrenZuKapitelseiten)
{
    const Stellenfall faelle[] = {
        {"2. Mose 23,6", "2.Mose 23,6", "2mos23.html#6"},
        {"5.Mose 7,7-8", "5.Mose 7,7-8", "5mos7.html#7"},
        {"1.  Johannes 2,5", "1.Johannes 2,5", "1joh2.html#5"},
        {"1. K\xF6nige 8,57", "1.K\xF6nige 8,57", "1koe8.html#57"},
        {"2. Korinther 4,18.19.21", "2.Korinther 4,18.19.21", "2kor4.html#18"},
        {"Psalm 23", "Psalm 23", "psal23.html"},
        {" R\xF6mer 8,28 ", "R\xF6mer 8,28", "roem8.html#28"},
        {"Hoheslied 2,4", "Hohelied 2,4", "hohe2.html#4"},
        {"Ruth 1,16", "Rut 1,16", "rut1.html#16"},
        {"Rut 1,16", "Rut 1,16", "rut1.html#16"},
        {"Esther 4,14", "Ester 4,14", "este4.html#14"},
        {"Psalmen 103,2", "Psalm 103,2", "psal103.html#2"},
        {"Prediger Salomo 3,1", "Prediger 3,1", "pred3.html#1"},
        {"Klagelieder Jeremias 3,22", "Klagelieder 3,22", "klag3.html#22"},
        // Only whole names are replaced; books outside the table stay as written.
        {"Rutherford 1", "Rutherford 1", "rut0.html"},
        {"Sirach 3,4", "Sirach 3,4", "0.html#4"},
        {"", "", "0.html"},
    };
    // Normalisation trims the ends, removes blanks after a book number and swaps only whole book
    // names from its table, so "Rutherford" is not turned into "Rut".
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.eingabe);
        const std::string stelle = StelleNormalisieren(fall.eingabe);
        EXPECT_EQ(stelle, fall.erwartet);
        EXPECT_EQ(BibelHtmlDateiErmitteln(stelle), fall.link);
    }
}

// Only the normalised spellings count as known. "Ruth", "Psalmen" and "1. Johannes" are rejected
// here, although StelleNormalisieren maps them to known names, so callers normalise first.
TEST(StelleHatBekanntesBuch, nurGanzeBuchnamen)
{
    EXPECT_TRUE(StelleHatBekanntesBuch("Rut 1,16"));
    EXPECT_TRUE(StelleHatBekanntesBuch("Psalm 23"));
    EXPECT_TRUE(StelleHatBekanntesBuch("1.Johannes 2,5"));
    EXPECT_TRUE(StelleHatBekanntesBuch("Judas"));
    EXPECT_FALSE(StelleHatBekanntesBuch("Ruth 1,16"));
    EXPECT_FALSE(StelleHatBekanntesBuch("Psalmen 23"));
    EXPECT_FALSE(StelleHatBekanntesBuch("Sirach 3,4"));
    EXPECT_FALSE(StelleHatBekanntesBuch("1. Johannes 2,5"));
    EXPECT_FALSE(StelleHatBekanntesBuch(""));
}

} // namespace
} // namespace vespera
