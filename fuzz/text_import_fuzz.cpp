// libFuzzer target: the importer's reader of the publisher's tab-separated text file.

#include "LosungenImport.h"
#include "import_fuzz.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    vespera::fuzz::ErgebnisPruefen(vespera::LosungenAusTextLesen(bytes));
    return 0;
}
