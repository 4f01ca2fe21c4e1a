/*
 * Checks the today page and the frameset script. The today page text must match the stored
 * fixture, and hHeuteSeiteErstellen must write exactly that text into the given folder, replacing
 * what was there. FramesetScriptText yields the script only when reloading is on and the trimmed
 * file name is not blank. In each case shown, hScriptFramesetNachladen removes
 * framesetnachladenx.js and leaves framesetnachladen.js only when that same script is due.
 */
#include "Seitenhilfen.h"

#include "generator/HeuteSeite.h"

namespace vespera {
namespace {

TEST(HeuteSeite, gleichtDerErwartetenSeite)
{
    const std::string erwartet = test::FixtureLesen("heute.html");
    // An empty fixture would make the comparison say nothing, so a missing or unread file stops
    // the test here.
    ASSERT_FALSE(erwartet.empty());
    EXPECT_TRUE(test::SeiteGleich(erwartet, HeuteSeiteText()));
}

TEST(hHeuteSeiteErstellen, schreibtDieSeiteInDenAusgabeordner)
{
    test::Testordner ordner;
    // The old file is longer than any short page, so equal content shows the page replaced the
    // file entirely and did not just overwrite its first bytes.
    test::DateiSchreiben(ordner.Pfad() / "heute.html", std::string(3000, 'x'));
    hHeuteSeiteErstellen(ordner.Pfad());
    EXPECT_EQ(test::DateiLesen(ordner.Pfad() / "heute.html"), HeuteSeiteText());
}

TEST(FramesetScript, enthaeltDenGetrimmtenDateinamenOderNichts)
{
    Einstellung e = Standardeinstellung();
    e.FramesetNachladen = 1;
    // The spaces around the name are trimmed away: the script carries "../../index.html" without
    // them.
    e.FramesetDatei = " ../../index.html ";
    EXPECT_EQ(FramesetScriptText(e),
              "//<--!\r\n"
              "if (top.location == self.location) top.location.href = \"../../index.html\";\r\n"
              "//-->\r\n");
    // A name of spaces alone counts as no name, so the script is empty even with reloading
    // switched on.
    e.FramesetDatei = "   ";
    EXPECT_EQ(FramesetScriptText(e), "");
    e.FramesetDatei = "../rahmen.html";
    e.FramesetNachladen = 0;
    EXPECT_EQ(FramesetScriptText(e), "");
}

TEST(hScriptFramesetNachladen, loeschtAlteSkripteUndSchreibtNurWennVerlangt)
{
    struct Fall {
        int Nachladen;
        const char* Datei;
        bool Geschrieben;
    };
    const Fall faelle[] = {
        {1, "../rahmen.html", true},
        {0, "../rahmen.html", false},
        {1, "  ", false},
    };
    for (const auto& f : faelle) {
        test::Testordner ordner;
        // Both old scripts exist beforehand, so every case shows framesetnachladenx.js removed,
        // and the cases that write nothing show the stale framesetnachladen.js gone as well.
        test::DateiSchreiben(ordner.Pfad() / "framesetnachladen.js", "alt");
        test::DateiSchreiben(ordner.Pfad() / "framesetnachladenx.js", "alt");
        Einstellung e = Standardeinstellung();
        e.FramesetNachladen = static_cast<std::int16_t>(f.Nachladen);
        e.FramesetDatei = f.Datei;
        hScriptFramesetNachladen(ordner.Pfad(), e);
        EXPECT_FALSE(std::filesystem::exists(ordner.Pfad() / "framesetnachladenx.js"));
        ASSERT_EQ(std::filesystem::exists(ordner.Pfad() / "framesetnachladen.js"), f.Geschrieben)
            << f.Nachladen << " '" << f.Datei << "'";
        if (f.Geschrieben) {
            EXPECT_EQ(test::DateiLesen(ordner.Pfad() / "framesetnachladen.js"),
                      FramesetScriptText(e));
        }
    }
}

} // namespace
} // namespace vespera
