#pragma once

// The picture of a colour list (BildP2): all rows drawn once into a retained image on
// white, taller than the control that shows it; its owner scrolls it by moving it.
// The selection marker (FigurP) inverts the pixels under it when the picture is shown;
// with the keyboard focus a dotted frame runs round it.

#include "colours/Farblistenlogik.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QWheelEvent;

namespace vespera {

class Listenbild : public QWidget {
    Q_OBJECT
public:
    explicit Listenbild(QWidget* eltern);

    // Draws the rows of `logik` in `schrift` onto a white picture `breite` pixels wide.
    void Malen(const Farblistenlogik& logik, const QFont& schrift, int breite);
    // The marker rectangle, in the picture's pixels; an empty one shows no marker.
    void MarkierungSetzen(const QRect& markierung);
    QRect Markierung() const { return markierung_; }

    // A mouse button pressed at height y (in the picture, wherever it is scrolled to).
    std::function<void(double y)> Gedrueckt;
    // The tooltip text at height y.
    std::function<QString(double y)> TooltipBei;
    // A key pressed while the list has the focus; true when the list used it.
    std::function<bool(QKeyEvent*)> Taste;
    // The list received the keyboard focus.
    std::function<void()> FokusErhalten;
    // The wheel turned over the picture.
    std::function<void(QWheelEvent*)> Rad;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    QImage bild_;
    QRect markierung_;
};

} // namespace vespera
