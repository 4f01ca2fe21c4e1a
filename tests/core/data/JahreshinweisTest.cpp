// The year list as the user sees it (sample years marked), the year selected at start,
// the reminder from November to January, and the reader of the upload's list.

#include "data/Beispieldaten.h"
#include "data/Hochladevermerk.h"
#include "data/Jahreshinweis.h"
#include "data/JahresdateiSchreiber.h"
#include "system/Ordner.h"
#include "text/Text.h"

#include "Testordner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vespera {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using test::DateiSchreiben;
using test::Testordner;

// The output and web space as a front end would report them, from two sets of years.
struct Ausgabe {
    std::vector<std::string> erstellt;
    std::optional<std::vector<std::string>> hochgeladen; // nothing: no web space set up

    Ausgabestand Stand() const
    {
        Ausgabestand stand;
        stand.erstellt = [this](const std::string& jahr) {
            return std::find(erstellt.begin(), erstellt.end(), jahr) != erstellt.end();
        };
        stand.hochgeladen = [this](const std::string& jahr) -> std::optional<bool> {
            if (!hochgeladen) {
                return std::nullopt;
            }
            return std::find(hochgeladen->begin(), hochgeladen->end(), jahr) != hochgeladen->end();
        };
        return stand;
    }
};

TEST(Jahreshinweis, nurVomErstenNovemberBisEinunddreissigstenJanuar)
{
    // 2026 real, made and uploaded; nothing of 2027 or 2028.
    const std::vector<Jahresstand> jahre{{"2026", false}};
    const Ausgabe ausgabe{{"2026"}, std::vector<std::string>{"2026"}};
    const struct {
        year_month_day heute;
        const char* jahr; // the year the reminder is about; empty outside the period
        bool hinweis;     // whether there is one (only when that year is missing)
    } faelle[] = {
        {2026y / October / 31, "", false},
        {2026y / November / 1, "2027", true},
        {2026y / December / 15, "2027", true},
        {2026y / December / 31, "2027", true},
        {2027y / January / 1, "2027", true},
        {2027y / January / 31, "2027", true},
        {2027y / February / 1, "", false},
        {2028y / February / 29, "", false},
        {2027y / December / 31, "2028", true},
        // In January of a year that is there, made and uploaded: nothing to remind of.
        {2026y / January / 1, "2026", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(static_cast<int>(fall.heute.year()) * 10000 +
                     static_cast<int>(static_cast<unsigned>(fall.heute.month())) * 100 +
                     static_cast<int>(static_cast<unsigned>(fall.heute.day())));
        EXPECT_EQ(Erinnerungsjahr(fall.heute), fall.jahr);
        const auto hinweis = JahreshinweisBestimmen(fall.heute, jahre, ausgabe.Stand());
        ASSERT_EQ(hinweis.has_value(), fall.hinweis);
        if (hinweis) {
            EXPECT_EQ(hinweis->art, Hinweisart::DatenFehlen);
            EXPECT_EQ(hinweis->jahr, fall.jahr);
            EXPECT_EQ(hinweis->text,
                      "Die Losungen f\xFCr " + std::string(fall.jahr) + " fehlen noch");
        }
    }
}

TEST(Jahreshinweis, nenntWasDemJahrFehlt)
{
    const year_month_day heute = 2026y / December / 15;
    const auto ohneWebspace = std::nullopt;
    const struct {
        const char* name;
        std::vector<Jahresstand> jahre;
        Ausgabe ausgabe;
        std::optional<Hinweisart> art;
        const char* text;
    } faelle[] = {
        {"fehlt",
         {{"2026", false}},
         {{"2026"}, ohneWebspace},
         Hinweisart::DatenFehlen,
         "Die Losungen f\xFCr 2027 fehlen noch"},
        {"Beispieldaten zaehlen als fehlend",
         {{"2026", false}, {"2027", true}},
         {{"2026", "2027"}, std::vector<std::string>{"2026", "2027"}},
         Hinweisart::NurBeispieldaten,
         "Die Losungen f\xFCr 2027 fehlen noch (vorhanden sind nur Beispieldaten mit "
         "erfundenen Texten)"},
        {"nicht erstellt",
         {{"2027", false}},
         {{"2026"}, ohneWebspace},
         Hinweisart::NichtErstellt,
         "Die Internet-Losungen f\xFCr 2027 sind noch nicht erstellt"},
        {"nicht hochgeladen",
         {{"2027", false}},
         {{"2027"}, std::vector<std::string>{"2026"}},
         Hinweisart::NichtHochgeladen,
         "Die Internet-Losungen f\xFCr 2027 sind erstellt, aber noch nicht hochgeladen"},
        {"hochgeladen",
         {{"2027", false}},
         {{"2027"}, std::vector<std::string>{"2027"}},
         std::nullopt,
         nullptr},
        {"kein Webspace eingerichtet",
         {{"2027", false}},
         {{"2027"}, ohneWebspace},
         std::nullopt,
         nullptr},
        {"ein Beispieljahr daneben stoert nicht",
         {{"2026", true}, {"2027", false}},
         {{"2027"}, ohneWebspace},
         std::nullopt,
         nullptr},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto hinweis = JahreshinweisBestimmen(heute, fall.jahre, fall.ausgabe.Stand());
        ASSERT_EQ(hinweis.has_value(), fall.art.has_value());
        if (hinweis) {
            EXPECT_EQ(hinweis->art, *fall.art);
            EXPECT_EQ(hinweis->jahr, "2027");
            EXPECT_EQ(hinweis->text, fall.text);
        }
    }
    // A front end that knows nothing of the output: the pages count as not made, and no
    // upload is asked for.
    const auto ohneAngaben = JahreshinweisBestimmen(heute, {{"2027", false}}, Ausgabestand{});
    ASSERT_TRUE(ohneAngaben.has_value());
    EXPECT_EQ(ohneAngaben->art, Hinweisart::NichtErstellt);
}

TEST(Jahresliste, zeigtBeispieljahreAlsSolcheUndLiestDieKennung)
{
    EXPECT_EQ(JahrAnzeigename({"2027", true}), "2027 (Beispieldaten)");
    EXPECT_EQ(JahrAnzeigename({"2027", false}), "2027");

    Testordner ordner;
    const std::vector<Tagesdatensatz> tage(365);
    std::string beispiel = JahresdateiBauen(2026, tage);
    BeispielKennungSetzen(beispiel);
    DateiSchreiben(ordner.Pfad() / PfadAusCp1252(JahresdateiName("2026")), beispiel);
    DateiSchreiben(ordner.Pfad() / PfadAusCp1252(JahresdateiName("2027")),
                   JahresdateiBauen(2027, tage));
    // Too short to carry the mark: a real (if broken) file, not a sample.
    DateiSchreiben(ordner.Pfad() / PfadAusCp1252(JahresdateiName("2028")), "kurz");
    EXPECT_EQ(JahresstaendeLesen(ordner.Pfad()),
              (std::vector<Jahresstand>{{"2026", true}, {"2027", false}, {"2028", false}}));
    EXPECT_TRUE(JahresstaendeLesen(ordner.Pfad() / "fehlt").empty());
}

// An output root with the calendar pages of some years, each made at its own time.
class Vorauswahl : public ::testing::Test {
protected:
    void Gemacht(const std::string& jahr, int stundenHer)
    {
        fs::create_directories(ordner_.Pfad() / jahr);
        const fs::path kalender = ordner_.Pfad() / jahr / KalenderseitenDatei;
        DateiSchreiben(kalender, "x");
        fs::last_write_time(kalender,
                            fs::file_time_type::clock::now() - std::chrono::hours(stundenHer));
    }
    const fs::path& Pfad() const { return ordner_.Pfad(); }

private:
    Testordner ordner_;
};

TEST_F(Vorauswahl, nieEinBeispieljahrNebenEchtenUndImWinterDasAnstehendeJahr)
{
    Gemacht("2026", 1);
    Gemacht("2027", 2);
    EXPECT_TRUE(JahrErstellt(Pfad(), "2026"));
    EXPECT_FALSE(JahrErstellt(Pfad(), "2028"));
    const year_month_day sommer = 2026y / June / 15;
    const year_month_day winter = 2026y / December / 15;
    const year_month_day januar = 2027y / January / 10;
    const struct {
        const char* name;
        std::vector<Jahresstand> jahre;
        const char* imSommer;
        const char* imWinter;
        const char* imJanuar;
    } faelle[] = {
        {"leer", {}, "", "", ""},
        // A fresh install: only the samples, the newest not made first.
        {"nur Beispieldaten", {{"2028", true}, {"2029", true}}, "2029", "2029", "2029"},
        {"Beispieldaten neben einem echten Jahr",
         {{"2025", false}, {"2028", true}, {"2029", true}},
         "2025",
         "2025",
         "2025"},
        // 2026 made last: chosen in summer; from November the coming year 2027.
        {"das anstehende echte Jahr", {{"2026", false}, {"2027", false}}, "2026", "2027", "2027"},
        {"das anstehende Jahr nur als Beispiel",
         {{"2026", false}, {"2027", true}},
         "2026",
         "2026",
         "2026"},
        {"im Januar das laufende Jahr", {{"2027", false}, {"2028", false}}, "2028", "2027", "2027"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(VorauswahlJahr(fall.jahre, Pfad(), sommer), fall.imSommer);
        EXPECT_EQ(VorauswahlJahr(fall.jahre, Pfad(), winter), fall.imWinter);
        EXPECT_EQ(VorauswahlJahr(fall.jahre, Pfad(), januar), fall.imJanuar);
    }
}

// The upload's folder in a user folder, with the target's settings and its lists.
class Hochladevermerk : public ::testing::Test {
protected:
    static constexpr const char* kAdresse = "sftp://gemeinde@example.org/losung";

    void Ziel(const std::string& text)
    {
        fs::create_directories(Webspace());
        DateiSchreiben(Webspace() / "ziel.txt", text);
    }
    void Liste(const std::string& name, const std::string& adresse,
               const std::vector<std::string>& zeilen)
    {
        std::string text =
            "# Vespera: hochgeladene Dateien (SHA-256 Pfad) f\xC3\xBCr " + adresse + "\n";
        for (const std::string& zeile : zeilen) {
            text += zeile + "\n";
        }
        DateiSchreiben(Webspace() / name, text);
    }
    static std::string Zeile(const std::string& pfad) { return std::string(64, 'a') + " " + pfad; }
    fs::path Webspace() const { return ordner_.Pfad() / "Webspace"; }
    const fs::path& Benutzer() const { return ordner_.Pfad(); }

private:
    Testordner ordner_;
};

TEST_F(Hochladevermerk, keinZielEingerichtet)
{
    EXPECT_EQ(JahrHochgeladen(Benutzer(), "2027"), std::nullopt);
    Ziel("# Vespera: Ziel zum Hochladen (ohne Passwort)\nunverschluesselt=nein\n");
    EXPECT_EQ(JahrHochgeladen(Benutzer(), "2027"), std::nullopt);
}

TEST_F(Hochladevermerk, derKalenderDesJahresInDerListeDesZiels)
{
    Ziel(std::string("# Vespera: Ziel zum Hochladen (ohne Passwort)\nadresse=") + kAdresse +
         "\nunverschluesselt=nein\n");
    EXPECT_EQ(JahrHochgeladen(Benutzer(), "2027"), false);

    // Another target's list with the year counts for nothing.
    Liste("hochgeladen-00000000.txt", "ftp://anderswo.example/",
          {Zeile("2027/0101.html"), Zeile("2027/kalender.html")});
    // The target's own list: the days of 2027 and 2026's calendar, a line that a killed
    // upload cut short, and the calendar of a year whose name only ends alike.
    Liste("hochgeladen-11111111.txt", kAdresse,
          {Zeile("2027/0101.html"), Zeile("2026/kalender.html"), "abc 2027/kalender.html",
           Zeile("12027/kalender.html")});
    EXPECT_EQ(JahrHochgeladen(Benutzer(), "2027"), false);
    EXPECT_EQ(JahrHochgeladen(Benutzer(), "2026"), true);

    Liste("hochgeladen-11111111.txt", kAdresse,
          {Zeile("2027/0101.html"), Zeile("2027/kalender.html")});
    EXPECT_EQ(JahrHochgeladen(Benutzer(), "2027"), true);
    // A list that is a folder is no list.
    fs::remove(Webspace() / "hochgeladen-11111111.txt");
    fs::create_directories(Webspace() / "hochgeladen-11111111.txt");
    EXPECT_EQ(JahrHochgeladen(Benutzer(), "2027"), false);
}

TEST_F(Hochladevermerk, internetadresseDesZiels)
{
    EXPECT_EQ(Internetadresse(Benutzer()), "");
    Ziel(std::string("# Vespera: Ziel zum Hochladen (ohne Passwort)\nadresse=") + kAdresse +
         "\nunverschluesselt=nein\n");
    EXPECT_EQ(Internetadresse(Benutzer()), "");
    Ziel(std::string("# Vespera: Ziel zum Hochladen (ohne Passwort)\nadresse=") + kAdresse +
         "\ninternetadresse=https://www.gemeinde.de/losung/\nunverschluesselt=nein\n");
    EXPECT_EQ(Internetadresse(Benutzer()), "https://www.gemeinde.de/losung/");
}

} // namespace
} // namespace vespera
