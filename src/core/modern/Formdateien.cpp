/*
 * Names the year-folder entries only the modern form writes: its style sheet, icon and embed
 * files.
 */
#include "modern/Formdateien.h"

#include "modern/Stilvorlage.h"
#include "modern/Symbol.h"

#include "einbettung/Einbettung.h"

namespace vespera::modern {

bool NurModerneDatei(std::string_view name)
{
    return name == StilvorlageDatei || name == SymbolDatei || IstEinbettungsdatei(name);
}

} // namespace vespera::modern
