/*
 * Keeps the saved looks in two structures: slots_ holds the records in the order they were added,
 * with slot 0 an empty record, while liste_ holds only their full names, kept sorted by
 * ListenVergleich. The two are joined by name, not by index: SlotZuText and EintragZuText return
 * the first match, so adding, deleting or overwriting needs no index bookkeeping between them.
 * auswahl_ indexes liste_; changes to the list or the selection are reported through ListeMelden,
 * and replacements of akt_ through AktMelden. Selecting an entry runs Waehlen, which copies the
 * matching slot into akt_ unless laufAktiv_ is set.
 */
#include "settings/Einstellungsliste.h"

#include "settings/Standardwerte.h"
#include "text/Datumstexte.h"
#include "text/Text.h"

#include <algorithm>
#include <cstdio>

namespace vespera {

namespace {

// Primary sort key of one Windows-1252 byte: letters folded to lower case, accented
// letters to their base letter. Two-letter forms ("ß", "æ", "œ") are expanded by
// SortSchluessel.
char Grundbuchstabe(unsigned char c)
{
    // Only ASCII capitals are folded here; any byte not named below, such as digits, blanks and
    // punctuation, comes back unchanged, so those keep their byte order in the key.
    if (c >= 'A' && c <= 'Z') {
        return static_cast<char>(c - 'A' + 'a');
    }
    switch (c) {
    case 0xC0:
    case 0xC1:
    case 0xC2:
    case 0xC3:
    case 0xC4:
    case 0xC5:
    case 0xE0:
    case 0xE1:
    case 0xE2:
    case 0xE3:
    case 0xE4:
    case 0xE5:
        return 'a';
    case 0xC7:
    case 0xE7:
        return 'c';
    case 0xD0:
    case 0xF0:
        return 'd';
    case 0xC8:
    case 0xC9:
    case 0xCA:
    case 0xCB:
    case 0xE8:
    case 0xE9:
    case 0xEA:
    case 0xEB:
        return 'e';
    case 0xCC:
    case 0xCD:
    case 0xCE:
    case 0xCF:
    case 0xEC:
    case 0xED:
    case 0xEE:
    case 0xEF:
        return 'i';
    case 0xD1:
    case 0xF1:
        return 'n';
    case 0xD2:
    case 0xD3:
    case 0xD4:
    case 0xD5:
    case 0xD6:
    case 0xD8:
    case 0xF2:
    case 0xF3:
    case 0xF4:
    case 0xF5:
    case 0xF6:
    case 0xF8:
        return 'o';
    case 0x8A:
    case 0x9A:
        return 's';
    case 0xD9:
    case 0xDA:
    case 0xDB:
    case 0xDC:
    case 0xF9:
    case 0xFA:
    case 0xFB:
    case 0xFC:
        return 'u';
    case 0xDD:
    case 0xFD:
    case 0xFF:
    case 0x9F:
        return 'y';
    case 0x8E:
    case 0x9E:
        return 'z';
    default:
        return static_cast<char>(c);
    }
}

// The key can be longer than the text, since three cases add two bytes for one; the reserve is
// only a size hint. Example: a text with one such byte and three plain letters gives a key of five
// bytes.
std::string SortSchluessel(std::string_view text)
{
    std::string schluessel;
    schluessel.reserve(text.size() + 2);
    for (char zeichen : text) {
        const auto c = static_cast<unsigned char>(zeichen);
        switch (c) {
        case 0xDF:
            schluessel += "ss";
            break; // ß
        case 0xC6:
        case 0xE6:
            schluessel += "ae";
            break; // Æ æ
        case 0x8C:
        case 0x9C:
            schluessel += "oe";
            break; // Œ œ
        default:
            schluessel += Grundbuchstabe(c);
            break;
        }
    }
    return schluessel;
}

// Byte order with bytes taken as unsigned, so that "ä" (0xE4) follows "a".
bool ByteweiseVor(std::string_view a, std::string_view b)
{
    // Comparing plain char would treat bytes above 0x7F as negative on platforms where char is
    // signed, and they would then sort before ASCII.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

std::string VierStellen(int wert)
{
    char puffer[16];
    // Pads to at least four digits, so 2026 gives "2026" and 987 gives "0987"; 16 bytes hold any
    // int with its sign.
    std::snprintf(puffer, sizeof puffer, "%04d", wert);
    return puffer;
}

} // namespace

std::string LaufeintragName(const Zeitpunkt& zeit, const std::string& jahr)
{
    const std::string tag = Zweistellig(static_cast<unsigned>(zeit.Tag));
    const std::string monat = Zweistellig(static_cast<unsigned>(zeit.Monat));
    const std::string kalenderjahr = VierStellen(zeit.Jahr);
    const std::string stunde = Zweistellig(static_cast<unsigned>(zeit.Stunde));
    const std::string minute = Zweistellig(static_cast<unsigned>(zeit.Minute));
    const std::string sekunde = Zweistellig(static_cast<unsigned>(zeit.Sekunde));
    // The 14-digit stamp and the four blanks come first and the readable date is repeated after
    // "für" and the year, so the entry sorts by its stamp.
    return tag + monat + kalenderjahr + stunde + minute + sekunde + "    f\xFCr " + jahr + ": " +
           tag + "." + monat + "." + kalenderjahr + " " + stunde + ":" + minute + ":" + sekunde;
}

std::string SichtbarerName(std::string_view vollerName)
{
    // A name no longer than the prefix has no visible part, and substr would fail past the end.
    if (vollerName.size() <= NamensPraefixLaenge) {
        return {};
    }
    return std::string(vollerName.substr(NamensPraefixLaenge));
}

bool ListenVergleich(std::string_view a, std::string_view b)
{
    // Case and accents are ignored first; only when both keys match do the raw bytes decide.
    // Example: "Blau" and "blau" both give the key "blau", and then 'B' (0x42) is below 'b'
    // (0x62), so "Blau" comes first.
    const std::string sa = SortSchluessel(a);
    const std::string sb = SortSchluessel(b);
    if (sa != sb) {
        return ByteweiseVor(sa, sb);
    }
    return ByteweiseVor(a, b);
}

// slots_(1) creates slot 0, which SlotZuText never matches and which keeps slot numbers starting
// at 1.
Einstellungsliste::Einstellungsliste() : slots_(1)
{
    StandardwerteSetzen(akt_);
}

void Einstellungsliste::BeobachterSetzen(Beobachter beobachter)
{
    beobachter_ = std::move(beobachter);
}

void Einstellungsliste::ListeMelden() const
{
    // Calling an empty std::function throws std::bad_function_call, so each observer is called
    // only when it was set.
    if (beobachter_.ListeGeaendert) {
        beobachter_.ListeGeaendert();
    }
}

void Einstellungsliste::AktMelden() const
{
    if (beobachter_.AktEinstellungGeaendert) {
        beobachter_.AktEinstellungGeaendert();
    }
}

std::string Einstellungsliste::AusgewaehlterText() const
{
    // Out-of-range positions give "" instead of indexing past the vector.
    if (auswahl_ < 0 || auswahl_ >= static_cast<int>(liste_.size())) {
        return {};
    }
    return liste_[static_cast<std::size_t>(auswahl_)];
}

void Einstellungsliste::Leeren()
{
    // Slot 0 is recreated as a fresh empty record rather than kept; akt_ is not touched.
    slots_.assign(1, Einstellung{});
    liste_.clear();
    auswahl_ = -1;
    ListeMelden();
}

int Einstellungsliste::EintragEinfuegen(const std::string& vollerName)
{
    // upper_bound places the new name after every equal entry. Example: inserting "b" into
    // ["a","b","b"] gives position 3.
    const auto stelle = std::upper_bound(
        liste_.begin(), liste_.end(), vollerName,
        [](const std::string& a, const std::string& b) { return ListenVergleich(a, b); });
    const int position = static_cast<int>(stelle - liste_.begin());
    liste_.insert(stelle, vollerName);
    // Example: with ["a","b"] and "b" selected at 1, inserting "a" lands at 1, so the selection
    // moves to 2; with nothing selected (-1) nothing moves.
    if (auswahl_ >= position) {
        ++auswahl_; // the selected entry moved one place down
    }
    ListeMelden();
    return position;
}

int Einstellungsliste::SlotAnhaengen(const Einstellung& look)
{
    // The slot goes to the end whatever its name; only the list entry is placed by sort order.
    slots_.push_back(look);
    return EintragEinfuegen(look.Name);
}

void Einstellungsliste::SlotsAnhaengen(std::vector<Einstellung> looks)
{
    if (looks.empty()) {
        return;
    }
    // The selected entry is the k-th of its text; equal texts keep their order.
    const std::string ausgewaehlt = AusgewaehlterText();
    // Counting equals before the selection lets the same entry be found again after sorting, since
    // the text alone can occur more than once.
    const auto gleicheDavor =
        auswahl_ < 0 ? 0 : std::count(liste_.begin(), liste_.begin() + auswahl_, ausgewaehlt);
    const std::size_t alt = liste_.size();
    liste_.reserve(alt + looks.size());
    slots_.reserve(slots_.size() + looks.size());
    for (Einstellung& look : looks) {
        liste_.push_back(look.Name);
        slots_.push_back(std::move(look));
    }
    // A stable sort keeps equal names in the order they were added, as inserting each
    // one after its equals does.
    std::stable_sort(liste_.begin(), liste_.end(), [](const std::string& a, const std::string& b) {
        return ListenVergleich(a, b);
    });
    if (auswahl_ >= 0) {
        auto rest = gleicheDavor;
        for (std::size_t i = 0; i < liste_.size(); ++i) {
            // The post-decrement runs only on matching texts. Example: ["x","y","y"] with the
            // second "y" selected gives rest 1; after adding "a" and "y" the list is
            // ["a","x","y","y","y"], the first "y" takes rest from 1 to 0, and the next one is
            // chosen, position 3.
            if (liste_[i] == ausgewaehlt && rest-- == 0) {
                auswahl_ = static_cast<int>(i);
                break;
            }
        }
    }
    ListeMelden();
}

int Einstellungsliste::SlotZuText(std::string_view text) const
{
    // Slot 0 is skipped, so 0 can mean "no slot of that name"; with duplicate names the lowest
    // slot wins.
    for (std::size_t i = 1; i < slots_.size(); ++i) {
        if (slots_[i].Name == text) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

int Einstellungsliste::EintragZuText(std::string_view text) const
{
    for (std::size_t i = 0; i < liste_.size(); ++i) {
        if (liste_[i] == text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Einstellungsliste::Auswaehlen(int position)
{
    // -1 and every other out-of-range value clear the selection and do not call Waehlen, so akt_
    // stays.
    if (position < 0 || position >= static_cast<int>(liste_.size())) {
        AuswahlAufheben();
        return;
    }
    // ListeGeaendert fires even when the same position is selected again.
    auswahl_ = position;
    ListeMelden();
    Waehlen();
}

void Einstellungsliste::AuswahlAufheben()
{
    // Returning early avoids a ListeGeaendert notice when nothing changes.
    if (auswahl_ == -1) {
        return;
    }
    auswahl_ = -1;
    ListeMelden();
}

void Einstellungsliste::Waehlen()
{
    if (laufAktiv_ || auswahl_ < 0) {
        return;
    }
    // A selected entry with no slot of its text gives slot 0, and akt_ is left alone.
    const int slot = SlotZuText(AusgewaehlterText());
    if (slot == 0) {
        return;
    }
    // The whole record is copied, Name included, so after choosing, akt_.Name holds the full name
    // of the saved look.
    akt_ = slots_[static_cast<std::size_t>(slot)];
    AktMelden();
}

std::string Einstellungsliste::SpeichernVorschlag() const
{
    return SichtbarerName(AusgewaehlterText());
}

bool Einstellungsliste::NameVorhanden(std::string_view einstellName) const
{
    return EintragZuText(std::string(NamensPraefix) + std::string(einstellName)) >= 0;
}

bool Einstellungsliste::SpeichernUnter(std::string_view einstellName)
{
    // The name is trimmed here but not in NameVorhanden, which builds the full name from the text
    // as given.
    const std::string name = BlankTrimmen(einstellName);
    if (name.empty()) {
        return false;
    }
    const std::string vollerName = std::string(NamensPraefix) + name;
    Einstellung kopie = akt_;
    kopie.Name = vollerName;
    // Overwriting keeps the slot's place. Selecting the entry then runs Waehlen, which copies the
    // saved record back into akt_, so akt_.Name becomes the full name and AktEinstellungGeaendert
    // fires. If no list entry has that text, EintragZuText gives -1 and the selection is cleared
    // instead.
    if (const int slot = SlotZuText(vollerName); slot > 0) {
        slots_[static_cast<std::size_t>(slot)] = std::move(kopie);
        Auswaehlen(EintragZuText(vollerName));
        return true;
    }
    Auswaehlen(SlotAnhaengen(kopie));
    return true;
}

bool Einstellungsliste::EinstellungLoeschen()
{
    if (auswahl_ < 0 || auswahl_ >= static_cast<int>(liste_.size())) {
        return false;
    }
    // The text is copied before the erase, because the entry it comes from is destroyed.
    const std::string text = liste_[static_cast<std::size_t>(auswahl_)];
    liste_.erase(liste_.begin() + auswahl_);
    auswahl_ = -1;
    // Later slots move down one place; because the list refers to slots by name, no list entry
    // needs adjusting.
    if (const int slot = SlotZuText(text); slot > 0) {
        slots_.erase(slots_.begin() + slot);
    }
    ListeMelden();
    return true;
}

void Einstellungsliste::StandardwerteZuruecksetzen()
{
    StandardwerteSetzen(akt_);
    // The list is reported before the look, so the window redraws the list box before refilling
    // its controls.
    AuswahlAufheben();
    AktMelden();
}

void Einstellungsliste::ScrollbarfarbenZuruecksetzen()
{
    akt_.SbGrundfarbe = 0;
    akt_.SbPfeilfarbe = 0;
    akt_.SbFace = 0;
    akt_.SbHintergrund = 0;
    akt_.SbLinie1 = 0;
    akt_.SbLinie2 = 0;
    akt_.SbLinie3 = 0;
    akt_.SbLinie4 = 0;
    AuswahlAufheben();
    AktMelden();
}

std::string Einstellungsliste::Laufeintrag(const Zeitpunkt& zeit, const std::string& jahr)
{
    const std::string name = LaufeintragName(zeit, jahr);
    Einstellung kopie = akt_;
    kopie.Name = name;

    // The previous value is restored instead of clearing it, so a caller that set LaufAktiv itself
    // keeps it set. While it is set, Auswaehlen still selects and reports, but Waehlen returns
    // early, so akt_ keeps its own Name.
    const bool vorher = laufAktiv_;
    laufAktiv_ = true;
    if (const int slot = SlotZuText(name); slot > 0) {
        slots_[static_cast<std::size_t>(slot)] = std::move(kopie);
        int position = EintragZuText(name);
        // A slot can exist with no list entry of its name, since the list and slots are filled by
        // separate calls; the entry is then added so that the slot can be selected.
        if (position < 0) {
            position = EintragEinfuegen(name); // keep every slot listed
        }
        Auswaehlen(position);
    } else {
        Auswaehlen(SlotAnhaengen(kopie));
    }
    laufAktiv_ = vorher;
    return name;
}

} // namespace vespera
