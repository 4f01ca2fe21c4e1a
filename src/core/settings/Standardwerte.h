#pragma once

#include "settings/Einstellung.h"

namespace vespera {

// Sets every field but Reserve to the standard look; Name becomes "".
void StandardwerteSetzen(Einstellung& e);

// A record with the standard look and Reserve 0.
Einstellung Standardeinstellung();

} // namespace vespera
