#pragma once

// The year run: from one year's data file to the complete web edition of that year.

#include "generator/Ausgabeform.h"
#include "generator/Frontend.h"
#include "system/Ordner.h"

#include <string>

namespace vespera {

class Einstellungsliste;

// Runs the whole year for `jahr` (the year list's selected text, "" when none) with the
// current look of `einstellungen`, talking to the user through `frontend`. Records the
// look as the run's entry in `einstellungen` when every file was written. Returns true when the run got through to
// its success message; false when it was refused or stopped, and when any file of the
// edition could not be written (the run then ends with a message naming the first
// failure and their number instead of the success message).
// `form` chooses the classic or the modern pages.
bool InternetLosungenErstellen(const Ordner& ordner, const std::string& jahr,
                               Einstellungsliste& einstellungen, Frontend& frontend,
                               Ausgabeform form = Ausgabeform::Klassisch);

} // namespace vespera
