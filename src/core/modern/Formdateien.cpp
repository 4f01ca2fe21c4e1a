#include "modern/Formdateien.h"

#include "modern/Stilvorlage.h"

#include "einbettung/Einbettung.h"

namespace vespera::modern {

bool NurModerneDatei(std::string_view name)
{
    return name == StilvorlageDatei || IstEinbettungsdatei(name);
}

} // namespace vespera::modern
