#pragma once

// Choosing a saved look by the name the user sees, for the commands that take
// --einstellung NAME.

#include "settings/Einstellungsliste.h"

#include <string>

namespace vespera::cli {

// Chooses the first entry (in list order) whose visible name equals `nameUtf8`, which
// makes it the current look. When there is none, writes a message listing the names to
// standard error and returns false.
bool EinstellungWaehlen(Einstellungsliste& liste, const std::string& nameUtf8);

} // namespace vespera::cli
