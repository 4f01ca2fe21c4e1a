#include "modern/Stilvorlage.h"

#include "generator/Seitenbausteine.h"
#include "modern/Palette.h"

#include <string_view>

namespace vespera::modern {

namespace {

// The font list of the classic pages, each name with a blank quoted, and the generic
// family the list stands for.
std::string Schriften(int schriftfamilie)
{
    std::string_view liste = Schriftliste(schriftfamilie);
    if (liste.empty()) {
        liste = Schriftliste(0);
    }
    std::string css;
    while (!liste.empty()) {
        const auto komma = liste.find(',');
        const std::string_view name = liste.substr(0, komma);
        if (name == "sans-serif") {
            break; // the generic family follows below
        }
        const bool quoten = name.find(' ') != std::string_view::npos;
        css += quoten ? "\"" + std::string(name) + "\"," : std::string(name) + ",";
        liste = komma == std::string_view::npos ? std::string_view{} : liste.substr(komma + 1);
    }
    static constexpr std::string_view kGenerisch[] = {"sans-serif", "serif", "monospace",
                                                      "sans-serif"};
    return css + std::string(kGenerisch[schriftfamilie >= 0 && schriftfamilie <= 3
                                            ? static_cast<std::size_t>(schriftfamilie)
                                            : 0]);
}

std::string_view Ausrichtung(int wert)
{
    return wert == 1 ? "center" : wert == 2 ? "right" : "left";
}

// The page's colours as CSS variables, every text colour readable on its background.
std::string Variablen(const Palette& farben, std::string_view schema)
{
    const Palette p = LesbarePalette(farben);
    return "--hg:" + HexText(p.Hintergrund) + ";--schrift:" + HexText(p.Schrift) +
           ";--link:" + HexText(p.Link) + ";--titel1:" + HexText(p.Titel1) +
           ";--titel2:" + HexText(p.Titel2) + ";--titelschrift:" + HexText(p.Titelschrift) +
           ";--titelschrift2:" + HexText(TitelschriftZeile2(farben)) +
           ";color-scheme:" + std::string(schema);
}

// scrollbar-color from the look's scroll-bar colours: the thumb from the face or base
// colour, the track from the track colour or the page; "" when none is set.
std::string Rollbalken(const Einstellung& e)
{
    const int daumen = e.SbFace > 0 ? e.SbFace : e.SbGrundfarbe;
    if (daumen <= 0 && e.SbHintergrund <= 0) {
        return {};
    }
    const std::string spur = e.SbHintergrund > 0 ? HexText(Farbwert(e.SbHintergrund))
                                                 : HexText(Farbwert(e.Hintergrundfarbe));
    const std::string griff = daumen > 0 ? HexText(Farbwert(daumen)) : std::string("#808080");
    return ";scrollbar-color:" + griff + " " + spur;
}

} // namespace

std::string StilvorlageBauen(const Einstellung& e)
{
    const Palette hell = LookPalette(e);
    const bool dunkel = IstDunkel(hell);
    const auto abstand = [](std::int16_t leerzeile) {
        return leerzeile == 1 ? std::string_view("1.5em") : std::string_view(".5em");
    };

    std::string css;
    css.reserve(3000);
    css += ":root{" + Variablen(hell, dunkel ? "dark" : "light") + "}\n";
    if (!dunkel) {
        css += "@media (prefers-color-scheme:dark){:root{" +
               Variablen(DunklePalette(hell), "dark") + "}html{scrollbar-color:auto}}\n";
    }
    css += "*,::before,::after{box-sizing:border-box}\n";
    css += "html{-webkit-text-size-adjust:100%;text-size-adjust:100%;background:var(--hg)" +
           Rollbalken(e) + "}\n";
    css += "body{margin:0 auto;max-width:48rem;padding:0 1rem 1rem;background:var(--hg);"
           "color:var(--schrift);font-family:" +
           Schriften(e.Schriftfamilie) +
           ";font-size:" + (e.SchriftGross != 0 ? "1.125rem" : "1rem") +
           ";line-height:1.5;overflow-wrap:break-word}\n";
    // Every link a target of at least 24 x 24 px; the day navigation's 44 x 44 px.
    css += "a{color:var(--link);display:inline-block;min-width:24px;min-height:24px}\n"
           "a:focus-visible{outline:3px solid currentColor;outline-offset:1px}\n"
           // Text for screen readers only.
           ".vh{position:absolute;width:1px;height:1px;margin:-1px;padding:0;overflow:hidden;"
           "clip:rect(0,0,0,0);white-space:nowrap;border:0}\n"
           "h1{font-size:1.375em;line-height:1.3;margin:1rem 0 0}\n"
           "h2{font-size:1.125em;margin:1rem 0 .25rem}\n"
           "h3{font-size:1em;margin:1rem 0 0}\n";
    // The congregation's line above everything else.
    css += ".gemeinde{margin:0;padding:.5rem 0;font-weight:bold;font-size:1.125em}\n"
           ".gemeinde a{text-decoration:none}\n"
           ".gemeinde a:hover{text-decoration:underline}\n";
    // The day page: the date, then the two verses as the page's centre, each with its
    // label above and its reference as a quiet line below; at most about 70 characters
    // a line.
    const std::string ausrichtung(Ausrichtung(e.TextAusrichtung));
    const std::string_view rand = e.TextAusrichtung == 1   ? "auto"
                                  : e.TextAusrichtung == 2 ? "0 0 0 auto"
                                                           : "0";
    css += ".tag h1{font-size:1.125em;margin:1.25rem 0 0;text-align:" + ausrichtung +
           "}\n"
           ".tag section{text-align:" +
           ausrichtung +
           "}\n"
           ".tag h2{font-size:1em;letter-spacing:.04em;margin:0 0 .125rem}\n"
           "figure{margin:0}\n"
           ".losung{margin-top:" +
           std::string(abstand(e.LeerzeileVorLosung)) +
           "}\n"
           ".lehrtext{margin-top:" +
           std::string(abstand(e.LeerzeileVorLehrtext)) +
           "}\n"
           ".tag main{padding-bottom:" +
           std::string(abstand(e.LeerzeileNachLehrtext)) +
           "}\n"
           "blockquote{margin:0}\n"
           ".tag blockquote p{margin:" +
           std::string(rand) +
           ";max-width:60ch;font-size:1.375em;line-height:1.45}\n"
           ".einleitung{display:block;font-size:.75em;letter-spacing:.02em}\n"
           "figcaption{margin-top:.375em}\n"
           "cite{font-style:normal}\n"
           ".bibel{margin:.5em 0 0;padding:.25em .5em;background:var(--titel2);"
           "color:var(--titelschrift2);text-align:" +
           std::string(Ausrichtung(e.BibelAusrichtung)) +
           "}\n"
           ".bibel a{color:inherit}\n"
           ".bibel a:not(:last-child){margin-right:.75em}\n";
    // Title lines: the navigation row, calendar bands, month headings.
    css += ".zeile1{background:var(--titel1);color:var(--titelschrift)}\n"
           ".zeile2{background:var(--titel2);color:var(--titelschrift2)}\n"
           ".zeile1 a,.zeile2 a{color:inherit}\n"
           "header p{margin:0;padding:.25rem .5rem}\n"
           ".band{height:.75rem}\n";
    // One navigation row: the previous day, calendar, today, the next day; the days keep
    // their places on the year's first and last day and never break inside. Two rows
    // when the screen is narrower than the row in the reader's font (media queries count
    // in the browser's font size, the look may be an eighth larger).
    css += ".navigation{margin-top:.5rem}\n"
           ".navigation ul{list-style:none;margin:0;padding:0 .25rem;display:grid;"
           "grid-template-columns:1fr auto auto 1fr;gap:0 .25rem;align-items:center}\n"
           ".navigation a{display:inline-flex;align-items:center;gap:.375em;min-width:44px;"
           "min-height:44px;padding:0 .25rem;white-space:nowrap}\n"
           ".navigation .vor{text-align:right}\n"
           "@media (max-width:" +
           std::string(e.SchriftGross != 0 ? "24em" : "22em") +
           "){.navigation ul{grid-template-columns:1fr 1fr}"
           ".navigation li:nth-child(2n){text-align:right}}\n";
    css += "footer{margin-top:1rem;text-align:" + std::string(Ausrichtung(e.LinkAusrichtung)) +
           "}\n"
           "footer p{margin:.5em 0}\n";
    // The calendar: three or four months side by side on a wide screen, one on a phone;
    // no track wider than the screen, whatever the reader's font size.
    css += ".kalender{max-width:72rem}\n"
           ".sprung ul{list-style:none;margin:.5rem 0;padding:0;display:flex;flex-wrap:wrap;"
           "gap:0 .25rem}\n"
           ".sprung a{display:flex;align-items:center;gap:.375em;min-height:2.25rem;"
           "padding:0 .375rem}\n"
           ".monate{display:grid;grid-template-columns:repeat(auto-fill,minmax(min(15rem,100%),"
           "1fr));gap:0 1.5rem}\n"
           ".monat h2{margin:1rem 0 0;padding:.25rem .5rem;font-size:1em}\n"
           ".monat table{width:100%;border-collapse:collapse;table-layout:fixed;"
           "text-align:center}\n"
           ".monat th{font-weight:normal;padding:.25rem 0}\n"
           ".monat td{padding:0}\n"
           ".monat abbr{text-decoration:none}\n"
           ".monat td a{display:block;min-width:0;line-height:2.5rem}\n"
           ".monat a.heute{outline:3px solid currentColor;outline-offset:-3px;"
           "font-weight:bold}\n";
    // Printing: the texts without navigation, black on white.
    css += "@media print{:root{--hg:#FFFFFF;--schrift:#000000;--link:#000000;"
           "--titel1:#FFFFFF;--titel2:#FFFFFF;--titelschrift:#000000;--titelschrift2:#000000}"
           ".navigation,.sprung,.bibel,header,footer{display:none}"
           "body{max-width:none;padding:0}a{text-decoration:none}}\n";
    return css;
}

} // namespace vespera::modern
