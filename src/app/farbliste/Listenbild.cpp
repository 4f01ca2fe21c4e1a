/*
 * Draws every row of a Farblistenlogik once into a retained image, and each repaint copies the
 * exposed part of that image onto the widget. The selection marker is painted over the copy by
 * inverting the image pixels under it, with a dotted frame while the widget has the focus. Mouse,
 * key, wheel and focus events go to the hooks the owner sets. An unset hook leaves the event to
 * QWidget or drops it. Until Malen has run, the widget shows only white.
 */
#include "farbliste/Listenbild.h"
#include "gemeinsam/Textumwandlung.h"

#include "colours/Farbtabelle.h"
#include "text/Text.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

namespace vespera {

namespace {

// Red sits in the lowest byte: 0x0000FF80 gives red 128, green 255 and blue 0.
QColor ZuQColor(std::uint32_t rgb) // red + 256 * green + 65536 * blue
{
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

QRect ZuQRect(const Listenrechteck& r)
{
    return QRect(r.links, r.oben, r.breite, r.hoehe);
}

} // namespace

Listenbild::Listenbild(QWidget* eltern) : QWidget(eltern)
{
    // Mouse tracking delivers moves without a pressed button, so the tooltip can follow the
    // pointer from row to row.
    setMouseTracking(true);
    // Both Tab and a click give the focus, so keys reach the Taste hook.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent itself covers every exposed pixel with white and then the picture, so Qt need not
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Listenbild::Malen(const Farblistenlogik& logik, const QFont& schrift, int breite)
{
    const qreal verhaeltnis = devicePixelRatioF();
    // The image is sized in device pixels while drawing stays in logical ones. With ratio 2,
    // breite 200 and a height of 1000, it is 400 by 2000 pixels.
    bild_ = QImage(QSize(breite, logik.Bildhoehe()) * verhaeltnis, QImage::Format_RGB32);
    bild_.setDevicePixelRatio(verhaeltnis);
    // A null image, for example one of zero width, gets no drawing, and the widget then shows
    // plain white.
    if (bild_.isNull()) {
        return;
    }
    bild_.fill(Qt::white);

    QPainter maler(&bild_);
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    const int h = logik.Zeilenhoehe();
    for (int index = logik.KleinsterIndex(); index <= Farblistenlogik::GroessterIndex; ++index) {
        // Rows without a swatch get only their text.
        if (const auto feld = logik.Farbfeld(index)) {
            maler.fillRect(ZuQRect(*feld), ZuQColor(FarbwertRgb(index)));
        }
        // The text box runs breite pixels on from TextLinks, so a line never wraps; anything past
        // the image edge is simply not drawn.
        const QRect zeile(logik.TextLinks(index), logik.ZeileOben(index), breite, h);
        maler.drawText(zeile, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       ZuQString(logik.Zeilentext(index)));
    }
    update();
}

void Listenbild::MarkierungSetzen(const QRect& markierung)
{
    // An unchanged rectangle causes no repaint.
    if (markierung == markierung_) {
        return;
    }
    // The old area is repainted to remove its inversion, then the new one to add it; both areas
    // are needed.
    update(markierung_);
    markierung_ = markierung;
    update(markierung_);
}

void Listenbild::paintEvent(QPaintEvent* ereignis)
{
    QPainter maler(this);
    const QRect bereich = ereignis->rect();
    maler.fillRect(bereich, Qt::white); // beside the picture, before the first layout
    // The source rectangle is in device pixels: with ratio 2, the area (10, 20, 30×40) reads (20,
    // 40, 60×80) from the image.
    maler.drawImage(bereich, bild_,
                    QRectF(bereich.topLeft() * bild_.devicePixelRatio(),
                           bereich.size() * bild_.devicePixelRatio()));

    const QRect bildflaeche(QPoint(0, 0), bild_.deviceIndependentSize().toSize());
    // Clipping to the image keeps the copy below inside it, even when the marker reaches past the
    // picture.
    const QRect invertiert = markierung_.intersected(bereich).intersected(bildflaeche);
    if (invertiert.isEmpty()) {
        return;
    }
    const qreal verhaeltnis = bild_.devicePixelRatio();
    QImage teil =
        bild_.copy(QRect(invertiert.topLeft() * verhaeltnis, invertiert.size() * verhaeltnis));
    // Inversion turns the white background black and black text white.
    teil.invertPixels();
    maler.drawImage(QRectF(invertiert), teil);
    if (hasFocus()) {
        maler.setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
        // Shrinking by one pixel keeps the one-pixel frame inside the marker, so repainting the
        // marker's rectangle also clears the frame.
        maler.drawRect(markierung_.adjusted(0, 0, -1, -1));
    }
}

void Listenbild::keyPressEvent(QKeyEvent* ereignis)
{
    // A key is accepted only when the hook reports it used it. Otherwise QWidget's handler ignores
    // it, so it can reach the parent.
    if (Taste && Taste(ereignis)) {
        ereignis->accept();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void Listenbild::wheelEvent(QWheelEvent* ereignis)
{
    // The hook takes the whole wheel event. With no hook, QWidget leaves the event unaccepted, so
    // it goes to the parent.
    if (Rad) {
        Rad(ereignis);
        return;
    }
    QWidget::wheelEvent(ereignis);
}

void Listenbild::focusInEvent(QFocusEvent* ereignis)
{
    QWidget::focusInEvent(ereignis);
    // Repaints the marker so the dotted frame appears; focusOutEvent does the same to remove it.
    update(markierung_);
    if (FokusErhalten) {
        FokusErhalten();
    }
}

void Listenbild::focusOutEvent(QFocusEvent* ereignis)
{
    QWidget::focusOutEvent(ereignis);
    update(markierung_);
}

void Listenbild::mousePressEvent(QMouseEvent* ereignis)
{
    if (Gedrueckt) {
        Gedrueckt(ereignis->position().y());
    }
}

void Listenbild::mouseMoveEvent(QMouseEvent* ereignis)
{
    // With no hook, the tooltip is left as it is.
    if (!TooltipBei) {
        return;
    }
    const QString text = TooltipBei(ereignis->position().y());
    // Moving within one row keeps the same text and does nothing, so a shown tooltip is not
    // re-shown on every move.
    if (text == toolTip()) {
        return;
    }
    setToolTip(text);
    // A tooltip already shown follows the pointer to the next row.
    if (QToolTip::isVisible()) {
        // A visible tooltip is hidden when the new row has no text.
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(ereignis->globalPosition().toPoint(), text, this);
        }
    }
}

} // namespace vespera
