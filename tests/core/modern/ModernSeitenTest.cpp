// The modern pages: structure, escaping of the data's texts, what each field of the look
// changes, the calendar's grid, the today page and the dark palette's contrast.

#include "modern/Bausteine.h"
#include "modern/Formdateien.h"
#include "modern/Palette.h"
#include "modern/Seiten.h"
#include "modern/Stilvorlage.h"
#include "settings/Standardwerte.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace vespera::modern {
namespace {

bool Enthaelt(const std::string& text, const std::string& stueck)
{
    return text.find(stueck) != std::string::npos;
}

std::size_t Anzahl(const std::string& text, const std::string& stueck)
{
    std::size_t n = 0;
    for (auto pos = text.find(stueck); pos != std::string::npos; pos = text.find(stueck, pos + 1)) {
        ++n;
    }
    return n;
}

TagestextTeile Text()
{
    TagestextTeile t;
    t.Losung = "Der HERR spricht: \x84Ich will euch tr\xF6sten.\x93";
    t.LosungStelle = "Jesaja 66,13";
    t.Lehrtext = "Seid fr\xF6hlich in Hoffnung.";
    t.LehrtextStelle = "R\xF6mer 12,12";
    t.LehrtextFett = true;
    return t;
}

Tagesangaben Tag(std::string vortag = "0229.html", std::string folgetag = "0302.html")
{
    return {"Mittwoch, 1. M\xE4rz 2028", "01.03.2028", std::move(vortag), std::move(folgetag)};
}

TEST(ModerneTagesseite, istHtml5MitDatumAlsUeberschriftZitatenUndNavigation)
{
    const std::string s = TagesseiteBauen(Tag(), Text(), Standardeinstellung());
    EXPECT_EQ(s.rfind("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n",
                      0),
              0u);
    EXPECT_TRUE(Enthaelt(s, "<title>Losung vom 01.03.2028</title>"));
    EXPECT_TRUE(Enthaelt(s, "<link rel=\"stylesheet\" href=\"losungen.css\">"));
    EXPECT_EQ(Anzahl(s, "<h1>"), 1u);
    EXPECT_TRUE(Enthaelt(s, "<h1>Mittwoch, 1. M\u00e4rz 2028</h1>"));
    // Losung bold after its colon, the Lehrtext bold throughout, each with its reference.
    EXPECT_TRUE(Enthaelt(s, "<figure class=\"losung\" aria-label=\"Losung\"><blockquote><p>"
                            "Der HERR spricht:<b> \u201eIch will euch tr\u00f6sten.\u201c</b></p>"
                            "</blockquote><figcaption><cite>Jesaja 66,13</cite></figcaption>"
                            "</figure>"));
    EXPECT_TRUE(Enthaelt(s, "<blockquote><p><b>Seid fr\u00f6hlich in Hoffnung.</b></p></blockquote>"
                            "<figcaption><cite>R\u00f6mer 12,12</cite>"));
    // The navigation: text links in this order, the arrows hidden from screen readers.
    const std::regex link("<a href=\"([^\"]*)\"[^>]*>(.*?)</a>");
    std::vector<std::string> navigation;
    const auto nav = s.substr(s.find("<nav"), s.find("</nav>") - s.find("<nav"));
    for (std::sregex_iterator it(nav.begin(), nav.end(), link), ende; it != ende; ++it) {
        navigation.push_back((*it)[1].str() + " " + (*it)[2].str());
    }
    EXPECT_EQ(navigation, (std::vector<std::string>{
                              "kalender.html <span aria-hidden=\"true\">\u2191</span> Zum Kalender",
                              "../heute.html Heute",
                              "0229.html <span aria-hidden=\"true\">\u2190</span> Tag zur\u00fcck",
                              "0302.html Tag vor <span aria-hidden=\"true\">\u2192</span>"}));
    EXPECT_LT(s.find("<nav"), s.find("<main>")) << "title lines on: navigation on top";
    EXPECT_TRUE(Enthaelt(s, "<footer><p>Die Losungen \u00b7 <a href=\"kalender.html#info\">"
                            "Weitere Informationen</a></p></footer>\n</body>\n</html>\n"));
    EXPECT_EQ(s.find('\r'), std::string::npos);
}

TEST(ModerneTagesseite, ersterUndLetzterTagOhneLinkInsAndereJahr)
{
    const std::string erster = TagesseiteBauen(Tag("", "0102.html"), Text(), Standardeinstellung());
    EXPECT_FALSE(Enthaelt(erster, "rel=\"prev\""));
    EXPECT_TRUE(Enthaelt(erster, "<a href=\"0102.html\" rel=\"next\">"));
    const std::string letzter =
        TagesseiteBauen(Tag("1230.html", ""), Text(), Standardeinstellung());
    EXPECT_TRUE(Enthaelt(letzter, "<a href=\"1230.html\" rel=\"prev\">"));
    EXPECT_FALSE(Enthaelt(letzter, "rel=\"next\""));
}

// The data files hold "<", ">" and "&" as references ("&lt;"), which must show as
// characters; anything else that could be markup is escaped.
TEST(ModerneTagesseite, texteWerdenEscaptReferenzenBleiben)
{
    struct Fall {
        const char* text;
        const char* html;
    };
    const Fall faelle[] = {
        {"A & B", "A &amp; B"},
        {"x&y", "x&amp;y"},
        {"&lt;b&gt; &amp; &uuml; &#8222; &#x201C;", "&lt;b&gt; &amp; &uuml; &#8222; &#x201C;"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"&; &#; &#x; &uuml", "&amp;; &amp;#; &amp;#x; &amp;uuml"},
        {"\x84"
         "zitiert\x93 \x96 \x80",
         "\u201ezitiert\u201c \u2013 \u20ac"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        TagestextTeile t = Text();
        t.Lehrtext = fall.text;
        t.LehrtextStelle = fall.text;
        const std::string s = TagesseiteBauen(Tag(), t, Standardeinstellung());
        EXPECT_TRUE(Enthaelt(s, std::string("<p><b>") + fall.html + "</b></p>"));
        EXPECT_TRUE(Enthaelt(s, std::string("<cite>") + fall.html + "</cite>"));
    }
    // File names typed by the user go into attributes.
    Einstellung e = Standardeinstellung();
    e.StartseiteLink = 1;
    e.StartseiteDatei = " ../a\"b<c>&d.html ";
    EXPECT_TRUE(Enthaelt(TagesseiteBauen(Tag(), Text(), e),
                         "<a href=\"../a&quot;b&lt;c&gt;&amp;d.html\">Startseite</a>"));
}

// Each field of the look, and where its effect shows: in the style sheet, on the day
// page or on the calendar.
TEST(ModerneSeiten, jedesFeldDerEinstellungWirkt)
{
    enum Wo { Stil, Tagseite, Kalender };
    struct Fall {
        const char* name;
        std::function<void(Einstellung&)> setzen;
        Wo wo;
        std::string vorher; // with the standard look
        std::string nachher;
    };
    const Fall faelle[] = {
        {"Hintergrundfarbe", [](Einstellung& e) { e.Hintergrundfarbe = 59; }, Stil,
         ":root{--hg:#FFFFFF;", ":root{--hg:#FFFFF0;"},
        {"Schriftfarbe", [](Einstellung& e) { e.Schriftfarbe = 63; }, Stil, ";--schrift:#000000;",
         ";--schrift:#006400;"},
        {"Hyperlinkfarbe", [](Einstellung& e) { e.Hyperlinkfarbe = 10; }, Stil, ";--link:#0000FF;",
         ";--link:#800000;"},
        {"Titel1Hintergrund", [](Einstellung& e) { e.Titel1Hintergrund = 75; }, Stil,
         ";--titel1:#EEE8AA;", ";--titel1:#F0FFF0;"},
        {"Titel2Hintergrund", [](Einstellung& e) { e.Titel2Hintergrund = 85; }, Stil,
         ";--titel2:#F5F5DC;", ";--titel2:#F5FFFA;"},
        {"TitelSchriftfarbe", [](Einstellung& e) { e.TitelSchriftfarbe = 92; }, Stil,
         ";--titelschrift:#000000;color-scheme:light}",
         ";--titelschrift:#000080;color-scheme:light}"},
        {"Schriftfamilie", [](Einstellung& e) { e.Schriftfamilie = 1; }, Stil,
         "font-family:Arial,Helvetica,Geneva,Swiss,SunSans-Regular,sans-serif;",
         "font-family:\"Times New Roman\",Georgia,Times,serif;"},
        {"Schriftfamilie Courier", [](Einstellung& e) { e.Schriftfamilie = 2; }, Stil,
         "SunSans-Regular,sans-serif;", "font-family:\"Courier New\",Courier,Monaco,monospace;"},
        {"Schriftfamilie Verdana", [](Einstellung& e) { e.Schriftfamilie = 3; }, Stil,
         "SunSans-Regular,sans-serif;", "font-family:Verdana,Arial,Helvetica,sans-serif;"},
        {"SchriftGross", [](Einstellung& e) { e.SchriftGross = 1; }, Stil, ";font-size:1rem;",
         ";font-size:1.125rem;"},
        {"TextAusrichtung", [](Einstellung& e) { e.TextAusrichtung = 2; }, Stil,
         ".tag h1,.tag figure{text-align:left}", ".tag h1,.tag figure{text-align:right}"},
        {"BibelAusrichtung", [](Einstellung& e) { e.BibelAusrichtung = 1; }, Stil,
         "color:var(--titelschrift);text-align:left}",
         "color:var(--titelschrift);text-align:center}"},
        {"LinkAusrichtung", [](Einstellung& e) { e.LinkAusrichtung = 1; }, Stil,
         "footer{margin-top:1rem;text-align:left}", "footer{margin-top:1rem;text-align:center}"},
        {"LeerzeileVorLosung", [](Einstellung& e) { e.LeerzeileVorLosung = 0; }, Stil,
         ".losung{margin-top:1.5em}", ".losung{margin-top:.5em}"},
        {"LeerzeileVorLehrtext", [](Einstellung& e) { e.LeerzeileVorLehrtext = 0; }, Stil,
         ".lehrtext{margin-top:1.5em}", ".lehrtext{margin-top:.5em}"},
        {"LeerzeileNachLehrtext", [](Einstellung& e) { e.LeerzeileNachLehrtext = 0; }, Stil,
         ".tag main{padding-bottom:1.5em}", ".tag main{padding-bottom:.5em}"},
        {"Scroll-bar colours",
         [](Einstellung& e) {
             e.SbGrundfarbe = 92;
             e.SbHintergrund = 9;
         },
         Stil, "text-size-adjust:100%;background:var(--hg)}",
         "background:var(--hg);scrollbar-color:#000080 #FFFFFF}"},
        {"ZeileZumKalender", [](Einstellung& e) { e.ZeileZumKalender = 0; }, Tagseite,
         "<ul class=\"zeile1\"><li><a href=\"kalender.html\">",
         "<ul><li><a href=\"kalender.html\">"},
        {"ZeileTagZurueck", [](Einstellung& e) { e.ZeileTagZurueck = 0; }, Tagseite,
         "<ul class=\"zeile2\"><li><a href=\"0229.html\"", "<ul><li><a href=\"0229.html\""},
        {"BibelLinks", [](Einstellung& e) { e.BibelLinks = 0; }, Tagseite,
         "<p class=\"bibel\">Bibeltextanzeige: <a href=\"../../bibel/ue/jesa66.html#13\">"
         "Unrev. Elberfelder</a></p>",
         "</figure>\n<figure class=\"lehrtext\""},
        {"BibelQuelle und BibelFenster",
         [](Einstellung& e) {
             e.BibelQuelle = "https://bibel.example/";
             e.BibelFenster = 4;
         },
         Tagseite, "<a href=\"../../bibel/ue/jesa66.html#13\">",
         "<a href=\"https://bibel.example/ue/jesa66.html#13\" target=\"FrameBibel\">"},
        {"BibelUebersetzungen", [](Einstellung& e) { e.BibelUebersetzungen = "LB/"; }, Tagseite,
         "roem12.html#12\">Unrev. Elberfelder</a>", "<a href=\"../../bibel/lb/roem12.html#12\">"},
        {"DatenschutzLink",
         [](Einstellung& e) {
             e.DatenschutzLink = 1;
             e.DatenschutzFenster = 3;
         },
         Tagseite, "Weitere Informationen</a></p>",
         "Weitere Informationen</a> \u00b7 <a href=\"../../datenschutz.html\" target=\"_blank\">"
         "Datenschutz</a></p>"},
        {"StartseiteLink",
         [](Einstellung& e) {
             e.StartseiteLink = 1;
             e.StartseiteFenster = 0;
         },
         Tagseite, "Weitere Informationen</a></p>",
         "Weitere Informationen</a> \u00b7 <a href=\"../../index.html\" target=\"_top\">"
         "Startseite</a></p>"},
        {"KalenderZeile1", [](Einstellung& e) { e.KalenderZeile1 = 0; }, Kalender,
         "<header><p class=\"zeile1\"><b>Die Losungen</b> (weitere <a href=\"#info\">Infos</a> s.u.)"
         "</p><div class=\"zeile2 band\"></div></header>",
         "<header><div class=\"zeile2 band\"></div></header>"},
        {"KalenderZeile2", [](Einstellung& e) { e.KalenderZeile2 = 0; }, Kalender,
         "</p><div class=\"zeile2 band\"></div></header>", "s.u.)</p></header>"},
        {"beide Kalenderzeilen",
         [](Einstellung& e) {
             e.KalenderZeile1 = 0;
             e.KalenderZeile2 = 0;
         },
         Kalender, "<body class=\"kalender\">\n<header>", "<body class=\"kalender\">\n<main>"},
        {"DatenschutzLink im Kalender", [](Einstellung& e) { e.DatenschutzLink = 1; }, Kalender,
         "k&ouml;nnen.</p>\n</footer>",
         "<h3>Datenschutz</h3>\n<p>Informationen zum <a href=\"../../datenschutz.html\">"
         "Datenschutz</a></p>\n</footer>"},
    };
    const auto bauen = [](Wo wo, const Einstellung& e) {
        switch (wo) {
        case Stil: {
            // Without the print style, whose colours are fixed.
            const std::string css = StilvorlageBauen(e);
            return css.substr(0, css.find("@media print"));
        }
        case Tagseite:
            return TagesseiteBauen(Tag(), Text(), e);
        default:
            return KalenderseiteBauen(2028, e);
        }
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Einstellung e = Standardeinstellung();
        const std::string vorher = bauen(fall.wo, e);
        fall.setzen(e);
        const std::string nachher = bauen(fall.wo, e);
        EXPECT_TRUE(Enthaelt(vorher, fall.vorher));
        EXPECT_FALSE(Enthaelt(vorher, fall.nachher));
        EXPECT_TRUE(Enthaelt(nachher, fall.nachher));
        EXPECT_FALSE(Enthaelt(nachher, fall.vorher));
    }
}

// Without title lines the navigation moves to the foot of the page, before the footer.
TEST(ModerneTagesseite, ohneTitelzeilenStehtDieNavigationUnten)
{
    Einstellung e = Standardeinstellung();
    e.ZeileZumKalender = 0;
    e.ZeileTagZurueck = 0;
    const std::string s = TagesseiteBauen(Tag(), Text(), e);
    EXPECT_LT(s.find("</main>"), s.find("<nav"));
    EXPECT_LT(s.find("</nav>"), s.find("<footer>"));
}

// The Lehrtext's list may hold "LB" (New Testament only), the Losung's never.
TEST(ModerneTagesseite, bibelLinksJeListe)
{
    Einstellung e = Standardeinstellung();
    e.BibelUebersetzungen = "UE/LB/";
    const std::string s = TagesseiteBauen(Tag(), Text(), e);
    const auto losung = s.substr(s.find("<p class=\"bibel\">"));
    EXPECT_EQ(Anzahl(losung.substr(0, losung.find("</p>")), "<a "), 1u);
    const auto lehrtext = s.substr(s.rfind("<p class=\"bibel\">"));
    EXPECT_EQ(Anzahl(lehrtext.substr(0, lehrtext.find("</p>")), "<a "), 2u);
}

// The first row of January: empty cells up to the weekday of 1 January (Monday first).
std::string ErsteJanuarzeile(const std::string& kalender)
{
    const auto anfang = kalender.find("<tbody>\n<tr>") + 12;
    return kalender.substr(anfang, kalender.find("</tr>", anfang) - anfang);
}

TEST(ModernerKalender, monatsgitterMitWochentagenUndSchaltjahr)
{
    struct Fall {
        int jahr;
        std::size_t leer; // empty cells before 1 January
        std::size_t tage;
    };
    for (const auto& fall : {Fall{2024, 0, 366}, Fall{2026, 3, 365}, Fall{2027, 4, 365},
                             Fall{2028, 5, 366}, Fall{2023, 6, 365}}) {
        SCOPED_TRACE(fall.jahr);
        const std::string k = KalenderseiteBauen(fall.jahr, Standardeinstellung());
        const std::string zeile = ErsteJanuarzeile(k);
        EXPECT_EQ(zeile.find("<td><a href=\"0101.html\">1</a></td>"), 9 * fall.leer) << zeile;
        EXPECT_EQ(Anzahl(k, ".html\">"), fall.tage + 1) << "each day once, and today's page";
        EXPECT_EQ(Enthaelt(k, "<a href=\"0229.html\">29</a>"), fall.tage == 366);
        EXPECT_EQ(Anzahl(k, "<section class=\"monat\""), 12u);
        EXPECT_EQ(Anzahl(k, "<th scope=\"col\">"), 84u);
        EXPECT_TRUE(Enthaelt(k, "<h1>Kalender " + std::to_string(fall.jahr) + "</h1>"));
        EXPECT_TRUE(Enthaelt(k, "if(d.getFullYear()!==" + std::to_string(fall.jahr) + ")return;"));
    }
    const std::string k = KalenderseiteBauen(2028, Standardeinstellung());
    EXPECT_TRUE(Enthaelt(k, "<thead><tr><th scope=\"col\"><abbr title=\"Montag\">Mo</abbr></th>"));
    EXPECT_TRUE(Enthaelt(k, "<abbr title=\"Sonntag\">So</abbr></th></tr></thead>"));
    EXPECT_TRUE(Enthaelt(k, "<h2 id=\"m3\" class=\"zeile2\">M\u00e4rz</h2>"));
    EXPECT_TRUE(Enthaelt(k, "<li><a href=\"#m12\">Dezember</a></li>"));
    // The publisher's credit and the maker's notice, in the footer.
    const std::string fuss = k.substr(k.find("<footer id=\"info\">"));
    EXPECT_TRUE(Enthaelt(
        fuss, "<a href=\"https://www.losungen.de/\" target=\"_blank\">www.losungen.de</a>"));
    EXPECT_TRUE(Enthaelt(
        fuss, "<a href=\"https://vespera.example.org/vespera/\" target=\"_blank\">Vespera</a>"));
}

TEST(ModerneBeispiele, stilImKopfUndLinksZurueckAufDieSeite)
{
    Einstellung e = Standardeinstellung();
    e.DatenschutzLink = 1;
    const std::string tag = TagesseiteBauen(Tag(), Text(), e, Seitenart::Beispiel);
    EXPECT_FALSE(Enthaelt(tag, "<link rel=\"stylesheet\""));
    EXPECT_TRUE(Enthaelt(tag, "<style>\n" + StilvorlageBauen(e) + "</style>\n"));
    // Every link leads back to the page, but the privacy link.
    const std::regex link("href=\"([^\"]*)\"");
    for (std::sregex_iterator it(tag.begin(), tag.end(), link), ende; it != ende; ++it) {
        const std::string ziel = (*it)[1].str();
        EXPECT_TRUE(ziel == "#top" || ziel == "../../datenschutz.html") << ziel;
    }
    const std::string kalender = KalenderseiteBauen(2002, e, Seitenart::Beispiel);
    EXPECT_EQ(Anzahl(kalender, "<section class=\"monat\""), 2u);
    EXPECT_FALSE(Enthaelt(kalender, "<script>"));
    EXPECT_FALSE(Enthaelt(kalender, "https://"));
}

// The today page knows the years there (the run's year always among them, each once,
// newest first) and lists their calendars for a reader without scripts; what the script
// does at each date is checked in a browser.
TEST(ModerneHeuteSeite, kenntDieJahreUndListetIhreKalender)
{
    struct Fall {
        std::vector<int> jahre;
        std::string liste;
    };
    const Fall faelle[] = {
        {{}, "2026"},
        {{2026}, "2026"},
        {{2025, 2027, 2026, 2027}, "2027,2026,2025"},
        {{2030}, "2030,2026"},
    };
    for (const Fall& f : faelle) {
        const std::string s = HeuteSeiteBauen(2026, f.jahre);
        SCOPED_TRACE(f.liste);
        EXPECT_TRUE(Enthaelt(s, "<link rel=\"stylesheet\" href=\"2026/losungen.css\">"));
        EXPECT_TRUE(Enthaelt(s, "var j=[" + f.liste + "],"));
        EXPECT_TRUE(Enthaelt(s, "location.replace(y+\"/\"+n)"));
        EXPECT_LT(s.find("<script>"), s.find("</head>"));
        EXPECT_TRUE(Enthaelt(s, "<h1>Die Losung von heute</h1>"));
        std::string kalender;
        for (std::size_t i = 0; i < f.liste.size(); i += 5) {
            const std::string j = f.liste.substr(i, 4);
            kalender += "<li><a href=\"" + j + "/kalender.html\">Kalender " + j + "</a></li>";
        }
        EXPECT_TRUE(Enthaelt(s, "<ul id=\"jahre\">" + kalender + "</ul>"));
    }
    EXPECT_EQ(HeuteSeiteBauen(2026), HeuteSeiteBauen(2026, {2026}));
}

// The dark palette of every light example look, and of the standard look on every
// light background of the table, reaches 4.5:1 for every text on its background; a
// dark look is its own dark palette and the sheet gets no second one.
TEST(DunklePalette, reichtAaUndDunkleEinstellungBleibt)
{
    std::vector<Einstellung> looks = Beispieleinstellungen();
    for (int farbe = 1; farbe <= 140; ++farbe) {
        Einstellung e = Standardeinstellung();
        e.Hintergrundfarbe = static_cast<std::int16_t>(farbe);
        e.Hyperlinkfarbe = static_cast<std::int16_t>(farbe % 140 + 1);
        looks.push_back(e);
    }
    int dunkle = 0;
    for (const auto& e : looks) {
        SCOPED_TRACE(e.Name + " " + std::to_string(e.Hintergrundfarbe));
        const Palette hell = LookPalette(e);
        const Palette d = DunklePalette(hell);
        if (IstDunkel(hell)) {
            ++dunkle;
            EXPECT_EQ(d, hell);
            EXPECT_FALSE(Enthaelt(StilvorlageBauen(e), "prefers-color-scheme"));
            EXPECT_TRUE(Enthaelt(StilvorlageBauen(e), "color-scheme:dark}"));
            continue;
        }
        EXPECT_LT(Leuchtdichte(d.Hintergrund), 0.05);
        EXPECT_GE(Kontrast(d.Schrift, d.Hintergrund), 4.5);
        EXPECT_GE(Kontrast(d.Link, d.Hintergrund), 4.5);
        EXPECT_GE(Kontrast(d.Titelschrift, d.Titel1), 4.5);
        EXPECT_GE(Kontrast(d.Titelschrift, d.Titel2), 4.5);
        EXPECT_TRUE(Enthaelt(StilvorlageBauen(e), "@media (prefers-color-scheme:dark){:root{--hg:" +
                                                      HexText(d.Hintergrund)));
    }
    EXPECT_GT(dunkle, 10) << "the table's dark backgrounds were met";
}

TEST(Palette, kontrastNachWcag)
{
    EXPECT_NEAR(Kontrast({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(Kontrast({255, 255, 255}, {255, 255, 255}), 1.0, 1e-9);
    EXPECT_NEAR(Kontrast({0, 0, 255}, {255, 255, 255}), 8.59, 0.01);
    EXPECT_NEAR(Kontrast({0x77, 0x77, 0x77}, {255, 255, 255}), 4.48, 0.01);
    EXPECT_EQ(HexText(Farbwert(40)), "#EEE8AA");
}

TEST(Formdateien, nurDasStylesheetIstModern)
{
    EXPECT_TRUE(NurModerneDatei("losungen.css"));
    for (const char* name : {"0301.html", "kalender.html", "d0301.html", "xgoup001.gif",
                             "heute.html", "losungen.css.alt"}) {
        EXPECT_FALSE(NurModerneDatei(name)) << name;
    }
}

TEST(NurAscii, zeichenUeber127AlsReferenz)
{
    EXPECT_EQ(NurAscii("M\u00e4rz \u2192 \u201e\U0001F600"), "M&#228;rz &#8594; &#8222;&#128512;");
    EXPECT_EQ(NurAscii("<a href=\"x\">"), "<a href=\"x\">");
}

} // namespace
} // namespace vespera::modern
