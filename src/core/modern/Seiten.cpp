#include "modern/Seiten.h"

#include "generator/Datumstexte.h"
#include "generator/Impressum.h"
#include "generator/Seitenbausteine.h"
#include "modern/Stilvorlage.h"
#include "text/Text.h"

#include <algorithm>
#include <chrono>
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

// The Losung or Lehrtext: bold from the start when the line begins bold, else bold after
// its first colon (the whole line when it has none), as on the classic pages.
std::string TextMitFett(const std::string& zeile, bool beginntFett)
{
    const auto doppelpunkt = zeile.find(':');
    if (beginntFett || doppelpunkt == std::string::npos) {
        return "<b>" + TextHtml(zeile) + "</b>";
    }
    const std::string_view z(zeile);
    return TextHtml(z.substr(0, doppelpunkt + 1)) + "<b>" + TextHtml(z.substr(doppelpunkt + 1)) +
           "</b>";
}

std::string Zitat(std::string_view klasse, std::string_view name, const std::string& html,
                  const std::string& stelle)
{
    return "<figure class=\"" + std::string(klasse) + "\" aria-label=\"" + std::string(name) +
           "\"><blockquote><p>" + html + "</p></blockquote><figcaption><cite>" + TextHtml(stelle) +
           "</cite></figcaption></figure>\n";
}

// The link to the previous or the next day as an item of the navigation's second row.
std::string TagVerweis(Richtung richtung, std::string_view ziel)
{
    return "<li>" +
           (richtung == Richtung::Zurueck
                ? Link(ziel, std::string(PfeilZurueck) + "Tag zur\u00fcck", " rel=\"prev\"")
                : Link(ziel, "Tag vor" + std::string(PfeilVor), " rel=\"next\"")) +
           "</li>";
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

// The day navigation: calendar and today in the first row, previous and next day in the
// second; a row whose title line the look shows has the title line's colours.
std::string Tagesnavigation(const Tagesangaben& a, const Einstellung& e, Seitenart art)
{
    const auto zeile = [](bool titel, std::string_view klasse) {
        return titel ? "<ul class=\"" + std::string(klasse) + "\">" : std::string("<ul>");
    };
    std::string n = "<nav class=\"navigation\" aria-label=\"Tage und Kalender\">\n";
    n += zeile(e.ZeileZumKalender == 1, "zeile1");
    n += "<li>" + Link(Verweis(art, "kalender.html"), std::string(PfeilHoch) + "Zum Kalender") +
         "</li><li>" + Link(Verweis(art, "../heute.html"), "Heute") + "</li></ul>\n";
    n += zeile(e.ZeileTagZurueck == 1, "zeile2");
    if (!a.Vortag.empty()) {
        n += TagVerweis(Richtung::Zurueck, Verweis(art, a.Vortag));
    }
    if (!a.Folgetag.empty()) {
        n += TagVerweis(Richtung::Vor, Verweis(art, a.Folgetag));
    }
    n += "</ul>\n</nav>\n";
    return n;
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

std::string Zweistellig(unsigned zahl)
{
    return {static_cast<char>('0' + zahl / 10 % 10), static_cast<char>('0' + zahl % 10)};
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
    std::string m = "<section class=\"monat\" aria-labelledby=\"" + id + "\"><h2 id=\"" + id +
                    "\" class=\"zeile2\">" + Cp1252ZuUtf8(Monatsname(static_cast<int>(monat))) +
                    "</h2>\n<table><thead><tr>";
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
        m += "<td>" + Link(Verweis(art, datei), std::to_string(tag)) + "</td>";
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

std::string TagesseiteBauen(const Tagesangaben& a, const TagestextTeile& t, const Einstellung& e,
                            Seitenart art)
{
    std::string s = Seitenkopf("Losung vom " + a.DatumKurz,
                               "Losung und Lehrtext vom " + a.DatumKurz +
                                   " der Br\xFC"
                                   "dergemeine Herrnhut",
                               StilvorlageDatei, e, art);
    s.reserve(3000);
    s += "<body class=\"tag\">\n";
    // The navigation stands at the top when the look shows a title line, else at the
    // foot, where the classic pages put these links then.
    const bool oben = e.ZeileZumKalender == 1 || e.ZeileTagZurueck == 1;
    const std::string navigation = Tagesnavigation(a, e, art);
    if (oben) {
        s += navigation;
    }
    s += "<main>\n<h1>" + TextHtml(a.DatumLang) + "</h1>\n";
    s += Zitat("losung", "Losung", TextMitFett(t.Losung, t.LosungFett), t.LosungStelle);
    s += Bibelzeile(t.LosungStelle, BibelListe::Losung, e, art, kSelbst);
    s += Zitat("lehrtext", "Lehrtext", TextMitFett(t.Lehrtext, t.LehrtextFett), t.LehrtextStelle);
    s += Bibelzeile(t.LehrtextStelle, BibelListe::Lehrtext, e, art, kSelbst);
    s += "</main>\n";
    if (!oben) {
        s += navigation;
    }
    s += "<footer><p>Die Losungen \u00b7 " +
         Link(Verweis(art, "kalender.html#info"), "Weitere Informationen") + EigeneSeiten(e, art) +
         "</p></footer>\n</body>\n</html>\n";
    return s;
}

std::string KalenderseiteBauen(int jahr, const Einstellung& e, Seitenart art, Nachbarjahre nachbarn)
{
    const std::string j = std::to_string(jahr);
    std::string s = Seitenkopf("Losungskalender " + j,
                               "\xDC"
                               "bersichtskalender zu den Losungen " +
                                   j,
                               StilvorlageDatei, e, art);
    s.reserve(30000);
    s += "<body class=\"kalender\">\n";
    if (e.KalenderZeile1 == 1 || e.KalenderZeile2 == 1) {
        s += "<header>";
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
        // Marks today's day when the calendar is opened in its year.
        s += "<script>(function(){var d=new Date();if(d.getFullYear()!==" + j +
             ")return;var m=d.getMonth()+1,t=d.getDate(),n=(m<10?\"0\":\"\")+m+(t<10?\"0\":\"\")+t"
             "+\".html\",l=document.querySelectorAll(\".monat a\");for(var i=0;i<l.length;i++)"
             "if(l[i].getAttribute(\"href\")===n){l[i].className=\"heute\";"
             "l[i].setAttribute(\"aria-current\",\"date\");}})();</script>\n";
    }
    s += "</body>\n</html>\n";
    return s;
}

std::string HeuteSeiteBauen(int jahr, std::vector<int> jahre)
{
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
                               j + "/" + StilvorlageDatei, ohne, Seitenart::Jahr);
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
    s += "<body>\n<main>\n<h1>Die Losung von heute</h1>\n<p id=\"grund\">Die Losung von heute "
         "finden Sie im Kalender.</p>\n<ul id=\"jahre\">";
    for (const int jahrDa : jahre) {
        const std::string k = std::to_string(jahrDa);
        s += "<li>" + Link(k + "/kalender.html", "Kalender " + k) + "</li>";
    }
    s += "</ul>\n</main>\n</body>\n</html>\n";
    return s;
}

std::optional<std::string> TagesrandSetzen(std::string_view seite, Richtung richtung,
                                           std::string_view ziel)
{
    // The second list of the day navigation holds the links to the previous and next day.
    const auto nav = seite.find("<nav class=\"navigation\"");
    const auto navEnde = seite.find("</nav>", nav);
    if (nav == std::string_view::npos || navEnde == std::string_view::npos) {
        return std::nullopt;
    }
    const auto zeile1 = seite.find("<ul", nav);
    const auto zeile2 = seite.find("<ul", zeile1 + 1);
    if (zeile2 == std::string_view::npos || zeile2 > navEnde) {
        return std::nullopt;
    }
    const auto anfang = seite.find('>', zeile2) + 1;
    auto ende = seite.find("</ul>", anfang);
    if (anfang == 0 || ende == std::string_view::npos || ende > navEnde) {
        return std::nullopt;
    }
    std::string s(seite);
    // The old link of this direction goes.
    const std::string rel = richtung == Richtung::Zurueck ? "rel=\"prev\"" : "rel=\"next\"";
    if (const auto r = s.find(rel, anfang); r != std::string::npos && r < ende) {
        const auto li = s.rfind("<li>", r);
        const auto liEnde = s.find("</li>", r);
        if (li == std::string::npos || li < anfang || liEnde == std::string::npos) {
            return std::nullopt;
        }
        s.erase(li, liEnde + 5 - li);
        ende -= liEnde + 5 - li;
    }
    if (!ziel.empty()) {
        s.insert(richtung == Richtung::Zurueck ? anfang : ende, TagVerweis(richtung, ziel));
    }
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
    s.insert(stelle, Jahresnavigation(jahr, nachbarn));
    return s;
}

} // namespace vespera::modern
