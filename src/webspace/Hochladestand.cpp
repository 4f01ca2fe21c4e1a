// The list of what arrived at a target, as the removal of stale files reads it.
#include "webspace/Hochladestand.h"

namespace vespera::webspace {

std::vector<std::string> Hochladestand::Pfade() const
{
    std::vector<std::string> pfade;
    pfade.reserve(summen_.size());
    for (const auto& [pfad, summe] : summen_) {
        pfade.push_back(pfad);
    }
    return pfade;
}

void Hochladestand::Entfernt(const std::string& pfad)
{
    summen_.erase(pfad);
}

} // namespace vespera::webspace
