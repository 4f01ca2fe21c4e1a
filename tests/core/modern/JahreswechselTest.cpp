// The change of year in the modern form: a neighbour's edge page and calendar refreshed
// in place come out byte for byte as if built with the link, for every look's layout;
// pages that are not modern are left alone.

#include "modern/Seiten.h"
#include "settings/Standardwerte.h"

#include <gtest/gtest.h>

#include <string>

namespace vespera::modern {
namespace {

TagestextTeile Text()
{
    TagestextTeile t;
    t.Losung = "Der HERR spricht: F\xFC"
               "rchte dich nicht.";
    t.LosungStelle = "Jesaja 41,10";
    t.Lehrtext = "Seid fr\xF6hlich.";
    t.LehrtextStelle = "R\xF6mer 12,12";
    return t;
}

// The looks that lay the navigation out differently: title lines on top with their
// colours, one of them only, none (the navigation at the foot).
std::vector<Einstellung> Looks()
{
    std::vector<Einstellung> looks(4, Standardeinstellung());
    looks[1].ZeileZumKalender = 0;
    looks[2].ZeileTagZurueck = 0;
    looks[3].ZeileZumKalender = 0;
    looks[3].ZeileTagZurueck = 0;
    return looks;
}

struct Rand {
    const char* name;
    Richtung richtung;
    Tagesangaben ohne; // the edge day without its link into the other year
    std::string ziel;
};

TEST(Tagesrand, gesetztGleichtNeuGebautUndEntferntGleichtOhne)
{
    const Rand raender[] = {
        {"1. Januar",
         Richtung::Zurueck,
         {"Freitag, 1. Januar 2027", "01.01.2027", "", "0102.html"},
         "../2026/1231.html"},
        {"31. Dezember",
         Richtung::Vor,
         {"Freitag, 31. Dezember 2027", "31.12.2027", "1230.html", ""},
         "../2028/0101.html"},
    };
    const auto looks = Looks();
    for (std::size_t l = 0; l < looks.size(); ++l) {
        for (const Rand& r : raender) {
            SCOPED_TRACE(std::string(r.name) + ", Aussehen " + std::to_string(l));
            Tagesangaben mit = r.ohne;
            (r.richtung == Richtung::Zurueck ? mit.Vortag : mit.Folgetag) = r.ziel;
            const std::string ohneSeite = TagesseiteBauen(r.ohne, Text(), looks[l]);
            const std::string mitSeite = TagesseiteBauen(mit, Text(), looks[l]);
            EXPECT_EQ(TagesrandSetzen(ohneSeite, r.richtung, r.ziel), mitSeite);
            EXPECT_EQ(TagesrandSetzen(mitSeite, r.richtung, r.ziel), mitSeite) << "twice: once";
            EXPECT_EQ(TagesrandSetzen(mitSeite, r.richtung, ""), ohneSeite);
            // The other direction's link inside the year stays.
            const std::string andere =
                r.richtung == Richtung::Zurueck ? "href=\"0102.html\"" : "href=\"1230.html\"";
            EXPECT_NE(TagesrandSetzen(ohneSeite, r.richtung, r.ziel)->find(andere),
                      std::string::npos);
        }
    }
}

// A neighbour year's page that an earlier version wrote (two lists in the navigation,
// the days in the second) gets the link across the change of year too, in its own
// layout; the rest of the page keeps its bytes.
TEST(Tagesrand, seiteDerFrueherenFormBekommtDenLink)
{
    const std::string kopf = "<!DOCTYPE html>\n<body class=\"tag\">\n<nav class=\"navigation\" "
                             "aria-label=\"Tage und Kalender\">\n<ul class=\"zeile1\"><li><a "
                             "href=\"kalender.html\">Zum Kalender</a></li><li><a "
                             "href=\"../heute.html\">Heute</a></li></ul>\n<ul class=\"zeile2\">";
    const std::string zurueck = "<li><a href=\"1230.html\" rel=\"prev\"><span "
                                "aria-hidden=\"true\">\u2190</span> Tag zur\u00fcck</a></li>";
    const std::string fuss =
        "</ul>\n</nav>\n<main>\n<h1>Freitag, 31. Dezember 2027</h1>\n</main>\n";
    const std::string ohne = kopf + zurueck + fuss;
    const std::string vor = "<li class=\"vor\"><a href=\"../2028/0101.html\" rel=\"next\"><span "
                            "class=\"vh\">Folgetag, </span>1. Jan<span class=\"vh\"> 2028</span> "
                            "<span aria-hidden=\"true\">&#8250;</span></a></li>";
    const auto mit = TagesrandSetzen(ohne, Richtung::Vor, "../2028/0101.html");
    ASSERT_TRUE(mit);
    EXPECT_EQ(*mit, kopf + zurueck + vor + fuss);
    EXPECT_EQ(TagesrandSetzen(*mit, Richtung::Vor, "../2028/0101.html"), mit) << "twice: once";
    EXPECT_EQ(TagesrandSetzen(*mit, Richtung::Vor, ""), ohne);
    // Its link inside the year is kept when the other direction changes.
    const auto zurueckNeu = TagesrandSetzen(ohne, Richtung::Zurueck, "1230.html");
    ASSERT_TRUE(zurueckNeu);
    EXPECT_NE(zurueckNeu->find("<a href=\"1230.html\" rel=\"prev\">"), std::string::npos);
    EXPECT_EQ(zurueckNeu->find("Tag zur\u00fcck"), std::string::npos);
}

TEST(Tagesrand, andereSeitenBleibenUnberuehrt)
{
    for (const std::string& seite :
         {std::string("<html><body>klassisch</body></html>"), std::string(),
          KalenderseiteBauen(2027, Standardeinstellung()),
          std::string("<nav class=\"navigation\"><ul><li>x</li></ul></nav>")}) {
        EXPECT_EQ(TagesrandSetzen(seite, Richtung::Vor, "../2028/0101.html"), std::nullopt)
            << seite.substr(0, 60);
    }
}

TEST(KalenderNachbarn, jedeKombinationGleichtNeuGebaut)
{
    const Nachbarjahre kombinationen[] = {
        {false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& von : kombinationen) {
        for (const auto& nach : kombinationen) {
            SCOPED_TRACE(std::to_string(von.Vorjahr) + std::to_string(von.Folgejahr) + " -> " +
                         std::to_string(nach.Vorjahr) + std::to_string(nach.Folgejahr));
            const std::string alt =
                KalenderseiteBauen(2027, Standardeinstellung(), Seitenart::Jahr, von);
            EXPECT_EQ(KalenderNachbarnSetzen(alt, 2027, nach),
                      KalenderseiteBauen(2027, Standardeinstellung(), Seitenart::Jahr, nach));
        }
    }
    const std::string beide =
        KalenderseiteBauen(2027, Standardeinstellung(), Seitenart::Jahr, {true, true});
    EXPECT_NE(beide.find("<a href=\"../2026/kalender.html\" rel=\"prev\">"), std::string::npos);
    EXPECT_NE(beide.find("<a href=\"../2028/kalender.html\" rel=\"next\">"), std::string::npos);
    // The sample has no neighbours.
    EXPECT_EQ(KalenderseiteBauen(2002, Standardeinstellung(), Seitenart::Beispiel, {true, true})
                  .find("kalender.html\" rel="),
              std::string::npos);
    EXPECT_EQ(KalenderNachbarnSetzen("<html>klassisch</html>", 2027, {true, true}), std::nullopt);
}

} // namespace
} // namespace vespera::modern
