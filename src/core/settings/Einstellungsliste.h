#pragma once

// The saved looks and the current look: slots of GespeicherteEinstellungen, the sorted
// list List1 that shows them by name, the selection in that list and AktEinstellung.
// The window and the command line both drive this model; it decides every state change
// that needs no window.

#include "generator/Frontend.h"
#include "settings/Einstellung.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vespera {

// Full name of a run's entry: 14 digits of the start time (day, month, year, hour,
// minute, second), four blanks, "für ", the year, ": " and the time as
// "dd.mm.yyyy hh:mm:ss". Windows-1252.
// Example: "11122026230335    für 2024: 11.12.2026 23:03:35".
std::string LaufeintragName(const Zeitpunkt& zeit, const std::string& jahr);

// The part of a full name the user sees: everything from the 19th character on
// ("" for a name of 18 characters or fewer).
std::string SichtbarerName(std::string_view vollerName);

// Order of List1: letters compared without regard to case, accented letters beside their
// base letters ("ä" with "a", "ß" as "ss"); names equal in that sense are ordered by
// their bytes, so "Blau" and "blau" are two entries side by side. Run entries (digits)
// come before every named look. True when `a` sorts before `b`.
bool ListenVergleich(std::string_view a, std::string_view b);

class Einstellungsliste {
public:
    // What the owner of the model wants to hear about. Both may be left empty.
    struct Beobachter {
        // The model replaced the current look as a whole or in part: an entry was
        // chosen (also when the model itself selected it), or one of the two resets ran.
        // The window refills its controls and rebuilds the previews. Not called for
        // changes made directly through AktEinstellung().
        std::function<void()> AktEinstellungGeaendert;
        // Entries of List1 or the selection changed (to redraw the list box).
        std::function<void()> ListeGeaendert;
    };

    // Slot 0 only, no entries, nothing selected; the current look is the standard look.
    Einstellungsliste();

    void BeobachterSetzen(Beobachter beobachter);

    // ---- State -------------------------------------------------------------------

    // The current look. The editor writes it directly; the caller then clears the
    // selection (AuswahlAufheben), since the look no longer equals a saved one.
    Einstellung& AktEinstellung() { return akt_; }
    const Einstellung& AktEinstellung() const { return akt_; }

    // Slots 0..n; slot 0 is always there and stays an empty record.
    const std::vector<Einstellung>& GespeicherteEinstellungen() const { return slots_; }
    // Highest slot number n (0 when nothing is saved).
    int HoechsterSlot() const { return static_cast<int>(slots_.size()) - 1; }

    // The entries in list order; each text is the full name of a saved look.
    const std::vector<std::string>& List1() const { return liste_; }

    // Position of the selected entry in List1, or -1 when nothing is selected.
    int Auswahl() const { return auswahl_; }
    // Full name of the selected entry, "" when nothing is selected.
    std::string AusgewaehlterText() const;

    // Set while a year run records its entry: choosing an entry is then ignored.
    bool LaufAktiv() const { return laufAktiv_; }
    void LaufAktivSetzen(bool aktiv) { laufAktiv_ = aktiv; }

    // ---- Building the list (loader, examples) ------------------------------------

    // Back to slot 0 only, no entries, nothing selected. The current look stays.
    void Leeren();

    // Adds an entry to List1 at its sorted place (after entries of equal text) and
    // returns its position. The selection keeps pointing at the same entry.
    int EintragEinfuegen(const std::string& vollerName);

    // Appends `look` as slot n+1 and adds its name to List1; returns the entry's position.
    int SlotAnhaengen(const Einstellung& look);

    // Appends the looks as the next slots in order and adds their names to List1, as
    // SlotAnhaengen one after another would, but sorting once (for the loader).
    void SlotsAnhaengen(std::vector<Einstellung> looks);

    // ---- Lookup ------------------------------------------------------------------

    // The first slot 1..n whose Name equals `text` exactly (case distinguished), or 0.
    int SlotZuText(std::string_view text) const;

    // The first position in List1 whose text equals `text` exactly, or -1.
    int EintragZuText(std::string_view text) const;

    // ---- Selection ---------------------------------------------------------------

    // Selects list position `position` and chooses that entry (Waehlen). A position
    // outside 0..count-1 (including -1) selects nothing and leaves the current look.
    void Auswaehlen(int position);

    // Clears the selection; the current look stays.
    void AuswahlAufheben();

    // Choosing the selected entry: ignored while LaufAktiv; otherwise the first slot
    // whose Name equals the selected entry's text is copied into AktEinstellung (Name
    // included) and the owner is told. Nothing happens when no slot matches.
    void Waehlen();

    // ---- Operations of the buttons -----------------------------------------------

    // The name the save dialog proposes: the visible name of the selected entry, or "".
    std::string SpeichernVorschlag() const;

    // True when an entry's text is exactly NamensPraefix + `einstellName` (the save
    // dialog then asks whether to overwrite).
    bool NameVorhanden(std::string_view einstellName) const;

    // Saves the current look under NamensPraefix + `einstellName` (blanks at both ends
    // removed). A blank name saves nothing and returns false. The first slot of that
    // full name is overwritten, or a new slot is appended with its list entry; then the
    // entry is selected, which chooses it.
    bool SpeichernUnter(std::string_view einstellName);

    // Deletes the selected entry and the first slot of its name (later slots move down).
    // The current look stays; nothing is selected afterwards. Returns false when nothing
    // was selected. The window asks its question before calling this.
    bool EinstellungLoeschen();

    // "Std.": the current look becomes the standard look (Name "", Reserve kept);
    // the selection is cleared.
    void StandardwerteZuruecksetzen();

    // "Alle Std": the eight scroll-bar colours become 0; every other field stays;
    // the selection is cleared.
    void ScrollbarfarbenZuruecksetzen();

    // A year run records the current look under LaufeintragName(zeit, jahr): the first
    // slot of that name is replaced, or a slot and entry are appended; the entry is then
    // selected with LaufAktiv set, so the current look is not reloaded. Returns the name.
    std::string Laufeintrag(const Zeitpunkt& zeit, const std::string& jahr);

private:
    void ListeMelden() const;
    void AktMelden() const;

    Einstellung akt_;
    std::vector<Einstellung> slots_;
    std::vector<std::string> liste_;
    int auswahl_ = -1;
    bool laufAktiv_ = false;
    Beobachter beobachter_;
};

} // namespace vespera
