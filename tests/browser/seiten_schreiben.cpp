// Writes pages of the web edition with the core into a folder, for the browser tests:
//   <ordner>/index.html                 a frameset of the site owner (written here)
//   <ordner>/start.html                 a plain page to start the history from
//   <ordner>/losung/heute.html          the today page
//   <ordner>/losung/2025/0301.html      day pages with print pages, the print button
//   <ordner>/losung/2025/d0301.html     and the frameset reload script;
//   <ordner>/losung/2025/0305.html      the days the today page forwards to
//   <ordner>/losung/2028/0229.html
//   <ordner>/losung/2025/kalender.html  the calendar of a common year

#include "data/Tagestext.h"
#include "generator/HeuteSeite.h"
#include "generator/Kalenderseite.h"
#include "generator/Seitenbausteine.h"
#include "generator/Tagesseite.h"
#include "settings/Standardwerte.h"

#include <filesystem>
#include <iostream>

using namespace vespera;

namespace {

TagestextTeile Text()
{
    TagestextTeile t;
    // With the publisher's quotation marks and dashes, Windows-1252 128..159.
    t.Losung = "Der HERR spricht: \x84Ich will euch tr\xF6sten.\x93";
    t.LosungStelle = "Jesaja 66,13";
    t.Lehrtext = "Seid fr\xF6hlich in Hoffnung \x96 geduldig in Tr\xFC"
                 "bsal \x85 \x82"
                 "beharrlich\x91 "
                 "im Gebet.";
    t.LehrtextStelle = "R\xF6mer 12,12";
    t.LehrtextFett = true;
    return t;
}

TagesseitenArgumente Tag(const std::filesystem::path& ordner, const char* jahr, int tage, int nr,
                         const char* lang, const char* kurz, const char* datei, const char* zurueck,
                         const char* vor)
{
    TagesseitenArgumente a;
    a.Jahr = jahr;
    a.Tage = tage;
    a.DatensatzID = nr;
    a.DatumstitelLang = lang;
    a.DatumstitelKurz = kurz;
    a.Pfad = ordner;
    a.HtmlDateiName = datei;
    a.HtmlTagZurueck = zurueck;
    a.HtmlTagVor = vor;
    return a;
}

void TagSchreiben(const TagesseitenArgumente& a, const Einstellung& e)
{
    const TagestextTeile t = Text();
    SeiteSchreiben(a.Pfad / a.HtmlDateiName, TagesseiteBauen(a, t, e));
    if (e.Druckformatseiten == 1) {
        SeiteSchreiben(a.Pfad / ("d" + a.HtmlDateiName), DruckformatseiteBauen(a, t, e));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: seiten_schreiben <ordner>\n";
        return 2;
    }
    const std::filesystem::path wurzel = argv[1];
    const auto losung = wurzel / "losung";
    const auto j2025 = losung / "2025";
    const auto j2028 = losung / "2028";
    std::filesystem::create_directories(j2025);
    std::filesystem::create_directories(j2028);

    // The site owner's frameset, two folders above the year folders ("../../index.html").
    SeiteSchreiben(wurzel / "index.html",
                   "<html><head><title>Rahmen</title></head>\r\n"
                   "<frameset cols=\"30%,*\"><frame name=\"links\" src=\"about:blank\">"
                   "<frame name=\"inhalt\" src=\"losung/2025/0301.html\"></frameset></html>\r\n");

    SeiteSchreiben(wurzel / "start.html",
                   "<html><head><title>Start</title></head><body></body></html>\r\n");

    Einstellung e = Standardeinstellung();
    e.Druckformatseiten = 1;
    e.FramesetNachladen = 1;
    hHeuteSeiteErstellen(losung);
    TagSchreiben(Tag(j2025, "2025", 365, 60, "Samstag, 1. M\xE4rz 2025", "01.03.2025", "0301.html",
                     "0228.html", "0302.html"),
                 e);
    TagSchreiben(Tag(j2025, "2025", 365, 64, "Mittwoch, 5. M\xE4rz 2025", "05.03.2025", "0305.html",
                     "0304.html", "0306.html"),
                 Standardeinstellung());
    TagSchreiben(Tag(j2028, "2028", 366, 60, "Dienstag, 29. Februar 2028", "29.02.2028",
                     "0229.html", "0228.html", "0301.html"),
                 Standardeinstellung());
    hScriptFramesetNachladen(j2025, e);
    e.DatenschutzLink = 1;
    hKalenderZumJahrErstellen("2025", 365, j2025 / "kalender.html", e);
    return 0;
}
