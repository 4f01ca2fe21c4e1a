/*
 * Builds the two texts that need no data of the year: the today page, whose inline script sends
 * the browser to the current day's page, and the frameset reload script. HeuteSeiteText builds the
 * page once and hands out the same string afterwards. Both writers pass their text to
 * SeiteSchreiben, which counts failures in the optional balance.
 */
#include "generator/HeuteSeite.h"

#include "generator/Seitenbausteine.h"
#include "text/Text.h"

namespace vespera {

namespace {

std::string HeuteSeiteBauen()
{
    Seitentext s;
    s.Zeile("<html>");
    s.Leerzeile();
    s.Zeile("<head>");
    s.Zeile("<meta name=\"robots\" content=\"index\">");
    s.Zeile(
        "<meta name=\"keywords\" content=\"Losung, Tageslosung, Die Losung, Herrnhut, Bibel\">");
    s.Zeile("<meta http-equiv=\"content-type\" content=\"text/html;charset=iso-8859-1\">");
    s.Zeile("<meta name=\"description\" content=\"Automatische Weiterleitung zur aktuellen "
            "Tageslosung der Herrnhuter Br&uuml;dergemeine\">");
    s.Zeile("<meta name=\"author\" content=\"Kallmer\">");
    s.Zeile("<title>Die Losung</title>");
    s.Leerzeile();
    s.Zeile("<script language=\"JavaScript\">");
    s.Zeile("<!--");
    s.Zeile("{");
    // On 5 March 2024, dm 3 becomes "03" and dt 5 becomes "05". The year's last two digits "24"
    // give "2024/0305.html". Taking only the last two digits gives the same result whether getYear
    // returns 124 or 2024.
    s.Zeile("var datei = \"\", d = new Date(), dm = d.getMonth() + 1, dj = d.getYear(), "
            "dt = d.getDate();");
    s.Zeile("if(dm<10) {dm=\"0\"+String(dm)};");
    s.Zeile("if(dt<10) {dt=\"0\"+String(dt)}; ");
    s.Zeile("datei=String(dj);");
    s.Zeile("datei=datei.substr(datei.length-2,2);");
    s.Zeile("datei=\"20\"+datei+\"/\"+dm+dt+\".html\";");
    s.Zeile("window.document.location.replace(datei);");
    s.Zeile("}");
    s.Leerzeile();
    s.Zeile("//-->");
    s.Zeile("</script>");
    s.Zeile("</head>");
    s.Leerzeile();
    s.Zeile("<body bgcolor=\"#ffffff\">");
    s.Zeile("<p></p>");
    s.Zeile("</body>");
    s.Leerzeile();
    s.Zeile("</html>");
    s.Leerzeile();
    return s.Nehmen();
}

} // namespace

const std::string& HeuteSeiteText()
{
    // The function-local static is built on the first call and reused after that, so every caller
    // gets the same bytes.
    static const std::string text = HeuteSeiteBauen();
    return text;
}

void hHeuteSeiteErstellen(const std::filesystem::path& LosungPfad, Schreibbilanz* bilanz)
{
    SeiteSchreiben(LosungPfad / "heute.html", HeuteSeiteText(), bilanz);
}

std::string FramesetScriptText(const Einstellung& e)
{
    // Only the value 0 turns the script off; any other value goes on to the file name.
    if (e.FramesetNachladen == 0) {
        return {};
    }
    const std::string datei = BlankTrimmen(e.FramesetDatei);
    if (datei.empty()) {
        return {};
    }
    Seitentext s;
    s.Zeile("//<--!");
    // When the page is shown outside any frame (top equals self), the browser loads the named
    // frameset file instead. The trimmed name is inserted between the quotes as it stands.
    s.Zeile("if (top.location == self.location) top.location.href = \"", datei, "\";");
    s.Zeile("//-->");
    return s.Nehmen();
}

void hScriptFramesetNachladen(const std::filesystem::path& Pfad, const Einstellung& e,
                              Schreibbilanz* bilanz)
{
    // Both names are deleted before anything is written. That way a look with the option off or an
    // empty name leaves no old script behind. "framesetnachladenx.js" is only ever deleted here,
    // never written.
    DateiLoeschen(Pfad / "framesetnachladen.js");
    DateiLoeschen(Pfad / "framesetnachladenx.js");
    const std::string script = FramesetScriptText(e);
    if (!script.empty()) {
        SeiteSchreiben(Pfad / "framesetnachladen.js", script, bilanz);
    }
}

} // namespace vespera
