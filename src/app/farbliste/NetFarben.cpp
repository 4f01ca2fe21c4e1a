#include "NetFarben.h"

#include "colours/Farbtabelle.h"

#include <algorithm>
#include <cmath>

namespace vespera {

NetFarben::NetFarben(QWidget* eltern) : QWidget(eltern)
{
    SetColorindex(1);
}

void NetFarben::SetColorindex(double wert)
{
    colorindex_ = static_cast<int>(std::nearbyint(std::clamp(wert, 1.0, 140.0)));
    emit ListClick(colorindex_);
}

std::uint32_t NetFarben::ColorValueHex() const
{
    return FarbwertRgb(colorindex_);
}

} // namespace vespera
