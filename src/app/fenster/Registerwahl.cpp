/*
 * Window arithmetic that touches no widget: the tab hit by a horizontal position, twips turned
 * into pixels, and a centring offset.
 */
#include "Registerwahl.h"

#include <cmath>

namespace vespera {

int RegisterUnterZeiger(int x, const std::vector<int>& linkeKanten, int hoechstens)
{
    int register_ = 1;
    // The scan runs from the last tab backwards, so the rightmost edge at or left of x wins. With
    // edges {0,80,160}, x=100 gives tab 2, and x=-5 or an empty list leaves tab 1.
    for (int i = static_cast<int>(linkeKanten.size()); i >= 1; --i) {
        if (linkeKanten[static_cast<std::size_t>(i - 1)] <= x) {
            register_ = i;
            break;
        }
    }
    return register_ > hoechstens ? hoechstens : register_;
}

int TwipsProPixel(double dpi)
{
    if (!(dpi > 0)) {
        return 15; // 96 dpi
    }
    const long wert = std::lround(1440.0 / dpi);
    return wert < 1 ? 1 : static_cast<int>(wert);
}

int TwipsZuPixel(int twips, int twipsProPixel)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsProPixel));
}

int MittigerVersatz(int flaeche, int aussen)
{
    const int versatz = (flaeche - aussen) / 2;
    return versatz < 0 ? 0 : versatz;
}

} // namespace vespera
