#include "SbFarben.h"

#include "colours/Farbtabelle.h"

#include <algorithm>
#include <cmath>

namespace vespera {

SbFarben::SbFarben(QWidget* eltern) : QWidget(eltern)
{
    SetColorindex(0);
}

void SbFarben::SetColorindex(double wert)
{
    colorindex_ = static_cast<int>(std::nearbyint(std::clamp(wert, 0.0, 140.0)));
    emit SbListClick(colorindex_);
}

std::uint32_t SbFarben::ColorValueHex() const
{
    return FarbwertRgb(colorindex_);
}

} // namespace vespera
