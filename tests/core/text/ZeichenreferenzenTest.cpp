// Character references of the day texts decoded to plain UTF-8.

#include "text/Zeichenreferenzen.h"

#include <gtest/gtest.h>

namespace vespera {
namespace {

// One decoding case: a name for the generated test, the input as Windows-1252 bytes that may hold
// named or numeric character references, and the expected UTF-8 text.
struct Fall {
    const char* name;
    std::string_view ein; // Windows-1252 with references
    std::string_view aus; // UTF-8
};

class Aufloesen : public ::testing::TestWithParam<Fall> {};

TEST_P(Aufloesen, ergibtDenKlartext)
{
    // The call does two jobs at once: it resolves references and converts every other Windows-1252
    // byte. In "windows1252Bytes", for example, byte 0xE4 comes out as C3 A4.
    EXPECT_EQ(ReferenzenAufloesen(GetParam().ein), GetParam().aus);
}

// References are resolved in one pass only, so "&amp;lt;" becomes "&lt;". Names are
// case-sensitive. A reference that is unknown, has no digits, or has no semicolon close enough to
// its ampersand stays as written.
const Fall kFaelle[] = {
    {"wieDerImporterSpeichert", "Brot &amp; Wein &lt;3&gt;", "Brot & Wein <3>"},
    {"rohesZeichenBleibtText", "a < b & c > d", "a < b & c > d"},
    {"windows1252Bytes", "M\xE4rz \x84Licht\x93", "M\xC3\xA4rz \xE2\x80\x9ELicht\xE2\x80\x9C"},
    {"namenLatin1UndTypografisch", "&auml;&szlig;&bdquo;x&ldquo;&ndash;&hellip;&euro;",
     "\xC3\xA4\xC3\x9F\xE2\x80\x9Ex\xE2\x80\x9C\xE2\x80\x93\xE2\x80\xA6\xE2\x82\xAC"},
    {"dezimalUndHex", "&#8222;&#x201C;&#X41;&#65;",
     "\xE2\x80\x9E\xE2\x80\x9C"
     "AA"},
    {"c1ZahlenAlsWindows1252", "&#150;&#132;", "\xE2\x80\x93\xE2\x80\x9E"},
    {"keinZeichen", "&#0;&#xD800;&#1114112;", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"unbekannterNameBleibt", "&foo; &Amp; &amp", "&foo; &Amp; &amp"},
    {"keineZiffern", "&#; &#x; &#12a;", "&#; &#x; &#12a;"},
    {"nurEinmal", "&amp;lt;", "&lt;"},
    {"ohneSemikolonInReichweite", "&                     ;", "&                     ;"},
    {"leer", "", ""},
};

// Each test is named after its case, so case names must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Zeichenreferenzen, Aufloesen, ::testing::ValuesIn(kFaelle),
                         [](const auto& parameter) { return std::string(parameter.param.name); });

} // namespace
} // namespace vespera
