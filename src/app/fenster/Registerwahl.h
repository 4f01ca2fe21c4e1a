#pragma once

// Window arithmetic that needs no window: which tab a mouse press selects, twips and
// pixels, and the centred position of the window in the work area.

#include <vector>

namespace vespera {

// The tab (1-based) under horizontal position `x`: the last tab whose left edge is at or
// left of x, tab 1 when none is, at most `hoechstens`. `linkeKanten` holds the tabs'
// left edges in the same coordinates as x, in tab order.
int RegisterUnterZeiger(int x, const std::vector<int>& linkeKanten, int hoechstens);

// Twips per pixel for a logical resolution in dots per inch, rounded; at least 1.
int TwipsProPixel(double dpi);

// Pixels of a length in twips, rounded.
int TwipsZuPixel(int twips, int twipsProPixel);

// Offset that centres `aussen` in `flaeche`; 0 when it does not fit.
int MittigerVersatz(int flaeche, int aussen);

} // namespace vespera
