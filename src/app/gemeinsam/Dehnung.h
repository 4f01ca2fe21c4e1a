#pragma once

// How the controls follow when the window grows beyond the size its layout was made for:
// each keeps its place and size, moves right or down with the extra room, or takes it.
// At the start size (no extra room) every control stands where the layout put it.

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

namespace vespera {

enum Dehnart : unsigned {
    Fest = 0,
    Breiter = 1,    // takes the extra width
    Hoeher = 2,     // takes the extra height
    NachRechts = 4, // moves right by the extra width
    NachUnten = 8,  // moves down by the extra height
};

// The geometry of a control with `extra` room, from its geometry at the start size.
QRect Gedehnt(const QRect& start, unsigned art, QSize extra);

class Dehnung {
public:
    // Remembers the control's present geometry as its geometry at the start size.
    void Merken(QWidget* control, unsigned art);
    // Places every remembered control for `extra` room beyond the start size.
    void Anwenden(QSize extra) const;

private:
    struct Eintrag {
        QPointer<QWidget> control;
        QRect start;
        unsigned art;
    };
    std::vector<Eintrag> eintraege_;
};

} // namespace vespera
