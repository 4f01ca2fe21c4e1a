// Division of the day's text into its four lines and the two bold flags.

#include "data/Tagestext.h"

#include <gtest/gtest.h>

namespace vespera {
namespace {

TEST(TagestextTeilen, beispielLayoutErgibtDieVierZeilen)
{
    RtfDokument d;
    d.RtfSetzen("\r\nGehorsam ist besser als Opfer.\r\n1.Samuel 15,22\r\n\r\n"
                "Wer sein Wort h\xE4lt, in dem ist wahrlich die Liebe Gottes vollkommen.\r\n"
                "1.Johannes 2,5\r\n");
    const auto teile = TagestextTeilen(d);
    ASSERT_TRUE(teile);
    EXPECT_EQ(teile->Losung, "Gehorsam ist besser als Opfer.");
    EXPECT_EQ(teile->LosungStelle, "1.Samuel 15,22");
    EXPECT_EQ(teile->Lehrtext,
              "Wer sein Wort h\xE4lt, in dem ist wahrlich die Liebe Gottes vollkommen.");
    EXPECT_EQ(teile->LehrtextStelle, "1.Johannes 2,5");
    EXPECT_FALSE(teile->LosungFett);
    EXPECT_FALSE(teile->LehrtextFett);
}

TEST(TagestextTeilen, fettdruckAmZweitenZeichenJederVerszeile)
{
    struct Fall {
        const char* rtf;
        bool losungFett;
        bool lehrtextFett;
    };
    const Fall faelle[] = {
        // Both verses bold from the start.
        {"{\\rtf1\\par\\b Ab\\b0\\par S\\par\\par\\b Cd\\b0\\par T\\par}", true, true},
        // A plain introduction before the bold verse.
        {"{\\rtf1\\par Jesus spricht: \\b Ab\\b0\\par S\\par\\par\\b Cd\\b0\\par T\\par}", false,
         true},
        {"{\\rtf1\\par\\b Ab\\b0\\par S\\par\\par So: \\b Cd\\b0\\par T\\par}", true, false},
        // Only the second character counts: a bold first character alone is not enough.
        {"{\\rtf1\\par{\\b A}b\\par S\\par\\par C{\\b d}\\par T\\par}", false, true},
    };
    for (const auto& f : faelle) {
        RtfDokument d;
        d.RtfSetzen(f.rtf);
        const auto teile = TagestextTeilen(d);
        ASSERT_TRUE(teile) << f.rtf;
        EXPECT_EQ(teile->LosungFett, f.losungFett) << f.rtf;
        EXPECT_EQ(teile->LehrtextFett, f.lehrtextFett) << f.rtf;
    }
}

TEST(TagestextTeilen, ohneEinenDerFuenfUmbruecheNichts)
{
    const char* faelle[] = {
        "",
        "\r\nL",
        "\r\nL\r\nS",
        "\r\nL\r\nS\r\n",
        "\r\nL\r\nS\r\n\r\nT",
        "\r\nL\r\nS\r\n\r\nT\r\nU", // line 5 not closed
    };
    for (const char* text : faelle) {
        RtfDokument d;
        d.RtfSetzen(text);
        EXPECT_FALSE(TagestextTeilen(d)) << text;
    }
}

TEST(TagestextTeilen, grenzfaelleDerPositionen)
{
    struct Fall {
        const char* text;
        const char* losung;
        const char* losungStelle;
        const char* lehrtext;
        const char* lehrtextStelle;
    };
    const Fall faelle[] = {
        // Whatever follows line 5 is ignored.
        {"\r\nL\r\nS\r\n\r\nT\r\nU\r\nRest\r\nmehr", "L", "S", "T", "U"},
        // Empty lines everywhere: every field empty, nothing reaches outside.
        {"\r\n\r\n\r\n\r\n\r\n\r\n", "", "", "", ""},
        // The text does not begin with an empty line: positions are taken as they are.
        {"XY\r\nS\r\n\r\nT\r\nU\r\n", "", "S", "T", "U"},
        // Line 3 is not read, even when it holds text.
        {"\r\nL\r\nS\r\nunbenutzt\r\nT\r\nU\r\n", "L", "S", "T", "U"},
    };
    for (const auto& f : faelle) {
        RtfDokument d;
        d.RtfSetzen(f.text);
        const auto teile = TagestextTeilen(d);
        ASSERT_TRUE(teile) << f.text;
        EXPECT_EQ(teile->Losung, f.losung) << f.text;
        EXPECT_EQ(teile->LosungStelle, f.losungStelle) << f.text;
        EXPECT_EQ(teile->Lehrtext, f.lehrtext) << f.text;
        EXPECT_EQ(teile->LehrtextStelle, f.lehrtextStelle) << f.text;
    }
}

// The introduction ends after the first colon, unless the line begins bold or has none;
// every page writer splits the line there.
TEST(EinleitungsEnde, nachDemErstenDoppelpunkt)
{
    struct Fall {
        std::string_view zeile;
        bool fett;
        std::size_t ende;
    };
    const Fall faelle[] = {
        {"Der HERR spricht: Ich bin da.", false, 17},
        {"Jesus spricht: Folgt mir: jetzt.", false, 14},
        {"Der HERR spricht: Ich bin da.", true, std::string_view::npos},
        {"Ohne Einleitung.", false, std::string_view::npos},
        {":", false, 1},
        {"", false, std::string_view::npos},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(EinleitungsEnde(f.zeile, f.fett), f.ende) << f.zeile;
    }
}

} // namespace
} // namespace vespera
