/*
 * Builds three checkable tool buttons in one exclusive QButtonGroup. Each button shows a 16 x 16
 * icon, drawn when the button is made, with four short lines set left, centred or right to match
 * the button's id.
 */
#include "editor/Ausrichtungsknoepfe.h"

#include <QButtonGroup>
#include <QPainter>
#include <QToolButton>

namespace vespera {

namespace {

// Four lines of text of unequal length, aligned left (0), centred (1) or right (2).
QIcon Ausrichtungsbild(int ausrichtung)
{
    QPixmap bild(16, 16);
    // The transparent fill leaves only the drawn lines visible on any button background.
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setPen(QPen(Qt::black, 1));
    const int laengen[] = {14, 9, 12, 7};
    for (int zeile = 0; zeile < 4; ++zeile) {
        const int laenge = laengen[zeile];
        // For the 9-pixel line, left starts at x 1, centred at (16 - 9) / 2 = 3, and right at 15 -
        // 9 = 6. A right-aligned line always ends at x 14.
        const int links = ausrichtung == 0 ? 1 : ausrichtung == 1 ? (16 - laenge) / 2 : 15 - laenge;
        // The lines sit at y 2, 6, 10 and 14, so all four fit within the 16-pixel height.
        const int y = 2 + zeile * 4;
        maler.drawLine(links, y, links + laenge - 1, y);
    }
    return QIcon(bild);
}

} // namespace

QButtonGroup* AusrichtungsknoepfeAnlegen(QWidget* seite, const QString& name,
                                         const std::array<QString, 3>& tooltips)
{
    auto* gruppe = new QButtonGroup(seite);
    gruppe->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        auto* knopf = new QToolButton(seite);
        knopf->setObjectName(name + QStringLiteral("_%1").arg(i));
        knopf->setCheckable(true);
        knopf->setAutoRaise(false);
        knopf->setIcon(Ausrichtungsbild(i));
        knopf->setToolTip(tooltips[static_cast<std::size_t>(i)]);
        knopf->setAccessibleName(tooltips[static_cast<std::size_t>(i)]);
        // The id is the loop index, which also picks the icon, so ids 0, 1 and 2 mean left,
        // centred and right.
        gruppe->addButton(knopf, i);
    }
    return gruppe;
}

} // namespace vespera
