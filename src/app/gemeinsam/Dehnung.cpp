/*
 * Computes a control's geometry for extra room from its start geometry and flags, and applies it
 * to every remembered control. Merken has to record at the start size.
 */
#include "gemeinsam/Dehnung.h"

#include <algorithm>

namespace vespera {

QRect Gedehnt(const QRect& start, unsigned art, QSize extra)
{
    // Negative room counts as none, so controls never shrink below their start. For example, start
    // (10,20,100x30) with NachRechts|Hoeher and extra (50,40) gives (60,20,100x70).
    const int dx = std::max(0, extra.width());
    const int dy = std::max(0, extra.height());
    QRect ziel = start;
    if (art & NachRechts) {
        ziel.translate(dx, 0);
    }
    if (art & NachUnten) {
        ziel.translate(0, dy);
    }
    if (art & Breiter) {
        ziel.setWidth(start.width() + dx);
    }
    if (art & Hoeher) {
        ziel.setHeight(start.height() + dy);
    }
    return ziel;
}

void Dehnung::Merken(QWidget* control, unsigned art)
{
    if (control != nullptr) {
        eintraege_.push_back({control, control->geometry(), art});
    }
}

void Dehnung::Anwenden(QSize extra) const
{
    for (const Eintrag& eintrag : eintraege_) {
        // Controls deleted in the meantime are skipped, because their QPointer has turned null.
        if (eintrag.control) {
            eintrag.control->setGeometry(Gedehnt(eintrag.start, eintrag.art, extra));
        }
    }
}

} // namespace vespera
