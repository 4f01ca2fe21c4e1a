// The saved-looks list model: order of the entries, selection and choosing, saving,
// deleting, the two resets and the run's entry.

#include "settings/Einstellungsliste.h"
#include "settings/Standardwerte.h"
#include "Testhilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vespera {
namespace {

using test::Look;
using test::Voll;

// Exercises the list of saved looks, which keeps two parallel stores: List1, the full names sorted
// by ListenVergleich, and a vector of slots whose index 0 holds an empty record and whose later
// indexes hold looks in the order they were added. Because of this, a list position and a slot
// index usually differ. Choosing an entry copies its slot into the current look and fires the
// first observer. Saving, deleting, the two resets and the run's entry then change slots, entries
// and selection together. Sichtbar reduces the list to visible names and Zaehler counts observer
// calls, so each test can check order, selection and notifications after a single action.
std::vector<std::string> Sichtbar(const Einstellungsliste& liste)
{
    std::vector<std::string> namen;
    // List1 holds full stored names; SichtbarerName drops everything before the 19th character,
    // leaving the part a user sees.
    for (const std::string& eintrag : liste.List1()) {
        namen.push_back(SichtbarerName(eintrag));
    }
    return namen;
}

// Counts what the model tells its owner.
struct Zaehler {
    // Raised by the first observer, which fires when the current look is replaced by a loaded one.
    int akt = 0;
    // Raised by the second observer; choosing an entry raises it at least once, so tests check it
    // with a lower bound only.
    int liste = 0;
    void Anmelden(Einstellungsliste& l)
    {
        // The lambdas capture this, so the counter must outlive the list's use of it; assigning z
        // = {} keeps the same object and only zeroes both counts.
        l.BeobachterSetzen({[this] { ++akt; }, [this] { ++liste; }});
    }
};

// ---- Order ------------------------------------------------------------------------

TEST(ListenVergleich, deutscheAlphabetischeOrdnungMitByteordnungBeiGleichstand)
{
    struct Fall {
        const char* vorher;
        const char* nachher;
    };
    // Each pair must compare less one way and not the other. The last three pairs are full run
    // names: one whose digits sort before the 99990000000000 prefix of named looks, and two runs
    // ordered by their leading digits.
    const Fall faelle[] = {
        {"Blau", "blau"},  // same letters: byte order, upper case first
        {"blau", "Braun"}, // case ignored otherwise
        {"apfel", "Birne"},
        {"Bar", "B\xE4r"}, // "ä" right after "a" ...
        {"B\xE4r", "Bas"}, // ... and before "as"
        {"\xE4hnlich", "Zebra"},
        {"Ofen", "\xD6l"}, // "Ö" as "O"
        {"\xFC"
         "ber",
         "Vogel"},
        {"Strasse", "Stra\xDF"
                    "e"}, // "ß" as "ss", ties by bytes
        {"Stra\xDF"
         "e",
         "Strast"},
        {"Grau", "Grau in Grau"}, // a prefix first
        {"z.B.: Gelbgr\xFCn", "z.B.: Grau"},
        {"11122026230335    f\xFCr 2024: 11.12.2026 23:03:35", "99990000000000    Aaa"},
        {"31122026230335    f\xFCr 2024: 31.12.2026 23:03:35", "99990000000000    !"},
        {"01012027000000    f\xFCr 2027", "02012027000000    f\xFCr 2027"},
    };
    for (const Fall& f : faelle) {
        EXPECT_TRUE(ListenVergleich(f.vorher, f.nachher)) << f.vorher << " < " << f.nachher;
        EXPECT_FALSE(ListenVergleich(f.nachher, f.vorher)) << f.nachher << " > " << f.vorher;
    }
    // A name is not less than itself, so the comparison is a strict ordering fit for sorting.
    EXPECT_FALSE(ListenVergleich("Blau", "Blau"));
}

TEST(Einstellungsliste, beispielnamenSortiertMitZitroneAnPositionAcht)
{
    Einstellungsliste liste;
    // Fills slots 1 to 23 with the examples and lists their names in sorted order.
    BeispieleinstellungenAnlegen(liste);
    // Sorted order is not slot order. Lemon is the seventh example (slot 7), but Braun and Grau in
    // Grau sort ahead of it, so its list position is 8.
    const std::vector<std::string> erwartet = {
        "z.B.: Beige",
        "z.B.: Blau",
        "z.B.: Braun",
        "z.B.: Gelbgr\xFCn",
        "z.B.: Grau",
        "z.B.: Grau in Grau",
        "z.B.: Hell",
        "z.B.: Lavendel",
        "z.B.: Lemon",
        "z.B.: Orange",
        "z.B.: Reduziert",
        "z.B.: Reduziert rechtsb\xFCndig",
        "z.B.: Schreibmaschine",
        "z.B.: Schwarz Neon",
        "z.B.: Schwarz und Gr\xFCn",
        "z.B.: Scrollbar Blau 2D",
        "z.B.: Scrollbar Blau 2D stark",
        "z.B.: Scrollbar Blau 3D",
        "z.B.: Scrollbar Blau 3D flach",
        "z.B.: Scrollbar Blau 3D tief",
        "z.B.: Standard Dunkelblau",
        "z.B.: Zeitung",
        "z.B.: Zentriert hell",
    };
    EXPECT_EQ(Sichtbar(liste), erwartet);

    liste.Auswaehlen(8);
    EXPECT_EQ(liste.AusgewaehlterText(), Voll("z.B.: Lemon"));
    // Choosing position 8 loads slot 7 whole, its full name included, into the current look.
    EXPECT_EQ(liste.AktEinstellung(), liste.GespeicherteEinstellungen()[7]);
}

TEST(Einstellungsliste, einfuegenBehaeltDieAuswahl)
{
    Einstellungsliste liste;
    // This creates slots 1 and 2, and the list reads M, Z.
    liste.SlotAnhaengen(Look("M", 2));
    liste.SlotAnhaengen(Look("Z", 3));
    liste.Auswaehlen(1); // "Z"
    // A sorts before Z, so the selected entry moves from position 1 to 2 and the selection index
    // follows it.
    liste.SlotAnhaengen(Look("A", 4));
    EXPECT_EQ(liste.Auswahl(), 2);
    EXPECT_EQ(liste.AusgewaehlterText(), Voll("Z"));
    liste.SlotAnhaengen(Look("Zz", 5)); // after the selection: it stays
    EXPECT_EQ(liste.Auswahl(), 2);
}

TEST(Einstellungsliste, gleicheNamenStehenNebeneinander)
{
    Einstellungsliste liste;
    // This creates slots 1 to 4: blau, Gelb, Blau, Blau.
    liste.SlotAnhaengen(Look("blau", 2));
    liste.SlotAnhaengen(Look("Gelb", 3));
    liste.SlotAnhaengen(Look("Blau", 4));
    liste.SlotAnhaengen(Look("Blau", 5));
    // Case is ignored first, so all three spellings gather before Gelb; among them byte order puts
    // the upper-case Blau entries first.
    EXPECT_EQ(Sichtbar(liste), (std::vector<std::string>{"Blau", "Blau", "blau", "Gelb"}));
    // Both "Blau" entries lead to the first slot of that name.
    EXPECT_EQ(liste.SlotZuText(Voll("Blau")), 3);
    // The match is exact, case included, so blau finds slot 1.
    EXPECT_EQ(liste.SlotZuText(Voll("blau")), 1);
    // No slot has this exact name, so the result is 0, the index of the empty slot.
    EXPECT_EQ(liste.SlotZuText(Voll("BLAU")), 0);
}

TEST(Einstellungsliste, vieleAufEinmalAnhaengenGleichtEinzelnAnhaengen)
{
    // The existing names include a duplicate M. The new batch adds more duplicates, case variants,
    // an empty name and a name with an escaped byte, so ties and sorting in the batch path are
    // exercised.
    const std::vector<std::string> vorhanden = {"M", "blau", "M", "Zebra"};
    const std::vector<std::string> neu = {"Blau", "M", "\xC4pfel", "a", "M", "blau", "", "Apfel"};
    // Every starting selection is tried, from none (-1) to the last of the four entries, because
    // the batch must move the selection exactly as single inserts do.
    for (int auswahl = -1; auswahl < 4; ++auswahl) {
        SCOPED_TRACE(auswahl);
        Einstellungsliste einzeln, zusammen;
        // Both lists start the same way: same names, colours 1 to 4 and the same selection.
        for (Einstellungsliste* l : {&einzeln, &zusammen}) {
            std::int16_t farbe = 1;
            for (const std::string& name : vorhanden) {
                l->SlotAnhaengen(Look(name, farbe++));
            }
            l->Auswaehlen(auswahl);
        }
        std::vector<Einstellung> looks;
        // New looks take colours from 50 on, so slot contents show which look landed where.
        std::int16_t farbe = 50;
        for (const std::string& name : neu) {
            einzeln.SlotAnhaengen(Look(name, farbe));
            looks.push_back(Look(name, farbe++));
        }
        // One batch call must leave entries, slots and selection exactly as the eight single calls
        // did.
        zusammen.SlotsAnhaengen(looks);
        EXPECT_EQ(zusammen.List1(), einzeln.List1());
        EXPECT_EQ(zusammen.GespeicherteEinstellungen(), einzeln.GespeicherteEinstellungen());
        EXPECT_EQ(zusammen.Auswahl(), einzeln.Auswahl());
    }
}

// ---- Selection and choosing -------------------------------------------------------

TEST(Einstellungsliste, waehlenKopiertDenSlotInDieAktuelleEinstellung)
{
    Einstellungsliste liste;
    Zaehler z;
    z.Anmelden(liste);
    liste.SlotAnhaengen(Look("B", 20));
    liste.SlotAnhaengen(Look("A", 10));
    // Appending may already notify, so the counts are zeroed and the counter is registered again
    // before the action under test.
    z = {};
    z.Anmelden(liste);

    // Sorted, the list reads A, B; B was appended first and so sits in slot 1.
    liste.Auswaehlen(1); // "B", slot 1
    EXPECT_EQ(liste.AktEinstellung(), Look("B", 20));
    // One choice replaces the current look exactly once.
    EXPECT_EQ(z.akt, 1);
    EXPECT_GE(z.liste, 1);
}

TEST(Einstellungsliste, positionAusserhalbDerListeWaehltNichtsUndBehaeltDieEinstellung)
{
    // -1 and -2 lie below the list, and 2, 3 and 100 lie past its two entries. Each of them clears
    // the selection to -1 without loading a slot.
    for (int position : {-1, 2, 3, 100, -2}) {
        SCOPED_TRACE(position);
        Einstellungsliste liste;
        liste.SlotAnhaengen(Look("A", 10));
        liste.SlotAnhaengen(Look("B", 20));
        liste.Auswaehlen(0);
        liste.AktEinstellung().Schriftfarbe = 33; // edited after choosing
        Zaehler z;
        z.Anmelden(liste);
        liste.Auswaehlen(position);
        EXPECT_EQ(liste.Auswahl(), -1);
        EXPECT_EQ(liste.AktEinstellung().Schriftfarbe, 33);
        // No akt notification is fired, and the edited colour 33 survives because nothing was
        // loaded.
        EXPECT_EQ(z.akt, 0);
    }
}

TEST(Einstellungsliste, waehlenWirdUebergangenWaehrendEinLaufVermerkt)
{
    Einstellungsliste liste;
    liste.SlotAnhaengen(Look("A", 10));
    const Einstellung vorher = liste.AktEinstellung();
    Zaehler z;
    z.Anmelden(liste);
    // While a run is marked, Auswaehlen still sets the selection but skips the load.
    liste.LaufAktivSetzen(true);
    liste.Auswaehlen(0);
    EXPECT_EQ(liste.Auswahl(), 0);             // the entry is selected ...
    EXPECT_EQ(liste.AktEinstellung(), vorher); // ... but not loaded
    EXPECT_EQ(z.akt, 0);
    liste.LaufAktivSetzen(false);
    // Once the run mark is off, Waehlen loads the entry that is already selected, with no new
    // position needed.
    liste.Waehlen();
    EXPECT_EQ(liste.AktEinstellung(), Look("A", 10));
}

TEST(Einstellungsliste, eintragOhneSlotAendertNichts)
{
    Einstellungsliste liste;
    // This adds a list entry with no matching slot, and choosing it must leave the current look as
    // it was.
    liste.EintragEinfuegen(Voll("Nur in der Liste"));
    const Einstellung vorher = liste.AktEinstellung();
    liste.Auswaehlen(0);
    EXPECT_EQ(liste.AktEinstellung(), vorher);
}

// ---- Saving ----------------------------------------------------------------------

TEST(Einstellungsliste, speichernUnterNeuemNamenHaengtAnWaehltAusUndBehaeltDieEinstellung)
{
    Einstellungsliste liste;
    liste.SlotAnhaengen(Look("A", 10));
    liste.SlotAnhaengen(Look("C", 30));
    // The edit is saved as it stands; saving only gives the copy the full form of the name.
    liste.AktEinstellung().Hintergrundfarbe = 77;
    Einstellung erwartet = liste.AktEinstellung();
    erwartet.Name = Voll("B \xE4");

    EXPECT_FALSE(liste.NameVorhanden("B \xE4"));
    // Leading and trailing blanks are trimmed before the name is checked and stored, so
    // NameVorhanden with the bare name turns true afterwards.
    EXPECT_TRUE(liste.SpeichernUnter("  B \xE4 "));
    // The four slots are slot 0, A, C and the new look. The new one is appended as slot 3 even
    // though its entry sorts between A and C.
    ASSERT_EQ(liste.GespeicherteEinstellungen().size(), 4u);
    EXPECT_EQ(liste.GespeicherteEinstellungen()[3], erwartet);
    EXPECT_EQ(Sichtbar(liste), (std::vector<std::string>{"A", "B \xE4", "C"}));
    // Position 1 is the new entry in the list A, new, C.
    EXPECT_EQ(liste.Auswahl(), 1);
    EXPECT_EQ(liste.AktEinstellung(), erwartet); // the chosen entry: same look, full name
    EXPECT_TRUE(liste.NameVorhanden("B \xE4"));
}

TEST(Einstellungsliste, speichernUnterVorhandenemNamenUeberschreibtSeinenErstenSlot)
{
    Einstellungsliste liste;
    liste.SlotAnhaengen(Look("A", 10));
    liste.SlotAnhaengen(Look("B", 20));
    liste.SlotAnhaengen(Look("B", 25)); // a second slot of that name, from a file
    // The current look carries its own name, X, and saving replaces it with the full form of B.
    liste.AktEinstellung() = Look("X", 99);

    // B already exists, so its first slot (slot 2) is overwritten and no slot or entry is added;
    // slot 3 keeps colour 25.
    EXPECT_TRUE(liste.SpeichernUnter("B"));
    const auto& slots = liste.GespeicherteEinstellungen();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[2], Look("B", 99));
    EXPECT_EQ(slots[3], Look("B", 25));
    EXPECT_EQ(liste.List1().size(), 3u);
    EXPECT_EQ(liste.Auswahl(), 1); // the first "B" entry
    EXPECT_EQ(liste.AktEinstellung(), Look("B", 99));
}

TEST(Einstellungsliste, namenDieSichNurInGrossschreibungUnterscheidenSindZweiEinstellungen)
{
    Einstellungsliste liste;
    liste.AktEinstellung().Hintergrundfarbe = 1;
    liste.SpeichernUnter("Blau");
    EXPECT_FALSE(liste.NameVorhanden("blau")); // no overwrite question
    liste.AktEinstellung().Hintergrundfarbe = 2;
    // A second slot is created because the names differ in case; byte order then puts Blau before
    // blau.
    liste.SpeichernUnter("blau");
    ASSERT_EQ(liste.GespeicherteEinstellungen().size(), 3u);
    EXPECT_EQ(liste.GespeicherteEinstellungen()[1].Hintergrundfarbe, 1);
    EXPECT_EQ(liste.GespeicherteEinstellungen()[2].Hintergrundfarbe, 2);
    EXPECT_EQ(Sichtbar(liste), (std::vector<std::string>{"Blau", "blau"}));
    // The last save selects its own entry, here blau at position 1.
    EXPECT_EQ(liste.Auswahl(), 1);
}

TEST(Einstellungsliste, leererNameSpeichertNichts)
{
    // The empty name and names made only of blanks trim to nothing, so each call fails.
    for (const char* name : {"", " ", "    "}) {
        Einstellungsliste liste;
        liste.SlotAnhaengen(Look("A", 10));
        liste.Auswaehlen(0);
        Zaehler z;
        z.Anmelden(liste);
        EXPECT_FALSE(liste.SpeichernUnter(name));
        EXPECT_EQ(liste.GespeicherteEinstellungen().size(), 2u);
        EXPECT_EQ(liste.List1().size(), 1u);
        EXPECT_EQ(liste.Auswahl(), 0);
        // A failed save fires neither observer.
        EXPECT_EQ(z.akt + z.liste, 0);
    }
}

TEST(Einstellungsliste, vorschlagIstDerSichtbareNameDesGewaehltenEintrags)
{
    Einstellungsliste liste;
    // With nothing selected the suggestion is empty.
    EXPECT_EQ(liste.SpeichernVorschlag(), "");
    liste.SlotAnhaengen(Look("Mein Blau", 10));
    liste.Auswaehlen(0);
    // The suggestion is the visible part only, without the prefix the list entry carries.
    EXPECT_EQ(liste.SpeichernVorschlag(), "Mein Blau");
    liste.AuswahlAufheben();
    EXPECT_EQ(liste.SpeichernVorschlag(), "");
}

TEST(Einstellungsliste, laufeintragUnterSeinemSichtbarenNamenGespeichertWirdBenannteEinstellung)
{
    Einstellungsliste liste;
    liste.SlotAnhaengen(Look("Zeta", 10));
    liste.AktEinstellung().Hintergrundfarbe = 50;
    // Laufeintrag stores the current look as slot 2 under the run's full name and selects its
    // entry.
    const std::string lauf = liste.Laufeintrag({2026, 12, 11, 23, 3, 35}, "2024");
    // Kept to show that the save below leaves the run's slot untouched.
    const Einstellung laufSlot = liste.GespeicherteEinstellungen()[2];
    ASSERT_EQ(liste.AusgewaehlterText(), lauf);

    const std::string vorschlag = liste.SpeichernVorschlag();
    // For {2026, 12, 11, 23, 3, 35} and year text 2024, the visible part is the text after the 14
    // digits and four blanks.
    EXPECT_EQ(vorschlag, "f\xFCr 2024: 11.12.2026 23:03:35");
    // The visible name matches no full name in the list, so this saves a new named look, appended
    // as slot 3, instead of overwriting the run's slot.
    EXPECT_TRUE(liste.SpeichernUnter(vorschlag));
    EXPECT_EQ(liste.GespeicherteEinstellungen().size(), 4u);
    EXPECT_EQ(liste.GespeicherteEinstellungen()[2], laufSlot);
    // The run entry starts with the digits 1112, so it sorts before both names that start with the
    // 99990000000000 prefix.
    EXPECT_EQ(liste.List1(), (std::vector<std::string>{lauf, Voll(vorschlag), Voll("Zeta")}));
    // The new named entry is selected at position 1.
    EXPECT_EQ(liste.Auswahl(), 1);
}

// ---- Deleting --------------------------------------------------------------------

TEST(Einstellungsliste, loeschenEntferntEintragUndSlotUndBehaeltDieEinstellung)
{
    Einstellungsliste liste;
    liste.SlotAnhaengen(Look("C", 30));
    liste.SlotAnhaengen(Look("A", 10));
    liste.SlotAnhaengen(Look("B", 20));
    liste.Auswaehlen(2); // "C", slot 1
    liste.AktEinstellung().Schriftfarbe = 44;
    const Einstellung akt = liste.AktEinstellung();

    // Deleting removes the selected entry and its slot, clears the selection, and keeps the
    // current look with its edits.
    EXPECT_TRUE(liste.EinstellungLoeschen());
    EXPECT_EQ(liste.Auswahl(), -1);
    EXPECT_EQ(liste.AktEinstellung(), akt);
    EXPECT_EQ(Sichtbar(liste), (std::vector<std::string>{"A", "B"}));
    const auto& slots = liste.GespeicherteEinstellungen();
    ASSERT_EQ(slots.size(), 3u);
    // Slot 0 keeps the empty record.
    EXPECT_EQ(slots[0], Einstellung{});
    EXPECT_EQ(slots[1], Look("A", 10)); // later slots moved down
    EXPECT_EQ(slots[2], Look("B", 20));
}

TEST(Einstellungsliste, loeschenOhneAuswahlTutNichts)
{
    Einstellungsliste liste;
    liste.SlotAnhaengen(Look("A", 10));
    // Nothing is selected, so the call reports false and leaves one entry and two slots.
    EXPECT_FALSE(liste.EinstellungLoeschen());
    EXPECT_EQ(liste.List1().size(), 1u);
    EXPECT_EQ(liste.GespeicherteEinstellungen().size(), 2u);
}

TEST(Einstellungsliste, loeschenEinesVonZweiGleichenNamenEntferntDenErstenSlot)
{
    Einstellungsliste liste;
    liste.SlotAnhaengen(Look("B", 20));
    liste.SlotAnhaengen(Look("B", 25));
    // Both entries carry the same full name, and position 1 is the second B entry.
    liste.Auswaehlen(1);
    // The slot removed is the first with that name (colour 20), and colour 25 moves down to slot
    // 1.
    EXPECT_TRUE(liste.EinstellungLoeschen());
    ASSERT_EQ(liste.GespeicherteEinstellungen().size(), 2u);
    EXPECT_EQ(liste.GespeicherteEinstellungen()[1], Look("B", 25));
    EXPECT_EQ(liste.List1().size(), 1u);
}

// ---- Resets ----------------------------------------------------------------------

TEST(Einstellungsliste, standardZuruecksetzenLeertDieAuswahlUndBehaeltReserve)
{
    Einstellungsliste liste;
    Einstellung look = Look("Dunkel", 92);
    // Reserve and a scroll-bar colour are set off standard to show which of them the reset keeps.
    look.Reserve = 7;
    look.SbFace = 12;
    liste.SlotAnhaengen(look);
    liste.Auswaehlen(0);
    Zaehler z;
    z.Anmelden(liste);

    // Every field except Reserve returns to its standard; the selection is cleared and akt fires
    // once.
    liste.StandardwerteZuruecksetzen();
    Einstellung erwartet = Standardeinstellung();
    erwartet.Reserve = 7;
    EXPECT_EQ(liste.AktEinstellung(), erwartet);
    EXPECT_EQ(liste.Auswahl(), -1);
    EXPECT_EQ(z.akt, 1);
    EXPECT_EQ(liste.GespeicherteEinstellungen()[1], look); // the saved look stays
}

TEST(Einstellungsliste, bildlaufleistenZuruecksetzenAendertNurDieAchtFarben)
{
    Einstellungsliste liste;
    BeispieleinstellungenAnlegen(liste);
    // EintragZuText turns a full name into its list position, so the row is found without
    // counting.
    liste.Auswaehlen(liste.EintragZuText(Voll("z.B.: Scrollbar Blau 3D tief")));
    Einstellung erwartet = liste.AktEinstellung();
    // The expected result is the loaded look with its eight scroll-bar colours zeroed; every other
    // field, the name included, stays.
    erwartet.SbGrundfarbe = erwartet.SbPfeilfarbe = erwartet.SbFace = erwartet.SbHintergrund = 0;
    erwartet.SbLinie1 = erwartet.SbLinie2 = erwartet.SbLinie3 = erwartet.SbLinie4 = 0;
    // This edit comes before the reset, and SbFace still ends at 0, as erwartet requires.
    liste.AktEinstellung().SbFace = 3;

    liste.ScrollbarfarbenZuruecksetzen();
    EXPECT_EQ(liste.AktEinstellung(), erwartet);
    // Like the standard reset, this one clears the selection.
    EXPECT_EQ(liste.Auswahl(), -1);
}

// ---- The run's entry -------------------------------------------------------------

TEST(LaufeintragName, ziffernLeerzeichenUndLesbareZeit)
{
    // The full name is DDMMYYYYhhmmss, four blanks, then the readable part with the year text.
    EXPECT_EQ(LaufeintragName({2026, 12, 11, 23, 3, 35}, "2024"),
              "11122026230335    f\xFCr 2024: 11.12.2026 23:03:35");
    // Single-digit parts are zero-padded, so 1 February at 0:04:09 gives 01022027000409.
    EXPECT_EQ(LaufeintragName({2027, 2, 1, 0, 4, 9}, "2027"),
              "01022027000409    f\xFCr 2027: 01.02.2027 00:04:09");
    // The visible part starts after the 14 digits and four blanks, at the 19th character.
    EXPECT_EQ(SichtbarerName(LaufeintragName({2027, 2, 1, 0, 4, 9}, "2027")),
              "f\xFCr 2027: 01.02.2027 00:04:09");
}

TEST(SichtbarerName, abDemNeunzehntenZeichen)
{
    EXPECT_EQ(SichtbarerName(Voll("Blau")), "Blau");
    // A name too short to reach the 19th character has an empty visible part; Voll of an empty
    // string, kurz and the bare 14 digits all show this.
    EXPECT_EQ(SichtbarerName(Voll("")), "");
    EXPECT_EQ(SichtbarerName("kurz"), "");
    EXPECT_EQ(SichtbarerName("99990000000000"), "");
}

TEST(Einstellungsliste, laufeintragWirdVermerktUndGewaehltOhneNeuZuLaden)
{
    Einstellungsliste liste;
    BeispieleinstellungenAnlegen(liste);
    liste.Auswaehlen(8);
    liste.AktEinstellung().Schriftfarbe = 66; // edited, selection cleared by the editor
    liste.AuswahlAufheben();
    const Einstellung akt = liste.AktEinstellung();
    Zaehler z;
    z.Anmelden(liste);

    // Laufeintrag saves the current look under the run's name as a new slot and selects its entry
    // without loading it back.
    const std::string name = liste.Laufeintrag({2026, 12, 11, 23, 3, 35}, "2024");
    EXPECT_EQ(name, "11122026230335    f\xFCr 2024: 11.12.2026 23:03:35");
    // After the call the run mark is off.
    EXPECT_FALSE(liste.LaufAktiv());
    // The 25 slots are slot 0, the 23 examples and the run's slot.
    ASSERT_EQ(liste.GespeicherteEinstellungen().size(), 25u);
    Einstellung gespeichert = akt;
    gespeichert.Name = name;
    // The slot is the edited look, colour 66 included, renamed to the run's full name.
    EXPECT_EQ(liste.GespeicherteEinstellungen()[24], gespeichert);
    EXPECT_EQ(liste.Auswahl(), 0); // runs come before the named looks
    EXPECT_EQ(liste.AusgewaehlterText(), name);
    EXPECT_EQ(liste.AktEinstellung(), akt); // not reloaded: Name unchanged
    EXPECT_EQ(z.akt, 0);

    // The same second again replaces the entry.
    liste.AktEinstellung().Schriftfarbe = 67;
    // A run name already in the list is overwritten in place: slot 24 takes colour 67 and no slot
    // or entry is added.
    liste.Laufeintrag({2026, 12, 11, 23, 3, 35}, "2024");
    EXPECT_EQ(liste.GespeicherteEinstellungen().size(), 25u);
    // The 24 entries are the 23 examples plus the single run entry.
    EXPECT_EQ(liste.List1().size(), 24u);
    EXPECT_EQ(liste.GespeicherteEinstellungen()[24].Schriftfarbe, 67);
    EXPECT_EQ(liste.Auswahl(), 0);

    // A later run gets its own entry.
    liste.Laufeintrag({2026, 12, 12, 8, 0, 0}, "2025");
    EXPECT_EQ(liste.GespeicherteEinstellungen().size(), 26u);
    EXPECT_EQ(liste.AusgewaehlterText(), "12122026080000    f\xFCr 2025: 12.12.2026 08:00:00");
    EXPECT_EQ(liste.Auswahl(), 1);
}

TEST(Einstellungsliste, laufeintragKannSpaeterGewaehltWerden)
{
    Einstellungsliste liste;
    liste.AktEinstellung().Hintergrundfarbe = 5;
    const std::string name = liste.Laufeintrag({2026, 1, 2, 3, 4, 5}, "2026");
    // The current look's Hintergrundfarbe goes back to 9, while the run's slot keeps 5.
    liste.StandardwerteZuruecksetzen();
    // Choosing the run's entry loads its slot like any saved look, the full run name included.
    liste.Auswaehlen(liste.EintragZuText(name));
    EXPECT_EQ(liste.AktEinstellung().Hintergrundfarbe, 5);
    EXPECT_EQ(liste.AktEinstellung().Name, name);
}

} // namespace
} // namespace vespera
