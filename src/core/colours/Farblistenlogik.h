#pragma once

// The colour lists of the look editor without pixels on screen: where each row lies,
// which index a written value selects, the scroll bar's range and steps, where the
// marker goes, how far the list scrolls to show the selection, which row a mouse press
// picks and what the rows and tooltips say.
//
// Two variants: NetFarben lists colours 1..140 (row i at y = (i - 1) * h, swatch 25 wide,
// number and name); SbFarben puts "[Std]" (index 0, the browser's own colour) on top and
// lists colour i at y = i * h (swatch 15 wide, number only). Both lists are one empty row
// taller than their rows.
//
// Scroll values are those of the list's scroll bar: 0 shows the top of the list, the
// negative maximum its bottom; the list's top edge lies at value * h.
//
// Besides the mouse, the list is worked with the keys of a list box (the arrow keys,
// page keys, Home and End, typing a colour's first letters); rows wider than the
// visible part get a horizontal scroll bar below the list.

#include <optional>
#include <string>
#include <string_view>

namespace vespera {

enum class Farblistenart { NetFarben, SbFarben };

// A rectangle in pixels of the list picture (y grows downwards).
struct Listenrechteck {
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;

    friend bool operator==(const Listenrechteck&, const Listenrechteck&) = default;
};

// Range and large step of the scroll bar for a control of a given height.
struct Bildlaufbereich {
    int minimum = 0;
    int maximum = 0; // 0 or negative
    // Whole rows that fit, less one; none when that is below 1 (the scroll bar keeps
    // its previous large step then).
    std::optional<int> grosserSchritt;

    friend bool operator==(const Bildlaufbereich&, const Bildlaufbereich&) = default;
};

// The keys that move the selection.
enum class Listentaste { Hoch, Runter, SeiteHoch, SeiteRunter, Anfang, Ende };

// Where the parts of a control lie, all in the control's pixels.
struct Listenanordnung {
    int bildbreite = 0;      // the list picture: at least the visible width, else its widest row
    Listenrechteck blf;      // the vertical scroll bar
    Listenrechteck befListe; // the "<" button in the corner below it
    // The horizontal scroll bar below the list, when a row is wider than the visible part.
    std::optional<Listenrechteck> quer;
    int querMaximum = 0;    // its range, 0 .. this many pixels
    int sichtbareHoehe = 0; // the height in which rows show
};

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int RundenHalbeZuGerade(double wert);

class Farblistenlogik {
public:
    // `zeilenhoehe` is h, the height of one row in pixels (at least 1).
    Farblistenlogik(Farblistenart art, int zeilenhoehe);

    // h for a font whose text "Äg" is `texthoehe` pixels high: that height plus 2, rounded.
    static int ZeilenhoeheZuTexthoehe(double texthoehe);

    Farblistenart Art() const { return art_; }
    int Zeilenhoehe() const { return h_; }
    // Width of a swatch's rectangle as its right edge: 25 (NetFarben) or 15 (SbFarben).
    int Feldbreite() const;
    int KleinsterIndex() const;
    static constexpr int GroessterIndex = 140;
    // Rows of the list picture, the empty last one included: 141 or 142.
    int Zeilenzahl() const;
    // Height of the list picture: h * Zeilenzahl().
    int Bildhoehe() const { return h_ * Zeilenzahl(); }

    // Top edge of the row that shows `index`.
    int ZeileOben(int index) const;
    // The swatch of `index`, corners (0, top) and (Feldbreite, top + h - 2) both inside;
    // none for "[Std]".
    std::optional<Listenrechteck> Farbfeld(int index) const;
    // Left edge of the row's text (its top is ZeileOben).
    int TextLinks(int index) const;
    // "038 Khaki" (NetFarben), "038" or "[Std]" (SbFarben). Windows-1252.
    std::string Zeilentext(int index) const;
    // The entry with its colour name in both variants: "038 Khaki", "[Std]".
    std::string Eintragstext(int index) const;

    // Where the parts of a control `breite` x `hoehe` go, with scroll bars `leiste`
    // pixels wide and the widest row reaching `breitesteZeile` pixels from the picture's
    // left edge. The vertical bar, the button and the picture's left part lie as they
    // always do; a horizontal bar takes the strip below the list, beside the button.
    Listenanordnung Anordnung(int breite, int hoehe, int leiste, int breitesteZeile) const;

    // The index a key selects with `index` selected, in a control whose rows show in
    // `hoehe` pixels: one row up or down, a page of the whole visible rows less one (at
    // least one row), the first or the last entry; always within the list.
    int IndexNachTaste(Listentaste taste, int index, int hoehe) const;

    // The index that typed text selects with `index` selected, as a list box searches:
    // the next entry whose colour name (or three-digit number) begins with `eingabe`,
    // letters in any case, searching on from the selected entry and round from the top.
    // The first letter of a search and the same letter typed again look from the entry
    // after the selected one, so that repeated presses step through "B...". None when
    // no entry matches.
    std::optional<int> IndexZuEingabe(std::string_view eingabe, int index) const;

    // The index a written value selects: clamped to the variant's range, then rounded
    // (halves to even). A value that is not a number selects the smallest index.
    int IndexZuWert(double wert) const;

    // Scroll bar of a control `hoehe` pixels high (its inner height).
    Bildlaufbereich Bereich(int hoehe) const;

    // The selection marker for `index` on a list picture `bildbreite` wide: the text
    // part of the row (NetFarben, SbFarben colours) or the whole "[Std]" row; one pixel
    // lower than the row.
    Listenrechteck Markierung(int index, int bildbreite) const;

    // The scroll value that brings the row of `index` into view, with the list now at
    // scroll value `wert` in a control `hoehe` high: a row above the visible area becomes
    // the top row, a row not wholly visible below becomes the last whole row. None when
    // the row is visible already, or when the value would lie outside the scroll bar's
    // range (the list then stays where it is).
    std::optional<int> BildlaufZurAuswahl(int index, int wert, int hoehe) const;

    // The index a mouse press at height `y` of the list picture selects; none below the
    // last row.
    std::optional<int> IndexBeiDruck(double y) const;

    // Tooltip at height `y` of the list picture: "38 Khaki - #F0E68C" over a colour,
    // "Windows-Standardfarben verwenden" over "[Std]", empty elsewhere. Windows-1252.
    std::string Tooltip(double y) const;

private:
    // Row of the picture (0-based) under height y, y rounded, fraction cut off.
    int ZeileBei(double y) const;
    // Row of the picture (0-based) that shows `index`.
    int ZeileZuIndex(int index) const;

    Farblistenart art_;
    int h_;
};

} // namespace vespera
