#include "settings/Standardwerte.h"

namespace vespera {

void StandardwerteSetzen(Einstellung& e)
{
    e.Name.clear();
    e.BibelLinks = 1;
    e.BibelAusrichtung = 0;
    e.BibelQuelle = "../../bibel/";
    e.BibelFenster = 2;
    e.BibelUebersetzungen = "UE/";
    e.SbGrundfarbe = 0;
    e.SbLinie1 = 0;
    e.SbPfeilfarbe = 0;
    e.SbLinie4 = 0;
    e.SbFace = 0;
    e.SbLinie2 = 0;
    e.SbLinie3 = 0;
    e.SbHintergrund = 0;
    e.Schriftfamilie = 0;
    e.Schriftfarbe = 1;
    e.SchriftGross = 0;
    e.Hintergrundfarbe = 9;
    e.TextAusrichtung = 0;
    e.LeerzeileVorLosung = 1;
    e.LeerzeileVorLehrtext = 1;
    e.LeerzeileNachLehrtext = 1;
    e.TitelSchriftfarbe = 1;
    e.Titel1Hintergrund = 40;
    e.Titel2Hintergrund = 51;
    e.ZeileZumKalender = 1;
    e.ZeileTagZurueck = 1;
    e.Druckformatseiten = 0;
    e.Pfeile = 1;
    e.KalenderZeile1 = 1;
    e.KalenderZeile2 = 1;
    e.Hyperlinkfarbe = 95;
    e.LinkAusrichtung = 0;
    e.StartseiteLink = 0;
    e.StartseiteDatei = "../../index.html";
    e.StartseiteFenster = 2;
    e.FramesetNachladen = 0;
    e.FramesetDatei = "../../index.html";
    e.DatenschutzLink = 0;
    e.DatenschutzDatei = "../../datenschutz.html";
    e.DatenschutzFenster = 2;
}

Einstellung Standardeinstellung()
{
    Einstellung e;
    StandardwerteSetzen(e);
    return e;
}

} // namespace vespera
