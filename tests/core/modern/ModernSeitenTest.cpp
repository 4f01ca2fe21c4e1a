// The modern pages: structure, escaping of the data's texts, what each field of the look
// changes, the calendar's grid, the today page and the dark palette's contrast.

#include "modern/Bausteine.h"
#include "modern/Formdateien.h"
#include "modern/Palette.h"
#include "modern/Seiten.h"
#include "modern/Stilvorlage.h"
#include "settings/Standardwerte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace vespera::modern {
namespace {

// The pages are plain ASCII: an expected piece is written in UTF-8 and compared as the
// page holds it.
bool Enthaelt(const std::string& text, const std::string& stueck)
{
    // NurAscii turns each character above 127 into a decimal reference and leaves ASCII alone, so
    // an expectation written as "März" is looked for as "M&#228;rz".
    return text.find(NurAscii(stueck)) != std::string::npos;
}

bool NurAsciiZeichen(const std::string& text)
{
    for (const char c : text) {
        // The byte is cast to unsigned char because a signed char holds bytes above 127 as
        // negative values, and those would pass this test.
        if (static_cast<unsigned char>(c) > 127) {
            return false;
        }
    }
    return true;
}

std::size_t Anzahl(const std::string& text, const std::string& stueck)
{
    std::size_t n = 0;
    // The search resumes one past each hit, so overlapping occurrences count: "aa" is found twice
    // in "aaa".
    for (auto pos = text.find(stueck); pos != std::string::npos; pos = text.find(stueck, pos + 1)) {
        ++n;
    }
    return n;
}

// The bytes above 127 in these texts are not UTF-8, and the page test below expects them as the
// characters it spells out in UTF-8. The Losung opens with an introduction ending in a colon,
// which the page sets apart.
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

// The neighbours are file names relative to the day's folder. An empty one means there is no such
// day, as for the first or last day of the year, and one under another year's folder is a day of
// that year.
Tagesangaben Tag(std::string vortag = "0229.html", std::string folgetag = "0302.html")
{
    return {"Mittwoch, 1. M\xE4rz 2028", "01.03.2028", std::move(vortag), std::move(folgetag)};
}

TEST(ModerneTagesseite, istHtml5MitDatumAlsUeberschriftVersenUndNavigation)
{
    const std::string s = TagesseiteBauen(Tag(), Text(), Standardeinstellung());
    EXPECT_TRUE(NurAsciiZeichen(s));
    // rfind from position 0 can match only at offset 0, so this checks that the page starts with
    // exactly this head.
    EXPECT_EQ(s.rfind("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n",
                      0),
              0u);
    EXPECT_TRUE(Enthaelt(s, "<title>Losung vom 01.03.2028</title>"));
    EXPECT_TRUE(Enthaelt(s, "<link rel=\"stylesheet\" href=\"losungen.css\">"));
    EXPECT_TRUE(Enthaelt(s, "<link rel=\"icon\" href=\"favicon.svg\" type=\"image/svg+xml\">"));
    // A shared link shows the date and the Losung with its reference; search engines too.
    const std::string losung =
        "Der HERR spricht: \u201eIch will euch tr\u00f6sten.\u201c (Jesaja 66,13)";
    EXPECT_TRUE(Enthaelt(s, "<meta name=\"description\" content=\"" + losung + "\">"));
    EXPECT_TRUE(Enthaelt(s, "<meta property=\"og:description\" content=\"" + losung + "\">"));
    EXPECT_TRUE(
        Enthaelt(s, "<meta property=\"og:title\" content=\"Mittwoch, 1. M\u00e4rz 2028\">"));
    EXPECT_TRUE(Enthaelt(s, "<meta property=\"og:type\" content=\"article\">"));
    EXPECT_FALSE(Enthaelt(s, "og:site_name")) << "no congregation, no site name";
    EXPECT_FALSE(Enthaelt(s, "<header>"));
    EXPECT_EQ(Anzahl(s, "<h1>"), 1u);
    EXPECT_TRUE(Enthaelt(s, "<h1>Mittwoch, 1. M\u00e4rz 2028</h1>"));
    // Each verse under its visible label, its introduction set apart, its reference below.
    EXPECT_TRUE(Enthaelt(s, "<section class=\"losung\" aria-labelledby=\"losung-name\"><h2 "
                            "id=\"losung-name\">Losung</h2>\n<figure><blockquote><p><span "
                            "class=\"einleitung\">Der HERR spricht:</span> \u201eIch will euch "
                            "tr\u00f6sten.\u201c</p></blockquote><figcaption><cite>Jesaja 66,13"
                            "</cite></figcaption></figure>\n"));
    EXPECT_TRUE(Enthaelt(s, "<h2 id=\"lehrtext-name\">Lehrtext</h2>\n<figure><blockquote><p>Seid "
                            "fr\u00f6hlich in Hoffnung.</p></blockquote><figcaption><cite>"
                            "R\u00f6mer 12,12</cite>"));
    // The navigation, one row in this order: the previous day, calendar, today, the next
    // day; the arrows hidden from screen readers, the days named with their whole date.
    const std::regex link("<a href=\"([^\"]*)\"([^>]*)>(.*?)</a>");
    std::vector<std::string> navigation;
    // The navigation is cut out from "<nav" up to "</nav>" and must hold a single list, because in
    // the standard look all four links share one row.
    const auto nav = s.substr(s.find("<nav"), s.find("</nav>") - s.find("<nav"));
    EXPECT_EQ(Anzahl(nav, "<ul"), 1u);
    // The lazy group ends each match at the first "</a>". Each link therefore gives one entry made
    // of its href, its further attributes and its inner text, joined by a blank, with the spans
    // kept in ASCII as written.
    for (std::sregex_iterator it(nav.begin(), nav.end(), link), ende; it != ende; ++it) {
        navigation.push_back((*it)[1].str() + (*it)[2].str() + " " + (*it)[3].str());
    }
    EXPECT_EQ(navigation,
              (std::vector<std::string>{
                  NurAscii("0229.html rel=\"prev\" <span aria-hidden=\"true\">\u2039</span> "
                           "<span class=\"vh\">Vortag, </span>29. Feb"),
                  "kalender.html Kalender", "../heute.html Heute",
                  NurAscii("0302.html rel=\"next\" <span class=\"vh\">Folgetag, </span>2. "
                           "M\u00e4r <span aria-hidden=\"true\">\u203a</span>")}));
    EXPECT_LT(s.find("<nav"), s.find("<main>")) << "title lines on: navigation on top";
    EXPECT_TRUE(Enthaelt(s, "<footer><p>Die Losungen \u00b7 <a href=\"kalender.html#info\">"
                            "Weitere Informationen</a></p></footer>\n</body>\n</html>\n"));
    // Lines end in LF only.
    EXPECT_EQ(s.find('\r'), std::string::npos);
}

// The year's first and last day keep the navigation's places: the day that is not there
// leaves its place empty; a day of the neighbour year is named with its year.
TEST(ModerneTagesseite, ersterUndLetzterTagBehaltenDiePlaetze)
{
    // With no previous day, the "zurueck" item stays as an empty cell hidden from screen readers,
    // so calendar, today and next day keep their places.
    const std::string erster = TagesseiteBauen(Tag("", "0102.html"), Text(), Standardeinstellung());
    EXPECT_FALSE(Enthaelt(erster, "rel=\"prev\""));
    EXPECT_TRUE(Enthaelt(erster, "<ul class=\"zeile1\"><li class=\"zurueck\" "
                                 "aria-hidden=\"true\"></li><li><a href=\"kalender.html\">"));
    EXPECT_TRUE(Enthaelt(erster, "<a href=\"0102.html\" rel=\"next\""));
    // In the same way, an empty next day leaves an empty "vor" cell after today.
    const std::string letzter =
        TagesseiteBauen(Tag("1230.html", ""), Text(), Standardeinstellung());
    EXPECT_TRUE(Enthaelt(letzter, "<a href=\"1230.html\" rel=\"prev\""));
    EXPECT_FALSE(Enthaelt(letzter, "rel=\"next\""));
    EXPECT_TRUE(
        Enthaelt(letzter, "Heute</a></li><li class=\"vor\" aria-hidden=\"true\"></li></ul>"));
    // A previous day in the neighbour year's folder gets its year in a vh span after the short
    // date "31. Dez".
    const std::string neujahr =
        TagesseiteBauen(Tag("../2027/1231.html", "0102.html"), Text(), Standardeinstellung());
    EXPECT_TRUE(Enthaelt(neujahr, "<a href=\"../2027/1231.html\" rel=\"prev\"><span "
                                  "aria-hidden=\"true\">\u2039</span> <span class=\"vh\">Vortag, "
                                  "</span>31. Dez<span class=\"vh\"> 2027</span></a>"));
}

TEST(ModerneSeiten, gemeindeNameBereinigt)
{
    struct Fall {
        std::string ein, aus;
    };
    // Blanks at the ends go, and each run of white space or control characters becomes one blank,
    // so "A\x7F\x01B" gives "A B". Valid multi-byte UTF-8 is kept. Each byte that is not valid
    // UTF-8 becomes one U+FFFD, so the five bytes of the seventh case give five marks.
    const Fall faelle[] = {
        {"  St. Marien  ", "St. Marien"},
        {"St.\tMarien\r\n\nHamburg", "St. Marien Hamburg"},
        {"A\x7F\x01"
         "B",
         "A B"},
        {"Kirche \xC2\x85 am See\u2028Nord", "Kirche am See Nord"},
        {"\xC3\xBC\xF0\x9F\x95\x8A", "\xC3\xBC\xF0\x9F\x95\x8A"},
        {"a\xFF"
         "b\xC3",
         "a\uFFFDb\uFFFD"},
        {"\xC0\xAF\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"", ""},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(GemeindeBereinigen(fall.ein), fall.aus) << fall.ein;
    }
    // The pages clean the name themselves.
    EXPECT_TRUE(Enthaelt(
        TagesseiteBauen(Tag(), Text(), Standardeinstellung(), Seitenart::Jahr, " St.\nMarien "),
        "<p class=\"gemeinde\">St. Marien</p>"));
    // A name of blanks only is empty once cleaned, and then the page has no header at all.
    EXPECT_FALSE(
        Enthaelt(TagesseiteBauen(Tag(), Text(), Standardeinstellung(), Seitenart::Jahr, " \t "),
                 "<header>"));
}

// The congregation's name heads the page, a link to the look's start page when it has
// one; whatever it holds stays text, and a shared link shows it shortened.
TEST(ModerneSeiten, gemeindeAlsTextUndKurzImTeilen)
{
    // The name mixes markup characters, a character outside the basic plane and 280 "x". The
    // header shows all of it escaped, with the quotes left raw as text content allows.
    // og:site_name escapes the quotes as well and ends in "&#8230;" before any "x", so the shared
    // name is cut.
    const std::string name = "<Gemeinde & \"S\u00f6hne\"> \U0001F54A " + std::string(280, 'x');
    Einstellung e = Standardeinstellung();
    e.StartseiteLink = 0;
    const std::string tag = TagesseiteBauen(Tag(), Text(), e, Seitenart::Jahr, name);
    const std::string text =
        "&lt;Gemeinde &amp; \"S&#246;hne\"&gt; &#128330; " + std::string(280, 'x');
    EXPECT_TRUE(Enthaelt(tag, "<header>\n<p class=\"gemeinde\">" + text + "</p>\n</header>\n<nav"));
    EXPECT_TRUE(Enthaelt(tag, "<meta property=\"og:site_name\" content=\"&lt;Gemeinde &amp; "
                              "&quot;S&#246;hne&quot;&gt; &#128330;&#8230;\">"));
    EXPECT_TRUE(NurAsciiZeichen(tag));
    // StartseiteFenster 3 is expected to give target="_blank" here, while 0 gives "_top" in the
    // look test below.
    e.StartseiteLink = 1;
    e.StartseiteFenster = 3;
    EXPECT_TRUE(Enthaelt(TagesseiteBauen(Tag(), Text(), e, Seitenart::Jahr, "St. Marien"),
                         "<p class=\"gemeinde\"><a href=\"../../index.html\" target=\"_blank\">"
                         "St. Marien</a></p>"));
    // On the calendar the header comes before the first title line. With both title lines off, it
    // follows the body tag directly.
    const std::string kalender = KalenderseiteBauen(2028, e, Seitenart::Jahr, {}, "St. Marien");
    EXPECT_TRUE(Enthaelt(kalender, "<header>\n<p class=\"gemeinde\"><a href=\"../../index.html\""));
    EXPECT_LT(kalender.find("gemeinde"), kalender.find("<p class=\"zeile1\">"));
    Einstellung ohneZeilen = e;
    ohneZeilen.KalenderZeile1 = 0;
    ohneZeilen.KalenderZeile2 = 0;
    EXPECT_TRUE(Enthaelt(KalenderseiteBauen(2028, ohneZeilen, Seitenart::Jahr, {}, "St. Marien"),
                         "<body class=\"kalender\">\n<header>\n<p class=\"gemeinde\">"));
    // In a sample the name's link leads back to the page.
    EXPECT_TRUE(Enthaelt(TagesseiteBauen(Tag(), Text(), e, Seitenart::Beispiel, "St. Marien"),
                         "<p class=\"gemeinde\"><a href=\"#top\""));
}

// The data files hold "<", ">" and "&" as references ("&lt;"), which are decoded once and
// show as characters; anything that could be markup is escaped.
TEST(ModerneTagesseite, texteWerdenEinmalDekodiertUndEscapt)
{
    struct Fall {
        const char* text;
        const char* html;
    };
    // Each case goes into both the Lehrtext and its reference, and both must come out the same.
    // Decoding happens once: "&amp;lt;" becomes the text "&lt;", which is escaped again, so the
    // reader sees "&lt;" and no tag. Named and hex references come out as decimal ones, "&uuml;"
    // as "&#252;". A broken reference such as "&#;", or "&uuml" without its semicolon, stays text
    // with its "&" escaped.
    const Fall faelle[] = {
        {"A & B", "A &amp; B"},
        {"x&y", "x&amp;y"},
        {"&lt;b&gt; &amp; &uuml; &#8222; &#x201C;", "&lt;b&gt; &amp; &#252; &#8222; &#8220;"},
        {"Brot &amp; Wein &lt;3&gt;", "Brot &amp; Wein &lt;3&gt;"},
        {"&amp;lt;", "&amp;lt;"},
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
        EXPECT_TRUE(Enthaelt(s, std::string("<blockquote><p>") + fall.html + "</p>"));
        EXPECT_TRUE(Enthaelt(s, std::string("<cite>") + fall.html + "</cite>"));
    }
    // File names typed by the user go into attributes.
    Einstellung e = Standardeinstellung();
    e.StartseiteLink = 1;
    // The typed file name is trimmed, and then each markup character in it is escaped for the
    // attribute, the quote as "&quot;".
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
    // The colour fields hold indices that Farbwert maps to a colour, as 40 to #EEE8AA below. Each
    // case names the piece the standard look shows and the piece that must replace it. The
    // ZeileTagZurueck case turns both title lines off, because the list without a class appears
    // only then.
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
         ";--titelschrift:#000000;--titelschrift2:#000000;color-scheme:light}",
         ";--titelschrift:#000080;--titelschrift2:#000080;color-scheme:light}"},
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
         ".tag section{text-align:left}", ".tag section{text-align:right}"},
        {"TextAusrichtung Mitte", [](Einstellung& e) { e.TextAusrichtung = 1; }, Stil,
         ".tag blockquote p{margin:0;max-width:60ch;",
         ".tag blockquote p{margin:auto;max-width:60ch;"},
        {"BibelAusrichtung", [](Einstellung& e) { e.BibelAusrichtung = 1; }, Stil,
         "color:var(--titelschrift2);text-align:left}",
         "color:var(--titelschrift2);text-align:center}"},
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
             // The standard look sets no scroll-bar colours. Setting both appends a
             // scrollbar-color rule after the background.
             e.SbGrundfarbe = 92;
             e.SbHintergrund = 9;
         },
         Stil, "text-size-adjust:100%;background:var(--hg)}",
         "background:var(--hg);scrollbar-color:#000080 #FFFFFF}"},
        {"ZeileZumKalender", [](Einstellung& e) { e.ZeileZumKalender = 0; }, Tagseite,
         "<ul class=\"zeile1\"><li class=\"zurueck\">",
         "<ul class=\"zeile2\"><li class=\"zurueck\">"},
        {"ZeileTagZurueck", [](Einstellung& e) { e.ZeileZumKalender = e.ZeileTagZurueck = 0; },
         Tagseite, "<ul class=\"zeile1\"><li class=\"zurueck\">", "<ul><li class=\"zurueck\">"},
        {"BibelLinks", [](Einstellung& e) { e.BibelLinks = 0; }, Tagseite,
         "<p class=\"bibel\">Bibeltextanzeige: <a href=\"../../bibel/ue/jesa66.html#13\" "
         "aria-label=\"Jesaja 66,13 in der \u00dcbersetzung Unrev. Elberfelder\">"
         "Unrev. Elberfelder</a></p>",
         "</figure>\n</section>\n<section class=\"lehrtext\""},
        {"BibelQuelle und BibelFenster",
         [](Einstellung& e) {
             // A BibelQuelle replaces the relative "../../bibel/" base of the Bible link, and
             // BibelFenster 4 adds the target FrameBibel.
             e.BibelQuelle = "https://bibel.example/";
             e.BibelFenster = 4;
         },
         Tagseite, "<a href=\"../../bibel/ue/jesa66.html#13\" aria-label",
         "<a href=\"https://bibel.example/ue/jesa66.html#13\" target=\"FrameBibel\" aria-label"},
        {"BibelUebersetzungen", [](Einstellung& e) { e.BibelUebersetzungen = "LB/"; }, Tagseite,
         "<a href=\"../../bibel/ue/roem12.html#12\"", "<a href=\"../../bibel/lb/roem12.html#12\""},
        {"DatenschutzLink",
         [](Einstellung& e) {
             // DatenschutzFenster 3 gives the same "_blank" target as StartseiteFenster 3.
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
         "<header>\n<p class=\"zeile1\"><b>Die Losungen</b> (weitere <a href=\"#info\">Infos</a> "
         "s.u.)</p><div class=\"zeile2 band\"></div></header>",
         "<header>\n<div class=\"zeile2 band\"></div></header>"},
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
    // Each branch builds one kind of output from the same look, so a case only has to say where
    // its effect shows.
    const auto bauen = [](Wo wo, const Einstellung& e) {
        switch (wo) {
        case Stil: {
            // Without the print style, whose colours are fixed.
            const std::string css = StilvorlageBauen(e);
            // If the sheet has no print part, find returns npos and substr keeps the whole sheet.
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
        // The four checks make each case a real change: the standard piece must vanish and the new
        // one appear. A piece found in both outputs, or in neither, fails.
        EXPECT_TRUE(Enthaelt(vorher, fall.vorher)) << fall.vorher;
        EXPECT_FALSE(Enthaelt(vorher, fall.nachher));
        EXPECT_TRUE(Enthaelt(nachher, fall.nachher)) << fall.nachher;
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
    // With both title lines off, the navigation follows "</main>" and ends before "<footer>", the
    // reverse of the standard order checked above.
    EXPECT_LT(s.find("</main>"), s.find("<nav"));
    EXPECT_LT(s.find("</nav>"), s.find("<footer>"));
}

// The Lehrtext's list may hold "LB" (New Testament only), the Losung's never.
TEST(ModerneTagesseite, bibelLinksJeListe)
{
    Einstellung e = Standardeinstellung();
    e.BibelUebersetzungen = "UE/LB/";
    const std::string s = TagesseiteBauen(Tag(), Text(), e);
    // The first bibel paragraph is the Losung's and the last is the Lehrtext's. Counting "<a "
    // only up to each paragraph's "</p>" keeps the two lists apart: one link for the Losung, two
    // for the Lehrtext.
    const auto losung = s.substr(s.find("<p class=\"bibel\">"));
    EXPECT_EQ(Anzahl(losung.substr(0, losung.find("</p>")), "<a "), 1u);
    const auto lehrtext = s.substr(s.rfind("<p class=\"bibel\">"));
    EXPECT_EQ(Anzahl(lehrtext.substr(0, lehrtext.find("</p>")), "<a "), 2u);
}

// The first row of January: empty cells up to the weekday of 1 January (Monday first).
std::string ErsteJanuarzeile(const std::string& kalender)
{
    // 12 is the length of "<tbody>\n<tr>", so the row starts right after it. January is taken to
    // be the page's first table body.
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
    // Each case gives 1 January's weekday counted from Monday as 0. 2024 starts on a Monday, and
    // 2023 on a Sunday with six empty cells. The leap years 2024 and 2028 have 366 day links.
    for (const auto& fall : {Fall{2024, 0, 366}, Fall{2026, 3, 365}, Fall{2027, 4, 365},
                             Fall{2028, 5, 366}, Fall{2023, 6, 365}}) {
        SCOPED_TRACE(fall.jahr);
        const std::string k = KalenderseiteBauen(fall.jahr, Standardeinstellung());
        const std::string zeile = ErsteJanuarzeile(k);
        const std::string j = std::to_string(fall.jahr);
        // The first day must stand at 9 × leer, so each empty cell before it takes nine
        // characters. For 2028 that is offset 45.
        EXPECT_EQ(
            zeile.find("<td><a href=\"0101.html\" aria-label=\"1. Januar " + j + "\">1</a></td>"),
            9 * fall.leer)
            << zeile;
        // Each day link carries one aria-label, so counting them gives each day of the year once.
        EXPECT_EQ(Anzahl(k, ".html\" aria-label=\""), fall.tage) << "each day once";
        EXPECT_EQ(Enthaelt(k, "<a href=\"0229.html\" aria-label=\"29. Februar " + j + "\">29</a>"),
                  fall.tage == 366);
        EXPECT_TRUE(
            Enthaelt(k, "<a href=\"1231.html\" aria-label=\"31. Dezember " + j + "\">31</a>"));
        EXPECT_EQ(Anzahl(k, "<section class=\"monat\""), 12u);
        // Twelve months with seven weekday headings each give 84.
        EXPECT_EQ(Anzahl(k, "<th scope=\"col\">"), 84u);
        EXPECT_TRUE(Enthaelt(k, "<h1>Kalender " + std::to_string(fall.jahr) + "</h1>"));
        // The script returns early when the date's year is not the page's year.
        EXPECT_TRUE(Enthaelt(k, "if(d.getFullYear()!==" + std::to_string(fall.jahr) + ")return;"));
    }
    const std::string k = KalenderseiteBauen(2028, Standardeinstellung());
    EXPECT_TRUE(Enthaelt(k, "<thead><tr><th scope=\"col\"><abbr title=\"Montag\">Mo</abbr></th>"));
    EXPECT_TRUE(Enthaelt(k, "<abbr title=\"Sonntag\">So</abbr></th></tr></thead>"));
    EXPECT_TRUE(Enthaelt(k, "<h2 id=\"m3\" class=\"zeile2\">M\u00e4rz</h2>"));
    EXPECT_TRUE(Enthaelt(k, "<li><a href=\"#m12\">Dezember</a></li>"));
    EXPECT_TRUE(NurAsciiZeichen(k));
    EXPECT_TRUE(Enthaelt(k, "<link rel=\"icon\" href=\"favicon.svg\" type=\"image/svg+xml\">"));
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
    // A sample carries its style in the head instead of linking the sheet. Every href leads back
    // to "#top" except the privacy link, which this look turned on.
    const std::string tag = TagesseiteBauen(Tag(), Text(), e, Seitenart::Beispiel);
    EXPECT_FALSE(Enthaelt(tag, "<link rel=\"stylesheet\""));
    EXPECT_TRUE(Enthaelt(tag, "<style>\n" + StilvorlageBauen(e) + "</style>\n"));
    // Every link leads back to the page, but the privacy link.
    const std::regex link("href=\"([^\"]*)\"");
    for (std::sregex_iterator it(tag.begin(), tag.end(), link), ende; it != ende; ++it) {
        const std::string ziel = (*it)[1].str();
        EXPECT_TRUE(ziel == "#top" || ziel == "../../datenschutz.html") << ziel;
    }
    // The sample calendar shows two months only, with no script and no absolute address.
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
    // The script's list is the given years plus the run's year, without duplicates and newest
    // first. With run year 2026, {2030} gives "2030,2026" and an empty list gives just "2026".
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
        EXPECT_TRUE(Enthaelt(s, "<link rel=\"icon\" href=\"2026/favicon.svg\""));
        EXPECT_TRUE(NurAsciiZeichen(s));
        EXPECT_TRUE(Enthaelt(s, "var j=[" + f.liste + "],"));
        EXPECT_TRUE(Enthaelt(s, "location.replace(y+\"/\"+n)"));
        EXPECT_LT(s.find("<script>"), s.find("</head>"));
        EXPECT_TRUE(Enthaelt(s, "<h1>Die Losung von heute</h1>"));
        std::string kalender;
        // Each year in the list takes four digits and a comma, so stepping by 5 and taking four
        // characters rebuilds the expected calendar links in the same order.
        for (std::size_t i = 0; i < f.liste.size(); i += 5) {
            const std::string j = f.liste.substr(i, 4);
            kalender += "<li><a href=\"" + j + "/kalender.html\">Kalender " + j + "</a></li>";
        }
        EXPECT_TRUE(Enthaelt(s, "<ul id=\"jahre\">" + kalender + "</ul>"));
    }
    // Leaving the years out gives the same page as passing only the run's year.
    EXPECT_EQ(HeuteSeiteBauen(2026), HeuteSeiteBauen(2026, {2026}));
    // The congregation's name as text above the heading.
    EXPECT_TRUE(
        Enthaelt(HeuteSeiteBauen(2026, {2026}, "St. <Marien>"),
                 "<body>\n<header>\n<p class=\"gemeinde\">St. &lt;Marien&gt;</p>\n</header>\n"
                 "<main>\n<h1>"));
    EXPECT_FALSE(Enthaelt(HeuteSeiteBauen(2026, {2026}), "<header>"));
}

// The dark palette of every light example look, and of the standard look on every
// light background of the table, reaches 4.5:1 for every text on its background; a
// dark look is its own dark palette and the sheet gets no second one.
TEST(DunklePalette, reichtAaUndDunkleEinstellungBleibt)
{
    // Beside the example looks, each of the table's 140 colours is tried as background, with the
    // next one as link; 140 wraps to 1 through farbe % 140 + 1.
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
        // A look whose own palette is already dark gets no dark variant: the palette comes back
        // unchanged and the sheet declares only the dark scheme.
        if (IstDunkel(hell)) {
            ++dunkle;
            EXPECT_EQ(d, hell);
            EXPECT_FALSE(Enthaelt(StilvorlageBauen(e), "prefers-color-scheme"));
            EXPECT_TRUE(Enthaelt(StilvorlageBauen(e), "color-scheme:dark}"));
            continue;
        }
        // A light look's dark variant needs a background below 0.05 relative luminance and 4.5:1
        // for text, link and both title pairs. The sheet's dark media block must open with that
        // background.
        EXPECT_LT(Leuchtdichte(d.Hintergrund), 0.05);
        EXPECT_GE(Kontrast(d.Schrift, d.Hintergrund), 4.5);
        EXPECT_GE(Kontrast(d.Link, d.Hintergrund), 4.5);
        EXPECT_GE(Kontrast(d.Titelschrift, d.Titel1), 4.5);
        EXPECT_GE(Kontrast(d.Titelschrift, d.Titel2), 4.5);
        EXPECT_TRUE(Enthaelt(StilvorlageBauen(e), "@media (prefers-color-scheme:dark){:root{--hg:" +
                                                      HexText(d.Hintergrund)));
    }
    // More than ten dark looks must turn up, so that the dark branch above is exercised.
    EXPECT_GT(dunkle, 10) << "the table's dark backgrounds were met";
}

// The colours the sheet gives the pages, read back from its variables.
Rgb Variable(const std::string& css, std::size_t ab, const std::string& name)
{
    // The value starts name.size() + 4 characters after the hit, past "--" and ":#".
    // "--hg:#FFFFF0" gives "FFFFF0", which is parsed as hex 0xFFFFF0 and split into 255, 255 and
    // 240. Searching from ab finds the first variable of that name after the start of the chosen
    // scheme's block.
    const auto pos = css.find("--" + name + ":#", ab);
    const auto wert = std::stoul(css.substr(pos + name.size() + 4, 6), nullptr, 16);
    return {static_cast<std::uint8_t>(wert >> 16), static_cast<std::uint8_t>((wert >> 8) & 255),
            static_cast<std::uint8_t>(wert & 255)};
}

// Every example look, and every colour of the table as text and link on the standard
// look, reaches 4.5:1 on the modern pages in both colour schemes; a text colour that
// reaches already is kept, one that does not keeps its hue; the look is not changed.
TEST(LesbarePalette, jedesPaarReichtAaInBeidenSchemata)
{
    // Text, link and title text are spread over the table, with the title colour 70 places on:
    // farbe 75 gives title colour (145 % 140) + 1 = 6.
    std::vector<Einstellung> looks = Beispieleinstellungen();
    for (int farbe = 1; farbe <= 140; ++farbe) {
        Einstellung e = Standardeinstellung();
        e.Schriftfarbe = static_cast<std::int16_t>(farbe);
        e.Hyperlinkfarbe = static_cast<std::int16_t>(farbe % 140 + 1);
        e.TitelSchriftfarbe = static_cast<std::int16_t>((farbe + 70) % 140 + 1);
        looks.push_back(e);
    }
    int angepasst = 0;
    for (const auto& e : looks) {
        SCOPED_TRACE(e.Name + " " + std::to_string(e.Schriftfarbe));
        const Einstellung vorher = e;
        const std::string css = StilvorlageBauen(e);
        EXPECT_EQ(e, vorher);
        // The light :root block is always checked. The dark block is checked only when the sheet
        // has one, which a dark look's sheet does not.
        std::vector<std::size_t> schemata = {css.find(":root{")};
        if (const auto dunkel = css.find("@media (prefers-color-scheme:dark){:root{");
            dunkel != std::string::npos) {
            schemata.push_back(dunkel);
        }
        for (const std::size_t ab : schemata) {
            const Rgb hg = Variable(css, ab, "hg");
            EXPECT_GE(Kontrast(Variable(css, ab, "schrift"), hg), 4.5);
            EXPECT_GE(Kontrast(Variable(css, ab, "link"), hg), 4.5);
            EXPECT_GE(Kontrast(Variable(css, ab, "titelschrift"), Variable(css, ab, "titel1")),
                      4.5);
            EXPECT_GE(Kontrast(Variable(css, ab, "titelschrift2"), Variable(css, ab, "titel2")),
                      4.5);
        }
        const Palette look = LookPalette(e);
        const Rgb schrift = Variable(css, schemata[0], "schrift");
        if (Kontrast(look.Schrift, look.Hintergrund) >= 4.5) {
            EXPECT_EQ(schrift, look.Schrift);
        } else {
            ++angepasst;
            EXPECT_NE(schrift, look.Schrift);
            // The same colour, lighter or darker: its hue within rounding.
            const auto farbton = [](Rgb f) {
                // A coarse hue: -1 when all channels lie within 24 of each other (a grey),
                // otherwise the largest channel, 0 for red, 1 for green and 2 for blue. Yellow
                // 255,255,0 gives 0 because red is checked first. Greys are skipped below since
                // they have no hue to keep.
                const int hoch = std::max({f.R, f.G, f.B}), tief = std::min({f.R, f.G, f.B});
                return hoch - tief < 24 ? -1 : (f.R == hoch ? 0 : f.G == hoch ? 1 : 2);
            };
            if (farbton(look.Schrift) >= 0 && farbton(schrift) >= 0) {
                EXPECT_EQ(farbton(schrift), farbton(look.Schrift));
            }
        }
    }
    // More than twenty text colours must need adjusting, so that the changing branch is exercised.
    EXPECT_GT(angepasst, 20) << "the table's pale text colours were met";
}

TEST(LesbarePalette, naechsterFarbtonDerReicht)
{
    // Grey #777777 on white reaches 4.48:1: one small step darker suffices.
    const Rgb grau = LesbarerFarbton({0x77, 0x77, 0x77}, {255, 255, 255});
    EXPECT_GE(Kontrast(grau, {255, 255, 255}), 4.5);
    // The upper bound of 4.8 keeps the step small; a jump to black would reach 21.
    EXPECT_LE(Kontrast(grau, {255, 255, 255}), 4.8);
    EXPECT_EQ(grau.R, grau.G);
    // Yellow on white becomes a dark yellow, not black; red on navy a lighter red.
    const Rgb gelb = LesbarerFarbton({255, 255, 0}, {255, 255, 255});
    // R equal to G with B at 0 keeps yellow's hue, and R above 0 rules out black.
    EXPECT_GT(gelb.R, 0);
    EXPECT_EQ(gelb.R, gelb.G);
    EXPECT_EQ(gelb.B, 0);
    const Rgb rot = LesbarerFarbton({255, 0, 0}, {0, 0, 128});
    EXPECT_GE(Kontrast(rot, {0, 0, 128}), 4.5);
    // Red keeps its full red channel and reaches 4.5:1 on navy by getting lighter.
    EXPECT_EQ(rot.R, 255);
    // A colour that reaches stays.
    EXPECT_EQ(LesbarerFarbton({0, 0, 255}, {255, 255, 255}), (Rgb{0, 0, 255}));
}

TEST(Palette, kontrastNachWcag)
{
    // Contrast is (L1 + 0.05) / (L2 + 0.05) of the relative luminances, lighter over darker. Black
    // on white gives 1.05 / 0.05 = 21, and pure blue with luminance 0.0722 gives 1.05 / 0.1222 ≈
    // 8.59.
    EXPECT_NEAR(Kontrast({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(Kontrast({255, 255, 255}, {255, 255, 255}), 1.0, 1e-9);
    EXPECT_NEAR(Kontrast({0, 0, 255}, {255, 255, 255}), 8.59, 0.01);
    EXPECT_NEAR(Kontrast({0x77, 0x77, 0x77}, {255, 255, 255}), 4.48, 0.01);
    EXPECT_EQ(HexText(Farbwert(40)), "#EEE8AA");
}

TEST(Formdateien, nurStylesheetUndSymbolSindModern)
{
    EXPECT_TRUE(NurModerneDatei("losungen.css"));
    EXPECT_TRUE(NurModerneDatei("favicon.svg"));
    // The match is on the whole name: "losungen.css.alt" is not modern, though it begins with a
    // modern name.
    for (const char* name : {"0301.html", "kalender.html", "d0301.html", "xgoup001.gif",
                             "heute.html", "losungen.css.alt"}) {
        EXPECT_FALSE(NurModerneDatei(name)) << name;
    }
}

TEST(NurAscii, zeichenUeber127AlsReferenz)
{
    // Each character above 127 becomes the decimal reference of its code point, a four-byte one
    // included (128512). "<", ">" and quotes stay as they are: NurAscii changes only the encoding
    // and escapes nothing.
    EXPECT_EQ(NurAscii("M\u00e4rz \u2192 \u201e\U0001F600"), "M&#228;rz &#8594; &#8222;&#128512;");
    EXPECT_EQ(NurAscii("<a href=\"x\">"), "<a href=\"x\">");
}

} // namespace
} // namespace vespera::modern
