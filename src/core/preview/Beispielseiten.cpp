#include "preview/Beispielseiten.h"

#include "data/BibelLinks.h"
#include "generator/Seitenbausteine.h"
#include "modern/Seiten.h"

#include <cstdio>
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
    s.Zeile("<tr>");
    s.Zeile("<td bgcolor=\"", Hex(e.Titel2Hintergrund), "\">", p.B);
    s.Zeile("<p><font face=", p.F, p.S2, ">Bibeltextanzeige:&nbsp;&nbsp;");
    for (const auto* uebersetzung : BibelUebersetzungenFuerListe(e, liste)) {
        s.Text(BibelLink(BeispielLosungDatei, "_self", uebersetzung->Anzeigename()));
    }
    s.Zeile(p.BZu, "</font></td>");
    s.Zeile("</tr>").Leerzeile();
}

void Leerzeile(Seitentext& s)
{
    s.Zeile("<tr>");
    s.Zeile("<td>&nbsp;</td></tr>");
}

// A text with its reference below it; the whole text is bold.
void Textzeile(Seitentext& s, const Platzhalter& p, std::string_view text,
               std::string_view stelle)
{
    s.Zeile("<tr>");
    s.Zeile("<td>", p.A);
    s.Zeile("<p><font face=", p.F, p.S1, "><b>", SonderzeichenErsetzen(text), "</b><br>");
    s.Zeile("<font face=", p.F, p.S1, ">", SonderzeichenErsetzen(stelle), "</font></font></p>");
    s.Zeile(p.AZu, "</td>");
}

// The links of the closing line, which may span several lines.
std::string Linkzeile(const Einstellung& e)
{
    std::string z = "Weitere <a href=\"temp.html\" target=\"_self\" "
                    "title=\"Zu den Informationen\">Informationen</a>";
    if (e.DatenschutzLink == 1) {
        // The only link of the sample that keeps its real target.
        z += kTrenner;
        z += "<a href=\"" + e.DatenschutzDatei + "\" target=\"" +
             std::string(Zielfenster(e.DatenschutzFenster)) +
             "\" title=\"Zu den Informationen\">Datenschutz</a>\r\n";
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
    if (e.StartseiteLink == 1) {
        z += "\r\n";
        z += kTrenner;
        z += "Zur <a href=\"temp.html\" target=\"" + std::string(Zielfenster(e.StartseiteFenster)) +
             "\" title=\"Zur Startseite\">Startseite</a>";
    }
    return z;
}

std::string Zweistellig(int zahl)
{
    char text[4];
    std::snprintf(text, sizeof text, "%02d", zahl);
    return text;
}

// Title row and day links of one sample month. The lines after the day links differ
// between the two months, so the caller writes them.
void Monatsanfang(Seitentext& s, const Platzhalter& p, std::string_view name, int tage,
                  bool blankBisVierzehn)
{
    s.Zeile("\t\t\t<tr>");
    s.Zeile("\t\t\t\t<td width=\"16\" bgcolor=", p.T2,
            "><a href=\"#top\" title=\"Zum Seitenanfang\"><img src=\"", p.Up,
            "\" width=\"14\" height=\"10\" border=\"0\"></a></td>");
    s.Zeile("\t\t\t\t<td bgcolor=", p.T2, "><font face=", p.F, p.S1, p.TF, ">", name,
            "</font></td>");
    s.Zeile("\t\t\t</tr>");
    s.Zeile("\t\t\t<tr>");
    s.Zeile("\t\t\t\t<td width=\"16\"></td>");
    s.Zeile("\t\t\t\t<td><font face=", p.F, p.S2, ">");
    for (int tag = 1; tag <= tage; ++tag) {
        s.Zeile("<a href=\"#top\" title=\"Zum Losungstext\">[", Zweistellig(tag), "]</a>",
                blankBisVierzehn && tag <= 14 ? " " : "");
    }
}

} // namespace

std::string BeispielLosungBauen(const Einstellung& e)
{
    const Platzhalter p(e);
    const std::string_view link = Hex(e.Hyperlinkfarbe);
    Seitentext s;
    s.Reservieren(6000);

    s.Zeile("<html>").Leerzeile();
    s.Zeile("<head>");
    s.Zeile("<meta http-equiv=\"content-type\" content=\"text/html;charset=iso-8859-1\">");
    s.Zeile("<title>Losung vom ", kDatumKurz, "</title>");
    s.Text(p.Stil);
    s.Zeile("</head>").Leerzeile();
    s.Zeile("<body bgcolor=\"", Hex(e.Hintergrundfarbe), "\" text=\"", Hex(e.Schriftfarbe),
            "\" link=\"", link, "\" alink=\"", link, "\" vlink=\"", link, "\">");
    s.Zeile("<table border=\"0\" cellpadding=\"2\" cellspacing=\"2\" width=\"100%\">");

    if (e.ZeileZumKalender == 1) {
        s.Zeile("<tr>");
        s.Zeile("<td bgcolor=\"", Hex(e.Titel1Hintergrund), "\">");
        s.Zeile("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\">");
        s.Zeile("<tr>");
        s.Zeile("<td><a href=\"temp.html\" target=\"_self\" title=\"Zum Kalender ", kJahr,
                "\"><img src=\"", p.Up, "\" width=\"14\" height=\"10\" border=\"0\"></a>"
                "<font face=", p.F, p.S1, p.TF, ">&nbsp;Zum Kalender</font></td>");
        if (e.Druckformatseiten == 1) {
            s.Zeile("<td>");
            s.Zeile("<div align=\"right\">");
            s.Zeile("<a  href=\"temp.html\" title=\"Texte im Druckformat anzeigen\">"
                    "<img src=\"xdruckformat.gif\" width=\"18\" height=\"12\" border=\"0\">"
                    "</a></div>");
            s.Zeile("</td>");
        } else {
            s.Zeile("<td>&nbsp;</td>");
        }
        s.Zeile("</tr>").Zeile("</table>").Zeile("</td>").Zeile("</tr>");
    }

    if (e.ZeileTagZurueck == 1) {
        // The sample has no first or last day: both day links are always there.
        s.Zeile("<tr>");
        s.Zeile("<td bgcolor=\"", Hex(e.Titel2Hintergrund), "\">");
        s.Zeile("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\">");
        s.Zeile("<tr>");
        s.Zeile("<td><a href=\"temp.html\" target=\"_self\" title=\"Zur Losung vom Vortag\">"
                "<img src=\"", p.Prev, "\" width=\"10\" height=\"10\" border=\"0\"></a>&nbsp;"
                "<font face=", p.F, p.S1, p.TF, ">&nbsp;Tag zur&uuml;ck</font></td>");
        s.Zeile("<td>");
        s.Zeile("<div align=\"right\">");
        s.Zeile("<font", p.S1, p.TF, " face=", p.F, ">Tag vor&nbsp;&nbsp;</font>"
                "<a href=\"temp.html\" target=\"_self\" title=\"Zur Losung vom n&auml;chsten Tag\">"
                "<img src=\"", p.Next, "\" width=\"10\" height=\"10\" border=\"0\"></a></div>");
        s.Zeile("</td>").Zeile("</tr>").Zeile("</table>").Zeile("</td>").Zeile("</tr>");
    }

    s.Zeile("<tr>");
    s.Zeile("<td>", p.A, "<font face=", p.F, "><font", p.S1, ">Losung und Lehrtext f&uuml;r ",
            SonderzeichenErsetzen(kDatum), "</font></font>", p.AZu, "</td>");
    s.Zeile("</tr>");
    if (e.LeerzeileVorLosung == 1) {
        Leerzeile(s);
    }

    Textzeile(s, p, kLosung, kLosungStelle);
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
    const std::string_view link = Hex(e.Hyperlinkfarbe);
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
    // The sample writes the body's colours without quotes.
    s.Zeile("\t<body bgcolor=", Hex(e.Hintergrundfarbe), " text=", Hex(e.Schriftfarbe),
            " link=", link, " alink=", link, " vlink=", link, ">");
    s.Zeile("\t\t<a name=\"top\"></a>");
    s.Zeile("\t\t<table border=\"0\" cellpadding=\"2\" cellspacing=\"2\" width=\"100%\">");

    if (e.KalenderZeile1 == 1) {
        s.Zeile("\t\t\t<tr>");
        s.Zeile("\t\t\t\t<td width=\"16\" bgcolor=", p.T1, ">", p.SP, "</td>");
        s.Zeile("\t\t\t\t<td bgcolor=", p.T1, "><font face=", p.F, p.S1, p.TF,
                "><b>Die Losungen&nbsp;&nbsp;</b> (weitere <a href=\"#3\" "
                "title=\"Zu den Informationen\">Infos</a> s.u.)</font></td>");
        s.Zeile("\t\t\t</tr>");
    }
    if (e.KalenderZeile2 == 1) {
        s.Zeile("\t\t\t<tr>");
        s.Zeile("\t\t\t\t<td width=\"16\" bgcolor=", p.T2, ">", p.SP, "</td>");
        s.Zeile("\t\t\t\t<td bgcolor=", p.T2, "><font size=\"-3\">&nbsp;</font></td>");
        s.Zeile("\t\t\t</tr>");
    }
    if (e.KalenderZeile1 == 1 || e.KalenderZeile2 == 1) {
        s.Zeile("\t\t\t<tr>");
        s.Zeile("\t\t\t\t<td width=\"16\"></td>");
        s.Zeile("\t\t\t\t<td><font size=\"-3\">&nbsp;</font></td>");
        s.Zeile("\t\t\t</tr>");
    }

    s.Zeile("\t\t\t<tr>");
    s.Zeile("\t\t\t\t<td width=\"16\"></td>");
    s.Zeile("\t\t\t\t<td><font face=", p.F, p.S1, "><b>Kalender ", kJahr,
            "</b>&nbsp;&nbsp;&nbsp;zur Losung von <a href=\"#top\" "
            "title=\"Zur Tageslosung von heute\">heute</a></font></td>");
    s.Zeile("\t\t\t</tr>");
    // The month index keeps all twelve months, though only two follow.
    s.Zeile("\t\t\t<tr>");
    s.Zeile("\t\t\t\t<td width=\"16\"></td>");
    s.Zeile("\t\t\t\t<td><font face=", p.F, p.S2,
            "><a href=\"#1\">[Januar]</a> <a href=\"#2\">[Februar]</a> "
            "<a href=\"#3\">[M&auml;rz]</a> <a href=\"#4\">[April]</a> <a href=\"#5\">[Mai]</a> "
            "<a href=\"#6\">[Juni]</a> <a href=\"#7\">[Juli]</a> <a href=\"#8\">[August]</a> "
            "<a href=\"#9\">[September]</a> <a href=\"#10\">[Oktober]</a> "
            "<a href=\"#11\">[November]</a> <a href=\"#12\">[Dezember]</a>"
            "<br>&nbsp;<a name=\"1\"></a></font></td>");
    s.Zeile("\t\t\t</tr>");

    Monatsanfang(s, p, "Januar", 31, true);
    s.Zeile("\t\t\t\t\t\t<br>").Leerzeile();
    s.Zeile("\t\t\t\t\t\t&nbsp;<a name=\"2\"></a></font></td>");
    s.Zeile("\t\t\t</tr>");

    Monatsanfang(s, p, "Februar", 28, false);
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

std::string ModerneBeispielLosungBauen(const Einstellung& e)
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
    return modern::NurAscii(modern::TagesseiteBauen(a, t, e, modern::Seitenart::Beispiel));
}

std::string ModerneBeispielKalenderBauen(const Einstellung& e)
{
    return modern::NurAscii(modern::KalenderseiteBauen(2002, e, modern::Seitenart::Beispiel));
}

bool BeispieleAktualisieren(const Vorschau& vorschau, const Einstellung& AktEinstellung,
                            Ausgabeform form)
{
    if (form == Ausgabeform::Klassisch) {
        const bool kalender = hBeispielKalenderAktualisieren(vorschau, AktEinstellung);
        const bool losung = hBeispielLosungAktualisieren(vorschau, AktEinstellung);
        return kalender && losung;
    }
    if (vorschau.AktualisierungGesperrt) {
        return false;
    }
    const bool kalender = SeiteSchreiben(vorschau.SystemPfad / BeispielKalenderDatei,
                                         ModerneBeispielKalenderBauen(AktEinstellung));
    const bool losung = SeiteSchreiben(vorschau.SystemPfad / BeispielLosungDatei,
                                       ModerneBeispielLosungBauen(AktEinstellung));
    return kalender && losung;
}

} // namespace vespera
