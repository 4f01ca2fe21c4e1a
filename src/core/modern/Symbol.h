#pragma once

// The icon of the modern pages: a small SVG in the look's title colours, written by the
// run beside the pages of each year.

#include "settings/Einstellung.h"

#include <string>

namespace vespera::modern {

inline constexpr const char* SymbolDatei = "favicon.svg";

// The icon, plain ASCII: a rounded square in title line 1's colour with an open book in
// the title lines' text colour, made readable on it.
std::string SymbolBauen(const Einstellung& e);

} // namespace vespera::modern
