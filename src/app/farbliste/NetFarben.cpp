/*
 * Ties the web-colour list to its own signal, ListClick, starting on row 1.
 */
#include "farbliste/NetFarben.h"

namespace vespera {

NetFarben::NetFarben(QWidget* eltern) : Farbliste(Farblistenart::NetFarben, eltern)
{
    SetColorindex(1);
}

void NetFarben::AuswahlMelden(int colorindex)
{
    emit ListClick(colorindex);
}

} // namespace vespera
