#pragma once

// The calendar page of a year ("kalender.html").

#include "generator/Seitenbausteine.h"
#include "settings/Einstellung.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace vespera {

// The page text; February gets its 29th when `Tage` is over 365.
std::string KalenderseiteBauen(const std::string& Jahr, std::int32_t Tage, const Einstellung& e);

// Writes the calendar page to `PfadDatei` (year folder + "kalender.html") through the
// atomic replace; a failed write is counted in `bilanz`.
void hKalenderZumJahrErstellen(const std::string& Jahr, std::int32_t Tage,
                               const std::filesystem::path& PfadDatei, const Einstellung& e,
                               Schreibbilanz* bilanz = nullptr);

} // namespace vespera
