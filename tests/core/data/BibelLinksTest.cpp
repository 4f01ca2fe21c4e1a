#include "data/BibelLinks.h"

#include "settings/Standardwerte.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vespera {
namespace {

struct Stellenfall {
    const char* Stelle;
    const char* Datei;
};

// Reference as the data write it -> chapter page with its verse anchor.
const Stellenfall kStellen[] = {
    {"1.Samuel 15,22", "1sam15.html#22"},
    {"1.Johannes 2,5", "1joh2.html#5"},
    {"Johannes 3,16", "joha3.html#16"},
    {"1.Johannes 3,16", "1joh3.html#16"},
    {"Psalm 119,105", "psal119.html#105"},
    {"Psalm 23", "psal23.html"},           // no comma: no anchor
    {"R\xF6mer 8,28-30", "roem8.html#28"}, // the verse's digit run ends at "-"
    {"Markus 1,1.2", "mark1.html#1"},
    {"Jesaja 40, 31", "jesa40.html#31"}, // blanks after the comma are removed
    {"Judas 24", "juda24.html"},         // a number without a comma is the chapter
    {"Psalm 23,0", "psal23.html"},       // verse 0 gets no anchor
    {"Rut 1,16", "rut1.html#16"},
    {"Ruth 1,16", "rut0.html#16"}, // "Rut" matches, "h 1,16" has no number
    {"Sirach 3,4", "0.html#4"},    // unknown book: no prefix
    {"(Psalm 23,1)", "0.html#1"},  // starts with a parenthesis
    {"", "0.html"},
    // Books with Windows-1252 letters and the neighbours that are easy to mix up.
    {"1.K\xF6nige 19,7", "1koe19.html#7"},
    {"Spr\xFC"
     "che 3,5",
     "spru3.html#5"},
    {"Matth\xE4us 5,9", "matt5.html#9"},
    {"Hebr\xE4"
     "er 13,8",
     "hebr13.html#8"},
    {"Philipper 4,4", "phil4.html#4"},
    {"Philemon 6", "phlm6.html"},
    {"Offenbarung 21,4", "offe21.html#4"},
    {"1.Mose 1,1", "1mos1.html#1"},
    {"Psalm (23,1)", "psal23.html#1"}, // parentheses become blanks, then trimmed
    {"psalm 23,1", "0.html#1"},        // names compare with case
    // The chapter: blanks between digits are skipped, a fraction rounds half to even.
    {"Psalm 1 19,105", "psal119.html#105"},
    {"Psalm 22.5", "psal22.html"},
    {"Psalm 23.5", "psal24.html"},
    {"Psalm 22.51", "psal23.html"},
    {"Psalm 22.4", "psal22.html"},
    {"Psalm 99.5", "psal100.html"},
    {"Psalm 007,08", "psal7.html#8"}, // no leading zeros in the name
    {"Psalm 23,a5", "psal23.html"},   // the part after the comma must begin with a digit
    {"Psalm 23,,5", "psal23.html"},
    // Numbers far beyond any integer type are written as they stand, not overflowed.
    {"Psalm 123456789012345678901234567890,98765432109876543210",
     "psal123456789012345678901234567890.html#98765432109876543210"},
    {"Psalm 99999999999999999999.9", "psal100000000000000000000.html"},
};

TEST(BibelHtmlDateiErmitteln, machtAusJederStelleIhreKapitelseite)
{
    for (const auto& fall : kStellen) {
        EXPECT_EQ(BibelHtmlDateiErmitteln(fall.Stelle), fall.Datei) << "Stelle: " << fall.Stelle;
    }
}

TEST(Bibelbuecher, tabelleHatSechsundsechzigBuecherMitEindeutigenAnfaengen)
{
    const auto& buecher = Bibelbuecher();
    ASSERT_EQ(buecher.size(), 66u);
    EXPECT_EQ(buecher[0].Name, "1.Mose");
    EXPECT_EQ(buecher[7].Kuerzel, "rut");
    EXPECT_EQ(buecher[56].Kuerzel, "phlm");
    EXPECT_EQ(buecher[65].Name, "Offenbarung");
    std::set<std::string_view> kuerzel;
    for (const auto& b : buecher) {
        EXPECT_TRUE(kuerzel.insert(b.Kuerzel).second) << "doppelt: " << b.Kuerzel;
        // The order of the rows decides nothing only while no name begins another.
        for (const auto& andere : buecher) {
            if (&andere != &b) {
                EXPECT_NE(andere.Name.substr(0, b.Name.size()), b.Name)
                    << b.Name << " begins " << andere.Name;
            }
        }
        // Every book's own name leads to its own prefix.
        EXPECT_EQ(BibelHtmlDateiErmitteln(std::string(b.Name) + " 2,3"),
                  std::string(b.Kuerzel) + "2.html#3");
    }
}

TEST(Bibeluebersetzungen, nurUeUndLbWerdenMitKuerzelUndNamenAngeboten)
{
    const auto& u = Bibeluebersetzungen();
    std::string angeboten;
    for (const auto& e : u) {
        if (e.Angeboten()) {
            angeboten += std::string(e.Beschriftung) + "/";
        }
    }
    EXPECT_EQ(angeboten, "UE/LB/");
    EXPECT_EQ(u[2].Code(), "ue");
    EXPECT_EQ(u[2].Anzeigename(), "Unrev. Elberfelder");
    EXPECT_EQ(u[9].Code(), "lb");
    EXPECT_EQ(u[9].Anzeigename(), "Hoffnung f\xFCr alle");
    EXPECT_EQ(u[8].Beschriftung, "S5"); // caption and folder code differ here
    EXPECT_EQ(u[8].Code(), "sb");
}

std::string Beschriftungen(const std::vector<const Bibeluebersetzung*>& liste)
{
    std::string s;
    for (const auto* u : liste) {
        s += std::string(u->Beschriftung) + "/";
    }
    return s;
}

TEST(BibelUebersetzungenFuerListe, waehltAngeboteneUebersetzungenUndHaeltLbVonDerLosungFern)
{
    struct Fall {
        const char* Gewaehlt;
        const char* Losung;
        const char* Lehrtext;
    };
    const Fall faelle[] = {
        {"UE/", "UE/", "UE/"},
        {"UE/LB/", "UE/", "UE/LB/"},
        {"LB/UE/", "UE/", "UE/LB/"}, // box order, not the order of the text
        {"LB/", "", "LB/"},
        {"", "", ""},
        {"HA/MB/EU/", "", ""},     // hidden entries never qualify
        {"UE", "", ""},            // the caption needs its "/"
        {"xxUE/yy", "UE/", "UE/"}, // "UE/" anywhere in the text counts
    };
    for (const auto& f : faelle) {
        Einstellung e = Standardeinstellung();
        e.BibelUebersetzungen = f.Gewaehlt;
        EXPECT_EQ(Beschriftungen(BibelUebersetzungenFuerListe(e, BibelListe::Losung)), f.Losung)
            << "gewaehlt: " << f.Gewaehlt;
        EXPECT_EQ(Beschriftungen(BibelUebersetzungenFuerListe(e, BibelListe::Lehrtext)), f.Lehrtext)
            << "gewaehlt: " << f.Gewaehlt;
    }
}

TEST(BibelQuellordner, entferntJedesLeerzeichenUndEndetMitSchraegstrich)
{
    EXPECT_EQ(BibelQuellordner("../../bibel/"), "../../bibel/");
    EXPECT_EQ(BibelQuellordner("  ../../bibel  "), "../../bibel/");
    EXPECT_EQ(BibelQuellordner(" ../meine bibel/ texte "), "../meinebibel/texte/");
    EXPECT_EQ(BibelQuellordner(""), "");
    EXPECT_EQ(BibelQuellordner("   "), "");
}

} // namespace
} // namespace vespera
