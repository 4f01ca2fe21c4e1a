/*
 * Builds the HTML day page and its plain print-format page from a day's Losung and Lehrtext parts,
 * and writes them to the year's folder. HtmlDateiZumTagErstellen gets the parts through
 * TagestextFuerSeite, builds both pages, writes the day page, then writes or deletes the print
 * page. The Einstellung switches, each compared with 1 or 0, choose the title lines, the blank
 * rows, the Bible link rows and the script blocks. Linkzeile works as the counterpart of the title
 * lines: a calendar or day link that has no title line moves into the closing line.
 */
#include "generator/Tagesseite.h"

#include "generator/Seitenbausteine.h"
#include "text/Text.h"

namespace vespera {

namespace {

// The closing line's links. The calendar and day links appear here only
// when their title line is switched off.
std::string Linkzeile(const TagesseitenArgumente& a, const Einstellung& e)
{
    // The info link always opens the closing line, and each further link is prefixed with its own
    // middle-dot separator.
    std::string z = "Weitere <a href=\"kalender.html#info\" target=\"_self\" "
                    "title=\"Zu den Informationen\">Informationen</a>";
    if (e.DatenschutzLink == 1) {
        z += " &nbsp;&middot;&nbsp; " + DatenschutzLink(e) + "\r\n";
    }
    // TagesseiteBauen draws the calendar title line only when ZeileZumKalender is 1, so at 0 the
    // calendar link is placed here instead.
    if (e.ZeileZumKalender == 0) {
        z += "\r\n\t &nbsp;&middot;&nbsp; zum <a href=\"kalender.html\" target=\"_self\" "
             "title=\"Zum Kalender\">Kalender</a>";
    }
    // Day 1 gets no back link because it has no previous day. For example, DatensatzID 61 of Tage
    // 366 gets both links, and 366 gets only the back link.
    if (e.ZeileTagZurueck == 0 && a.DatensatzID > 1) {
        z += "\r\n\t &nbsp;&middot;&nbsp; Tag <a href=\"" + a.HtmlTagZurueck +
             "\" target=\"_self\" title=\"Zur Losung vom Vortag\">zur&uuml;ck</a>";
    }
    if (e.ZeileTagZurueck == 0 && a.DatensatzID < a.Tage) {
        z += "\r\n\t &nbsp;&middot;&nbsp; Tag <a href=\"" + a.HtmlTagVor +
             "\" target=\"_self\" title=\"Zur Losung vom n&auml;chsten Tag\">vor</a>";
    }
    if (e.StartseiteLink == 1) {
        // The start page file name is trimmed of blanks, and its target window comes from
        // Zielfenster(StartseiteFenster).
        z += "\r\n\t &nbsp;&middot;&nbsp; zur <a href=\"" + BlankTrimmen(e.StartseiteDatei) +
             "\" target=\"" + std::string(Zielfenster(e.StartseiteFenster)) +
             "\" title=\"Zur Startseite\">Startseite</a>";
    }
    return z;
}

// The second title line: previous and next day.
void TitelzeileTage(Seitentext& s, const TagesseitenArgumente& a, const Platzhalter& p)
{
    // Uses the same day bounds as Linkzeile: the back arrow cell from day 2 on, and the forward
    // cell up to the last day.
    TitelzeileOeffnen(s, p.T2, true);
    if (a.DatensatzID >= 2) {
        TagZurueckZelle(s, p, a.HtmlTagZurueck, true);
    } else {
        // An empty cell stands in for the missing arrow so the forward cell stays in the
        // right-hand column.
        s.Zeile("\t\t<td>&nbsp;</td>");
    }
    if (a.DatensatzID < a.Tage) {
        s.Zeile("\t\t<td>");
        s.Zeile("\t\t<div align=\"right\">");
        // Right-aligned text "Tag vor" followed by the p.Next arrow image as the link.
        s.Zeile("\t\t<font", p.S1, " face=", p.F, p.TF, ">Tag vor&nbsp;&nbsp;</font><a href=\"",
                a.HtmlTagVor,
                "\" target=\"_self\" title=\"Zur Losung vom n&auml;chsten Tag\">"
                "<img src=\"",
                p.Next, "\" width=\"10\" height=\"10\" border=\"0\"></a></div>");
        s.Zeile("\t\t</td>");
    } else {
        s.Zeile("\t\t<td>&nbsp;</td>");
    }
    TitelzeileSchliessen(s, true);
    s.Leerzeile();
}

// Losung or Lehrtext with its reference.
void Textzeile(Seitentext& s, const std::string& html, const std::string& stelle,
               const Einstellung& e, const Platzhalter& p)
{
    s.Zeile("<tr>");
    // The Losung or Lehrtext arrives already as HTML from TextzeileHtml, while its reference is
    // escaped here by SonderzeichenErsetzen. The text colour comes from Schriftfarbe.
    s.Zeile("\t<td>", p.A, "<p><font face=", p.F, p.S1, " color=\"", Hex(e.Schriftfarbe), "\">");
    s.Zeile("\t", html, "<br>", SonderzeichenErsetzen(stelle), "</font></p>", p.AZu, "</td>");
    s.Zeile("</tr>").Leerzeile();
}

void Leerzeile(Seitentext& s)
{
    // The non-breaking space keeps the spacer row from collapsing to zero height.
    s.Zeile("<tr><td>&nbsp;</td></tr>").Leerzeile();
}

} // namespace

std::string TextzeileHtml(const std::string& zeile, bool beginntFett)
{
    // Text before offset `ende` stays plain and text from `ende` on is bold. For example, with
    // ende 10 on a 40-character line, characters 0–9 are plain and 10–39 are bold; npos makes the
    // whole line bold.
    const auto ende = EinleitungsEnde(zeile, beginntFett);
    if (ende == std::string_view::npos) {
        return "<b>" + SonderzeichenErsetzen(zeile) + "</b>";
    }
    // Each part is escaped separately, so the inserted <b> tags themselves are never escaped;
    // string_view substr takes the parts without copying the line.
    const std::string_view z(zeile);
    return SonderzeichenErsetzen(z.substr(0, ende)) + "<b>" +
           SonderzeichenErsetzen(z.substr(ende)) + "</b>";
}

std::string TagesseiteBauen(const TagesseitenArgumente& a, const TagestextTeile& t,
                            const Einstellung& e)
{
    // Platzhalter supplies the setting-dependent fragments used below: font, sizes, alignment
    // openers and closers, style block and arrow images.
    const Platzhalter p(e);
    Seitentext s;
    s.Reservieren(6000);

    s.Zeile("<html>").Leerzeile();
    s.Zeile("<head>");
    s.Zeile("\t<meta http-equiv=\"content-type\" content=\"text/html;charset=iso-8859-1\">");
    s.Zeile("\t<meta name=\"author\" content=\"Kallmer\">");
    s.Zeile("\t<meta name=\"keywords\" content=\"Losung, Tageslosung, Herrnhut, Bibel, "
            "Bibeltext\">");
    s.Zeile("\t<meta name=\"description\" content=\"Losung und Lehrtext vom ", a.DatumstitelKurz,
            " der Br&uuml;dergemeine Herrnhut\">");
    s.Zeile("\t<title>Losung vom ", a.DatumstitelKurz, "</title>").Leerzeile();
    // druckformat() opens "d" plus the page name in the same window, e.g. 0301.html gives
    // d0301.html. It is emitted under the same condition that passes the print link at
    // TitelzeileKalender and writes the print file.
    if (e.Druckformatseiten == 1) {
        s.Zeile("\t<script language=\"JavaScript\">");
        s.Zeile("\t<!--");
        s.Zeile("\t\tfunction druckformat()");
        s.Zeile("\t\t{");
        s.Zeile("\t\twindow.open(\"d", a.HtmlDateiName, "\", \"_self\");");
        s.Zeile("\t\t}");
        s.Zeile("\t//-->");
        s.Zeile("\t</script>");
    }
    s.Text(p.Stil);
    s.Zeile("</head>").Leerzeile();
    s.Zeile(Koerperzeile(e));
    if (e.FramesetNachladen == 1) {
        s.Zeile("\t<script src=\"framesetnachladen.js\" language=\"JavaScript\"></script>")
            .Leerzeile();
    }
    s.Zeile("<table border=\"0\" cellpadding=\"2\" cellspacing=\"2\" width=\"100%\">");
    if (e.ZeileZumKalender == 1) {
        // Without print pages the print link is an empty string.
        TitelzeileKalender(s, p, a.Jahr, "kalender.html",
                           e.Druckformatseiten == 1 ? "javascript:druckformat()" : "", true);
        s.Leerzeile();
    }
    // Title lines come first: the calendar line, then the previous/next day line.
    if (e.ZeileTagZurueck == 1) {
        TitelzeileTage(s, a, p);
    }
    // The date line.
    s.Zeile("<tr>");
    s.Zeile("\t<td>", p.A, "<font face=", p.F, " color=\"", Hex(e.Schriftfarbe), "\"", p.S1,
            ">Losung und Lehrtext f&uuml;r ", SonderzeichenErsetzen(a.DatumstitelLang), "</font>",
            p.AZu, "</td>");
    s.Zeile("</tr>").Leerzeile();
    if (e.LeerzeileVorLosung == 1) {
        Leerzeile(s);
    }
    // Each text row may be followed by its Bible link row, built from the same reference with the
    // list selector for Losung or Lehrtext.
    Textzeile(s, TextzeileHtml(t.Losung, t.LosungFett), t.LosungStelle, e, p);
    if (e.BibelLinks == 1) {
        Bibelzeile(s, p, BibelLinksErstellen(t.LosungStelle, BibelListe::Losung, e));
    }
    if (e.LeerzeileVorLehrtext == 1) {
        Leerzeile(s);
    }
    Textzeile(s, TextzeileHtml(t.Lehrtext, t.LehrtextFett), t.LehrtextStelle, e, p);
    if (e.BibelLinks == 1) {
        Bibelzeile(s, p, BibelLinksErstellen(t.LehrtextStelle, BibelListe::Lehrtext, e));
    }
    if (e.LeerzeileNachLehrtext == 1) {
        Leerzeile(s);
    }
    // The closing line.
    s.Zeile("<tr>");
    // The closing row uses the p.L/p.LZu wrappers and the second size p.S2, unlike the text rows.
    s.Zeile("\t<td>", p.L, "<font face=", p.F, p.S2, ">Die Losungen<br>");
    s.Zeile("\t", Linkzeile(a, e));
    s.Zeile("\t</font>", p.LZu, "</td>");
    s.Zeile("</tr>");
    s.Zeile("</table>");
    s.Zeile("</body>");
    s.Zeile("</html>");
    return s.Nehmen();
}

std::string DruckformatseiteBauen(const TagesseitenArgumente& a, const TagestextTeile& t,
                                  const Einstellung& e)
{
    // The print page ignores colours, title lines, links and spacer rows, and uses only the font
    // settings, on a white background with black text.
    const Platzhalter p(e);
    Seitentext s;
    s.Zeile("<html>").Leerzeile();
    s.Zeile("<head>");
    s.Zeile("\t<meta http-equiv=\"content-type\" content=\"text/html;charset=iso-8859-1\">");
    s.Zeile("\t<title>Losung vom ", a.DatumstitelKurz, " - Druckformat</title>");
    s.Text(p.Stil);
    s.Zeile("</head>").Leerzeile();
    s.Zeile("<body bgcolor=\"#ffffff\">");
    s.Zeile("\t<font face=", p.F, p.S1, " color=\"black\">");
    s.Zeile("\t<p><br></p>");
    s.Zeile("\t<p>Losung und Lehrtext f&uuml;r ", SonderzeichenErsetzen(a.DatumstitelLang), "</p>");
    s.Zeile("\t<p><br></p>");
    s.Zeile("\t<p>", TextzeileHtml(t.Losung, t.LosungFett), "<br>",
            SonderzeichenErsetzen(t.LosungStelle), "</p>");
    s.Zeile("\t<p>", TextzeileHtml(t.Lehrtext, t.LehrtextFett), "<br>",
            SonderzeichenErsetzen(t.LehrtextStelle), "</p>");
    s.Zeile("\t<p></p>");
    s.Zeile("\t</font>");
    s.Zeile("</body>").Leerzeile();
    s.Zeile("</html>");
    return s.Nehmen();
}

std::optional<TagestextTeile> TagestextFuerSeite(const RtfDokument& dokument, Frontend& frontend)
{
    // A text of 19 characters or fewer, including an empty document, counts as having no day text;
    // the user sees a message and nothing is built.
    if (dokument.Text().size() <= 19) {
        frontend.Meldung("kein Losungstext vorhanden!", Symbol::Keins, Knoepfe::Ok, ProgrammTitel);
        return std::nullopt;
    }
    // TagestextTeilen may itself return nothing, and then no message is shown.
    return TagestextTeilen(dokument);
}

void HtmlDateiZumTagErstellen(const TagesseitenArgumente& a, const RtfDokument& dokument,
                              const Einstellung& e, Frontend& frontend, Schreibbilanz* bilanz)
{
    const auto teile = TagestextFuerSeite(dokument, frontend);
    if (!teile) {
        return;
    }
    // druckseite stays empty unless the print page is built.
    std::string druckseite;
    if (e.Druckformatseiten != 0) {
        druckseite = DruckformatseiteBauen(a, *teile, e);
    }
    const std::string seite = TagesseiteBauen(a, *teile, e);

    // The stored file names are Windows-1252 and are turned into paths by PfadAusCp1252; the print
    // file carries the "d" prefix.
    const auto seitenDatei = a.Pfad / PfadAusCp1252(a.HtmlDateiName);
    const auto druckDatei = a.Pfad / PfadAusCp1252("d" + a.HtmlDateiName);
    // The replace keeps the old page when the new one cannot be written.
    SeiteSchreiben(seitenDatei, seite, bilanz, a.Bestand);
    // When print pages are off, any print page left from an earlier run is deleted. Bestand lets
    // both calls skip files already known to be missing.
    if (e.Druckformatseiten == 1) {
        SeiteSchreiben(druckDatei, druckseite, bilanz, a.Bestand);
    } else {
        DateiLoeschen(druckDatei, a.Bestand);
    }
}

} // namespace vespera
