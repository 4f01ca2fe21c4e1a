#pragma once

#include "settings/Einstellung.h"

#include <vector>

namespace vespera {

class Einstellungsliste;

// Sets every field but Reserve to the standard look; Name becomes "".
void StandardwerteSetzen(Einstellung& e);

// A record with the standard look and Reserve 0.
Einstellung Standardeinstellung();

// Which record the repair rules are applied to.
enum class Einstellungsart {
    Aktuell,     // the current record: its Name becomes ""
    Gespeichert, // a saved look: its Name loses the blanks at both ends
};

// Repairs a record read from a file: every value outside its allowed values gets its
// standard value, texts lose the blanks at both ends (an empty result gets its standard
// text), and print pages need the calendar line. Returns false for a saved look whose
// trimmed name is empty: the loader drops it.
bool EinstellungNormalisieren(Einstellung& e, Einstellungsart art);

// The 23 example looks in slot order (slot 1 first), with their full names.
std::vector<Einstellung> Beispieleinstellungen();

// Replaces the saved looks by the 23 example looks, slot by slot, each added to the list.
// Nothing is selected; the loader selects list position 8 afterwards.
void BeispieleinstellungenAnlegen(Einstellungsliste& liste);

} // namespace vespera
