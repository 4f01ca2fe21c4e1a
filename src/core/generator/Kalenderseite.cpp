#include "generator/Kalenderseite.h"

#include "generator/Seitenbausteine.h"

#include <array>

namespace vespera {

namespace {

struct Monat {
    std::string_view Titel;
    int Tage;
};

constexpr std::array<Monat, 12> kMonate = {{
    {"Januar", 31},
    {"Februar", 28},
    {"M&auml;rz", 31},
    {"April", 30},
    {"Mai", 31},
    {"Juni", 30},
    {"Juli", 31},
    {"August", 31},
    {"September", 30},
    {"Oktober", 31},
    {"November", 30},
    {"Dezember", 31},
}};

// Month or day in two digits (1..31).
std::string ZweiStellen(int zahl)
{
    return {static_cast<char>('0' + zahl / 10), static_cast<char>('0' + zahl % 10)};
}

} // namespace

std::string KalenderseiteBauen(const std::string& Jahr, std::int32_t Tage,
                               const Einstellung& e)
{
    const Platzhalter p(e);
    const std::string body = "\t<body bgcolor=\"" + std::string(Hex(e.Hintergrundfarbe)) +
                             "\" text=\"" + std::string(Hex(e.Schriftfarbe)) + "\" link=\"" +
                             std::string(Hex(e.Hyperlinkfarbe)) + "\" alink=\"" +
                             std::string(Hex(e.Hyperlinkfarbe)) + "\" vlink=\"" +
                             std::string(Hex(e.Hyperlinkfarbe)) + "\">";
    // Recurring lines: row change R, narrow empty cell N, arrow cell to the top.
    const auto R = [](Seitentext& s) { s.Zeile("\t\t\t</tr>").Zeile("\t\t\t<tr>"); };
    const std::string N = "\t\t\t\t<td width=\"16\"></td>";
    const std::string pfeilzelle = "\t\t\t\t<td width=\"16\" bgcolor=\"" + p.T2 +
                                   "\"><a href=\"#top\" title=\"Zum Seitenanfang\"><img src=\"" +
                                   p.Up + "\" width=\"14\" height=\"10\" border=\"0\"></a></td>";

    Seitentext s;
    s.Reservieren(40000);
    s.Zeile("<html>").Leerzeile();
    s.Zeile("\t<head>");
    s.Zeile("\t\t<meta name=\"robots\" content=\"index\">");
    s.Zeile("\t\t<meta name=\"keywords\" content=\"Losung, Die Losung, Tageslosung, "
            "Losungskalender\">");
    s.Zeile("\t\t<meta http-equiv=\"content-type\" content=\"text/html;charset=iso-8859-1\">");
    s.Zeile("\t\t<title>Losungskalender ", Jahr, "</title>");
    s.Zeile("\t\t<meta name=\"author\" content=\"Kallmer\">");
    s.Zeile("\t\t<meta name=\"description\" content=\"&Uuml;bersichtskalender zu den Losungen ",
            Jahr, "\" > ");
    s.Text(p.Stil);
    s.Zeile("\t</head>").Leerzeile();
    s.Zeile(body).Leerzeile().Leerzeile();
    if (e.FramesetNachladen == 1) {
        s.Zeile("\t<script src=\"framesetnachladen.js\" language=\"JavaScript\"></script>")
            .Leerzeile();
    }
    s.Zeile("\t\t<a name=\"top\"></a>");
    s.Zeile("\t\t<table border=\"0\" cellpadding=\"2\" cellspacing=\"2\" width=\"100%\">");
    if (e.KalenderZeile1 == 1) {
        s.Zeile("\t\t\t<tr>");
        s.Zeile("\t\t\t\t<td width=\"16\" bgcolor=\"", p.T1, "\">", p.SP, "</td>");
        s.Zeile("\t\t\t\t<td bgcolor=\"", p.T1, "\"><font face=", p.F, p.S1, p.TF,
                "><b>Die Losungen&nbsp;&nbsp;</b> (weitere <a href=\"#info\" "
                "title=\"Zu den Informationen\">Infos</a> s.u.)</font></td>");
        s.Zeile("\t\t\t</tr>");
    }
    if (e.KalenderZeile2 == 1) {
        s.Zeile("\t\t\t<tr>");
        s.Zeile("\t\t\t\t<td width=\"16\" bgcolor=\"", p.T2, "\">", p.SP, "</td>");
        s.Zeile("\t\t\t\t<td bgcolor=\"", p.T2, "\"><font size=\"-3\">&nbsp;</font></td>");
        s.Zeile("\t\t\t</tr>");
    }
    if (e.KalenderZeile1 == 1 || e.KalenderZeile2 == 1) {
        s.Zeile("\t\t\t<tr>");
        s.Zeile("\t\t\t\t<td width=\"16\">&nbsp;</td>");
        s.Zeile("\t\t\t\t<td><font size=\"-1\">&nbsp;</font></td>");
        s.Zeile("\t\t\t</tr>");
    }
    // The heading.
    s.Zeile("\t\t\t<tr>");
    s.Zeile("\t\t\t\t<td width=\"16\">&nbsp;</td>");
    s.Zeile("\t\t\t\t<td><font face=", p.F, p.S1, "><b>Kalender ", Jahr,
            "</b>&nbsp;&nbsp;&nbsp;zur Losung von <a href=\"../heute.html\" target=\"_self\" "
            "title=\"Zur Tageslosung von heute\">heute</a></font></td>");
    // The month jump line; it sets the anchor of January.
    R(s);
    s.Zeile(N);
    s.Zeile("\t\t\t\t<td><font face=", p.F, p.S2,
            "><a href=\"#1\">[Januar]</a> <a href=\"#2\">[Februar]</a> "
            "<a href=\"#3\">[M&auml;rz]</a> <a href=\"#4\">[April]</a> <a href=\"#5\">[Mai]</a> "
            "<a href=\"#6\">[Juni]</a> <a href=\"#7\">[Juli]</a> <a href=\"#8\">[August]</a> "
            "<a href=\"#9\">[September]</a> <a href=\"#10\">[Oktober]</a> "
            "<a href=\"#11\">[November]</a> <a href=\"#12\">[Dezember]</a>"
            "<br>&nbsp;<a name=\"1\"></a></font></td>");
    // The months; each sets the anchor of the next one after its days.
    for (int m = 1; m <= 12; ++m) {
        const Monat& monat = kMonate[static_cast<std::size_t>(m - 1)];
        const int tage = (m == 2 && Tage > 365) ? 29 : monat.Tage;
        R(s);
        s.Zeile(pfeilzelle);
        s.Zeile("\t\t\t\t<td bgcolor=\"", p.T2, "\"><font face=", p.F, p.S1, p.TF, ">",
                monat.Titel, "</font></td>");
        R(s);
        s.Zeile(N);
        s.Zeile("\t\t\t\t<td><font face=", p.F, p.S2, ">");
        const std::string mm = ZweiStellen(m);
        for (int d = 1; d <= tage; ++d) {
            const std::string dd = ZweiStellen(d);
            s.Zeile("<a href=\"", mm, dd, ".html\" target=\"_self\" title=\"Zum Losungstext\">[",
                    dd, "]</a>", (m == 1 && d <= 14) ? " " : "");
        }
        if (m < 12) {
            s.Zeile("\t\t\t\t\t\t<br>&nbsp;<a name=\"", std::to_string(m + 1),
                    "\"></a></font></td>")
                .Leerzeile();
        } else {
            s.Zeile("\t\t\t\t\t\t<br>&nbsp;</font></td>").Leerzeile();
        }
    }
    s.Zeile("\t\t\t</tr>");
    s.Text(KalenderInformationen(e, p, Kalenderart::Jahr));
    return s.Nehmen();
}

void hKalenderZumJahrErstellen(const std::string& Jahr, std::int32_t Tage,
                               const std::filesystem::path& PfadDatei, const Einstellung& e,
                               Schreibbilanz* bilanz)
{
    SeiteSchreiben(PfadDatei, KalenderseiteBauen(Jahr, Tage, e), bilanz);
}

} // namespace vespera
