#include "hilfe/HilfeDateien.h"

#include <fstream>
#include <sstream>

namespace vespera {

std::optional<std::string> RtfDateiLesen(const std::filesystem::path& pfad)
{
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(pfad, fehler)) {
        return std::nullopt;
    }
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        return std::nullopt;
    }
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    if (datei.bad()) {
        return std::nullopt;
    }
    return std::move(inhalt).str();
}

} // namespace vespera
