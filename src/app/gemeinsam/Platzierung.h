#pragma once

// Placement in twips: the window's layout gives every control its position and size in
// twips (1440 to the inch), turned into pixels with the screen's logical resolution.
// Also the offset that centres a window in the work area.

#include <QSize>

class QWidget;

namespace vespera {

// Twips per pixel for a logical resolution in dots per inch, rounded; at least 1.
int TwipsProPixel(double dpi);

// Pixels of a length in twips, rounded.
int TwipsZuPixel(int twips, int twipsProPixel);

// Offset that centres `aussen` in `flaeche`; 0 when it does not fit.
int MittigerVersatz(int flaeche, int aussen);

// The inner size of a window whose content of `inhalt` scrolls when it does not fit into
// `platz` (the room inside the frame): the content's size where it fits; else the room
// in that direction, with the scroll bar's `rollbalken` pixels added across where there
// is room for them.
QSize SichtbareGroesse(QSize inhalt, QSize platz, int rollbalken);

// Places controls inside their page frame at the resolution of one widget.
class Platzierung {
public:
    Platzierung() = default;
    Platzierung(int twipsProPixelX, int twipsProPixelY) : x_(twipsProPixelX), y_(twipsProPixelY) {}
    // The logical resolution of `widget`.
    static Platzierung Fuer(const QWidget& widget);

    int TwipsProPixelX() const { return x_; }
    int TwipsProPixelY() const { return y_; }
    int BreiteInPixeln(int twips) const { return TwipsZuPixel(twips, x_); }
    int HoeheInPixeln(int twips) const { return TwipsZuPixel(twips, y_); }

    // Position and size in twips.
    void Platzieren(QWidget* control, int links, int oben, int breite, int hoehe) const;

private:
    int x_ = 15; // 96 dpi
    int y_ = 15;
};

} // namespace vespera
