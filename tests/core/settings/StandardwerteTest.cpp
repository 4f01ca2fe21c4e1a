// Standard look, repair rules and example looks, against values written out from the
// field tables.

#include "settings/Einstellungsliste.h"
#include "settings/Standardwerte.h"
#include "Testhilfen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vespera {
namespace {

// The standard look, field by field.
Einstellung ErwarteterStandard()
{
    // Checks the standard record, the repair of read records and the 23 example looks against
    // values written out here. ErwarteterStandard gives the expected standard field by field, and
    // Zahlfaelle pairs each read number with its repaired value. ErwarteteBeispiele rebuilds each
    // example from that standard plus its own changes. The repair tests start from
    // Standardeinstellung, change one field, call EinstellungNormalisieren and then check that
    // field. For numbers they also check that no other field moved. The last tests compare
    // Beispieleinstellungen and BeispieleinstellungenAnlegen with the rebuilt examples, slot by
    // slot.
    return Einstellung{
        .Name = "",
        .BibelLinks = 1,
        .BibelAusrichtung = 0,
        .BibelQuelle = "../../bibel/",
        .BibelFenster = 2,
        .BibelUebersetzungen = "UE/",
        .Reserve = 0,
        .SbGrundfarbe = 0,
        .SbLinie1 = 0,
        .SbPfeilfarbe = 0,
        .SbLinie4 = 0,
        .SbFace = 0,
        .SbLinie2 = 0,
        .SbLinie3 = 0,
        .SbHintergrund = 0,
        .Schriftfamilie = 0,
        .Schriftfarbe = 1,
        .SchriftGross = 0,
        .Hintergrundfarbe = 9,
        .TextAusrichtung = 0,
        .LeerzeileVorLosung = 1,
        .LeerzeileVorLehrtext = 1,
        .LeerzeileNachLehrtext = 1,
        .TitelSchriftfarbe = 1,
        .Titel1Hintergrund = 40,
        .Titel2Hintergrund = 51,
        .ZeileZumKalender = 1,
        .ZeileTagZurueck = 1,
        .Druckformatseiten = 0,
        .Pfeile = 1,
        .KalenderZeile1 = 1,
        .KalenderZeile2 = 1,
        .Hyperlinkfarbe = 95,
        .LinkAusrichtung = 0,
        .StartseiteLink = 0,
        .StartseiteDatei = "../../index.html",
        .StartseiteFenster = 2,
        .FramesetNachladen = 0,
        .FramesetDatei = "../../index.html",
        .DatenschutzLink = 0,
        .DatenschutzDatei = "../../datenschutz.html",
        .DatenschutzFenster = 2,
    };
}

// A record with every field off its standard value.
Einstellung Verstellt()
{
    Einstellung e;
    // A full stored name, so that resetting to standard must clear it to the empty Name.
    e.Name = "99990000000000    x";
    e.BibelQuelle = "a";
    e.BibelUebersetzungen = "LB/";
    e.StartseiteDatei = e.FramesetDatei = e.DatenschutzDatei = "b";
    e.BibelFenster = e.StartseiteFenster = e.DatenschutzFenster = 3;
    e.Hintergrundfarbe = e.Schriftfarbe = e.Hyperlinkfarbe = 7;
    e.SbGrundfarbe = e.SbLinie1 = e.SbPfeilfarbe = e.SbLinie4 = 5;
    e.SbFace = e.SbLinie2 = e.SbLinie3 = e.SbHintergrund = 5;
    e.Pfeile = 9;
    // Reserve is the field StandardwerteSetzen must leave alone, and 1234 makes that visible.
    e.Reserve = 1234;
    return e;
}

TEST(Standardwerte, setztJedesFeldAusserReserve)
{
    Einstellung e = Verstellt();
    StandardwerteSetzen(e);
    Einstellung erwartet = ErwarteterStandard();
    erwartet.Reserve = 1234; // untouched
    EXPECT_EQ(e, erwartet);
    // Standardeinstellung must equal the record written out above.
    EXPECT_EQ(Standardeinstellung(), ErwarteterStandard());
}

// ---- Repair rules ---------------------------------------------------------------

using Feld16 = std::int16_t Einstellung::*;

// One repair case: the field name for the trace, a pointer to that int16 member, the value as read
// and the value after repair.
struct Zahlfall {
    const char* feld;
    // A pointer to member, applied as e.*zeiger, so one loop can set and read any numeric field.
    Feld16 zeiger;
    std::int16_t gelesen;
    std::int16_t erwartet;
};

const std::vector<Zahlfall>& Zahlfaelle()
{
    // Out-of-range page colours fall back to their own standard: Hyperlinkfarbe 0 becomes 95 and
    // Hintergrundfarbe 0 becomes 9. The three target windows fall back to 2. Flags, alignments,
    // font family and scroll-bar colours fall back to 0. A function-local static builds the table
    // only once.
    static const std::vector<Zahlfall> faelle = {
        // Flags keep exactly 1; anything else becomes 0.
        {"BibelLinks", &Einstellung::BibelLinks, 1, 1},
        {"BibelLinks", &Einstellung::BibelLinks, 2, 0},
        {"BibelLinks", &Einstellung::BibelLinks, -1, 0},
        {"SchriftGross", &Einstellung::SchriftGross, 1, 1},
        {"SchriftGross", &Einstellung::SchriftGross, 7, 0},
        {"LeerzeileVorLosung", &Einstellung::LeerzeileVorLosung, -32768, 0},
        {"LeerzeileVorLehrtext", &Einstellung::LeerzeileVorLehrtext, 3, 0},
        {"LeerzeileNachLehrtext", &Einstellung::LeerzeileNachLehrtext, 32767, 0},
        {"ZeileZumKalender", &Einstellung::ZeileZumKalender, 2, 0},
        {"ZeileTagZurueck", &Einstellung::ZeileTagZurueck, 2, 0},
        {"KalenderZeile1", &Einstellung::KalenderZeile1, -1, 0},
        {"KalenderZeile2", &Einstellung::KalenderZeile2, 5, 0},
        {"StartseiteLink", &Einstellung::StartseiteLink, 1, 1},
        {"StartseiteLink", &Einstellung::StartseiteLink, 2, 0},
        {"FramesetNachladen", &Einstellung::FramesetNachladen, 2, 0},
        {"DatenschutzLink", &Einstellung::DatenschutzLink, 2, 0},
        {"Druckformatseiten", &Einstellung::Druckformatseiten, 2, 0},
        // Alignments 0..2, else 0.
        {"BibelAusrichtung", &Einstellung::BibelAusrichtung, 2, 2},
        {"BibelAusrichtung", &Einstellung::BibelAusrichtung, 3, 0},
        {"TextAusrichtung", &Einstellung::TextAusrichtung, -1, 0},
        {"TextAusrichtung", &Einstellung::TextAusrichtung, 1, 1},
        {"LinkAusrichtung", &Einstellung::LinkAusrichtung, 3, 0},
        // Target windows: the Bible links allow "FrameBibel" (4), the others not.
        {"BibelFenster", &Einstellung::BibelFenster, 4, 4},
        {"BibelFenster", &Einstellung::BibelFenster, 5, 2},
        {"BibelFenster", &Einstellung::BibelFenster, -1, 2},
        {"BibelFenster", &Einstellung::BibelFenster, 0, 0},
        {"StartseiteFenster", &Einstellung::StartseiteFenster, 3, 3},
        {"StartseiteFenster", &Einstellung::StartseiteFenster, 4, 2},
        {"DatenschutzFenster", &Einstellung::DatenschutzFenster, 4, 2},
        {"DatenschutzFenster", &Einstellung::DatenschutzFenster, 0, 0},
        // Font family 0..3: Verdana survives.
        {"Schriftfamilie", &Einstellung::Schriftfamilie, 3, 3},
        {"Schriftfamilie", &Einstellung::Schriftfamilie, 4, 0},
        // Scroll-bar colours 0..140, else 0.
        {"SbGrundfarbe", &Einstellung::SbGrundfarbe, 0, 0},
        {"SbGrundfarbe", &Einstellung::SbGrundfarbe, 140, 140},
        {"SbGrundfarbe", &Einstellung::SbGrundfarbe, 141, 0},
        {"SbLinie1", &Einstellung::SbLinie1, -1, 0},
        {"SbPfeilfarbe", &Einstellung::SbPfeilfarbe, 141, 0},
        {"SbLinie4", &Einstellung::SbLinie4, 200, 0},
        {"SbFace", &Einstellung::SbFace, 141, 0},
        {"SbLinie2", &Einstellung::SbLinie2, 141, 0},
        {"SbLinie3", &Einstellung::SbLinie3, 141, 0},
        {"SbHintergrund", &Einstellung::SbHintergrund, 141, 0},
        {"SbHintergrund", &Einstellung::SbHintergrund, 77, 77},
        // Page colours 1..140 with their own standard.
        {"Hyperlinkfarbe", &Einstellung::Hyperlinkfarbe, 0, 95},
        {"Hyperlinkfarbe", &Einstellung::Hyperlinkfarbe, 141, 95},
        {"Hyperlinkfarbe", &Einstellung::Hyperlinkfarbe, 1, 1},
        {"Hintergrundfarbe", &Einstellung::Hintergrundfarbe, 0, 9},
        {"Hintergrundfarbe", &Einstellung::Hintergrundfarbe, 140, 140},
        {"Schriftfarbe", &Einstellung::Schriftfarbe, 0, 1},
        {"Schriftfarbe", &Einstellung::Schriftfarbe, 141, 1},
        {"TitelSchriftfarbe", &Einstellung::TitelSchriftfarbe, -5, 1},
        {"Titel1Hintergrund", &Einstellung::Titel1Hintergrund, 0, 40},
        {"Titel1Hintergrund", &Einstellung::Titel1Hintergrund, 141, 40},
        {"Titel2Hintergrund", &Einstellung::Titel2Hintergrund, 0, 51},
        {"Titel2Hintergrund", &Einstellung::Titel2Hintergrund, 50, 50},
        // Arrows: 9 stays, everything else is black.
        {"Pfeile", &Einstellung::Pfeile, 9, 9},
        {"Pfeile", &Einstellung::Pfeile, 5, 1},
        {"Pfeile", &Einstellung::Pfeile, 0, 1},
        // Reserve is carried through.
        {"Reserve", &Einstellung::Reserve, -12345, -12345},
    };
    return faelle;
}

TEST(EinstellungNormalisieren, zahlenfelderFolgenDerReparaturtabelle)
{
    for (const Zahlfall& f : Zahlfaelle()) {
        // Each case runs for both record kinds, which share the numeric rules.
        for (Einstellungsart art : {Einstellungsart::Aktuell, Einstellungsart::Gespeichert}) {
            SCOPED_TRACE(std::string(f.feld) + " = " + std::to_string(f.gelesen) +
                         (art == Einstellungsart::Aktuell ? " (current)" : " (saved)"));
            Einstellung e = Standardeinstellung();
            // The record is given a full stored name because the saved kind drops a record with an
            // empty name.
            e.Name = "99990000000000    Test";
            e.*f.zeiger = f.gelesen;
            EinstellungNormalisieren(e, art);
            EXPECT_EQ(e.*f.zeiger, f.erwartet);
            // No other field moves.
            Einstellung rest = e;
            // Undo the field under test and clear Name, which the current kind empties and the
            // saved kind keeps, so rest must equal the standard exactly.
            rest.*f.zeiger = Standardeinstellung().*f.zeiger;
            rest.Name.clear();
            EXPECT_EQ(rest, Standardeinstellung());
        }
    }
}

TEST(EinstellungNormalisieren, textfelderWerdenGetrimmtUndFallenLeerZurueck)
{
    using FeldText = std::string Einstellung::*;
    struct Fall {
        FeldText feld;
        const char* gelesen;
        const char* erwartet;
    };
    // Empty or blank-only text falls back to the field's standard path; any other text loses only
    // its surrounding blanks.
    const Fall faelle[] = {
        {&Einstellung::BibelQuelle, "   ", "../../bibel/"},
        {&Einstellung::BibelQuelle, "", "../../bibel/"},
        {&Einstellung::BibelQuelle, "  ../x/  ", "../x/"},
        {&Einstellung::BibelUebersetzungen, " ", "UE/"},
        {&Einstellung::BibelUebersetzungen, "LB/ ", "LB/"},
        {&Einstellung::StartseiteDatei, "", "../../index.html"},
        {&Einstellung::StartseiteDatei, " start.html", "start.html"},
        {&Einstellung::FramesetDatei, "  ", "../../index.html"},
        {&Einstellung::DatenschutzDatei, "", "../../datenschutz.html"},
        {&Einstellung::DatenschutzDatei, " d\xFC.html ", "d\xFC.html"},
        // Only blanks are trimmed, not tabs.
        {&Einstellung::FramesetDatei, "\tf.html", "\tf.html"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gelesen);
        Einstellung e = Standardeinstellung();
        e.*f.feld = f.gelesen;
        // Text repair is checked for the current kind only.
        EinstellungNormalisieren(e, Einstellungsart::Aktuell);
        EXPECT_EQ(e.*f.feld, f.erwartet);
    }
}

TEST(EinstellungNormalisieren, druckseitenBrauchenDieKalenderzeile)
{
    struct Fall {
        std::int16_t zumKalender, druck, erwartetDruck;
    };
    // Druckformatseiten stays 1 only when it and ZeileZumKalender are both exactly 1; every other
    // pair shown gives 0.
    const Fall faelle[] = {{0, 1, 0}, {1, 1, 1}, {2, 1, 0}, {0, 0, 0}, {1, 2, 0}};
    for (const Fall& f : faelle) {
        Einstellung e = Standardeinstellung();
        e.ZeileZumKalender = f.zumKalender;
        e.Druckformatseiten = f.druck;
        EinstellungNormalisieren(e, Einstellungsart::Aktuell);
        EXPECT_EQ(e.Druckformatseiten, f.erwartetDruck) << f.zumKalender << "/" << f.druck;
    }
}

TEST(EinstellungNormalisieren, namensregeln)
{
    struct Fall {
        Einstellungsart art;
        const char* gelesen;
        const char* erwartet;
        bool behalten;
    };
    // The current kind empties any name and keeps the record. The saved kind trims blanks and
    // drops the record, returning false, when nothing is left.
    const Fall faelle[] = {
        {Einstellungsart::Aktuell, "99990000000000    Blau", "", true},
        {Einstellungsart::Aktuell, "", "", true},
        {Einstellungsart::Gespeichert, "99990000000000    Blau  ", "99990000000000    Blau", true},
        {Einstellungsart::Gespeichert, "  99990000000000    Blau", "99990000000000    Blau", true},
        {Einstellungsart::Gespeichert, "     ", "", false},
        {Einstellungsart::Gespeichert, "", "", false},
        // The prefix alone is not blank: the look stays.
        {Einstellungsart::Gespeichert, "99990000000000    ", "99990000000000", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string("'") + f.gelesen + "'");
        Einstellung e = Standardeinstellung();
        e.Name = f.gelesen;
        // The return value says whether the record is kept.
        EXPECT_EQ(EinstellungNormalisieren(e, f.art), f.behalten);
        EXPECT_EQ(e.Name, f.erwartet);
    }
}

TEST(EinstellungNormalisieren, gueltigerDatensatzBleibtUnveraendert)
{
    // Repairing a valid example changes no field and keeps the record.
    for (Einstellung e : Beispieleinstellungen()) {
        const Einstellung vorher = e;
        EXPECT_TRUE(EinstellungNormalisieren(e, Einstellungsart::Gespeichert));
        EXPECT_EQ(e, vorher) << e.Name;
    }
}

// ---- Example looks --------------------------------------------------------------

std::string Voll(const char* sichtbar)
{
    // The 14 digits and four blanks make the full name, so the visible part starts at the 19th
    // character.
    return std::string("99990000000000    ") + sichtbar;
}

// What slots 1..18 share, before their own row.
Einstellung Gemeinsam(const char* name, std::int16_t titel1, std::int16_t titel2)
{
    // Every example starts from the standard, sets BibelLinks to 0 and sets both title
    // backgrounds; the rows below change the rest.
    Einstellung e = ErwarteterStandard();
    e.Name = Voll(name);
    e.BibelLinks = 0;
    e.Titel1Hintergrund = titel1;
    e.Titel2Hintergrund = titel2;
    return e;
}

std::vector<Einstellung> ErwarteteBeispiele()
{
    // The call order is the slot order: the row pushed at index i is expected in slot i + 1, which
    // is not the sorted list order.
    std::vector<Einstellung> b;
    auto zeile = [&](const char* name, std::int16_t t1, std::int16_t t2,
                     const std::function<void(Einstellung&)>& anders = {}) {
        Einstellung e = Gemeinsam(name, t1, t2);
        // Rows without their own changes pass no function, and an empty std::function tests false.
        if (anders) {
            anders(e);
        }
        b.push_back(e);
    };
    zeile("z.B.: Beige", 36, 47);
    zeile("z.B.: Blau", 91, 105);
    zeile("z.B.: Gelbgr\xFCn", 70, 69);
    zeile("z.B.: Grau", 4, 6);
    zeile("z.B.: Hell", 51, 57);
    zeile("z.B.: Lavendel", 112, 114);
    zeile("z.B.: Lemon", 40, 51);
    zeile("z.B.: Orange", 14, 16);
    zeile("z.B.: Zentriert hell", 51, 51, [](Einstellung& e) {
        // Comma expressions chain the assignments, each setting one field.
        e.TextAusrichtung = 1, e.LinkAusrichtung = 1, e.ZeileZumKalender = 0;
        e.KalenderZeile1 = 0, e.KalenderZeile2 = 0;
    });
    zeile("z.B.: Schreibmaschine", 51, 57, [](Einstellung& e) {
        e.Schriftfamilie = 2, e.TextAusrichtung = 1, e.LinkAusrichtung = 1;
        e.ZeileZumKalender = 0, e.ZeileTagZurueck = 0, e.KalenderZeile1 = 0;
        e.KalenderZeile2 = 0, e.StartseiteLink = 1;
    });
    zeile("z.B.: Reduziert", 9, 9, [](Einstellung& e) {
        e.TextAusrichtung = 1, e.LinkAusrichtung = 1, e.LeerzeileVorLosung = 0;
        e.LeerzeileVorLehrtext = 0, e.ZeileZumKalender = 0, e.ZeileTagZurueck = 0;
        e.KalenderZeile1 = 0, e.KalenderZeile2 = 0;
    });
    zeile("z.B.: Reduziert rechtsb\xFCndig", 17, 17, [](Einstellung& e) {
        e.Hintergrundfarbe = 17, e.Hyperlinkfarbe = 80, e.TextAusrichtung = 2;
        e.LinkAusrichtung = 2, e.LeerzeileVorLehrtext = 0, e.ZeileZumKalender = 0;
        e.ZeileTagZurueck = 0, e.KalenderZeile1 = 0, e.KalenderZeile2 = 0;
    });
    zeile("z.B.: Zeitung", 3, 6, [](Einstellung& e) {
        e.Hyperlinkfarbe = 1, e.Schriftfamilie = 1, e.SchriftGross = 1, e.Druckformatseiten = 1;
    });
    zeile("z.B.: Standard Dunkelblau", 103, 109, [](Einstellung& e) {
        e.Hintergrundfarbe = 92, e.Schriftfarbe = 9, e.Hyperlinkfarbe = 122;
        e.Schriftfamilie = 1, e.SchriftGross = 1;
    });
    zeile("z.B.: Schwarz Neon", 1, 1, [](Einstellung& e) {
        e.Hintergrundfarbe = 1, e.Schriftfarbe = 65, e.TitelSchriftfarbe = 18;
        e.Druckformatseiten = 1, e.KalenderZeile2 = 0, e.Pfeile = 9;
    });
    zeile("z.B.: Schwarz und Gr\xFCn", 65, 64, [](Einstellung& e) {
        e.Hintergrundfarbe = 1, e.Schriftfarbe = 65, e.Hyperlinkfarbe = 18, e.Druckformatseiten = 1;
    });
    zeile("z.B.: Grau in Grau", 3, 4,
          [](Einstellung& e) { e.Hintergrundfarbe = 6, e.Schriftfarbe = 2, e.Hyperlinkfarbe = 1; });
    zeile("z.B.: Braun", 22, 42);

    // One row per scroll-bar example: base, arrow and background colour, then the four line
    // colours.
    struct Sb {
        const char* name;
        std::int16_t grund, pfeil, hinter, l1, l2, l3, l4;
    };
    const Sb sb[] = {
        {"z.B.: Scrollbar Blau 2D", 97, 0, 91, 1, 97, 97, 1},
        {"z.B.: Scrollbar Blau 2D stark", 97, 9, 91, 1, 1, 1, 1},
        {"z.B.: Scrollbar Blau 3D", 105, 0, 0, 0, 0, 0, 0},
        {"z.B.: Scrollbar Blau 3D flach", 105, 0, 0, 111, 105, 105, 104},
        {"z.B.: Scrollbar Blau 3D tief", 105, 9, 0, 1, 100, 9, 100},
    };
    for (const Sb& s : sb) {
        // All five examples share the title colours 91 and 105 of z.B.: Blau and set seven
        // scroll-bar colours, while SbFace stays at its standard 0.
        zeile(s.name, 91, 105, [&](Einstellung& e) {
            e.SbGrundfarbe = s.grund, e.SbPfeilfarbe = s.pfeil, e.SbHintergrund = s.hinter;
            e.SbLinie1 = s.l1, e.SbLinie2 = s.l2, e.SbLinie3 = s.l3, e.SbLinie4 = s.l4;
        });
    }
    return b;
}

TEST(Beispieleinstellungen, dieDreiundzwanzigEinstellungenDerTabellen)
{
    const std::vector<Einstellung> ist = Beispieleinstellungen();
    const std::vector<Einstellung> soll = ErwarteteBeispiele();
    // ASSERT stops here so the loop never indexes past a short result.
    ASSERT_EQ(ist.size(), 23u);
    for (std::size_t i = 0; i < soll.size(); ++i) {
        // The message counts from 1, matching the slot the example takes in the list.
        EXPECT_EQ(ist[i], soll[i]) << "slot " << i + 1 << ": " << soll[i].Name;
    }
}

TEST(Beispieleinstellungen, unterscheidenSichVomStandardInDenBibellinks)
{
    // BibelLinks 0 sets every example apart from the standard, where it is 1.
    for (const Einstellung& e : Beispieleinstellungen()) {
        EXPECT_EQ(e.BibelLinks, 0) << e.Name;
    }
    EXPECT_EQ(Standardeinstellung().BibelLinks, 1);
}

TEST(Beispieleinstellungen, anlegenFuelltDieSlotsDerReiheNachUndListetJedenNamen)
{
    Einstellungsliste liste;
    liste.SlotAnhaengen(Gemeinsam("alt", 1, 1)); // replaced, not kept
    BeispieleinstellungenAnlegen(liste);
    const auto& slots = liste.GespeicherteEinstellungen();
    // The 24 slots are slot 0 and the 23 examples, so the earlier look is gone.
    ASSERT_EQ(slots.size(), 24u);
    EXPECT_EQ(slots[0], Einstellung{});
    const std::vector<Einstellung> soll = ErwarteteBeispiele();
    for (std::size_t i = 0; i < soll.size(); ++i) {
        EXPECT_EQ(slots[i + 1], soll[i]);
    }
    EXPECT_EQ(liste.List1().size(), 23u);
    // Adding the examples selects nothing.
    EXPECT_EQ(liste.Auswahl(), -1);
    // In sorted order Lemon sits at position 8, as in the list tests.
    EXPECT_EQ(liste.List1()[8], Voll("z.B.: Lemon"));
}

} // namespace
} // namespace vespera
