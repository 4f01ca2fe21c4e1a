/*
 * Fills records with the standard look, repairs records read from a settings file, and builds the
 * 23 example looks. Standardeinstellung is the base of every example: Beispielgrundlage adds the
 * name prefix, turns Bible links off and sets the two title colours, and Scrollbarbeispiel adds
 * scroll-bar colours on top. EinstellungNormalisieren clamps each flag, range and path, falling
 * back to the same values StandardwerteSetzen uses, so a repaired field that was out of range ends
 * up with its standard value. BeispieleinstellungenAnlegen empties the model and appends the
 * examples as slots 1..23.
 */
#include "settings/Standardwerte.h"

#include "settings/Einstellungsliste.h"
#include "text/Text.h"

#include <cstdint>
#include <string>

namespace vespera {

// Fields not assigned here keep what the record held. Each value lies inside the range
// EinstellungNormalisieren accepts, so repairing the standard look changes nothing.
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

namespace {

// Highest colour number accepted. Scroll-bar colours may be 0, while the other colours must lie in
// 1..140.
constexpr int kLetzteFarbe = 140;

void Flagge(std::int16_t& wert)
{
    // Anything but 1 becomes 0. Example: 2 or -1 gives 0.
    if (wert != 1) {
        wert = 0;
    }
}

void ImBereich(std::int16_t& wert, int von, int bis, std::int16_t sonst)
{
    // Both bounds are inclusive. Example: BibelFenster 5 with range 0..4 becomes 2; 4 stays.
    if (wert < von || wert > bis) {
        wert = sonst;
    }
}

void Text(std::string& wert, const char* sonst)
{
    // A path made only of blanks trims to "" and so gets the fallback too.
    wert = BlankTrimmen(wert);
    if (wert.empty()) {
        wert = sonst;
    }
}

// Common values of example looks 1..18; each row changes what differs.
Einstellung Beispielgrundlage(const char* name, std::int16_t titel1, std::int16_t titel2)
{
    Einstellung e = Standardeinstellung();
    // The prefix makes the name a full list name; the visible part is the text after it.
    e.Name = std::string(NamensPraefix) + name;
    e.BibelLinks = 0;
    e.Titel1Hintergrund = titel1;
    e.Titel2Hintergrund = titel2;
    return e;
}

struct Scrollbarfarben {
    std::int16_t Grundfarbe, Pfeilfarbe, Hintergrund, Linie1, Linie2, Linie3, Linie4;
};

// Examples 19..23: the standard look without Bible links, blue title lines, and their
// own scroll-bar colours.
Einstellung Scrollbarbeispiel(const char* name, Scrollbarfarben f)
{
    Einstellung e = Beispielgrundlage(name, 91, 105);
    e.SbGrundfarbe = f.Grundfarbe;
    e.SbPfeilfarbe = f.Pfeilfarbe;
    e.SbHintergrund = f.Hintergrund;
    e.SbLinie1 = f.Linie1;
    e.SbLinie2 = f.Linie2;
    e.SbLinie3 = f.Linie3;
    e.SbLinie4 = f.Linie4;
    // Set again here although the standard look already has 0, so each example sets all eight
    // scroll-bar fields.
    e.SbFace = 0;
    return e;
}

} // namespace

bool EinstellungNormalisieren(Einstellung& e, Einstellungsart art)
{
    bool behalten = true;
    // The current look never has a name and is always kept. A saved look loses blanks at both
    // ends, and with no name left it returns false so the caller can drop it.
    if (art == Einstellungsart::Aktuell) {
        e.Name.clear();
    } else {
        e.Name = BlankTrimmen(e.Name);
        behalten = !e.Name.empty();
    }

    for (std::int16_t* flagge :
         {&e.BibelLinks, &e.SchriftGross, &e.LeerzeileVorLosung, &e.LeerzeileVorLehrtext,
          &e.LeerzeileNachLehrtext, &e.ZeileZumKalender, &e.ZeileTagZurueck, &e.Druckformatseiten,
          &e.KalenderZeile1, &e.KalenderZeile2, &e.StartseiteLink, &e.FramesetNachladen,
          &e.DatenschutzLink}) {
        // Flags are forced to 0 or 1 first, so the check below sees only clean values.
        Flagge(*flagge);
    }
    // Print pages are reached through the printer symbol in title line 1.
    if (e.ZeileZumKalender == 0 && e.Druckformatseiten == 1) {
        e.Druckformatseiten = 0;
    }

    ImBereich(e.BibelAusrichtung, 0, 2, 0);
    ImBereich(e.TextAusrichtung, 0, 2, 0);
    ImBereich(e.LinkAusrichtung, 0, 2, 0);
    ImBereich(e.BibelFenster, 0, 4, 2);
    ImBereich(e.StartseiteFenster, 0, 3, 2);
    ImBereich(e.DatenschutzFenster, 0, 3, 2);
    ImBereich(e.Schriftfamilie, 0, 3, 0);
    for (std::int16_t* farbe : {&e.SbGrundfarbe, &e.SbLinie1, &e.SbPfeilfarbe, &e.SbLinie4,
                                &e.SbFace, &e.SbLinie2, &e.SbLinie3, &e.SbHintergrund}) {
        ImBereich(*farbe, 0, kLetzteFarbe, 0);
    }
    ImBereich(e.Hyperlinkfarbe, 1, kLetzteFarbe, 95);
    ImBereich(e.Hintergrundfarbe, 1, kLetzteFarbe, 9);
    ImBereich(e.Schriftfarbe, 1, kLetzteFarbe, 1);
    ImBereich(e.TitelSchriftfarbe, 1, kLetzteFarbe, 1);
    ImBereich(e.Titel1Hintergrund, 1, kLetzteFarbe, 40);
    ImBereich(e.Titel2Hintergrund, 1, kLetzteFarbe, 51);
    // Only 9 and 1 are accepted; 0 or any other value becomes 1.
    if (e.Pfeile != 9) {
        e.Pfeile = 1;
    }

    Text(e.BibelQuelle, "../../bibel/");
    Text(e.BibelUebersetzungen, "UE/");
    Text(e.StartseiteDatei, "../../index.html");
    Text(e.FramesetDatei, "../../index.html");
    Text(e.DatenschutzDatei, "../../datenschutz.html");
    return behalten;
}

// Returns slots in this order, 1 to 23: 18 looks on Beispielgrundlage, then 5 scroll-bar looks.
// The list position of each look comes from sorting, not from this order.
std::vector<Einstellung> Beispieleinstellungen()
{
    std::vector<Einstellung> b;
    b.reserve(23);

    b.push_back(Beispielgrundlage("z.B.: Beige", 36, 47));
    b.push_back(Beispielgrundlage("z.B.: Blau", 91, 105));
    b.push_back(Beispielgrundlage("z.B.: Gelbgr\xFCn", 70, 69));
    b.push_back(Beispielgrundlage("z.B.: Grau", 4, 6));
    b.push_back(Beispielgrundlage("z.B.: Hell", 51, 57));
    b.push_back(Beispielgrundlage("z.B.: Lavendel", 112, 114));
    b.push_back(Beispielgrundlage("z.B.: Lemon", 40, 51));
    b.push_back(Beispielgrundlage("z.B.: Orange", 14, 16));
    {
        Einstellung e = Beispielgrundlage("z.B.: Zentriert hell", 51, 51);
        e.TextAusrichtung = 1;
        e.LinkAusrichtung = 1;
        e.ZeileZumKalender = 0;
        e.KalenderZeile1 = 0;
        e.KalenderZeile2 = 0;
        b.push_back(e);
    }
    {
        Einstellung e = Beispielgrundlage("z.B.: Schreibmaschine", 51, 57);
        e.Schriftfamilie = 2;
        e.TextAusrichtung = 1;
        e.LinkAusrichtung = 1;
        e.ZeileZumKalender = 0;
        e.ZeileTagZurueck = 0;
        e.KalenderZeile1 = 0;
        e.KalenderZeile2 = 0;
        e.StartseiteLink = 1;
        b.push_back(e);
    }
    {
        Einstellung e = Beispielgrundlage("z.B.: Reduziert", 9, 9);
        e.TextAusrichtung = 1;
        e.LinkAusrichtung = 1;
        e.LeerzeileVorLosung = 0;
        e.LeerzeileVorLehrtext = 0;
        e.ZeileZumKalender = 0;
        e.ZeileTagZurueck = 0;
        e.KalenderZeile1 = 0;
        e.KalenderZeile2 = 0;
        b.push_back(e);
    }
    {
        Einstellung e = Beispielgrundlage("z.B.: Reduziert rechtsb\xFCndig", 17, 17);
        e.Hintergrundfarbe = 17;
        e.Hyperlinkfarbe = 80;
        e.TextAusrichtung = 2;
        e.LinkAusrichtung = 2;
        e.LeerzeileVorLehrtext = 0;
        e.ZeileZumKalender = 0;
        e.ZeileTagZurueck = 0;
        e.KalenderZeile1 = 0;
        e.KalenderZeile2 = 0;
        b.push_back(e);
    }
    {
        Einstellung e = Beispielgrundlage("z.B.: Zeitung", 3, 6);
        e.Hyperlinkfarbe = 1;
        e.Schriftfamilie = 1;
        e.SchriftGross = 1;
        e.Druckformatseiten = 1;
        b.push_back(e);
    }
    {
        Einstellung e = Beispielgrundlage("z.B.: Standard Dunkelblau", 103, 109);
        e.Hintergrundfarbe = 92;
        e.Schriftfarbe = 9;
        e.Hyperlinkfarbe = 122;
        e.Schriftfamilie = 1;
        e.SchriftGross = 1;
        b.push_back(e);
    }
    {
        Einstellung e = Beispielgrundlage("z.B.: Schwarz Neon", 1, 1);
        e.Hintergrundfarbe = 1;
        e.Schriftfarbe = 65;
        e.TitelSchriftfarbe = 18;
        e.Druckformatseiten = 1;
        e.KalenderZeile2 = 0;
        e.Pfeile = 9;
        b.push_back(e);
    }
    {
        Einstellung e = Beispielgrundlage("z.B.: Schwarz und Gr\xFCn", 65, 64);
        e.Hintergrundfarbe = 1;
        e.Schriftfarbe = 65;
        e.Hyperlinkfarbe = 18;
        e.Druckformatseiten = 1;
        b.push_back(e);
    }
    {
        Einstellung e = Beispielgrundlage("z.B.: Grau in Grau", 3, 4);
        e.Hintergrundfarbe = 6;
        e.Schriftfarbe = 2;
        e.Hyperlinkfarbe = 1;
        b.push_back(e);
    }
    // The 18th look based on Beispielgrundlage; the five that follow are the scroll-bar looks.
    b.push_back(Beispielgrundlage("z.B.: Braun", 22, 42));

    //                                                  Grund Pfeil Hinterg. L1  L2   L3   L4
    b.push_back(Scrollbarbeispiel("z.B.: Scrollbar Blau 2D", {97, 0, 91, 1, 97, 97, 1}));
    b.push_back(Scrollbarbeispiel("z.B.: Scrollbar Blau 2D stark", {97, 9, 91, 1, 1, 1, 1}));
    b.push_back(Scrollbarbeispiel("z.B.: Scrollbar Blau 3D", {105, 0, 0, 0, 0, 0, 0}));
    b.push_back(
        Scrollbarbeispiel("z.B.: Scrollbar Blau 3D flach", {105, 0, 0, 111, 105, 105, 104}));
    b.push_back(Scrollbarbeispiel("z.B.: Scrollbar Blau 3D tief", {105, 9, 0, 1, 100, 9, 100}));
    return b;
}

void BeispieleinstellungenAnlegen(Einstellungsliste& liste)
{
    // Leeren keeps akt_ and clears the selection; each SlotAnhaengen then sends its own
    // ListeGeaendert, 23 in all.
    liste.Leeren();
    for (const Einstellung& e : Beispieleinstellungen()) {
        liste.SlotAnhaengen(e);
    }
}

} // namespace vespera
