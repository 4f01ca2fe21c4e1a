#pragma once

// What a screen reader gets of a colour list: the list picture BildP2 is a list named
// after the colour list (its label), with one item per entry ("038 Khaki", "[Std]"),
// the chosen one selected and, with the focus, focused.

namespace vespera {

// Makes the colour lists' pictures known to Qt's accessibility; any number of calls.
void FarblistenzugangEinrichten();

} // namespace vespera
