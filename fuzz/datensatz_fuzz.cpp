// libFuzzer target: reading one record of a year data file held in memory. The first
// two bytes choose the day and which header fields are set right, so that the fuzzer
// gets past the header checks often; the rest is the file.

#include "data/JahresdateiQuelle.h"
#include "data/Tagestext.h"

#include <cstdint>
#include <string>

namespace {

void Int32Setzen(std::string& bytes, std::size_t offset, std::uint32_t wert)
{
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<char>((wert >> (8 * i)) & 0xFF);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse < 2) {
        return 0;
    }
    const int tag = 1 + daten[0] % 8; // the first records, where the index lies
    const std::uint8_t schalter = daten[1];
    std::string datei(reinterpret_cast<const char*>(daten + 2), groesse - 2);
    if (datei.size() >= 18) {
        if (schalter & 1) {
            Int32Setzen(datei, 0, static_cast<std::uint32_t>(datei.size()));
        }
        if (schalter & 2) {
            Int32Setzen(datei, 4, 6666);
        }
        if (schalter & 4) {
            Int32Setzen(datei, 8, 2024);
        }
        if (schalter & 8) {
            datei[16] = 0;
            datei[17] = 0;
        }
    }
    vespera::PufferQuelle quelle(datei);
    vespera::RtfDokument dokument;
    if (vespera::DatensatzLesen(quelle, tag, "2024", dokument)) {
        (void)vespera::TagestextTeilen(dokument);
    }
    return 0;
}
