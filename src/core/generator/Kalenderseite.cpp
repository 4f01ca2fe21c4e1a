/*
 * Builds a year's calendar page as one Windows-1252 text and writes it to disk. KalenderseiteBauen
 * assembles the head, body tag, title rows, heading, month bar and twelve months from the shared
 * pieces in Seitenbausteine. It then appends the information section, which closes the table, body
 * and page. hKalenderZumJahrErstellen only hands that text to SeiteSchreiben.
 */
#include "generator/Kalenderseite.h"

#include "generator/Seitenbausteine.h"

#include <string>

namespace vespera {

std::string KalenderseiteBauen(const std::string& Jahr, std::int32_t Tage, const Einstellung& e)
{
    // Derived once, so every piece below uses the same font, sizes, colours and arrows.
    const Platzhalter p(e);
    // Recurring lines: row change R, narrow empty cell N.
    const auto R = [](Seitentext& s) { s.Zeile("\t\t\t</tr>").Zeile("\t\t\t<tr>"); };
    const std::string N = "\t\t\t\t<td width=\"16\"></td>";

    Seitentext s;
    // Reserves the buffer up front so the page, appended line by line, is not reallocated over and
    // over.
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
    s.Zeile("\t", Koerperzeile(e)).Leerzeile().Leerzeile();
    // Only the exact value 1 adds the script; any other value leaves it out.
    if (e.FramesetNachladen == 1) {
        s.Zeile("\t<script src=\"framesetnachladen.js\" language=\"JavaScript\"></script>")
            .Leerzeile();
    }
    s.Zeile("\t\t<a name=\"top\"></a>");
    s.Zeile("\t\t<table border=\"0\" cellpadding=\"2\" cellspacing=\"2\" width=\"100%\">");
    KalenderTitelzeilen(s, e, p, Kalenderart::Jahr);
    // The heading.
    s.Zeile("\t\t\t<tr>");
    s.Zeile("\t\t\t\t<td width=\"16\">&nbsp;</td>");
    KalenderUeberschrift(s, p, Jahr, Kalenderart::Jahr);
    // The month jump line; it sets the anchor of January.
    R(s);
    s.Zeile(N);
    KalenderMonatsleiste(s, p);
    // The months; each sets the anchor of the next one after its days.
    for (int m = 1; m <= 12; ++m) {
        // Closes the row left open before it: for January the month jump line, afterwards the
        // previous month's day links.
        s.Zeile("\t\t\t</tr>");
        // A data file of 366 days gives February its 29th; 365 or fewer keep 28.
        KalenderMonat(s, p, m, Tage > 365, Kalenderart::Jahr);
        if (m < 12) {
            // Closes the day-link cell that KalenderMonat leaves open and sets the anchor the
            // bar's "#2".."#12" links jump to; after January this is name="2".
            s.Zeile("\t\t\t\t\t\t<br>&nbsp;<a name=\"", std::to_string(m + 1),
                    "\"></a></font></td>")
                .Leerzeile();
        } else {
            s.Zeile("\t\t\t\t\t\t<br>&nbsp;</font></td>").Leerzeile();
        }
    }
    // Closes December's day row; KalenderInformationen opens its first row itself.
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
