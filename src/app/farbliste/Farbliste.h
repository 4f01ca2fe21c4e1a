#pragma once

// What both colour lists of the look editor share: the list picture BildP2 with its
// marker, the vertical scroll bar BLf that moves it, the "<" button BefListe in the
// corner below the scroll bar, the layout on every resize, the index with its clamping,
// scrolling the selection into view, mouse presses and tooltips, and the keyboard: the
// list takes the focus by Tab, the arrow and page keys, Home, End and typed letters
// pick as a click does. Rows wider than the control scroll sideways with a bar below
// the list. Both kinds raise ListClick; they differ only in which rows there are.

#include "colours/Farblistenlogik.h"

#include <QElapsedTimer>
#include <QFont>
#include <QPushButton>
#include <QScrollBar>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdint>

class QKeyEvent;

namespace vespera {

class Listenbild;

class Farbliste : public QWidget {
    Q_OBJECT
public:
    // The selected row.
    int Colorindex() const { return colorindex_; }
    // Clamps to the kind's range, rounds halves to even, marks the row, scrolls it into
    // view and raises ListClick, also when the row was already selected.
    void SetColorindex(double wert);
    // The RGB value (0x00BBGGRR) of the selected row; 0 for "[Std]".
    std::uint32_t ColorValueHex() const;

    // Height of one row in pixels, fixed when the control is created.
    int Zeilenhoehe() const { return logik_.Zeilenhoehe(); }
    // Scroll position as the list counts it: 0 at the top, down to the negative maximum;
    // the picture's top edge lies at this value times the row height.
    int Bildlaufwert() const;
    // The height in which rows show: the control's, less the horizontal bar's when
    // there is one.
    int SichtbareHoehe() const { return sichtbareHoehe_; }
    // The right edge of the widest row in the picture, in pixels.
    int BreitesteZeile() const { return breitesteZeile_; }

    const Farblistenlogik& Logik() const { return logik_; }
    QWidget* BildP2() const;
    QScrollBar* BLf() const { return blf_; }
    QPushButton* BefListe() const { return befListe_; }
    // The horizontal scroll bar below the list; hidden while every row fits.
    QScrollBar* Quer() const { return quer_; }
    // The name a screen reader says for the list: its accessible name, else the text of
    // the label that names it, else "Farbliste".
    QString Listenname() const;

signals:
    // A row was picked or written (also the one already selected).
    void ListClick(int colorindex);

protected:
    // Starts with the kind's first row selected (and raises ListClick with it).
    Farbliste(Farblistenart art, QWidget* eltern);

    void resizeEvent(QResizeEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;

private:
    void Anordnen();
    void MarkierungPlatzieren();
    void BildVerschieben();
    void ZurAktuellenAuswahl();
    void AuswahlSichtbarMachen();
    bool TasteGedrueckt(QKeyEvent* ereignis);
    void Tippen(const QString& text);
    void ZugangMelden(bool fokus);

    QFont schrift_; // the font at creation, which also gave the row height
    Farblistenlogik logik_;
    Listenbild* bildP2_;
    QScrollBar* blf_;
    QPushButton* befListe_;
    QScrollBar* quer_;
    int blfBreite_;
    int breitesteZeile_ = 0;
    int sichtbareHoehe_ = 0;
    int colorindex_;
    bool ohneEreignis_ = false;
    QSize angeordnet_; // the size the children were last laid out for
    QString eingabe_;  // letters typed in quick succession
    QElapsedTimer letzteEingabe_;
};

// The colour list of the look editor: the 140 web colours as a scrollable list of
// swatches with numbers and names, rows 1..140; starts with row 1.
class NetFarben : public Farbliste {
    Q_OBJECT
public:
    explicit NetFarben(QWidget* eltern = nullptr) : Farbliste(Farblistenart::NetFarben, eltern) {}
};

// The narrow colour list of the scroll-bar settings: "[Std]" (index 0, the browser's own
// colour, value 0) in front of the 140 web colours, each row a swatch and its number;
// starts with "[Std]".
class SbFarben : public Farbliste {
    Q_OBJECT
public:
    explicit SbFarben(QWidget* eltern = nullptr) : Farbliste(Farblistenart::SbFarben, eltern) {}
};

} // namespace vespera
