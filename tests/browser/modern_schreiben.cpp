// Writes the modern form of a whole year with the core, for the browser checks, in
// three looks, each under its own output root:
//   <ordner>/standard/   the standard look
//   <ordner>/hell/       a light look: serif, large, centred, no title lines on the day
//                        pages (the navigation at the foot), own privacy and start pages
//   <ordner>/dunkel/     a dark look: white on navy, Verdana, two Bible translations
// each with heute.html, JAHR/losungen.css, JAHR/kalender.html and JAHR/0101.html ...
// JAHR/1231.html for the leap year 2028.

#include "data/Tagestext.h"
#include "text/Datumstexte.h"
#include "generator/Seitenbausteine.h"
#include "modern/Seiten.h"
#include "modern/Stilvorlage.h"
#include "settings/Standardwerte.h"

#include <chrono>
#include <filesystem>
#include <iostream>

using namespace vespera;
namespace fs = std::filesystem;

namespace {

constexpr int kJahr = 2028;

TagestextTeile Text()
{
    TagestextTeile t;
    // The publisher's quotation marks and dashes (Windows-1252 128..159), a reference
    // as the data files hold them, and a bare "&".
    t.Losung = "Der HERR spricht: \x84Ich will euch tr\xF6sten &amp; st\xE4rken.\x93";
    t.LosungStelle = "Jesaja 66,13";
    t.Lehrtext = "Seid fr\xF6hlich in Hoffnung \x96 geduldig in Tr\xFC"
                 "bsal \x85 beharrlich im "
                 "Gebet & in der Liebe.";
    t.LehrtextStelle = "R\xF6mer 12,12";
    t.LehrtextFett = true;
    return t;
}

Einstellung Hell()
{
    Einstellung e = Standardeinstellung();
    e.Hintergrundfarbe = 59;  // Ivory
    e.Schriftfarbe = 63;      // DarkGreen
    e.Hyperlinkfarbe = 10;    // Maroon
    e.Titel1Hintergrund = 75; // Honeydew
    e.Titel2Hintergrund = 85; // MintCream
    e.TitelSchriftfarbe = 63;
    e.Schriftfamilie = 1;
    e.SchriftGross = 1;
    e.TextAusrichtung = 1;
    e.LinkAusrichtung = 2;
    e.BibelAusrichtung = 1;
    e.ZeileZumKalender = 0;
    e.ZeileTagZurueck = 0;
    e.KalenderZeile1 = 0;
    e.DatenschutzLink = 1;
    e.DatenschutzFenster = 3;
    e.StartseiteLink = 1;
    e.StartseiteFenster = 0;
    return e;
}

Einstellung Dunkel()
{
    Einstellung e = Standardeinstellung();
    e.Hintergrundfarbe = 92;  // Navy
    e.Schriftfarbe = 9;       // White
    e.Hyperlinkfarbe = 106;   // LightSkyBlue
    e.Titel1Hintergrund = 96; // MidnightBlue
    e.Titel2Hintergrund = 98; // DarkSlateGray
    e.TitelSchriftfarbe = 16; // Gold
    e.Schriftfamilie = 3;
    e.BibelUebersetzungen = "UE/LB/";
    e.KalenderZeile2 = 0;
    e.SbGrundfarbe = 96;
    e.SbHintergrund = 92;
    return e;
}

void Schreiben(const fs::path& wurzel, const Einstellung& e)
{
    using namespace std::chrono;
    const fs::path jahr = wurzel / std::to_string(kJahr);
    fs::create_directories(jahr);
    SeiteSchreiben(jahr / modern::StilvorlageDatei, modern::StilvorlageBauen(e));
    SeiteSchreiben(jahr / "kalender.html", modern::KalenderseiteBauen(kJahr, e));
    SeiteSchreiben(wurzel / "heute.html", modern::HeuteSeiteBauen(kJahr));
    const sys_days erster{year{kJahr} / January / 1};
    const sys_days letzter{year{kJahr} / December / 31};
    const TagestextTeile t = Text();
    for (sys_days tag = erster; tag <= letzter; tag += days{1}) {
        const year_month_day datum{tag};
        modern::Tagesangaben a;
        a.DatumLang = DatumstitelLang(datum);
        a.DatumKurz = DatumstitelKurz(datum);
        a.Vortag = tag > erster ? HtmlDateiName(year_month_day{tag - days{1}}) : "";
        a.Folgetag = tag < letzter ? HtmlDateiName(year_month_day{tag + days{1}}) : "";
        SeiteSchreiben(jahr / HtmlDateiName(datum), modern::TagesseiteBauen(a, t, e));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: modern_schreiben <ordner>\n";
        return 2;
    }
    const fs::path wurzel = argv[1];
    Schreiben(wurzel / "standard", Standardeinstellung());
    Schreiben(wurzel / "hell", Hell());
    Schreiben(wurzel / "dunkel", Dunkel());
    return 0;
}
