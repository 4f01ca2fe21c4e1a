/*
 * Builds the preview's two sample pages from the look being edited and writes them into the system
 * folder. Classic samples are put together row by row here from the shared page blocks, with
 * Platzhalter holding the look's attributes and Seitentext the growing text. Modern samples hand
 * the fixed day and the year 2002 to modern::TagesseiteBauen and modern::KalenderseiteBauen. Every
 * writer checks Vorschau::AktualisierungGesperrt first and builds nothing while it is set.
 * BeispieleAktualisieren picks the form, builds and writes the calendar before the day page, and
 * keeps both texts for the window whatever the writes return.
 */
#include "preview/Beispielseiten.h"

#include "data/BibelLinks.h"
#include "generator/Seitenbausteine.h"
#include "modern/Seiten.h"

#include <string_view>

namespace vespera {

namespace {

// Fixed sample data: Wednesday, 2 January 2002.
constexpr std::string_view kDatumKurz = "02.01.2002";
constexpr std::string_view kJahr = "2002";
constexpr std::string_view kDatum = "Mittwoch, 2.Januar 2002";
constexpr std::string_view kLosung = "Gehorsam ist besser als Opfer.";
constexpr std::string_view kLosungStelle = "1.Samuel 15,22";
constexpr std::string_view kLehrtext =
    "Wer sein Wort h\xE4lt, in dem ist wahrlich die Liebe Gottes vollkommen.";
constexpr std::string_view kLehrtextStelle = "1.Johannes 2,5";

constexpr std::string_view kTrenner = " &nbsp;&middot;&nbsp; ";

// The row of Bible links under a text. In the sample each link leads back to the page.
void BibelZeile(Seitentext& s, const Einstellung& e, const Platzhalter& p, BibelListe liste)
{
    // Collects one link for each translation chosen for the list. Each is labelled with the
    // translation's display name and points at the sample day page in the same window. An empty
    // choice gives an empty string, which Bibelzeile still receives.
    std::string links;
    for (const auto* uebersetzung : BibelUebersetzungenFuerListe(e, liste)) {
        links += BibelLink(BeispielLosungDatei, "_self", uebersetzung->Anzeigename());
    }
    Bibelzeile(s, p, links);
}

void Leerzeile(Seitentext& s)
{
    s.Zeile("<tr>");
    s.Zeile("<td>&nbsp;</td></tr>");
}

// A text with its reference below it; the whole text is bold.
void Textzeile(Seitentext& s, const Platzhalter& p, std::string_view text, std::string_view stelle)
{
    // Opens the row and leaves it open: the caller writes the closing </tr>. That lets
    // BeispielLosungBauen add a blank source line after the Losung but not after the Lehrtext.
    s.Zeile("<tr>");
    s.Zeile("<td>", p.A);
    // The bold text and its reference share one outer font element, which is closed on the next
    // line; both use size S1 and have their special characters replaced.
    s.Zeile("<p><font face=", p.F, p.S1, "><b>", SonderzeichenErsetzen(text), "</b><br>");
    s.Zeile("<font face=", p.F, p.S1, ">", SonderzeichenErsetzen(stelle), "</font></font></p>");
    s.Zeile(p.AZu, "</td>");
}

// The links of the closing line, which may span several lines.
std::string Linkzeile(const Einstellung& e)
{
    std::string z = "Weitere <a href=\"temp.html\" target=\"_self\" "
                    "title=\"Zu den Informationen\">Informationen</a>";
    // Each footer navigation link appears only when its title line is switched off (value 0). The
    // sample therefore shows calendar and day links either in the title lines or here, never in
    // both.
    if (e.DatenschutzLink == 1) {
        // The only link of the sample that keeps its real target.
        z += kTrenner;
        z += DatenschutzLink(e) + "\r\n";
    }
    if (e.ZeileZumKalender == 0) {
        z += "\r\n";
        z += kTrenner;
        z += "zum <a href=\"temp.html\" target=\"_self\" title=\"Zum Kalender\">Kalender</a>";
    }
    if (e.ZeileTagZurueck == 0) {
        z += "\r\n";
        z += kTrenner;
        z += "Tag <a href=\"temp.html\" target=\"_self\" "
             "title=\"Zur Losung vom Vortag\">zur&uuml;ck</a>";
        z += "\r\n";
        z += kTrenner;
        z += "Tag <a href=\"temp.html\" target=\"_self\" "
             "title=\"Zur Losung vom n&auml;chsten Tag\">vor</a>";
    }
    // Only the home page link takes its window from the look (StartseiteFenster); every other
    // footer link opens in the same window.
    if (e.StartseiteLink == 1) {
        z += "\r\n";
        z += kTrenner;
        z += "Zur <a href=\"temp.html\" target=\"" + std::string(Zielfenster(e.StartseiteFenster)) +
             "\" title=\"Zur Startseite\">Startseite</a>";
    }
    return z;
}

} // namespace

std::string BeispielLosungBauen(const Einstellung& e)
{
    const Platzhalter p(e);
    Seitentext s;
    s.Reservieren(6000);

    s.Zeile("<html>").Leerzeile();
    s.Zeile("<head>");
    s.Zeile("<meta http-equiv=\"content-type\" content=\"text/html;charset=iso-8859-1\">");
    s.Zeile("<title>Losung vom ", kDatumKurz, "</title>");
    s.Text(p.Stil);
    s.Zeile("</head>").Leerzeile();
    s.Zeile(Koerperzeile(e));
    s.Zeile("<table border=\"0\" cellpadding=\"2\" cellspacing=\"2\" width=\"100%\">");

    // The title lines as the day page has them, not indented; every link stays in the
    // sample.
    if (e.ZeileZumKalender == 1) {
        TitelzeileKalender(s, p, kJahr, "temp.html", e.Druckformatseiten == 1 ? "temp.html" : "",
                           false);
    }
    if (e.ZeileTagZurueck == 1) {
        // The sample has no first or last day: both day links are always there. Its
        // "Tag vor" cell orders the font's attributes otherwise than the day page.
        TitelzeileOeffnen(s, p.T2, false);
        TagZurueckZelle(s, p, "temp.html", false);
        s.Zeile("<td>");
        s.Zeile("<div align=\"right\">");
        s.Zeile("<font", p.S1, p.TF, " face=", p.F,
                ">Tag vor&nbsp;&nbsp;</font>"
                "<a href=\"temp.html\" target=\"_self\" title=\"Zur Losung vom n&auml;chsten Tag\">"
                "<img src=\"",
                p.Next, "\" width=\"10\" height=\"10\" border=\"0\"></a></div>");
        s.Zeile("</td>");
        TitelzeileSchliessen(s, false);
    }

    s.Zeile("<tr>");
    // The date row uses the text alignment (A/AZu) and the classic date string, which has no space
    // after the day's dot; the modern sample spells the date its own way.
    s.Zeile("<td>", p.A, "<font face=", p.F, "><font", p.S1, ">Losung und Lehrtext f&uuml;r ",
            SonderzeichenErsetzen(kDatum), "</font></font>", p.AZu, "</td>");
    s.Zeile("</tr>");
    if (e.LeerzeileVorLosung == 1) {
        Leerzeile(s);
    }

    Textzeile(s, p, kLosung, kLosungStelle);
    // Closes the row Textzeile opened and adds a blank source line; after the Lehrtext the row is
    // closed without one.
    s.Zeile("</tr>").Leerzeile();
    if (e.BibelLinks == 1) {
        BibelZeile(s, e, p, BibelListe::Losung);
    }
    if (e.LeerzeileVorLehrtext == 1) {
        Leerzeile(s);
    }

    Textzeile(s, p, kLehrtext, kLehrtextStelle);
    s.Zeile("</tr>");
    if (e.BibelLinks == 1) {
        BibelZeile(s, e, p, BibelListe::Lehrtext);
    }
    if (e.LeerzeileNachLehrtext == 1) {
        Leerzeile(s);
    }

    s.Zeile("<tr>");
    // The footer uses the link alignment (L/LZu) and size S2; its font and alignment stay open
    // across the link line and are closed after it.
    s.Zeile("<td>", p.L, "<font face=", p.F, p.S2, ">Die Losungen<br>");
    s.Zeile(Linkzeile(e));
    s.Zeile("</font>", p.LZu, "</td>");
    s.Zeile("</tr>");
    s.Zeile("</table>");
    s.Zeile("</body>");
    s.Zeile("</html>");
    return s.Nehmen();
}

std::string BeispielKalenderBauen(const Einstellung& e)
{
    const Platzhalter p(e);
    Seitentext s;
    s.Reservieren(12000);

    s.Zeile("<html>").Leerzeile();
    s.Zeile("\t<head>");
    s.Zeile("\t\t<meta name=\"robots\" content=\"index\">");
    s.Zeile("\t\t<meta http-equiv=\"content-type\" content=\"text/html;charset=iso-8859-1\">");
    s.Zeile("\t\t<title>Losungskalender ", kJahr, "</title>");
    s.Zeile("\t\t<meta name=\"description\" content=\"&Uuml;bersichtskalender zu den Losungen ",
            kJahr, "\">");
    s.Text(p.Stil);
    s.Zeile("\t</head>").Leerzeile();
    // The sample writes its colours without quotes.
    s.Zeile("\t", Koerperzeile(e, true));
    s.Zeile("\t\t<a name=\"top\"></a>");
    s.Zeile("\t\t<table border=\"0\" cellpadding=\"2\" cellspacing=\"2\" width=\"100%\">");
    KalenderTitelzeilen(s, e, p, Kalenderart::Beispiel);

    s.Zeile("\t\t\t<tr>");
    s.Zeile("\t\t\t\t<td width=\"16\"></td>");
    KalenderUeberschrift(s, p, kJahr, Kalenderart::Beispiel);
    s.Zeile("\t\t\t</tr>");
    // The month index keeps all twelve months, though only two follow.
    s.Zeile("\t\t\t<tr>");
    s.Zeile("\t\t\t\t<td width=\"16\"></td>");
    KalenderMonatsleiste(s, p);
    s.Zeile("\t\t\t</tr>");

    // KalenderMonat leaves the month's font, cell and row open. The lines after it close them and
    // set the anchor named after the following month.
    KalenderMonat(s, p, 1, false, Kalenderart::Beispiel);
    s.Zeile("\t\t\t\t\t\t<br>").Leerzeile();
    s.Zeile("\t\t\t\t\t\t&nbsp;<a name=\"2\"></a></font></td>");
    s.Zeile("\t\t\t</tr>");

    // February is closed the same way with one more blank source line, and its anchor "3" is set
    // even though March is not written.
    KalenderMonat(s, p, 2, false, Kalenderart::Beispiel);
    s.Leerzeile();
    s.Zeile("\t\t\t\t\t\t<br>").Leerzeile();
    s.Zeile("\t\t\t\t\t\t&nbsp;<a name=\"3\"></a></font></td>");
    s.Zeile("\t\t\t</tr>");

    // A filler row in place of the missing months.
    s.Zeile("\t\t\t<tr>");
    s.Zeile("\t\t\t\t<td width=\"16\">&nbsp;</td>");
    s.Zeile("\t\t\t\t<td></td>");
    s.Zeile("\t\t\t</tr>");

    s.Text(KalenderInformationen(e, p, Kalenderart::Beispiel));
    return s.Nehmen();
}

// Returns false both while updates are locked and when the write fails, so the result cannot tell
// the two apart.
bool hBeispielLosungAktualisieren(const Vorschau& vorschau, const Einstellung& AktEinstellung)
{
    if (vorschau.AktualisierungGesperrt) {
        return false;
    }
    return SeiteSchreiben(vorschau.SystemPfad / BeispielLosungDatei,
                          BeispielLosungBauen(AktEinstellung));
}

bool hBeispielKalenderAktualisieren(const Vorschau& vorschau, const Einstellung& AktEinstellung)
{
    if (vorschau.AktualisierungGesperrt) {
        return false;
    }
    return SeiteSchreiben(vorschau.SystemPfad / BeispielKalenderDatei,
                          BeispielKalenderBauen(AktEinstellung));
}

// Fills what the modern day page needs: the long and short date, the neighbouring days' file names
// and the four texts, both bold as in the classic sample.
std::string ModerneBeispielLosungBauen(const Einstellung& e, std::string_view gemeinde)
{
    modern::Tagesangaben a;
    a.DatumLang = "Mittwoch, 2. Januar 2002";
    a.DatumKurz = kDatumKurz;
    a.Vortag = "0101.html";
    a.Folgetag = "0103.html";
    TagestextTeile t;
    t.Losung = kLosung;
    t.LosungStelle = kLosungStelle;
    t.Lehrtext = kLehrtext;
    t.LehrtextStelle = kLehrtextStelle;
    t.LosungFett = true;
    t.LehrtextFett = true;
    return modern::TagesseiteBauen(a, t, e, modern::Seitenart::Beispiel, gemeinde);
}

std::string ModerneBeispielKalenderBauen(const Einstellung& e, std::string_view gemeinde)
{
    return modern::KalenderseiteBauen(2002, e, modern::Seitenart::Beispiel, {}, gemeinde);
}

Beispieltexte BeispieleAktualisieren(const Vorschau& vorschau, const Einstellung& AktEinstellung,
                                     Ausgabeform form)
{
    Beispieltexte texte;
    if (vorschau.AktualisierungGesperrt) {
        return texte;
    }
    // Any form other than Ausgabeform::Modern builds the classic samples.
    const bool modern = form == Ausgabeform::Modern;
    texte.Kalender = modern ? ModerneBeispielKalenderBauen(AktEinstellung, vorschau.Gemeinde)
                            : BeispielKalenderBauen(AktEinstellung);
    // A failed calendar write does not stop the day page: both are built and written, and
    // Geschrieben is true only when both writes succeed.
    const bool kalender =
        SeiteSchreiben(vorschau.SystemPfad / BeispielKalenderDatei, texte.Kalender);
    texte.Losung = modern ? ModerneBeispielLosungBauen(AktEinstellung, vorschau.Gemeinde)
                          : BeispielLosungBauen(AktEinstellung);
    const bool losung = SeiteSchreiben(vorschau.SystemPfad / BeispielLosungDatei, texte.Losung);
    texte.Geschrieben = kalender && losung;
    return texte;
}

} // namespace vespera
