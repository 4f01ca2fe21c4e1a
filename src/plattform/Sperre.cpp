#include "plattform/Sperre.h"

#include "plattform/Arbeitsordner.h"

namespace vespera::plattform {

Sperre::Sperre(const std::filesystem::path& systemOrdner) : datei_(ZuQPfad(Pfad(systemOrdner)))
{
    // A lock whose process is gone is stale at once, not only after 30 seconds.
    datei_.setStaleLockTime(0);
}

bool Sperre::Nehmen() { return datei_.tryLock(0); }

std::filesystem::path Sperre::Pfad(const std::filesystem::path& systemOrdner)
{
    return systemOrdner / Dateiname;
}

} // namespace vespera::plattform
