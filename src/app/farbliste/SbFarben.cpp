/*
 * Ties the scroll-bar colour list to SbListClick, starting on row 0.
 */
#include "farbliste/SbFarben.h"

namespace vespera {

SbFarben::SbFarben(QWidget* eltern) : Farbliste(Farblistenart::SbFarben, eltern)
{
    SetColorindex(0);
}

void SbFarben::AuswahlMelden(int colorindex)
{
    emit SbListClick(colorindex);
}

} // namespace vespera
