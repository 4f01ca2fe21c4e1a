/*
 * Reads a shipped help document whole through DateiLesen, capped at HilfeDateiHoechstgroesse,
 * returning nothing on failure.
 */
#include "hilfe/HilfeDateien.h"

#include "system/Dateien.h"

namespace vespera {

std::optional<std::string> RtfDateiLesen(const std::filesystem::path& pfad)
{
    Dateiinhalt inhalt = DateiLesen(pfad, HilfeDateiHoechstgroesse);
    if (!inhalt.Gelesen()) {
        return std::nullopt;
    }
    return std::move(inhalt.Bytes);
}

} // namespace vespera
