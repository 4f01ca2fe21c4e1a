// The settings file: exact bytes, round trips through the model, damaged files,
// conversion of the old format and writes that fail.

#include "settings/Einstellungsdatei.h"
#include "settings/Einstellungsliste.h"
#include "settings/Standardwerte.h"
#include "Testhilfen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace vespera {
namespace {

using test::Look;
using test::Voll;

using test::Bytes;
using test::DateiLesen;
using test::DateiSchreiben;
using test::Testordner;

// The file of the standard look with nothing saved, as laid out field by field.
std::string Standarddatei249()
{
    Bytes b;
    // The length word equals the size of the whole file. 249 written little-endian is F9 00 00 00,
    // which the test checks on the saved bytes.
    b.w32(249);
    b.w16(0);                            // Name ""
    b.w16(1).w16(0).str("../../bibel/"); // BibelLinks, BibelAusrichtung, BibelQuelle
    b.w16(2).str("UE/").w16(0);          // BibelFenster, BibelUebersetzungen, Reserve
    for (int i = 0; i < 8; ++i) {
        b.w16(0); // scroll-bar colours
    }
    b.w16(0).w16(1).w16(0).w16(9).w16(0);  // Schriftfamilie .. TextAusrichtung
    b.w16(1).w16(1).w16(1);                // the three blank lines
    b.w16(1).w16(40).w16(51);              // title colours
    b.w16(1).w16(1).w16(0).w16(1);         // ZeileZumKalender .. Pfeile
    b.w16(1).w16(1).w16(95).w16(0).w16(0); // KalenderZeile1 .. StartseiteLink
    b.str("../../index.html").w16(2).w16(0).str("../../index.html");
    b.w16(0).str("../../datenschutz.html").w16(2);
    // Position -1 means nothing is selected, and 0 is the highest slot index, so one slot follows.
    // These eight bytes start at offset 157.
    b.w32(-1).w32(0);
    // Slot 0 is the empty record, 84 zero bytes: 157 + 8 + 84 = 249.
    b.b.append(84, '\0'); // slot 0
    return b.b;
}

TEST(Einstellungsdatei, standardOhneGespeichertesIstDieDateiVon249Byte)
{
    Testordner ordner;
    Einstellungsliste liste;
    ASSERT_TRUE(EinstellungSpeichern(ordner.Pfad(), liste));
    // A fresh Einstellungsliste holds no saved looks, so the file carries only the standard
    // current record and the empty slot 0.
    const std::string bytes = DateiLesen(ordner.Pfad() / "ilOptions4.dat");
    const std::string erwartet = Standarddatei249();
    ASSERT_EQ(erwartet.size(), 249u);
    EXPECT_EQ(bytes, erwartet);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xF9\0\0\0", 4));
    // Offset 157 is where the current record ends. FF FF FF FF is position -1, followed by the
    // highest slot index 0.
    EXPECT_EQ(bytes.substr(157, 8), std::string("\xFF\xFF\xFF\xFF\0\0\0\0", 8));
}

// ---- Round trips -------------------------------------------------------------------

Einstellungsliste Gefuellt()
{
    // The names carry non-ASCII bytes, and "blau" and "Blau" differ only in case, so both ordering
    // and byte-exact text are exercised. Record a gets values away from the standard look to show
    // that they survive.
    Einstellungsliste liste;
    Einstellung a = Look("Gr\xFCn \xE4hnlich", 64);
    a.Reserve = -3;
    a.Schriftfamilie = 3;
    a.BibelUebersetzungen = "LB/UE/";
    a.DatenschutzDatei = "../priv\xE4t.html";
    liste.SlotAnhaengen(a);
    liste.SlotAnhaengen(Look("blau", 95));
    liste.SlotAnhaengen(Look("Blau", 92));
    liste.AktEinstellung() = Look("x", 17);
    // The four appended looks plus this run entry give List1 five entries. The round-trip test
    // asserts that count before relying on it.
    liste.Laufeintrag({2026, 12, 11, 23, 3, 35}, "2024");
    liste.SlotAnhaengen(Look("Zuletzt", 140));
    return liste;
}

void ErwarteGleich(const Einstellungsliste& ist, const Einstellungsliste& soll)
{
    // The current record is left out here because its name may not survive a load. Callers compare
    // it themselves.
    EXPECT_EQ(ist.List1(), soll.List1());
    EXPECT_EQ(ist.GespeicherteEinstellungen(), soll.GespeicherteEinstellungen());
    EXPECT_EQ(ist.Auswahl(), soll.Auswahl());
}

TEST(Einstellungsdatei, hinUndZurueckBehaeltEinstellungenReihenfolgeUndAuswahl)
{
    const int eintraege = static_cast<int>(Gefuellt().List1().size());
    ASSERT_EQ(eintraege, 5);
    // Covers every selection from -1, which selects nothing, through 4, the last of the five
    // entries.
    for (int auswahl = -1; auswahl < eintraege; ++auswahl) {
        SCOPED_TRACE(auswahl);
        Testordner ordner;
        Einstellungsliste vorher = Gefuellt();
        vorher.Auswaehlen(auswahl);
        if (auswahl == -1) {
            // Without a selection the current record is none of the slots, so a look of its own
            // proves that it is saved separately.
            vorher.AktEinstellung() = Look("unbenannt", 33);
        }
        ASSERT_TRUE(EinstellungSpeichern(ordner.Pfad(), vorher));

        Einstellungsliste nachher;
        EXPECT_TRUE(EinstellungLaden(ordner.Pfad(), nachher));
        ErwarteGleich(nachher, vorher);
        Einstellung akt = vorher.AktEinstellung();
        if (auswahl == -1) {
            akt.Name.clear(); // the current record is read without its name
        }
        EXPECT_EQ(nachher.AktEinstellung(), akt);
    }
}

TEST(Einstellungsdatei, hinUndZurueckDerBeispieleinstellungen)
{
    Testordner ordner;
    Einstellungsliste vorher;
    EXPECT_FALSE(EinstellungLaden(ordner.Pfad(), vorher)); // no file: the examples
    // The examples load with entry 8 selected and the current look equal to stored slot 7. Both
    // must come back unchanged after a save and a load.
    EXPECT_EQ(vorher.Auswahl(), 8);
    EXPECT_EQ(vorher.AusgewaehlterText(), Voll("z.B.: Lemon"));
    EXPECT_EQ(vorher.AktEinstellung(), vorher.GespeicherteEinstellungen()[7]);
    ASSERT_TRUE(EinstellungSpeichern(ordner.Pfad(), vorher));
    Einstellungsliste nachher;
    EXPECT_TRUE(EinstellungLaden(ordner.Pfad(), nachher));
    ErwarteGleich(nachher, vorher);
    EXPECT_EQ(nachher.AktEinstellung(), vorher.AktEinstellung());
}

TEST(Einstellungsdatei, bytesHinUndZurueckOhneModell)
{
    Einstellungsinhalt inhalt;
    inhalt.Akt = Look("a", 3);
    // Values are repaired only by the model. The byte layer writes and reads Pfeile 5, a colour of
    // -7 and position 12345 exactly as given.
    inhalt.Akt.Pfeile = 5; // unrepaired values survive the bytes
    inhalt.Position = 12345;
    inhalt.Slots.push_back(Look("b\xDF", -7));
    const auto gelesen = EinstellungsdateiLesen(EinstellungsdateiBytes(inhalt));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->Akt, inhalt.Akt);
    EXPECT_EQ(gelesen->Position, inhalt.Position);
    EXPECT_EQ(gelesen->Slots, inhalt.Slots);
}

TEST(Einstellungsdatei, textLaengerAlsSeinZaehlerFasstWirdGekuerzt)
{
    Einstellungsinhalt inhalt;
    // 70000 characters exceed the 16-bit count, whose maximum is 65535. The text is cut to 65535
    // when written and read back at that length.
    inhalt.Akt.BibelQuelle = std::string(70000, 'q');
    const std::string bytes = EinstellungsdateiBytes(inhalt);
    const auto gelesen = EinstellungsdateiLesen(bytes);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->Akt.BibelQuelle, std::string(65535, 'q'));
}

// ---- Loading: repair, dropped looks, position -----------------------------------------

TEST(Einstellungsdatei, werteAusserhalbWerdenBeimLadenRepariert)
{
    Testordner ordner;
    Einstellung akt = Look("egal", 0); // Hintergrundfarbe 0 -> 9
    akt.Pfeile = 5;                    // -> 1
    akt.ZeileZumKalender = 0;
    akt.Druckformatseiten = 1;              // -> 0
    Einstellung slot = Look("Kaputt", 141); // -> 9
    slot.Name += "   ";
    slot.SbLinie3 = 141;      // -> 0
    slot.BibelQuelle = "   "; // -> standard text
    Einstellung leer = Look("x", 5);
    leer.Name = "    "; // dropped
    // The leading zero is the length word, which fertig() fills in. Then come the current record,
    // position -1, highest slot index 3 and four records, with the empty slot 0 first.
    Bytes b;
    b.w32(0)
        .satz(akt)
        .w32(-1)
        .w32(3)
        .satz(Einstellung{})
        .satz(slot)
        .satz(leer)
        .satz(Look("Gut", 3));
    DateiSchreiben(ordner.Pfad() / "ilOptions4.dat", b.fertig());

    Einstellungsliste liste;
    ASSERT_TRUE(EinstellungLaden(ordner.Pfad(), liste));
    // The current record is read without its name, and only its out-of-range fields change.
    // ZeileZumKalender 0 is in range and stays.
    Einstellung aktSoll = Look("", 9);
    aktSoll.Name.clear();
    aktSoll.ZeileZumKalender = 0;
    EXPECT_EQ(liste.AktEinstellung(), aktSoll);
    const auto& slots = liste.GespeicherteEinstellungen();
    // Of the four records the blank-named one is dropped. Slot 0 remains, then "Kaputt" with its
    // trailing spaces trimmed and its colour, line and text repaired, then "Gut".
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[1], Look("Kaputt", 9));
    EXPECT_EQ(slots[2], Look("Gut", 3));
    // List1 is sorted, so "Gut" comes before "Kaputt" even though the slots store them the other
    // way round.
    EXPECT_EQ(liste.List1(), (std::vector<std::string>{Voll("Gut"), Voll("Kaputt")}));
}

TEST(Einstellungsdatei, nameNurAusPraefixWirdGetrimmtAberBehalten)
{
    Testordner ordner;
    Einstellungsliste vorher;
    // The empty name is kept, unlike the blank name dropped in the repair test. It lands in slot 1
    // because slot 0 stays the empty record.
    vorher.SlotAnhaengen(Look("", 5));
    ASSERT_TRUE(EinstellungSpeichern(ordner.Pfad(), vorher));
    Einstellungsliste nachher;
    ASSERT_TRUE(EinstellungLaden(ordner.Pfad(), nachher));
    EXPECT_EQ(nachher.List1(), std::vector<std::string>{"99990000000000"});
    EXPECT_EQ(nachher.GespeicherteEinstellungen()[1].Hintergrundfarbe, 5);
}

TEST(Einstellungsdatei, positionWaehltNurInnerhalbDerListe)
{
    struct Fall {
        std::int32_t position;
        int auswahl;
    };
    // Positions index the sorted List1, not the slot order. The slots hold C, A and B with colours
    // 3, 1 and 2, so position 2 picks C and gives colour 3 = 2 + 1. Positions 3 and 5 lie past the
    // last entry, and every negative value down to INT32_MIN selects nothing.
    const Fall faelle[] = {{-1, -1}, {0, 0}, {2, 2}, {3, -1}, {5, -1}, {-2, -1}, {INT32_MIN, -1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.position);
        Testordner ordner;
        Einstellung akt = Look("", 20);
        akt.Name.clear();
        Bytes b;
        b.w32(0).satz(akt).w32(f.position).w32(3).satz(Einstellung{});
        b.satz(Look("C", 3)).satz(Look("A", 1)).satz(Look("B", 2));
        DateiSchreiben(ordner.Pfad() / "ilOptions4.dat", b.fertig());

        Einstellungsliste liste;
        ASSERT_TRUE(EinstellungLaden(ordner.Pfad(), liste));
        EXPECT_EQ(liste.Auswahl(), f.auswahl);
        // A selected entry becomes the current look; otherwise the file's record stays.
        const std::int16_t farbe = f.auswahl < 0 ? 20 : static_cast<std::int16_t>(f.auswahl + 1);
        EXPECT_EQ(liste.AktEinstellung().Hintergrundfarbe, farbe);
    }
}

TEST(Einstellungsdatei, bytesNachDemLetztenSlotWerdenUebergangen)
{
    Bytes b;
    // Highest slot index 1 means two records, slot 0 and "A". The four bytes after them are not
    // read as a record.
    b.w32(0).satz(Standardeinstellung()).w32(-1).w32(1).satz(Einstellung{}).satz(Look("A", 1));
    b.b += "Rest";
    const auto gelesen = EinstellungsdateiLesen(b.fertig());
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->Slots.size(), 2u);
}

// ---- Invalid files ---------------------------------------------------------------------

std::string GueltigeDatei()
{
    Bytes b;
    // Position 0, highest slot index 2 and three records make a file the reader accepts. Each
    // damaged case starts from this file and alters it.
    b.w32(0).satz(Standardeinstellung()).w32(0).w32(2).satz(Einstellung{});
    b.satz(Look("A", 1)).satz(Look("B", 2));
    return b.fertig();
}

// Writes the low 32 bits of laenge little-endian into the first four bytes. A negative value lands
// as its two's complement, for example -1 as FF FF FF FF.
void LaengeSetzen(std::string& bytes, std::int64_t laenge)
{
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((laenge >> (8 * i)) & 0xFF);
    }
}

struct Ungueltig {
    const char* fall;
    std::string bytes;
};

std::vector<Ungueltig> UngueltigeDateien()
{
    // Each case must make EinstellungsdateiLesen return nothing. The name only feeds SCOPED_TRACE.
    std::vector<Ungueltig> faelle;
    faelle.push_back({"empty", ""});
    // Three bytes cannot hold the 32-bit length word. The next case has a correct length of 4 but
    // no record after it.
    faelle.push_back({"3 bytes", std::string("\x03\0\0", 3)});
    faelle.push_back({"4 bytes, length word only", std::string("\x04\0\0\0", 4)});
    {
        std::string b = GueltigeDatei();
        // The length word must equal the file size exactly. Being off by one in either direction
        // is rejected.
        LaengeSetzen(b, static_cast<std::int64_t>(b.size()) + 1);
        faelle.push_back({"length word one more", b});
    }
    {
        std::string b = GueltigeDatei();
        LaengeSetzen(b, static_cast<std::int64_t>(b.size()) - 1);
        faelle.push_back({"length word one less", b});
    }
    {
        std::string b = GueltigeDatei();
        LaengeSetzen(b, -static_cast<std::int64_t>(b.size()));
        faelle.push_back({"negative length word", b});
    }
    {
        std::string b = GueltigeDatei();
        // Dropping the last byte and then fixing the length word leaves the cut-short final record
        // as the only fault.
        b.resize(b.size() - 1);
        LaengeSetzen(b, static_cast<std::int64_t>(b.size()));
        faelle.push_back({"last record cut short", b});
    }
    {
        Bytes b;
        // Highest slot index 3 promises four records, but only two follow.
        b.w32(0).satz(Standardeinstellung()).w32(-1).w32(3).satz(Einstellung{}).satz(Look("A", 1));
        faelle.push_back({"too few records", b.fertig()});
    }
    {
        Bytes b;
        b.w32(0).satz(Standardeinstellung()).w32(-1).w32(-1);
        faelle.push_back({"highest slot negative", b.fertig()});
    }
    // Highest indexes of 2147483647, a million and INT32_MIN each demand something other than the
    // single record present.
    for (std::int64_t u :
         {std::int64_t{0x7FFFFFFF}, std::int64_t{1000000}, std::int64_t{INT32_MIN}}) {
        Bytes b;
        b.w32(0).satz(Standardeinstellung()).w32(-1).w32(u).satz(Einstellung{});
        faelle.push_back({"highest slot far beyond the file", b.fertig()});
    }
    {
        Bytes b;
        // A 16-bit count of 65535 with only four bytes after it runs past the end of the data.
        b.w32(0).w16(0xFFFF).b += "kurz";
        faelle.push_back({"string count past the end", b.fertig()});
    }
    {
        Bytes b;
        b.w32(0).satz(Standardeinstellung()).w32(-1);
        faelle.push_back({"ends before the highest slot", b.fertig()});
    }
    {
        Bytes b;
        // Records written with alt set have the old layout, which the conversion test shows lacks
        // the three privacy fields. Under the new file name such a file is refused.
        b.w32(0).satz(Standardeinstellung(), /*alt=*/true).w32(-1).w32(0).satz(Einstellung{}, true);
        faelle.push_back({"old format under the new name", b.fertig()});
    }
    return faelle;
}

TEST(Einstellungsdatei, beschaedigteDateiGibtDieBeispieleUndWirdAufbewahrt)
{
    for (const Ungueltig& f : UngueltigeDateien()) {
        SCOPED_TRACE(f.fall);
        EXPECT_FALSE(EinstellungsdateiLesen(f.bytes));

        Testordner ordner;
        DateiSchreiben(ordner.Pfad() / "ilOptions4.dat", f.bytes);
        Einstellungsliste liste;
        // A non-default Reserve shows that a failed load replaces the current look rather than
        // leaving it as it was.
        liste.AktEinstellung().Reserve = 4;
        std::optional<std::filesystem::path> kopie;
        EXPECT_FALSE(EinstellungLaden(ordner.Pfad(), liste, &kopie));
        // The fallback is the examples: 23 list entries, 24 stored slots and entry 8 selected.
        EXPECT_EQ(liste.List1().size(), 23u);
        EXPECT_EQ(liste.GespeicherteEinstellungen().size(), 24u);
        EXPECT_EQ(liste.Auswahl(), 8);
        EXPECT_EQ(liste.AktEinstellung(), Beispieleinstellungen()[6]);
        // The damaged file is kept aside, byte for byte, before anything writes over it.
        ASSERT_TRUE(kopie);
        EXPECT_EQ(*kopie, ordner.Pfad() / "ilOptions4.dat.defekt");
        EXPECT_EQ(DateiLesen(*kopie), f.bytes);
        // The damaged file is moved rather than copied, so its name is free for the next save.
        EXPECT_FALSE(std::filesystem::exists(ordner.Pfad() / "ilOptions4.dat"));
    }
}

// Every damaged file gets its own copy; a saved file after it is read normally and
// reports no copy. The message names the copy.
TEST(Einstellungsdatei, defekteDateienWerdenNummeriertAufbewahrt)
{
    Testordner ordner;
    const auto pfad = ordner.Pfad() / "ilOptions4.dat";
    const std::string namen[] = {"ilOptions4.dat.defekt", "ilOptions4.dat.defekt.2",
                                 "ilOptions4.dat.defekt.3"};
    for (int i = 0; i < 3; ++i) {
        // Each round uses its own length and letter (10 a's, 11 b's, 12 c's), so every copy can be
        // matched to the bytes it came from.
        const std::string bytes(static_cast<std::size_t>(10 + i), static_cast<char>('a' + i));
        DateiSchreiben(pfad, bytes);
        Einstellungsliste liste;
        std::optional<std::filesystem::path> kopie;
        EinstellungLaden(ordner.Pfad(), liste, &kopie);
        ASSERT_TRUE(kopie) << i;
        // The names run .defekt, .defekt.2, .defekt.3. Earlier copies stay in place, and each new
        // one takes the next number.
        EXPECT_EQ(kopie->filename(), namen[i]);
        EXPECT_EQ(DateiLesen(*kopie), bytes);
        // Saving between rounds writes a valid file, which the next round overwrites with damaged
        // bytes.
        ASSERT_TRUE(EinstellungSpeichern(ordner.Pfad(), liste));
    }
    for (const auto& name : namen) {
        EXPECT_TRUE(std::filesystem::exists(ordner.Pfad() / name)) << name;
    }
    Einstellungsliste liste;
    std::optional<std::filesystem::path> kopie;
    EXPECT_TRUE(EinstellungLaden(ordner.Pfad(), liste, &kopie));
    // A file that loads cleanly reports no copy, even with earlier copies lying in the folder.
    EXPECT_FALSE(kopie);
    // The message for the second copy contains that copy's file name, enclosed in the bytes shown.
    EXPECT_NE(DefekteEinstellungsdateiMeldung(ordner.Pfad() / namen[1])
                  .find("\x84ilOptions4.dat.defekt.2\x93"),
              std::string::npos);
}

// Start-up removes what a writer killed in the middle of saving left in the folder.
TEST(Einstellungsdatei, ladenRaeumtVerwaisteTemporaerdateienAuf)
{
    Testordner ordner;
    ASSERT_TRUE(EinstellungSpeichern(ordner.Pfad(), Gefuellt()));
    // The name is built from the prefix ".vespera-neu.", the target file name and a trailing part.
    // The file is aged one hour before loading.
    DateiSchreiben(ordner.Pfad() / ".vespera-neu.ilOptions4.dat.k1ll3d", "halb");
    std::filesystem::last_write_time(ordner.Pfad() / ".vespera-neu.ilOptions4.dat.k1ll3d",
                                     std::filesystem::file_time_type::clock::now() -
                                         std::chrono::hours(1));
    DateiSchreiben(ordner.Pfad() / "temp.html", "Vorschau");
    Einstellungsliste liste;
    EXPECT_TRUE(EinstellungLaden(ordner.Pfad(), liste));
    EXPECT_FALSE(std::filesystem::exists(ordner.Pfad() / ".vespera-neu.ilOptions4.dat.k1ll3d"));
    // Cleanup must leave other files in the folder, such as temp.html, where they are.
    EXPECT_TRUE(std::filesystem::exists(ordner.Pfad() / "temp.html"));
}

// A file far beyond any real one is refused by its size, unread, and kept aside too.
TEST(Einstellungsdatei, riesigeDateiWirdUngelesenAufbewahrt)
{
    Testordner ordner;
    const auto pfad = ordner.Pfad() / "ilOptions4.dat";
    DateiSchreiben(pfad, "x");
    const std::uintmax_t groesse = 1'500'000'000;
    // resize_file grows the one-byte file to 1,500,000,000 bytes without the test writing them.
    std::filesystem::resize_file(pfad, groesse);
    Einstellungsliste liste;
    std::optional<std::filesystem::path> kopie;
    EXPECT_FALSE(EinstellungLaden(ordner.Pfad(), liste, &kopie));
    ASSERT_TRUE(kopie);
    // The copy keeps the full size, so the file is set aside whole.
    EXPECT_EQ(std::filesystem::file_size(*kopie), groesse);
    EXPECT_EQ(liste.List1().size(), 23u);
}

TEST(Einstellungsdatei, riesigeAngegebeneAnzahlMitVielenBytesWirdAbgelehnt)
{
    // A megabyte of empty records is far fewer than two billion: rejected before any
    // room is made for them.
    Bytes b;
    // 0x7FFFFFFF is 2147483647 as the highest index. A mebibyte of zeros, 1,048,576 bytes, holds
    // at most 12,483 of the 84-byte empty records.
    b.w32(0).satz(Standardeinstellung()).w32(-1).w32(0x7FFFFFFF);
    b.b.append(1 << 20, '\0');
    EXPECT_FALSE(EinstellungsdateiLesen(b.fertig()));
}

// ---- Old format -----------------------------------------------------------------------

// An old file with two looks; the current record carries Reserve and odd values that
// the conversion must not repair.
std::string AlteDatei()
{
    // Name "egal", Reserve 99 and Pfeile 5 must reach the new file as they are, since the
    // conversion does not repair.
    Einstellung akt = Look("", 12);
    akt.Name = "egal";
    akt.Reserve = 99;
    akt.Pfeile = 5;
    Einstellung nullSlot = Look("Slot null", 1); // ignored: the new slot 0 is empty
    Bytes b;
    // Position 1 and highest slot index 2, so three old records follow.
    b.w32(0).satz(akt, true).w32(1).w32(2);
    b.satz(nullSlot, true).satz(Look("Alt \xFC", 20), true).satz(Look("Alt A", 30), true);
    return b.fertig();
}

Einstellung MitDatenschutz(Einstellung e)
{
    // These are the values the conversion puts into each record. The same three close the standard
    // file after its second "../../index.html".
    e.DatenschutzLink = 0;
    e.DatenschutzDatei = "../../datenschutz.html";
    e.DatenschutzFenster = 2;
    return e;
}

TEST(AlteEinstelldatei, einmalMitDenDatenschutzfeldernUmgeschriebenUndUnveraendertGelassen)
{
    Testordner ordner;
    const std::string alt = AlteDatei();
    // Make the privacy fields of the looks differ from what the conversion gives.
    DateiSchreiben(ordner.Pfad() / "ilOptions3.dat", alt);

    Einstellungsliste liste;
    ASSERT_TRUE(EinstellungLaden(ordner.Pfad(), liste));
    // Loading leaves the old file byte for byte as it was.
    EXPECT_EQ(DateiLesen(ordner.Pfad() / "ilOptions3.dat"), alt);
    ASSERT_TRUE(std::filesystem::exists(ordner.Pfad() / "ilOptions4.dat"));

    // The new file: old values unrepaired, three new fields, empty slot 0.
    const auto neu = EinstellungsdateiLesen(DateiLesen(ordner.Pfad() / "ilOptions4.dat"));
    ASSERT_TRUE(neu);
    // The new file keeps Name "egal", Reserve 99 and Pfeile 5 unrepaired. The privacy fields are
    // what the conversion adds.
    Einstellung aktSoll = MitDatenschutz(Look("", 12));
    aktSoll.Name = "egal";
    aktSoll.Reserve = 99;
    aktSoll.Pfeile = 5;
    EXPECT_EQ(neu->Akt, aktSoll);
    EXPECT_EQ(neu->Position, 1);
    ASSERT_EQ(neu->Slots.size(), 3u);
    // Whatever the old slot 0 held, the new slot 0 is the empty record.
    EXPECT_EQ(neu->Slots[0], Einstellung{});
    EXPECT_EQ(neu->Slots[1], MitDatenschutz(Look("Alt \xFC", 20)));
    EXPECT_EQ(neu->Slots[2], MitDatenschutz(Look("Alt A", 30)));

    // The model: position 1 of the sorted list is "Alt ü".
    EXPECT_EQ(liste.List1(), (std::vector<std::string>{Voll("Alt A"), Voll("Alt \xFC")}));
    EXPECT_EQ(liste.Auswahl(), 1);
    // With position 1 in range, the current look becomes the selected slot, not the old current
    // record named "egal".
    EXPECT_EQ(liste.AktEinstellung(), MitDatenschutz(Look("Alt \xFC", 20)));
}

TEST(AlteEinstelldatei, uebergangenWennDieNeueDateiExistiert)
{
    Testordner ordner;
    DateiSchreiben(ordner.Pfad() / "ilOptions3.dat", AlteDatei());
    Einstellungsliste eigene;
    eigene.SlotAnhaengen(Look("Neu", 7));
    ASSERT_TRUE(EinstellungSpeichern(ordner.Pfad(), eigene));

    Einstellungsliste liste;
    ASSERT_TRUE(EinstellungLaden(ordner.Pfad(), liste));
    // The existing new file wins: only its look "Neu" is listed, and none of the old file's looks
    // appear.
    EXPECT_EQ(liste.List1(), std::vector<std::string>{Voll("Neu")});
}

TEST(AlteEinstelldatei, ungueltigeAlteDateiGibtBeispieleUndKeineNeueDatei)
{
    std::string kaputt = AlteDatei();
    // One extra byte makes the size one more than the length word.
    kaputt += 'x'; // length word now one short
    std::string abgeschnitten = AlteDatei();
    // Cutting two bytes and then fixing the length word leaves the last old record incomplete.
    abgeschnitten.resize(abgeschnitten.size() - 2);
    LaengeSetzen(abgeschnitten, static_cast<std::int64_t>(abgeschnitten.size()));
    for (const std::string& bytes : {kaputt, abgeschnitten, std::string("\x03\0\0", 3)}) {
        Testordner ordner;
        DateiSchreiben(ordner.Pfad() / "ilOptions3.dat", bytes);
        Einstellungsliste liste;
        EXPECT_FALSE(EinstellungLaden(ordner.Pfad(), liste));
        EXPECT_EQ(liste.List1().size(), 23u);
        // A failed conversion writes no new file and leaves the old one untouched.
        EXPECT_FALSE(std::filesystem::exists(ordner.Pfad() / "ilOptions4.dat"));
        EXPECT_EQ(DateiLesen(ordner.Pfad() / "ilOptions3.dat"), bytes);
    }
}

// ---- Writes that fail -----------------------------------------------------------------

// Writes the first `grenze` bytes and then fails, as a full disk would.
class AbbrechendeSenke : public Schreibsenke {
public:
    explicit AbbrechendeSenke(std::size_t grenze) : grenze_(grenze) {}
    // The limit applies to the bytes of each single call. A call that fits is passed to a real
    // Dateisenke; a longer one has only its first grenze_ bytes written and reports failure.
    bool Schreiben(int datei, std::string_view bytes) override
    {
        Dateisenke echt;
        if (bytes.size() <= grenze_) {
            return echt.Schreiben(datei, bytes);
        }
        echt.Schreiben(datei, bytes.substr(0, grenze_));
        return false;
    }

private:
    std::size_t grenze_;
};

TEST(Einstellungsdatei, erfolgreichesSchreibenErsetztDieDatei)
{
    Testordner ordner;
    ASSERT_TRUE(EinstellungSpeichern(ordner.Pfad(), Gefuellt()));
    // The 249-byte standard file fits under the limit of 1000. The save succeeds and replaces the
    // filled file with the standard one.
    AbbrechendeSenke genugPlatz(1000);
    ASSERT_TRUE(EinstellungSpeichern(ordner.Pfad(), Einstellungsliste{}, genugPlatz));
    EXPECT_EQ(DateiLesen(ordner.Pfad() / "ilOptions4.dat"), Standarddatei249());
}

TEST(Einstellungsdatei, fehlenderOrdnerWirdNichtAngelegt)
{
    Testordner ordner;
    const auto fehlt = ordner.Pfad() / "fehlt";
    // Saving needs the folder to exist. Here it fails and creates nothing.
    EXPECT_FALSE(EinstellungSpeichern(fehlt, Einstellungsliste{}));
    EXPECT_FALSE(std::filesystem::exists(fehlt));
}

TEST(Einstellungsdatei, fehlgeschlageneUmschreibungHinterlaesstKeineNeueDatei)
{
    Testordner ordner;
    DateiSchreiben(ordner.Pfad() / "ilOptions3.dat", AlteDatei());
    // A limit of 10 bytes makes the conversion's write fail partway through.
    AbbrechendeSenke senke(10);
    EXPECT_FALSE(AlteEinstelldateiUmschreiben(ordner.Pfad(), senke));
    // The failed write leaves no partial ilOptions4.dat, and the old file is still there, so
    // converting again with the default sink succeeds.
    EXPECT_FALSE(std::filesystem::exists(ordner.Pfad() / "ilOptions4.dat"));
    EXPECT_TRUE(AlteEinstelldateiUmschreiben(ordner.Pfad()));
    EXPECT_TRUE(std::filesystem::exists(ordner.Pfad() / "ilOptions4.dat"));
}

} // namespace
} // namespace vespera
