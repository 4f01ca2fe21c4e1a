/*
 * Turns the ten translation boxes into their caption text and back: both functions index
 * Bibeluebersetzungen() by box number and ignore boxes that are not offered.
 */
#include "data/Uebersetzungswahl.h"

#include "data/BibelLinks.h"

namespace vespera {

std::string UebersetzungenAusBoxen(const std::array<bool, 10>& angehakt)
{
    const auto& boxen = Bibeluebersetzungen();
    std::string text;
    for (std::size_t i = 0; i < boxen.size(); ++i) {
        if (boxen[i].Angeboten() && angehakt[i]) {
            text += boxen[i].Beschriftung;
            text += '/';
        }
    }
    return text;
}

bool UebersetzungAngehakt(std::string_view bibelUebersetzungen, std::size_t box)
{
    const auto& boxen = Bibeluebersetzungen();
    if (box >= boxen.size() || !boxen[box].Angeboten()) {
        return false;
    }
    // The trailing "/" keeps a caption that only begins a longer one, as "LB" in "LBX/", from
    // counting.
    const std::string gesucht = std::string(boxen[box].Beschriftung) + "/";
    return bibelUebersetzungen.find(gesucht) != std::string_view::npos;
}

} // namespace vespera
