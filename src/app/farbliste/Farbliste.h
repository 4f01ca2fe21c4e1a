#pragma once

// What both colour lists of the look editor share: the list picture BildP2 with its
// marker, the vertical scroll bar BLf that moves it, the "<" button BefListe in the
// corner below the scroll bar, the layout on every resize, the index with its clamping,
// scrolling the selection into view, and mouse presses and tooltips. The variants say
// which rows there are and raise their own event.

#include "colours/Farblistenlogik.h"

#include <QFont>
#include <QPushButton>
#include <QScrollBar>
#include <QSize>
#include <QWidget>

#include <cstdint>

namespace vespera {

class Listenbild;

class Farbliste : public QWidget {
    Q_OBJECT
public:
    // The selected row.
    int Colorindex() const { return colorindex_; }
    // Clamps to the variant's range, rounds halves to even, marks the row, scrolls it
    // into view and raises the variant's event, also when the row was already selected.
    void SetColorindex(double wert);
    // The RGB value (0x00BBGGRR) of the selected row; 0 for "[Std]".
    std::uint32_t ColorValueHex() const;

    // Height of one row in pixels, fixed when the control is created.
    int Zeilenhoehe() const { return logik_.Zeilenhoehe(); }
    // Scroll position as the list counts it: 0 at the top, down to the negative maximum;
    // the picture's top edge lies at this value times the row height.
    int Bildlaufwert() const;

    QWidget* BildP2() const;
    QScrollBar* BLf() const { return blf_; }
    QPushButton* BefListe() const { return befListe_; }

protected:
    Farbliste(Farblistenart art, QWidget* eltern);

    // Raises the variant's event for a written index.
    virtual void AuswahlMelden(int colorindex) = 0;

    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Anordnen();
    void MarkierungPlatzieren();
    void ZurAktuellenAuswahl();

    QFont schrift_; // the font at creation, which also gave the row height
    Farblistenlogik logik_;
    Listenbild* bildP2_;
    QScrollBar* blf_;
    QPushButton* befListe_;
    int blfBreite_;
    int colorindex_;
    bool ohneEreignis_ = false;
    QSize angeordnet_; // the size the children were last laid out for
};

} // namespace vespera
