#include "modern/Seiten.h"

#include "text/Datumstexte.h"
#include "generator/Impressum.h"
#include "generator/Seitenbausteine.h"
#include "modern/Stilvorlage.h"
#include "modern/Symbol.h"
#include "text/Text.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>

namespace vespera::modern {

namespace {

// In a sample every link but the privacy link leads back to the page's top.
constexpr std::string_view kSelbst = "#top";

std::string_view Verweis(Seitenart art, std::string_view ziel)
{
    return art == Seitenart::Beispiel ? kSelbst : ziel;
}

std::string Link(std::string_view adresse, std::string_view text, std::string_view extra = {})
{
    std::string a = "<a href=\"";
    a += adresse;
    a += '"';
    a += extra;
    a += '>';
    a += text;
    a += "</a>";
    return a;
}

// The Losung or Lehrtext as the verse's paragraph. A line that does not begin bold sets
// apart its introduction before the first colon ("Der HERR spricht:"), as the classic
// pages do with bold type; here the introduction is a small line above the verse.
std::string Verstext(const std::string& zeile, bool beginntFett)
{
    const auto ende = EinleitungsEnde(zeile, beginntFett);
    if (ende == std::string_view::npos) {
        return TextHtml(zeile);
    }
    const std::string_view z(zeile);
    return "<span class=\"einleitung\">" + TextHtml(z.substr(0, ende)) + "</span>" +
           TextHtml(z.substr(ende));
}

// One verse under its visible label, with its reference below and the Bible links.
std::string Vers(std::string_view klasse, std::string_view name, const std::string& zeile,
                 bool beginntFett, const std::string& stelle, const std::string& bibelzeile)
{
    const std::string k(klasse);
    return "<section class=\"" + k + "\" aria-labelledby=\"" + k + "-name\"><h2 id=\"" + k +
           "-name\">" + std::string(name) + "</h2>\n<figure><blockquote><p>" +
           Verstext(zeile, beginntFett) + "</p></blockquote><figcaption><cite>" + TextHtml(stelle) +
           "</cite></figcaption></figure>\n" + bibelzeile + "</section>\n";
}

// "29. Feb" (UTF-8) of a day page's name ("0229.html", also with a path before it); ""
// when the name is no day page's.
std::string TagAusDatei(std::string_view ziel)
{
    constexpr std::string_view kEndung = ".html";
    if (ziel.size() < 9 || ziel.substr(ziel.size() - kEndung.size()) != kEndung) {
        return {};
    }
    const std::string_view mmdd = ziel.substr(ziel.size() - 9, 4);
    for (const char c : mmdd) {
        if (c < '0' || c > '9') {
            return {};
        }
    }
    const int monat = (mmdd[0] - '0') * 10 + (mmdd[1] - '0');
    const int tag = (mmdd[2] - '0') * 10 + (mmdd[3] - '0');
    if (monat < 1 || monat > 12 || tag < 1 || tag > 31) {
        return {};
    }
    const std::string name = Cp1252ZuUtf8(Monatsname(monat));
    // "M\u00e4r" for M\u00e4rz: three characters, not three bytes.
    const std::size_t kurz = name.compare(0, 2, "M\xC3") == 0 ? 4 : 3;
    return std::to_string(tag) + ". " + name.substr(0, kurz);
}

// The link to the previous or the next day in the navigation's first or last place: the
// short date visible ("29. Feb"), for screen readers also the direction before it and,
// for a day of another year, the year after it; an empty place when there is no such day
// (the year's edge without the neighbour year).
std::string TagVerweis(Richtung richtung, std::string_view ziel, std::string_view datei)
{
    const bool zurueck = richtung == Richtung::Zurueck;
    const std::string li = zurueck ? "<li class=\"zurueck\"" : "<li class=\"vor\"";
    if (ziel.empty()) {
        return li + " aria-hidden=\"true\"></li>"; // the place stays, empty
    }
    const auto versteckt = [](std::string_view text) {
        return "<span class=\"vh\">" + std::string(text) + "</span>";
    };
    std::string text = versteckt(zurueck ? "Vortag, " : "Folgetag, ");
    const std::string tag = TagAusDatei(datei);
    text += tag.empty() ? std::string(zurueck ? "Tag zur\u00fcck" : "Tag vor") : tag;
    // A day of another year: "../2027/1231.html".
    if (datei.rfind("../", 0) == 0 && datei.size() >= 12 && !tag.empty()) {
        text += versteckt(" " + std::string(datei.substr(3, 4)));
    }
    return li + ">" +
           (zurueck ? Link(ziel, std::string(PfeilZurueck) + text, " rel=\"prev\"")
                    : Link(ziel, text + std::string(PfeilVor), " rel=\"next\"")) +
           "</li>";
}

std::string TagVerweis(Richtung richtung, std::string_view ziel)
{
    return TagVerweis(richtung, ziel, ziel);
}

// The links to the calendars of the neighbour years, "" when there are none.
std::string Jahresnavigation(int jahr, Nachbarjahre nachbarn)
{
    if (!nachbarn.Vorjahr && !nachbarn.Folgejahr) {
        return {};
    }
    std::string n = "<nav class=\"sprung jahre\" aria-label=\"Andere Jahre\"><ul>";
    if (nachbarn.Vorjahr) {
        const std::string j = std::to_string(jahr - 1);
        n += "<li>" +
             Link("../" + j + "/kalender.html", std::string(PfeilZurueck) + "Kalender " + j,
                  " rel=\"prev\"") +
             "</li>";
    }
    if (nachbarn.Folgejahr) {
        const std::string j = std::to_string(jahr + 1);
        n += "<li>" +
             Link("../" + j + "/kalender.html", "Kalender " + j + std::string(PfeilVor),
                  " rel=\"next\"") +
             "</li>";
    }
    n += "</ul></nav>\n";
    return n;
}

// Where the links to the neighbour years stand: before the jump list of the months.
constexpr std::string_view kMonatssprung = "<nav class=\"sprung\" aria-label=\"Monate\">";
constexpr std::string_view kJahressprung = "<nav class=\"sprung jahre\"";

// The day navigation, one row: the previous day, calendar, today, the next day. When
// the look shows a title line it has the title line's colours.
std::string Tagesnavigation(const Tagesangaben& a, const Einstellung& e, Seitenart art)
{
    std::string n = "<nav class=\"navigation\" aria-label=\"Tage und Kalender\">\n";
    n += e.ZeileZumKalender == 1  ? "<ul class=\"zeile1\">"
         : e.ZeileTagZurueck == 1 ? "<ul class=\"zeile2\">"
                                  : "<ul>";
    // In a sample the days link back to the page but show their dates.
    n += TagVerweis(Richtung::Zurueck,
                    a.Vortag.empty() ? std::string_view{} : Verweis(art, a.Vortag), a.Vortag);
    n += "<li>" + Link(Verweis(art, "kalender.html"), "Kalender") + "</li><li>" +
         Link(Verweis(art, "../heute.html"), "Heute") + "</li>";
    n += TagVerweis(Richtung::Vor,
                    a.Folgetag.empty() ? std::string_view{} : Verweis(art, a.Folgetag), a.Folgetag);
    n += "</ul>\n</nav>\n";
    return n;
}

// The congregation's name above the page, a link to the look's start page when the look
// has one; "" without a name.
std::string Gemeindezeile(std::string_view gemeinde, const Einstellung& e, Seitenart art)
{
    if (gemeinde.empty()) {
        return {};
    }
    const std::string name = HtmlText(gemeinde);
    const std::string datei = BlankTrimmen(e.StartseiteDatei);
    if (e.StartseiteLink != 1 || datei.empty()) {
        return "<p class=\"gemeinde\">" + name + "</p>\n";
    }
    return "<p class=\"gemeinde\">" +
           Link(art == Seitenart::Beispiel ? std::string(kSelbst) : AttributHtml(datei), name,
                ZielAttribut(Zielfenster(e.StartseiteFenster))) +
           "</p>\n";
}

// `text` (UTF-8) cut to at most `hoechstens` characters, at a blank where there is one,
// with an ellipsis when cut.
std::string Gekuerzt(std::string_view text, std::size_t hoechstens)
{
    std::size_t zeichen = 0, blank = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) == 0x80) {
            continue; // inside a character
        }
        if (zeichen == hoechstens) {
            return std::string(text.substr(0, blank > 0 ? blank : i)) + "\u2026";
        }
        if (b == ' ') {
            blank = i;
        }
        ++zeichen;
    }
    return std::string(text);
}

// The lines a shared link shows (Open Graph): the date, the Losung with its reference,
// the congregation's name.
std::string Teilen(std::string_view titelUtf8, std::string_view beschreibungCp1252,
                   std::string_view gemeinde)
{
    std::string k = "<meta property=\"og:type\" content=\"article\">\n"
                    "<meta property=\"og:locale\" content=\"de_DE\">\n"
                    "<meta property=\"og:title\" content=\"" +
                    HtmlAttribut(titelUtf8) +
                    "\">\n"
                    "<meta property=\"og:description\" content=\"" +
                    AttributHtml(beschreibungCp1252) + "\">\n";
    if (!gemeinde.empty()) {
        k += "<meta property=\"og:site_name\" content=\"" + HtmlAttribut(Gekuerzt(gemeinde, 100)) +
             "\">\n";
    }
    return k;
}

std::string Symbolzeile(std::string_view pfad)
{
    return "<link rel=\"icon\" href=\"" + std::string(pfad) + "\" type=\"image/svg+xml\">\n";
}

// The links to the user's privacy and start pages, each after " · ".
std::string EigeneSeiten(const Einstellung& e, Seitenart art)
{
    std::string z;
    if (e.DatenschutzLink == 1) {
        // The only link of a sample that keeps its real target.
        z += " \u00b7 " + Link(AttributHtml(BlankTrimmen(e.DatenschutzDatei)), "Datenschutz",
                               ZielAttribut(Zielfenster(e.DatenschutzFenster)));
    }
    if (e.StartseiteLink == 1) {
        z += " \u00b7 " + Link(art == Seitenart::Beispiel
                                   ? std::string(kSelbst)
                                   : AttributHtml(BlankTrimmen(e.StartseiteDatei)),
                               "Startseite", ZielAttribut(Zielfenster(e.StartseiteFenster)));
    }
    return z;
}

// One month's grid: weekday columns Monday to Sunday, a link per day.
std::string Monat(int jahr, unsigned monat, Seitenart art)
{
    using namespace std::chrono;
    static constexpr std::string_view kKurz[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    const year_month ym{year{jahr}, month{monat}};
    const unsigned tage = static_cast<unsigned>((ym / last).day());
    // Columns counted from Monday: c_encoding() gives 0 for Sunday.
    const unsigned erste = (weekday{sys_days{ym / 1}}.c_encoding() + 6) % 7;
    const std::string id = "m" + std::to_string(monat);
    const std::string monatsname = Cp1252ZuUtf8(Monatsname(static_cast<int>(monat)));
    std::string m = "<section class=\"monat\" aria-labelledby=\"" + id + "\"><h2 id=\"" + id +
                    "\" class=\"zeile2\">" + monatsname + "</h2>\n<table><thead><tr>";
    for (std::size_t w = 0; w < 7; ++w) {
        // Wochentagname counts from 1 = Sunday.
        m += "<th scope=\"col\"><abbr title=\"" + Wochentagname(static_cast<int>(w + 1) % 7 + 1) +
             "\">" + std::string(kKurz[w]) + "</abbr></th>";
    }
    m += "</tr></thead>\n<tbody>\n<tr>";
    unsigned spalte = 0;
    for (; spalte < erste; ++spalte) {
        m += "<td></td>";
    }
    const std::string mm = Zweistellig(monat);
    for (unsigned tag = 1; tag <= tage; ++tag) {
        if (spalte == 7) {
            m += "</tr>\n<tr>";
            spalte = 0;
        }
        const std::string datei = mm + Zweistellig(tag) + ".html";
        m += "<td>" +
             Link(Verweis(art, datei), std::to_string(tag),
                  " aria-label=\"" + std::to_string(tag) + ". " + monatsname + " " +
                      std::to_string(jahr) + "\"") +
             "</td>";
        ++spalte;
    }
    for (; spalte < 7; ++spalte) {
        m += "<td></td>";
    }
    m += "</tr>\n</tbody></table></section>\n";
    return m;
}

// The information section of the calendar: usage, the publisher's credit, the maker's
// notice and, when asked for, the privacy link; the calendar's footer.
std::string Informationen(const Einstellung& e, Seitenart art)
{
    const auto aussen = [&](std::string_view adresse, std::string_view text) {
        return art == Seitenart::Beispiel ? Link(kSelbst, text)
                                          : Link(adresse, text, " target=\"_blank\"");
    };
    const auto html = [](std::string_view cp1252) { return Cp1252ZuUtf8(cp1252); };
    std::string f = "<footer id=\"info\">\n<h2 class=\"zeile1\">Informationen zu dieser "
                    "Internet-Losungsausgabe</h2>\n";
    f += "<h3>Hinweise zur Benutzung</h3>\n<p>Durch Mausklick auf einen Monatstag wird die "
         "Losung und der Lehrtext zu diesem Tag angezeigt. Von jeder Losungstextseite aus "
         "k\u00f6nnen Sie sich tageweise vor- und zur\u00fcckbewegen und diese Kalenderseite "
         "anzeigen.</p>\n";
    f += "<h3>Zur Losungsausgabe</h3>\n<p>Die Losungen wurden mit freundlicher Genehmigung der "
         "Evangelischen Br\u00fcder-Unit\u00e4t \u2013 Herrnhuter Br\u00fc"
         "dergemeine verwendet. Unter " +
         aussen(impressum::VerlagAdresse, impressum::VerlagLinktext) +
         " erhalten Sie weitere Informationen zu den Losungen.</p>\n";
    f += "<h3>Freeware-Programme</h3>\n<p>" + html(impressum::HinweisAbsatz1Vor) +
         aussen(impressum::HerstellerProgrammseite, impressum::HinweisAbsatz1Linktext) +
         html(impressum::HinweisAbsatz1Nach) + "</p>\n<p>" + html(impressum::HinweisAbsatz2Vor) +
         aussen(impressum::HerstellerWebadresse, html(impressum::HinweisAbsatz2Linktext)) +
         html(impressum::HinweisAbsatz2Nach) + "</p>\n";
    if (e.DatenschutzLink == 1) {
        f += "<h3>Datenschutz</h3>\n<p>Informationen zum " +
             Link(AttributHtml(BlankTrimmen(e.DatenschutzDatei)), "Datenschutz",
                  ZielAttribut(Zielfenster(e.DatenschutzFenster))) +
             "</p>\n";
    }
    f += "</footer>\n";
    return f;
}

} // namespace

std::string GemeindeBereinigen(std::string_view utf8)
{
    std::string name;
    bool blank = false;
    const auto anhaengen = [&](std::string_view zeichen) {
        if (blank && !name.empty()) {
            name += ' ';
        }
        blank = false;
        name += zeichen;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            if (b <= 0x20 || b == 0x7F) {
                blank = true;
            } else {
                anhaengen(utf8.substr(i, 1));
            }
            ++i;
            continue;
        }
        // A well-formed sequence: its lead byte's length, continuation bytes, no
        // overlong form, no surrogate, nothing beyond U+10FFFF.
        const std::size_t laenge = b >= 0xC2 && b <= 0xDF   ? 2
                                   : b >= 0xE0 && b <= 0xEF ? 3
                                   : b >= 0xF0 && b <= 0xF4 ? 4
                                                            : 0;
        bool gut = laenge > 0 && i + laenge <= utf8.size();
        std::uint32_t code = laenge == 2 ? (b & 0x1Fu) : laenge == 3 ? (b & 0x0Fu) : (b & 0x07u);
        for (std::size_t k = 1; gut && k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(utf8[i + k]);
            gut = (f & 0xC0) == 0x80;
            code = (code << 6) | (f & 0x3Fu);
        }
        gut = gut && !(laenge == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) &&
              !(laenge == 4 && (code < 0x10000 || code > 0x10FFFF));
        if (!gut) {
            anhaengen("\uFFFD");
            ++i;
        } else if (code < 0xA0 || code == 0x2028 || code == 0x2029) {
            blank = true; // C1 controls and line separators
            i += laenge;
        } else {
            anhaengen(utf8.substr(i, laenge));
            i += laenge;
        }
    }
    return name;
}

std::string TagesseiteBauen(const Tagesangaben& a, const TagestextTeile& t, const Einstellung& e,
                            Seitenart art, std::string_view gemeindeEingabe)
{
    const std::string gemeinde = GemeindeBereinigen(gemeindeEingabe);
    // A shared link shows the date and the Losung with its reference; search engines the
    // same text.
    const std::string losung = t.Losung + " (" + t.LosungStelle + ")";
    const std::string zusatz =
        art == Seitenart::Jahr
            ? Teilen(Cp1252ZuUtf8(a.DatumLang), losung, gemeinde) + Symbolzeile(SymbolDatei)
            : std::string();
    std::string s =
        Seitenkopf("Losung vom " + a.DatumKurz, losung, StilvorlageDatei, e, art, zusatz);
    s.reserve(4000);
    s += "<body class=\"tag\">\n";
    if (!gemeinde.empty()) {
        s += "<header>\n" + Gemeindezeile(gemeinde, e, art) + "</header>\n";
    }
    // The navigation stands at the top when the look shows a title line, else at the
    // foot, where the classic pages put these links then.
    const bool oben = e.ZeileZumKalender == 1 || e.ZeileTagZurueck == 1;
    const std::string navigation = Tagesnavigation(a, e, art);
    if (oben) {
        s += navigation;
    }
    s += "<main>\n<h1>" + TextHtml(a.DatumLang) + "</h1>\n";
    s += Vers("losung", "Losung", t.Losung, t.LosungFett, t.LosungStelle,
              Bibelzeile(t.LosungStelle, BibelListe::Losung, e, art, kSelbst));
    s += Vers("lehrtext", "Lehrtext", t.Lehrtext, t.LehrtextFett, t.LehrtextStelle,
              Bibelzeile(t.LehrtextStelle, BibelListe::Lehrtext, e, art, kSelbst));
    s += "</main>\n";
    if (!oben) {
        s += navigation;
    }
    s += "<footer><p>Die Losungen \u00b7 " +
         Link(Verweis(art, "kalender.html#info"), "Weitere Informationen") + EigeneSeiten(e, art) +
         "</p></footer>\n</body>\n</html>\n";
    return NurAscii(s);
}

std::string KalenderseiteBauen(int jahr, const Einstellung& e, Seitenart art, Nachbarjahre nachbarn,
                               std::string_view gemeindeEingabe)
{
    const std::string gemeinde = GemeindeBereinigen(gemeindeEingabe);
    const std::string j = std::to_string(jahr);
    std::string s = Seitenkopf("Losungskalender " + j,
                               "\xDC"
                               "bersichtskalender zu den Losungen " +
                                   j,
                               StilvorlageDatei, e, art,
                               art == Seitenart::Jahr ? Symbolzeile(SymbolDatei) : std::string());
    s.reserve(40000);
    s += "<body class=\"kalender\">\n";
    if (!gemeinde.empty() || e.KalenderZeile1 == 1 || e.KalenderZeile2 == 1) {
        s += "<header>\n" + Gemeindezeile(gemeinde, e, art);
        if (e.KalenderZeile1 == 1) {
            s += "<p class=\"zeile1\"><b>Die Losungen</b> (weitere " + Link("#info", "Infos") +
                 " s.u.)</p>";
        }
        if (e.KalenderZeile2 == 1) {
            s += "<div class=\"zeile2 band\"></div>";
        }
        s += "</header>\n";
    }
    s += "<main>\n<h1>Kalender " + j + "</h1>\n<p>Zur Losung von " +
         Link(Verweis(art, "../heute.html"), "heute") + "</p>\n";
    const unsigned monate = art == Seitenart::Beispiel ? 2 : 12;
    if (art == Seitenart::Jahr) {
        s += Jahresnavigation(jahr, nachbarn);
    }
    s += std::string(kMonatssprung) + "<ul>";
    for (unsigned m = 1; m <= monate; ++m) {
        s += "<li>" +
             Link("#m" + std::to_string(m), Cp1252ZuUtf8(Monatsname(static_cast<int>(m)))) +
             "</li>";
    }
    s += "</ul></nav>\n<div class=\"monate\">\n";
    for (unsigned m = 1; m <= monate; ++m) {
        s += Monat(jahr, m, art);
    }
    s += "</div>\n</main>\n";
    s += Informationen(e, art);
    if (art == Seitenart::Jahr) {
        // Marks today's day when the calendar is opened in its year; on a narrow screen,
        // where the months stand one below the other, it scrolls to today's month unless
        // the address names a place of its own.
        s += "<script>(function(){var d=new Date();if(d.getFullYear()!==" + j +
             ")return;var m=d.getMonth()+1,t=d.getDate(),n=(m<10?\"0\":\"\")+m+(t<10?\"0\":\"\")+t"
             "+\".html\",l=document.querySelectorAll(\".monat a\");for(var i=0;i<l.length;i++)"
             "if(l[i].getAttribute(\"href\")===n){l[i].className=\"heute\";"
             "l[i].setAttribute(\"aria-current\",\"date\");}"
             "var s=document.getElementById(\"m\"+m);if(s&&!location.hash&&window.matchMedia&&"
             "matchMedia(\"(max-width:40em)\").matches)s.scrollIntoView();})();</script>\n";
    }
    s += "</body>\n</html>\n";
    return NurAscii(s);
}

std::string HeuteSeiteBauen(int jahr, std::vector<int> jahre, std::string_view gemeindeEingabe)
{
    const std::string gemeinde = GemeindeBereinigen(gemeindeEingabe);
    jahre.push_back(jahr);
    std::sort(jahre.begin(), jahre.end(), std::greater<>());
    jahre.erase(std::unique(jahre.begin(), jahre.end()), jahre.end());
    std::string liste; // "2027,2026": the years there, newest first
    for (const int j : jahre) {
        liste += (liste.empty() ? "" : ",") + std::to_string(j);
    }
    const std::string j = std::to_string(jahr);
    Einstellung ohne;
    std::string s = Seitenkopf("Die Losung",
                               "Automatische Weiterleitung zur aktuellen Tageslosung der "
                               "Herrnhuter Br\xFC"
                               "dergemeine",
                               j + "/" + StilvorlageDatei, ohne, Seitenart::Jahr,
                               Symbolzeile(j + "/" + SymbolDatei));
    // The script goes before the body, so the page is left before anything is drawn when
    // today's year is there (the forward replaces this page in the history). Otherwise it
    // says why in place of the body's first sentence and offers today's day of the newest
    // year; no request to the server, so nothing can fail visibly.
    s.insert(s.size() - std::string_view("</head>\n").size(),
             "<script>(function(){var j=[" + liste +
                 "],d=new Date(),y=d.getFullYear(),m=d.getMonth()+1,t=d.getDate(),"
                 "n=(m<10?\"0\":\"\")+m+(t<10?\"0\":\"\")+t+\".html\";"
                 "if(j.indexOf(y)>=0){location.replace(y+\"/\"+n);return;}"
                 "document.addEventListener(\"DOMContentLoaded\",function(){"
                 "var z=j[0],g=document.getElementById(\"grund\"),l=document.getElementById("
                 "\"jahre\");if(!z||!g||!l)return;"
                 "g.textContent=\"Die Losungen f\\u00fcr \"+y+(y>z?\" sind noch nicht online.\":"
                 "\" sind nicht online.\");"
                 "if(new Date(z,m-1,t).getMonth()!==m-1)return;"
                 "var M=[\"Januar\",\"Februar\",\"M\\u00e4rz\",\"April\",\"Mai\",\"Juni\","
                 "\"Juli\",\"August\",\"September\",\"Oktober\",\"November\",\"Dezember\"],"
                 "p=document.createElement(\"p\"),a=document.createElement(\"a\");"
                 "a.href=z+\"/\"+n;a.textContent=\"Die Losung vom \"+t+\". \"+M[m-1]+\" \"+z;"
                 "p.appendChild(a);l.parentNode.insertBefore(p,l);});})();</script>\n");
    s += "<body>\n";
    if (!gemeinde.empty()) {
        s += "<header>\n<p class=\"gemeinde\">" + HtmlText(gemeinde) + "</p>\n</header>\n";
    }
    s += "<main>\n<h1>Die Losung von heute</h1>\n<p id=\"grund\">Die Losung von heute "
         "finden Sie im Kalender.</p>\n<ul id=\"jahre\">";
    for (const int jahrDa : jahre) {
        const std::string k = std::to_string(jahrDa);
        s += "<li>" + Link(k + "/kalender.html", "Kalender " + k) + "</li>";
    }
    s += "</ul>\n</main>\n</body>\n</html>\n";
    return NurAscii(s);
}

namespace {

// A day page of the earlier modern layout (two lists in the navigation, the days in the
// second one, no places kept): its link of this direction replaced, or removed.
std::optional<std::string> FruehererTagesrand(std::string_view seite, std::size_t nav,
                                              std::size_t navEnde, Richtung richtung,
                                              std::string_view ziel)
{
    const auto zeile1 = seite.find("<ul", nav);
    const auto zeile2 = seite.find("<ul", zeile1 + 1);
    if (zeile1 == std::string_view::npos || zeile2 == std::string_view::npos || zeile2 > navEnde) {
        return std::nullopt;
    }
    const auto anfang = seite.find('>', zeile2) + 1;
    auto ende = seite.find("</ul>", anfang);
    if (anfang == 0 || ende == std::string_view::npos || ende > navEnde) {
        return std::nullopt;
    }
    std::string s(seite);
    const std::string rel = richtung == Richtung::Zurueck ? "rel=\"prev\"" : "rel=\"next\"";
    if (const auto r = s.find(rel, anfang); r != std::string::npos && r < ende) {
        const auto li = s.rfind("<li", r);
        const auto liEnde = s.find("</li>", r);
        if (li == std::string::npos || li < anfang || liEnde == std::string::npos) {
            return std::nullopt;
        }
        s.erase(li, liEnde + 5 - li);
        ende -= liEnde + 5 - li;
    }
    if (!ziel.empty()) {
        s.insert(richtung == Richtung::Zurueck ? anfang : ende,
                 NurAscii(TagVerweis(richtung, ziel)));
    }
    return s;
}

} // namespace

std::optional<std::string> TagesrandSetzen(std::string_view seite, Richtung richtung,
                                           std::string_view ziel)
{
    // The day navigation's first place holds the previous day, its last the next one.
    const auto nav = seite.find("<nav class=\"navigation\"");
    const auto navEnde = seite.find("</nav>", nav);
    if (nav == std::string_view::npos || navEnde == std::string_view::npos) {
        return std::nullopt;
    }
    // A page an earlier version wrote (two lists in the navigation) keeps its layout;
    // only the link changes.
    if (const auto zweite = seite.find("<ul", seite.find("<ul", nav) + 1); zweite < navEnde) {
        return FruehererTagesrand(seite, nav, navEnde, richtung, ziel);
    }
    const std::string_view platz =
        richtung == Richtung::Zurueck ? "<li class=\"zurueck\"" : "<li class=\"vor\"";
    const auto anfang = seite.find(platz, nav);
    if (anfang == std::string_view::npos || anfang > navEnde) {
        return std::nullopt;
    }
    const auto ende = seite.find("</li>", anfang);
    if (ende == std::string_view::npos || ende > navEnde) {
        return std::nullopt;
    }
    std::string s(seite);
    s.replace(anfang, ende + 5 - anfang, NurAscii(TagVerweis(richtung, ziel)));
    return s;
}

std::optional<std::string> KalenderNachbarnSetzen(std::string_view seite, int jahr,
                                                  Nachbarjahre nachbarn)
{
    const auto monate = seite.find(kMonatssprung);
    if (monate == std::string_view::npos) {
        return std::nullopt;
    }
    std::string s(seite);
    auto stelle = monate;
    if (const auto alt = s.rfind(kJahressprung, monate); alt != std::string::npos) {
        const std::string_view ende = "</nav>\n";
        const auto altEnde = s.find(ende, alt);
        if (altEnde == std::string::npos || altEnde > monate) {
            return std::nullopt;
        }
        s.erase(alt, altEnde + ende.size() - alt);
        stelle = alt;
    }
    s.insert(stelle, NurAscii(Jahresnavigation(jahr, nachbarn)));
    return s;
}

} // namespace vespera::modern
