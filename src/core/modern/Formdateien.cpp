#include "modern/Formdateien.h"

#include "modern/Stilvorlage.h"

namespace vespera::modern {

bool NurModerneDatei(std::string_view name)
{
    return name == StilvorlageDatei;
}

} // namespace vespera::modern
