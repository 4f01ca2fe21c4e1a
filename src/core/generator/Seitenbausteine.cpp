/*
 * Supplies the text pieces every page writer assembles: escaping of Windows-1252 bytes, lookups of
 * target windows, colours, fonts and alignments, the per-look Platzhalter values, Bible link
 * lines, calendar rows and the calendar's information section, plus writing and deleting files.
 * The pieces either append to a caller's Seitentext or return strings, so a page is built in
 * memory in the caller's order and written once by SeiteSchreiben. Lookups that take a setting
 * index fall back to a fixed value or "" outside their range. Several pieces take Kalenderart or
 * eingerueckt so the preview samples share the real pages' rows.
 */
#include "generator/Seitenbausteine.h"

#include "colours/Farbtabelle.h"
#include "generator/Impressum.h"
#include "text/Datumstexte.h"
#include "text/Text.h"

#include <cstdint>
#include <string>
#include <system_error>

namespace vespera {

namespace {

// Indexed by byte value minus 160, so the 96 entries cover 160..255 exactly; SonderzeichenErsetzen
// reaches it only for codes 160 and above.
constexpr std::array<std::string_view, 96> kSonderzeichen = {
    "&nbsp;",   "&iexcl;",  "&cent;",   "&pound;",  "&curren;", "&yen;",    // 160-165
    "&brvbar;", "&sect;",   "&uml;",    "&copy;",   "&ordf;",   "&laquo;",  // 166-171
    "&not;",    "&shy;",    "&reg;",    "&macr;",   "&deg;",    "&plusmn;", // 172-177
    "&sup2;",   "&sup3;",   "&acute;",  "&micro;",  "&para;",   "&middot;", // 178-183
    "&cedil;",  "&sup1;",   "&ordm;",   "&raquo;",  "&frac14;", "&frac12;", // 184-189
    "&frac34;", "&iquest;", "&Agrave;", "&Aacute;", "&Acirc;",  "&Atilde;", // 190-195
    "&Auml;",   "&Aring;",  "&AElig;",  "&Ccedil;", "&Egrave;", "&Eacute;", // 196-201
    "&Ecirc;",  "&Euml;",   "&Igrave;", "&Iacute;", "&Icirc;",  "&Iuml;",   // 202-207
    "&ETH;",    "&Ntilde;", "&Ograve;", "&Oacute;", "&Ocirc;",  "&Otilde;", // 208-213
    "&Ouml;",   "&times;",  "&Oslash;", "&Ugrave;", "&Uacute;", "&Ucirc;",  // 214-219
    "&Uuml;",   "&Yacute;", "&THORN;",  "&szlig;",  "&agrave;", "&aacute;", // 220-225
    "&acirc;",  "&atilde;", "&auml;",   "&aring;",  "&aelig;",  "&ccedil;", // 226-231
    "&egrave;", "&eacute;", "&ecirc;",  "&euml;",   "&igrave;", "&iacute;", // 232-237
    "&icirc;",  "&iuml;",   "&eth;",    "&ntilde;", "&ograve;", "&oacute;", // 238-243
    "&ocirc;",  "&otilde;", "&ouml;",   "&divide;", "&oslash;", "&ugrave;", // 244-249
    "&uacute;", "&ucirc;",  "&uuml;",   "&yacute;", "&thorn;",  "&yuml;",   // 250-255
};

// Indexed by Schriftfamilie through Schriftliste, which checks the 0..3 range first.
constexpr std::array<std::string_view, 4> kSchriftlisten = {
    "Arial,Helvetica,Geneva,Swiss,SunSans-Regular",
    "Times New Roman,Georgia,Times",
    "Courier New,Courier,Monaco",
    "Verdana,Arial,Helvetica,sans-serif",
};

// The days of each month in a common year.
struct Monat {
    int Tage;
};

// Indexed by month minus one in KalenderMonat; February's 29th is added there, not stored here.
constexpr std::array<Monat, 12> kMonate = {{
    {31},
    {28},
    {31},
    {30},
    {31},
    {30},
    {31},
    {31},
    {30},
    {31},
    {30},
    {31},
}};

// A colour as an attribute value: "#F0E68C" in quotes, in the sample calendar without.
std::string Farbangabe(std::string_view hex, Kalenderart art)
{
    return art == Kalenderart::Beispiel ? std::string(hex) : "\"" + std::string(hex) + "\"";
}

// Arrow image: "xg" + kind + "001.gif" for black arrows (Pfeile 1), "009.gif" otherwise.
std::string Pfeilbild(std::string_view art, int pfeile)
{
    // Any Pfeile value other than 1 picks the 009 image, e.g. Pfeilbild("prev", 2) gives
    // "xgprev009.gif".
    return std::string("xg") + std::string(art) + (pfeile == 1 ? "001.gif" : "009.gif");
}

// Builds one anchor. An empty `ziel` omits the target attribute, while the title is always
// written. Nothing is escaped, so callers pass text that is already HTML.
std::string Link(std::string_view adresse, std::string_view ziel, std::string_view titel,
                 std::string_view text)
{
    std::string a = "<a href=\"";
    a += adresse;
    a += '"';
    if (!ziel.empty()) {
        a += " target=\"";
        a += ziel;
        a += '"';
    }
    a += " title=\"";
    a += titel;
    a += "\">";
    a += text;
    a += "</a>";
    return a;
}

} // namespace

const std::array<std::string_view, 96>& Sonderzeichentabelle()
{
    return kSonderzeichen;
}

// Each replacement is plain ASCII, so replacing the codes one after another in ascending
// order gives the same text as this single pass. The characters 128..159 are written by
// their code point, never as "&#128;".."&#159;", which browsers would read as
// Windows-1252 again while validators call them errors.
std::string SonderzeichenErsetzen(std::string_view text)
{
    std::string ergebnis;
    // Reserves a quarter more than the input, since each byte above 127 grows into a
    // multi-character entity.
    ergebnis.reserve(text.size() + text.size() / 4);
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        // Example: "ä" is byte 228, element 228 - 160 = 68 of the table, "&auml;". Bytes below 128
        // are copied unchanged.
        if (code >= 160) {
            ergebnis += kSonderzeichen[code - 160];
        } else if (code >= 128) {
            ergebnis += "&#";
            // The cast makes the code point print as a plain unsigned decimal number.
            ergebnis += std::to_string(static_cast<std::uint32_t>(Cp1252ZuCodepoint(code)));
            ergebnis += ';';
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

std::string_view Zielfenster(int index)
{
    // Both bounds are checked, so negative indices fall back as well; element 2 is "_self".
    return index >= 0 && index <= 3 ? Zielfensterliste[static_cast<std::size_t>(index)]
                                    : Zielfensterliste[2];
}

std::string_view BibelZielfenster(int index)
{
    // Like Zielfenster, but admits index 4, the Bible frame, which the other link targets never
    // get.
    return index >= 0 && index <= 4 ? Zielfensterliste[static_cast<std::size_t>(index)]
                                    : Zielfensterliste[2];
}

std::string_view Hex(int farbindex)
{
    // Forwards to the colour table, so the page templates keep one short name for the lookup.
    return FarbwertHex(farbindex);
}

std::string_view Schriftliste(int schriftfamilie)
{
    // An empty result makes Platzhalter leave F empty.
    return schriftfamilie >= 0 && schriftfamilie <= 3
               ? kSchriftlisten[static_cast<std::size_t>(schriftfamilie)]
               : std::string_view{};
}

void AusrichtungErmitteln(int ausrichtung, std::string& auf, std::string& zu)
{
    // Both outputs are always assigned, so any value other than 1 or 2 clears whatever the strings
    // held before.
    if (ausrichtung == 1) {
        auf = "<div align=\"center\">";
        zu = "</div>";
    } else if (ausrichtung == 2) {
        auf = "<div align=\"right\">";
        zu = "</div>";
    } else {
        auf.clear();
        zu.clear();
    }
}

std::string Stilblock(const Einstellung& e)
{
    // Pointer-to-member pairs let one loop read the eight scroll-bar fields in a fixed output
    // order.
    struct Deklaration {
        std::int16_t Einstellung::*Feld;
        std::string_view Eigenschaft;
    };
    static constexpr std::array<Deklaration, 8> kReihenfolge = {{
        {&Einstellung::SbGrundfarbe, "scrollbar-base-color:"},
        {&Einstellung::SbPfeilfarbe, "scrollbar-arrow-color:"},
        {&Einstellung::SbFace, "scrollbar-face-color:"},
        {&Einstellung::SbHintergrund, "scrollbar-track-color:"},
        {&Einstellung::SbLinie3, "scrollbar-shadow-color:"},
        {&Einstellung::SbLinie4, "scrollbar-darkshadow-color:"},
        {&Einstellung::SbLinie2, "scrollbar-highlight-color:"},
        {&Einstellung::SbLinie1, "scrollbar-3dlight-color:"},
    }};
    std::string deklarationen;
    for (const auto& d : kReihenfolge) {
        const int farbe = e.*d.Feld;
        // Only positive indices count; 0 and negatives leave out that declaration. With only
        // SbPfeilfarbe set, body{} holds just scrollbar-arrow-color with its quoted hex.
        if (farbe > 0) {
            deklarationen += d.Eigenschaft;
            deklarationen += '"';
            deklarationen += Hex(farbe);
            deklarationen += "\";";
        }
    }
    // With no declaration the whole block is dropped, so such pages get no style element at all.
    if (deklarationen.empty()) {
        return {};
    }
    Seitentext s;
    s.Leerzeile();
    s.Zeile("<style type=\"text/css\"><!--");
    s.Zeile("body{", deklarationen, "}");
    s.Zeile("--></style>").Leerzeile();
    return s.Nehmen();
}

Platzhalter::Platzhalter(const Einstellung& e)
{
    const std::string_view liste = Schriftliste(e.Schriftfamilie);
    if (!liste.empty()) {
        // An unknown family leaves F empty, so the templates then write "face=" with no value.
        F = "\"" + std::string(liste) + "\"";
    }
    // Any nonzero SchriftGross counts as the big font and moves each size up one step: texts lose
    // their size attribute, and small texts get -1 instead of -2.
    const bool gross = e.SchriftGross != 0;
    S1 = gross ? "" : " size=\"-1\"";
    S2 = gross ? " size=\"-1\"" : " size=\"-2\"";
    SP = gross ? "&nbsp;" : "<font size=\"-1\">&nbsp;</font>";
    TF = " color=\"" + std::string(Hex(e.TitelSchriftfarbe)) + "\"";
    T1 = Hex(e.Titel1Hintergrund);
    T2 = Hex(e.Titel2Hintergrund);
    // Three independent settings, each filling its own pair of wrappers.
    AusrichtungErmitteln(e.TextAusrichtung, A, AZu);
    AusrichtungErmitteln(e.BibelAusrichtung, B, BZu);
    AusrichtungErmitteln(e.LinkAusrichtung, L, LZu);
    Up = Pfeilbild("oup", e.Pfeile);
    Prev = Pfeilbild("prev", e.Pfeile);
    Next = Pfeilbild("next", e.Pfeile);
    // Built here once, so each page includes the same block without rebuilding it.
    Stil = Stilblock(e);
}

std::string BibelLink(std::string_view adresse, std::string_view ziel, std::string_view anzeigename)
{
    // Only the display name is escaped; the address goes in as given, and the title is already
    // written with an entity.
    return Link(adresse, ziel, "Zum Bibeltext in dieser &Uuml;bersetzung",
                SonderzeichenErsetzen(anzeigename)) +
           "&nbsp;\r\n";
}

std::string BibelLinksErstellen(std::string_view stelle, BibelListe liste, const Einstellung& e)
{
    // The loop below reads each entry's code and display name through the pointers returned here.
    const auto uebersetzungen = BibelUebersetzungenFuerListe(e, liste);
    // Leaves early, so no folder or file name is worked out for an empty list; Bibelzeile then
    // gets "" and keeps only its caption.
    if (uebersetzungen.empty()) {
        return {};
    }
    const std::string quelle = BibelQuellordner(e.BibelQuelle);
    const std::string datei = BibelHtmlDateiErmitteln(stelle);
    const std::string_view ziel = BibelZielfenster(e.BibelFenster);
    std::string links;
    for (const auto* u : uebersetzungen) {
        // Each address is the source folder, then the translation's code as a subfolder, then the
        // reference's HTML file.
        const std::string adresse = quelle + std::string(u->Code()) + "/" + datei;
        links += BibelLink(adresse, ziel, u->Anzeigename());
    }
    return links;
}

std::string KalenderInformationen(const Einstellung& e, const Platzhalter& p, Kalenderart art)
{
    const bool beispiel = art == Kalenderart::Beispiel;
    // In the sample every outside link leads back to the page's top, in the same window.
    const auto aussen = [&](std::string_view adresse, std::string_view titel,
                            std::string_view text) {
        // Used only for the maker's notice; the publisher's link below chooses between the same
        // two forms inline, with its own title.
        return beispiel ? Link("#top", "", titel, text) : Link(adresse, "_blank", titel, text);
    };

    const std::string R1 = "\t\t\t</tr>";
    const std::string R2 = "\t\t\t<tr>";
    const std::string N = "\t\t\t\t<td width=\"16\"></td>";
    const std::string pfeilOhneAnf =
        "\t\t\t\t<td width=\"16\" bgcolor=\"" + p.T2 +
        "\"><a href=\"#top\" title=\"Zum Seitenanfang\"><img src=" + p.Up +
        " width=\"14\" height=\"10\" border=\"0\"></a></td>";
    const std::string pfeilMitAnf = "\t\t\t\t<td width=\"16\" bgcolor=\"" + p.T2 +
                                    "\"><a href=\"#top\" title=\"Zum Seitenanfang\"><img src=\"" +
                                    p.Up + "\" width=\"14\" height=\"10\" border=\"0\"></a></td>";
    // Every section title cell shares background T2 and the title font colour TF.
    const auto titelzelle = [&](std::string_view titel) {
        return "\t\t\t\t<td bgcolor=\"" + p.T2 + "\"><font face=" + p.F + p.S1 + p.TF + ">" +
               std::string(titel) + "</font></td>";
    };
    // Opens a text cell and its font; each section writes the matching "</font></td>" itself.
    const std::string textzelle = "\t\t\t\t<td><font face=" + p.F + p.S1 + ">";

    Seitentext s;
    // The anchor "info".
    s.Zeile(R2);
    s.Zeile("\t\t\t\t<td width=\"16\">&nbsp;<a name=\"info\"></a></td>");
    s.Zeile("\t\t\t\t<td>&nbsp;</td>");
    // The first row holds only the anchor; the heading row that follows spans both columns.
    s.Zeile(R1).Zeile(R2);
    s.Zeile("\t\t\t\t<td bgcolor=\"", p.T1, "\" colspan=\"2\"><font face=", p.F, p.S1, p.TF,
            "><b>Informationen zu dieser Internet-Losungsausgabe</b></font></td>");
    // Usage hints.
    s.Zeile(R1).Zeile(R2).Zeile(pfeilMitAnf).Zeile(titelzelle("Hinweise zur Benutzung"));
    s.Zeile(R1).Zeile(R2).Zeile(N);
    s.Zeile(textzelle,
            "Durch Mausklick auf einen Monatstag wird die Losung und der Lehrtext zu diesem "
            "Tag angezeigt.  Von jeder Losungstextseite aus k&ouml;nnen Sie sich tageweise "
            "vor- und zur&uuml;ckbewegen und diese Kalenderseite anzeigen.</font></td>");
    s.Zeile(R1).Zeile(R2).Zeile(N).Zeile("\t\t\t\t<td>&nbsp;</td>");
    // The publisher's credit.
    s.Zeile(R1).Zeile(R2).Zeile(pfeilOhneAnf).Zeile(titelzelle("Zur Losungsausgabe"));
    s.Zeile(R1).Zeile(R2).Zeile(N);
    // Text rather than Zeile: the cell's closing is added below, with an empty line before it only
    // on the year page.
    s.Text(textzelle,
           "Die Losungen wurden mit freundlicher Genehmigung der Evangelischen "
           "Br&uuml;der-Unit&auml;t - Herrnhuter Br&uuml;dergemeine verwendet. Unter ",
           beispiel ? Link("#top", "", "Zur Herrnhuter Losungs-Seite", impressum::VerlagLinktext)
                    : Link(impressum::VerlagAdresse, "_blank", "Zur Herrnhuter Losungs-Seite",
                           impressum::VerlagLinktext),
           " erhalten Sie weitere Informationen zu den Losungen. ");
    if (beispiel) {
        s.Zeile("</font></td>");
    } else {
        s.Leerzeile().Zeile("</font></td>");
    }
    s.Zeile(R1).Zeile(R2).Zeile(N).Zeile("\t\t\t\t<td>&nbsp;</td>");
    // The maker's notice.
    s.Zeile(R1).Zeile(R2).Zeile(pfeilOhneAnf).Zeile(titelzelle("Freeware-Programme"));
    s.Zeile(R1).Zeile(R2).Zeile(N);
    s.Zeile(textzelle, impressum::HinweisAbsatz1Vor,
            aussen(impressum::HerstellerProgrammseite, impressum::HinweisAbsatz1Titel,
                   impressum::HinweisAbsatz1Linktext),
            impressum::HinweisAbsatz1Nach);
    s.Zeile("<br><br>");
    s.Zeile(impressum::HinweisAbsatz2Vor,
            aussen(impressum::HerstellerWebadresse, impressum::HinweisAbsatz2Titel,
                   impressum::HinweisAbsatz2Linktext),
            impressum::HinweisAbsatz2Nach);
    s.Zeile("</font></td>");
    s.Zeile(R1);
    // The privacy section, with the real link in the sample too.
    if (e.DatenschutzLink == 1) {
        // The section opens with a spacer row, then its title row and the text row with the
        // privacy link.
        s.Zeile(R2).Zeile(N).Zeile("\t\t\t\t<td>&nbsp;</td>");
        s.Zeile(R1).Zeile(R2).Zeile(pfeilOhneAnf).Zeile(titelzelle("Datenschutz"));
        s.Zeile(R1);
        s.Zeile(R2).Zeile(N);
        s.Zeile(textzelle, "Informationen zum ", DatenschutzLink(e), "</font></td>");
        s.Zeile(R1);
    }
    // The closing coloured row.
    s.Zeile(R2).Zeile(N).Zeile("\t\t\t\t<td>&nbsp;</td>");
    s.Zeile(R1).Zeile(R2);
    // The last coloured row uses the spacer SP in both cells, as the title rows do.
    s.Zeile("\t\t\t\t<td width=\"16\" bgcolor=\"", p.T2, "\">", p.SP, "</td>");
    s.Zeile("\t\t\t\t<td bgcolor=\"", p.T2, "\">", p.SP, "</td>");
    s.Zeile(R1);
    // Closes the table the page writer opened, then body and html, so this section must be the
    // last thing appended.
    s.Zeile("\t\t</table>");
    s.Zeile("\t\t<p></p>");
    s.Zeile("\t</body>").Leerzeile();
    s.Zeile("</html>").Leerzeile();
    return s.Nehmen();
}

std::string Koerperzeile(const Einstellung& e, bool ohneAnfuehrung)
{
    // The flag is turned into a Kalenderart only to reuse Farbangabe's quoting rule.
    const Kalenderart art = ohneAnfuehrung ? Kalenderart::Beispiel : Kalenderart::Jahr;
    // One hyperlink colour serves link, alink and vlink alike.
    const std::string link = Farbangabe(Hex(e.Hyperlinkfarbe), art);
    return "<body bgcolor=" + Farbangabe(Hex(e.Hintergrundfarbe), art) +
           " text=" + Farbangabe(Hex(e.Schriftfarbe), art) + " link=" + link + " alink=" + link +
           " vlink=" + link + ">";
}

std::string DatenschutzLink(const Einstellung& e)
{
    // The target falls back to "_self" for a DatenschutzFenster outside 0..3.
    return Link(e.DatenschutzDatei, Zielfenster(e.DatenschutzFenster), "Zu den Informationen",
                "Datenschutz");
}

void TitelzeileOeffnen(Seitentext& s, std::string_view farbe, bool eingerueckt)
{
    const std::string_view t1 = eingerueckt ? "\t" : "";
    const std::string_view t2 = eingerueckt ? "\t\t" : "";
    // Leaves the inner row open for the caller's cells. TitelzeileSchliessen must follow with the
    // same eingerueckt so that the indentation of the closing tags matches.
    s.Zeile("<tr>");
    s.Zeile(t1, "<td bgcolor=\"", farbe, "\">");
    s.Zeile(t2, "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\">");
    s.Zeile(t2, "<tr>");
}

void TitelzeileSchliessen(Seitentext& s, bool eingerueckt)
{
    const std::string_view t1 = eingerueckt ? "\t" : "";
    const std::string_view t2 = eingerueckt ? "\t\t" : "";
    // Closes inner row, inner table, outer cell and outer row, the reverse of TitelzeileOeffnen.
    s.Zeile(t2, "</tr>");
    s.Zeile(t2, "</table>");
    s.Zeile(t1, "</td>");
    s.Zeile("</tr>");
}

void TitelzeileKalender(Seitentext& s, const Platzhalter& p, std::string_view jahr,
                        std::string_view kalenderZiel, std::string_view druckZiel, bool eingerueckt)
{
    const std::string_view t1 = eingerueckt ? "\t" : "";
    const std::string_view t2 = eingerueckt ? "\t\t" : "";
    TitelzeileOeffnen(s, p.T1, eingerueckt);
    s.Zeile(t2, "<td><a href=\"", kalenderZiel, "\" target=\"_self\" title=\"Zum Kalender ", jahr,
            "\"><img src=\"", p.Up,
            "\" width=\"14\" height=\"10\" border=\"0\"></a><font face=", p.F, p.S1, p.TF,
            ">&nbsp;Zum Kalender</font></td>");
    // Without a print target an empty cell takes its place, so the inner row still has two cells.
    if (!druckZiel.empty()) {
        s.Zeile(t2, "<td>");
        s.Zeile(t2, "<div align=\"right\">");
        s.Zeile(t2, "<a  href=\"", druckZiel,
                "\" title=\"Texte im Druckformat anzeigen\">"
                "<img src=\"xdruckformat.gif\" width=\"18\" height=\"12\" border=\"0\"></a></div>");
        s.Zeile(t2, "</td>");
    } else {
        s.Zeile(t1, "<td>&nbsp;</td>");
    }
    TitelzeileSchliessen(s, eingerueckt);
}

void TagZurueckZelle(Seitentext& s, const Platzhalter& p, std::string_view ziel, bool eingerueckt)
{
    // Writes only the cell; it belongs inside the caller's open title row.
    s.Zeile(eingerueckt ? "\t\t" : "", "<td><a href=\"", ziel,
            "\" target=\"_self\" title=\"Zur Losung vom Vortag\"><img src=\"", p.Prev,
            "\" width=\"10\" height=\"10\" border=\"0\"></a>&nbsp;<font face=", p.F, p.S1, p.TF,
            ">&nbsp;Tag zur&uuml;ck</font></td>");
}

void Bibelzeile(Seitentext& s, const Platzhalter& p, std::string_view links)
{
    s.Zeile("<tr>");
    // B and BZu wrap the caption and links in the Bible alignment; when the alignment is none,
    // both are empty.
    s.Zeile("<td bgcolor=\"", p.T2, "\">", p.B);
    s.Zeile("<p><font face=", p.F, p.S2, ">Bibeltextanzeige:&nbsp;&nbsp;");
    // Text, not Zeile, because each link already ends in CR LF.
    s.Text(links);
    s.Zeile(p.BZu, "</font></td>");
    s.Zeile("</tr>").Leerzeile();
}

void KalenderTitelzeilen(Seitentext& s, const Einstellung& e, const Platzhalter& p, Kalenderart art)
{
    const bool beispiel = art == Kalenderart::Beispiel;
    // Each title row has its own setting, and only the exact value 1 writes it.
    if (e.KalenderZeile1 == 1) {
        const std::string t1 = Farbangabe(p.T1, art);
        s.Zeile("\t\t\t<tr>");
        s.Zeile("\t\t\t\t<td width=\"16\" bgcolor=", t1, ">", p.SP, "</td>");
        // The sample's Infos link leads to its anchor "3"; the year page leads to "info".
        s.Zeile("\t\t\t\t<td bgcolor=", t1, "><font face=", p.F, p.S1, p.TF,
                "><b>Die Losungen&nbsp;&nbsp;</b> (weitere <a href=\"", beispiel ? "#3" : "#info",
                "\" title=\"Zu den Informationen\">Infos</a> s.u.)"
                "</font></td>");
        s.Zeile("\t\t\t</tr>");
    }
    if (e.KalenderZeile2 == 1) {
        const std::string t2 = Farbangabe(p.T2, art);
        s.Zeile("\t\t\t<tr>");
        s.Zeile("\t\t\t\t<td width=\"16\" bgcolor=", t2, ">", p.SP, "</td>");
        s.Zeile("\t\t\t\t<td bgcolor=", t2, "><font size=\"-3\">&nbsp;</font></td>");
        s.Zeile("\t\t\t</tr>");
    }
    // The spacer row follows only when at least one title row was written.
    if (e.KalenderZeile1 == 1 || e.KalenderZeile2 == 1) {
        s.Zeile("\t\t\t<tr>");
        if (beispiel) {
            s.Zeile("\t\t\t\t<td width=\"16\"></td>");
            s.Zeile("\t\t\t\t<td><font size=\"-3\">&nbsp;</font></td>");
        } else {
            s.Zeile("\t\t\t\t<td width=\"16\">&nbsp;</td>");
            s.Zeile("\t\t\t\t<td><font size=\"-1\">&nbsp;</font></td>");
        }
        s.Zeile("\t\t\t</tr>");
    }
}

void KalenderUeberschrift(Seitentext& s, const Platzhalter& p, std::string_view jahr,
                          Kalenderart art)
{
    // The year page's link leaves the year folder for "heute.html" one level up, in the same
    // window.
    s.Zeile("\t\t\t\t<td><font face=", p.F, p.S1, "><b>Kalender ", jahr,
            "</b>&nbsp;&nbsp;&nbsp;zur Losung von ",
            art == Kalenderart::Beispiel
                ? Link("#top", "", "Zur Tageslosung von heute", "heute")
                : Link("../heute.html", "_self", "Zur Tageslosung von heute", "heute"),
            "</font></td>");
}

void KalenderMonatsleiste(Seitentext& s, const Platzhalter& p)
{
    // The links "#1".."#12" match the anchor this cell sets for January and the anchors the
    // calendar loop sets after each month.
    s.Zeile("\t\t\t\t<td><font face=", p.F, p.S2,
            "><a href=\"#1\">[Januar]</a> <a href=\"#2\">[Februar]</a> "
            "<a href=\"#3\">[M&auml;rz]</a> <a href=\"#4\">[April]</a> <a href=\"#5\">[Mai]</a> "
            "<a href=\"#6\">[Juni]</a> <a href=\"#7\">[Juli]</a> <a href=\"#8\">[August]</a> "
            "<a href=\"#9\">[September]</a> <a href=\"#10\">[Oktober]</a> "
            "<a href=\"#11\">[November]</a> <a href=\"#12\">[Dezember]</a>"
            "<br>&nbsp;<a name=\"1\"></a></font></td>");
}

void KalenderMonat(Seitentext& s, const Platzhalter& p, int monat, bool schaltjahr, Kalenderart art)
{
    const bool beispiel = art == Kalenderart::Beispiel;
    // `monat` must be 1..12, since it indexes kMonate unchecked.
    const Monat& m = kMonate[static_cast<std::size_t>(monat - 1)];
    // Example: monat 2 with schaltjahr gives 29; schaltjahr changes no other month.
    const int tage = monat == 2 && schaltjahr ? 29 : m.Tage;
    const std::string t2 = Farbangabe(p.T2, art);
    s.Zeile("\t\t\t<tr>");
    s.Zeile("\t\t\t\t<td width=\"16\" bgcolor=", t2,
            "><a href=\"#top\" title=\"Zum Seitenanfang\"><img src=\"", p.Up,
            "\" width=\"14\" height=\"10\" border=\"0\"></a></td>");
    // The month's name with its umlaut as an entity ("M&auml;rz"), as every text here.
    s.Zeile("\t\t\t\t<td bgcolor=", t2, "><font face=", p.F, p.S1, p.TF, ">",
            SonderzeichenErsetzen(Monatsname(monat)), "</font></td>");
    s.Zeile("\t\t\t</tr>");
    s.Zeile("\t\t\t<tr>");
    s.Zeile("\t\t\t\t<td width=\"16\"></td>");
    // This font and cell stay open after the loop; the caller closes them.
    s.Zeile("\t\t\t\t<td><font face=", p.F, p.S2, ">");
    const std::string mm = Zweistellig(static_cast<unsigned>(monat));
    for (int tag = 1; tag <= tage; ++tag) {
        const std::string dd = Zweistellig(static_cast<unsigned>(tag));
        const std::string_view blank = monat == 1 && tag <= 14 ? " " : "";
        if (beispiel) {
            s.Zeile("<a href=\"#top\" title=\"Zum Losungstext\">[", dd, "]</a>", blank);
        } else {
            // The file name is month and day in two digits each; 29 February leads to "0229.html"
            // in the same folder.
            s.Zeile("<a href=\"", mm, dd, ".html\" target=\"_self\" title=\"Zum Losungstext\">[",
                    dd, "]</a>", blank);
        }
    }
}

void DateiLoeschen(const std::filesystem::path& datei, const Ordnerbestand* bestand)
{
    // Skips only when the listing says the file is missing; without a listing, removal is always
    // tried.
    if (bestand && bestand->Stand(datei) == Zielstand::Fehlt) {
        return;
    }
    std::error_code fehler;
    // The error_code overload keeps a failed removal from throwing, and the error is dropped.
    std::filesystem::remove(datei, fehler);
}

bool SeiteSchreiben(const std::filesystem::path& datei, std::string_view inhalt,
                    Schreibbilanz* bilanz, const Ordnerbestand* bestand)
{
    // Without a listing the target's state is passed as unknown; no backup copy is requested.
    const Schreibergebnis ergebnis = DateiErsetzen(
        datei, inhalt, Sicherung::Ohne, bestand ? bestand->Stand(datei) : Zielstand::Unbekannt);
    if (bilanz) {
        // Each result, success or failure, is passed on when a bilanz is given.
        bilanz->Erfassen(ergebnis);
    }
    return ergebnis.Ok;
}

} // namespace vespera
