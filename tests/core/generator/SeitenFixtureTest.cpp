// Whole pages against expected pages written by hand from the templates
// (tests/fixtures/seiten), byte for byte.

#include "Seitenhilfen.h"

#include "generator/Kalenderseite.h"
#include "generator/Tagesseite.h"

namespace vespera {
namespace {

using test::FixtureLesen;
using test::Kontrasteinstellung;
using test::SeiteGleich;

// The two visual settings; each case table below pairs one of them with an expected page file.
enum class Look { Standard, Kontrast };

// Maps Standard to Standardeinstellung and Kontrast to test::Kontrasteinstellung.
Einstellung LookZu(Look l)
{
    return l == Look::Standard ? Standardeinstellung() : Kontrasteinstellung();
}

// Days 1, 61 and 366 of 2024 stand for the first, a middle and the last day, each rendered in both
// looks against its own fixture.
TEST(Tagesseite, gleichtDenErwartetenSeitenDesErstenMittlerenUndLetztenTages)
{
    struct Fall {
        Look L;
        int Tag;
        const char* Datei;
    };
    const Fall faelle[] = {
        {Look::Standard, 1, "standard_tag_erster.html"},
        {Look::Standard, 61, "standard_tag_mitte.html"},
        {Look::Standard, 366, "standard_tag_letzter.html"},
        {Look::Kontrast, 1, "kontrast_tag_erster.html"},
        {Look::Kontrast, 61, "kontrast_tag_mitte.html"},
        {Look::Kontrast, 366, "kontrast_tag_letzter.html"},
    };
    for (const auto& f : faelle) {
        const std::string erwartet = FixtureLesen(f.Datei);
        // ASSERT stops the test on an empty read, so a missing fixture is reported by name instead
        // of as a page mismatch.
        ASSERT_FALSE(erwartet.empty()) << "missing fixture " << f.Datei;
        EXPECT_TRUE(SeiteGleich(erwartet, TagesseiteBauen(test::Tag2024(f.Tag),
                                                          test::BeispielTagestext(), LookZu(f.L))))
            << f.Datei;
    }
}

TEST(Druckformatseite, gleichtDenErwartetenSeiten)
{
    // The print format is checked for the middle day only, once per look.
    const std::pair<Look, const char*> faelle[] = {
        {Look::Standard, "standard_druck_mitte.html"},
        {Look::Kontrast, "kontrast_druck_mitte.html"},
    };
    for (const auto& [look, datei] : faelle) {
        const std::string erwartet = FixtureLesen(datei);
        ASSERT_FALSE(erwartet.empty()) << "missing fixture " << datei;
        EXPECT_TRUE(
            SeiteGleich(erwartet, DruckformatseiteBauen(test::Tag2024(61),
                                                        test::BeispielTagestext(), LookZu(look))))
            << datei;
    }
}

// 2025 gives the 365-day layout and 2024 the 366-day one, each checked in both looks.
TEST(Kalenderseite, gleichtDenErwartetenSeitenVonGemeinUndSchaltjahr)
{
    struct Fall {
        Look L;
        const char* Jahr;
        int Tage;
        const char* Datei;
    };
    const Fall faelle[] = {
        {Look::Standard, "2025", 365, "standard_kalender_365.html"},
        {Look::Standard, "2024", 366, "standard_kalender_366.html"},
        {Look::Kontrast, "2025", 365, "kontrast_kalender_365.html"},
        {Look::Kontrast, "2024", 366, "kontrast_kalender_366.html"},
    };
    for (const auto& f : faelle) {
        const std::string erwartet = FixtureLesen(f.Datei);
        ASSERT_FALSE(erwartet.empty()) << "missing fixture " << f.Datei;
        // SeiteGleich compares the expected and built pages; the streamed file name identifies
        // which case failed.
        EXPECT_TRUE(SeiteGleich(erwartet, KalenderseiteBauen(f.Jahr, f.Tage, LookZu(f.L))))
            << f.Datei;
    }
}

} // namespace
} // namespace vespera
