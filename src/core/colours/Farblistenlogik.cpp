/*
 * Computes the layout and behaviour of the two colour lists as integer pixel arithmetic on the row
 * height h_. Index and row are linked through ZeileZuIndex, where NetFarben shifts by one so that
 * colour 1 lies on row 0. ZeileOben, Farbfeld and Markierung build on that, and ZeileBei goes back
 * from a pixel height to a row for presses and tooltips. Bereich gives the scroll range that
 * BildlaufZurAuswahl keeps to. IndexNachTaste and IndexZuEingabe move the selection by key or by
 * typed text. Fractional inputs are rounded with halves to even.
 */
#include "colours/Farblistenlogik.h"

#include "colours/Farbtabelle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vespera {

int RundenHalbeZuGerade(double wert)
{
    // std::nearbyint rounds in the current mode, which is to nearest, ties to even.
    return static_cast<int>(std::nearbyint(wert));
}

// A row height below 1 is raised to 1, so the divisions by h_ in IndexNachTaste, Bereich and
// ZeileBei never divide by zero.
Farblistenlogik::Farblistenlogik(Farblistenart art, int zeilenhoehe)
    : art_(art), h_(std::max(zeilenhoehe, 1))
{
}

int Farblistenlogik::ZeilenhoeheZuTexthoehe(double texthoehe)
{
    // Example: a text height of 13.5 gives 15.5, which rounds to 16; 12.5 gives 14.5, which rounds
    // to 14.
    return RundenHalbeZuGerade(texthoehe + 2);
}

int Farblistenlogik::Feldbreite() const
{
    return art_ == Farblistenart::NetFarben ? 25 : 15;
}

int Farblistenlogik::KleinsterIndex() const
{
    return art_ == Farblistenart::NetFarben ? 1 : 0;
}

int Farblistenlogik::Zeilenzahl() const
{
    return art_ == Farblistenart::NetFarben ? 141 : 142;
}

int Farblistenlogik::ZeileZuIndex(int index) const
{
    // NetFarben index 1 lies on row 0; SbFarben index 1 lies on row 1, below "[Std]".
    return art_ == Farblistenart::NetFarben ? index - 1 : index;
}

int Farblistenlogik::ZeileOben(int index) const
{
    return ZeileZuIndex(index) * h_;
}

std::optional<Listenrechteck> Farblistenlogik::Farbfeld(int index) const
{
    // "[Std]" (index 0) and anything below it get no swatch.
    if (index < 1) {
        return std::nullopt;
    }
    return Listenrechteck{0, ZeileOben(index), Feldbreite() + 1, h_ - 1};
}

int Farblistenlogik::TextLinks(int index) const
{
    // "[Std]" text starts at the left edge; colour text starts two pixels right of the swatch's
    // right edge.
    return index < 1 ? 0 : Feldbreite() + 2;
}

std::string Farblistenlogik::Zeilentext(int index) const
{
    if (index < 1) {
        return "[Std]";
    }
    char nummer[16];
    std::snprintf(nummer, sizeof nummer, "%03d", index);
    // SbFarben rows show only the number.
    if (art_ == Farblistenart::SbFarben) {
        return nummer;
    }
    return std::string(nummer) + " " + std::string(Farbname(index));
}

std::string Farblistenlogik::Eintragstext(int index) const
{
    if (index < 1) {
        return "[Std]";
    }
    char nummer[16];
    std::snprintf(nummer, sizeof nummer, "%03d", index);
    return std::string(nummer) + " " + std::string(Farbname(index));
}

Listenanordnung Farblistenlogik::Anordnung(int breite, int hoehe, int leiste,
                                           int breitesteZeile) const
{
    Listenanordnung a;
    // Example: breite 200, leiste 16, widest row 250: 184 pixels are visible, the picture is 250
    // wide, and the horizontal bar has a range of 66 pixels.
    const int sichtbar = std::max(breite - leiste, 0);
    a.bildbreite = std::max(sichtbar, breitesteZeile);
    a.blf = Listenrechteck{breite - leiste, 0, leiste, std::max(hoehe - leiste, 0)};
    a.befListe =
        Listenrechteck{breite - leiste + 1, hoehe - leiste, std::max(leiste - 1, 0), leiste};
    a.sichtbareHoehe = hoehe;
    if (breitesteZeile > sichtbar) {
        a.quer = Listenrechteck{0, hoehe - leiste, sichtbar, leiste};
        a.querMaximum = breitesteZeile - sichtbar;
        // The horizontal bar takes the bottom strip, so rows show only in the height above it.
        a.sichtbareHoehe = std::max(hoehe - leiste, 0);
    }
    return a;
}

int Farblistenlogik::IndexNachTaste(Listentaste taste, int index, int hoehe) const
{
    // Example: hoehe 160 with h 16 fits 10 rows, so a page moves 9; a control less than two rows
    // high still moves one.
    const int seite = std::max(hoehe / h_ - 1, 1);
    int neu = index;
    switch (taste) {
    case Listentaste::Hoch:
        neu = index - 1;
        break;
    case Listentaste::Runter:
        neu = index + 1;
        break;
    case Listentaste::SeiteHoch:
        neu = index - seite;
        break;
    case Listentaste::SeiteRunter:
        neu = index + seite;
        break;
    case Listentaste::Anfang:
        neu = KleinsterIndex();
        break;
    case Listentaste::Ende:
        neu = GroessterIndex;
        break;
    }
    return std::clamp(neu, KleinsterIndex(), GroessterIndex);
}

namespace {

char Klein(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool BeginntMit(std::string_view text, std::string_view anfang)
{
    if (anfang.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < anfang.size(); ++i) {
        if (Klein(text[i]) != Klein(anfang[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<int> Farblistenlogik::IndexZuEingabe(std::string_view eingabe, int index) const
{
    if (eingabe.empty()) {
        return std::nullopt;
    }
    // "bbb" steps through the entries with "b", like a single "b".
    const bool gleicheTaste = std::all_of(
        eingabe.begin(), eingabe.end(), [&](char c) { return Klein(c) == Klein(eingabe.front()); });
    if (gleicheTaste) {
        eingabe = eingabe.substr(0, 1);
    }
    const int anzahl = GroessterIndex - KleinsterIndex() + 1;
    // With a single or repeated letter the search starts after the selected entry, so that entry
    // is tried last; other text tries the selected entry first, so it stays selected while it
    // still matches.
    const int start = std::clamp(index, KleinsterIndex(), GroessterIndex) + (gleicheTaste ? 1 : 0);
    for (int schritt = 0; schritt < anzahl; ++schritt) {
        // The modulo wraps round to the top: NetFarben with index 140 and a single letter has
        // start 141, and step 0 gives 1 + 140 % 140 = 1.
        const int kandidat = KleinsterIndex() + (start - KleinsterIndex() + schritt) % anzahl;
        const std::string eintrag = Eintragstext(kandidat);
        const std::string_view nummer = std::string_view(eintrag).substr(0, 3);
        const std::string_view name = kandidat < 1 ? std::string_view("Std") : Farbname(kandidat);
        // For "[Std]" the name searched is "Std", and the full entry text also matches, so typing
        // "[" finds it.
        if (BeginntMit(name, eingabe) || BeginntMit(nummer, eingabe) ||
            (kandidat < 1 && BeginntMit(eintrag, eingabe))) {
            return kandidat;
        }
    }
    return std::nullopt;
}

int Farblistenlogik::IndexZuWert(double wert) const
{
    const double kleinster = KleinsterIndex();
    if (!(wert >= kleinster)) { // also NaN
        return KleinsterIndex();
    }
    // Values below the range were handled above, so only the top is capped: 2.5 selects 2 and
    // 139.5 selects 140.
    return RundenHalbeZuGerade(std::min(wert, static_cast<double>(GroessterIndex)));
}

Bildlaufbereich Farblistenlogik::Bereich(int hoehe) const
{
    Bildlaufbereich bereich;
    // A control taller than the whole list has nothing to scroll.
    bereich.maximum = std::min((hoehe - Bildhoehe()) / h_, 0);
    // Example: 160 / 16 - 1 = 9 rows per large step; a control no more than one and a half rows
    // high rounds to 0 and sets no step.
    const int schritt = RundenHalbeZuGerade(static_cast<double>(hoehe) / h_ - 1);
    if (schritt >= 1) {
        bereich.grosserSchritt = schritt;
    }
    return bereich;
}

Listenrechteck Farblistenlogik::Markierung(int index, int bildbreite) const
{
    const int links = TextLinks(index);
    return Listenrechteck{links, ZeileOben(index), std::max(bildbreite - links, 0), h_ - 1};
}

std::optional<int> Farblistenlogik::BildlaufZurAuswahl(int index, int wert, int hoehe) const
{
    const int zeile = ZeileZuIndex(index);
    // Example: row 10 at h 16 with wert -5 gives 160 - 80 = 80.
    const int r = zeile * h_ + wert * h_; // the row's top within the visible area
    const Bildlaufbereich bereich = Bereich(hoehe);
    int neu = 0;
    if (r < 0) {
        // A row above the view becomes the top row at scroll value -zeile, clamped to the range.
        neu = std::clamp(-zeile, bereich.maximum, bereich.minimum);
    } else if (r > hoehe - h_) {
        int ganzeZeilen = hoehe / h_;
        if (ganzeZeilen * h_ > hoehe) {
            --ganzeZeilen;
        }
        // Example: hoehe 160, h 16, row 20 gives 10 - 20 - 1 = -11, which puts the row's top at
        // (20 - 11) * 16 = 144, the last whole row.
        neu = ganzeZeilen - zeile - 1;
    } else {
        return std::nullopt;
    }
    // Only the value from the lower case can fail this check, since the upper case is already
    // clamped.
    if (neu < bereich.maximum || neu > bereich.minimum) {
        return std::nullopt;
    }
    return neu;
}

int Farblistenlogik::ZeileBei(double y) const
{
    // Example: y 47.6 rounds to 48, which is row 3 at h 16.
    return RundenHalbeZuGerade(y) / h_; // C++ division cuts the fraction towards zero
}

std::optional<int> Farblistenlogik::IndexBeiDruck(double y) const
{
    // NetFarben adds 1 because its row 0 shows colour 1; the empty last row gives index 141 and so
    // none.
    const int index = ZeileBei(y) + KleinsterIndex();
    if (index < KleinsterIndex() || index > GroessterIndex) {
        return std::nullopt;
    }
    return index;
}

std::string Farblistenlogik::Tooltip(double y) const
{
    const int index = ZeileBei(y) + KleinsterIndex();
    if (index < KleinsterIndex() || index > GroessterIndex) {
        return {};
    }
    // Only SbFarben reaches index 0, its "[Std]" row.
    if (index == 0) {
        return "Windows-Standardfarben verwenden";
    }
    return std::to_string(index) + " " + std::string(Farbname(index)) + " - " +
           std::string(FarbwertHex(index));
}

} // namespace vespera
