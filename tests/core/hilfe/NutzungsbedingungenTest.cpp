// The link phrases of the terms text: markers, the phrase under a character, the links.

#include "hilfe/Nutzungsbedingungen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vespera {
namespace {

// Each marker keeps its place. In "a &b& c &d.&" the markers sit at 2, 4, 8 and 11, and hiding
// them puts a blank at each of those offsets. The shown text is therefore as long as the marked
// one, and an offset into either names the same character.
TEST(NutzungsMarken, offsetsUndAnzeigeMitBlanks)
{
    const std::string text = "a &b& c &d.&";
    EXPECT_EQ(MarkenOffsets(text), (std::vector<std::size_t>{2, 4, 8, 11}));
    EXPECT_EQ(MarkenVerbergen(text), "a  b  c  d. ");
    EXPECT_TRUE(MarkenOffsets("ohne").empty());
}

// Cases point at a character by its offset in `text`; `phrase` is what the pointer
// over it is on, nothing when it is on no phrase.
struct Zeigefall {
    const char* name;
    std::string text;
    std::size_t zeichen;
    // Empty means the pointer is on no phrase. An empty string is a phrase with nothing between
    // its markers, as in "x && y", and the two compare unequal.
    std::optional<std::string> phrase;
};

// Printing only the name makes a failing case show up under its name rather than as raw field
// bytes.
std::ostream& operator<<(std::ostream& os, const Zeigefall& f)
{
    return os << f.name;
}

class PhraseZeigen : public ::testing::TestWithParam<Zeigefall> {};

TEST_P(PhraseZeigen, ergibtDiePhraseUnterDemZeichen)
{
    const Zeigefall& f = GetParam();
    EXPECT_EQ(PhraseUnterZeichen(f.text, f.zeichen), f.phrase);
}

//                           0123456789012345678901234567890
const std::string kZwei = "Ja &www.losungen.de& und &Nutzungsbedingungen.& Ende";

// In kZwei the markers sit at 3, 19, 25 and 46. An opening marker belongs to no phrase (offset 3),
// a closing one belongs to the phrase before it (19), and a character after the last marker
// belongs to none (49). At 30 the text between 25 and 46 is "Nutzungsbedingungen.", which loses
// its final dot. At 21 it is " und ", trimmed to "und".
const Zeigefall kZeigefaelle[] = {
    {"vorDerErstenMarke", kZwei, 1, std::nullopt},
    {"aufDerOeffnendenMarke", kZwei, 3, std::nullopt},
    {"ersterBuchstabe", kZwei, 4, "www.losungen.de"},
    {"letzterBuchstabe", kZwei, 18, "www.losungen.de"},
    {"aufDerSchliessendenMarke", kZwei, 19, "www.losungen.de"},
    // Between two phrases the text up to the next marker is taken; it is no phrase
    // of the table (NutzungsLinks below).
    {"zwischenZweiPhrasen", kZwei, 21, "und"},
    {"punktVorDerMarkeEntfaellt", kZwei, 30, "Nutzungsbedingungen"},
    {"nachDerLetztenMarke", kZwei, 49, std::nullopt},
    {"amTextende", kZwei, kZwei.size(), std::nullopt},
    {"hinterDemTextende", kZwei, kZwei.size() + 1, std::nullopt},
    {"offsetNull", "&a& b", 0, std::nullopt},
    {"leererText", "", 0, std::nullopt},
    {"nurEinPunktOderKomma", "x &a.,& y", 3, "a."},
    // Blanks are trimmed before the final comma goes, not again after it.
    {"kommaNachBlank", "x & a  b , & y", 4, "a  b "},
    {"offeneMarke", "x &abc", 4, std::nullopt},
    {"leerePhrase", "x && y", 3, ""},
};

INSTANTIATE_TEST_SUITE_P(Faelle, PhraseZeigen, ::testing::ValuesIn(kZeigefaelle),
                         [](const auto& parameter) { return std::string(parameter.param.name); });

struct Linkfall {
    std::string phrase;
    std::string tooltip;
    std::string adresse;
};

// The links are compared by index, and that index is what NutzungsLinkUnterZeichen returns, so
// this order is part of what the tests below rely on.
TEST(NutzungsLinks, sechsPhrasenMitTooltipUndAdresseInDieserFolge)
{
    const Linkfall erwartet[] = {
        {"vespera.example.org", "Verbindung herstellen", "https://vespera.example.org/vespera/"},
        {"Br\xFC"
         "der-Unit\xE4t Herrnhut",
         "Verbindung herstellen", "https://www.ebu.de/"},
        {"www.losungen.de", "Verbindung herstellen", "https://www.losungen.de/"},
        {"info@losungen.de", "E-Mail-Programm starten", "mailto:info@losungen.de?Subject=Vespera"},
        {"Nutzungsbedingungen", "Verbindung herstellen", "https://www.losungen.de/download/"},
        {"info@vespera.example.org", "E-Mail-Programm starten",
         "mailto:info@vespera.example.org?Subject=Vespera"},
    };
    const auto& links = NutzungsLinks();
    for (std::size_t i = 0; i < links.size(); ++i) {
        EXPECT_EQ(links[i].phrase, erwartet[i].phrase) << i;
        EXPECT_EQ(links[i].tooltip, erwartet[i].tooltip) << i;
        EXPECT_EQ(links[i].adresse, erwartet[i].adresse) << i;
    }
}

// "Siehe &" is seven characters long, so offset 7 is the phrase's first letter and offset 6 its
// opening marker, which is no link. Each ending is trimmed of blanks and then loses one final dot
// or comma, so ". " too comes back to the bare phrase and finds the same entry.
TEST(NutzungsLinks, jedePhraseZwischenMarkenIstIhrLinkAuchMitSatzzeichen)
{
    const auto& links = NutzungsLinks();
    for (std::size_t i = 0; i < links.size(); ++i) {
        for (const char* ende : {"", ".", ",", " ", ". "}) {
            const std::string text = "Siehe &" + links[i].phrase + ende + "& hier.";
            EXPECT_EQ(NutzungsLinkUnterZeichen(text, 7), i) << links[i].phrase << ende;
            EXPECT_EQ(NutzungsLinkUnterZeichen(text, text.find('&', 7)), i) << links[i].phrase;
            EXPECT_FALSE(NutzungsLinkUnterZeichen(text, 6)) << links[i].phrase;
        }
    }
}

// The two phrases span offsets 1 to 15 and 24 to 39. Offset 19 falls in " oder ", whose trimmed
// text is no entry of the table, so it gives no link.
TEST(NutzungsLinks, textZwischenZweiPhrasenUndFremdePhrasenSindKeinLink)
{
    const std::string text = "&www.losungen.de& oder &info@losungen.de&";
    EXPECT_EQ(NutzungsLinkUnterZeichen(text, 5), 2u);
    EXPECT_FALSE(NutzungsLinkUnterZeichen(text, 19));
    EXPECT_EQ(NutzungsLinkUnterZeichen(text, 25), 3u);
    // Case and the inner punctuation count.
    EXPECT_FALSE(NutzungsLinkUnterZeichen("x &nutzungsbedingungen& y", 4));
    // Only one final dot is dropped, which leaves "Nutzungsbedingungen." and that matches no
    // entry.
    EXPECT_FALSE(NutzungsLinkUnterZeichen("x &Nutzungsbedingungen..& y", 4));
}

} // namespace
} // namespace vespera
