/*
 * Writes the sample mark into year-file bytes held in memory, and detects it either in memory or
 * by reading only the first bytes of a year's file from disk.
 */
#include "data/Beispieldaten.h"

#include "system/Ordner.h"
#include "text/Text.h"

#include <fstream>

namespace vespera {

void BeispielKennungSetzen(std::string& jahresdatei)
{
    // A buffer too short to hold the whole mark at its offset is left unchanged, with no error.
    if (jahresdatei.size() >= BeispielKennungOffset + BeispielKennung.size()) {
        jahresdatei.replace(BeispielKennungOffset, BeispielKennung.size(), BeispielKennung);
    }
}

bool IstBeispieldatei(std::string_view jahresdatei)
{
    // The size test comes first, so substr never starts past the end of a short buffer.
    return jahresdatei.size() >= BeispielKennungOffset + BeispielKennung.size() &&
           jahresdatei.substr(BeispielKennungOffset, BeispielKennung.size()) == BeispielKennung;
}

bool IstBeispieljahr(const std::filesystem::path& systemPfad, const std::string& jahr)
{
    std::ifstream datei(systemPfad / PfadAusCp1252(JahresdateiName(jahr)), std::ios::binary);
    std::string kopf(BeispielKennungOffset + BeispielKennung.size(), '\0');
    // A missing file, or one shorter than the offset plus the mark's length, fails the read and
    // counts as no sample.
    if (!datei.read(kopf.data(), static_cast<std::streamsize>(kopf.size()))) {
        return false;
    }
    return IstBeispieldatei(kopf);
}

} // namespace vespera
