// libFuzzer target: the RTF reader of the record document, and the clean-up steps of
// the year data file reader on the same bytes.

#include "data/JahresdateiQuelle.h"
#include "data/RtfDokument.h"
#include "data/Tagestext.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view rtf(reinterpret_cast<const char*>(daten), groesse);
    vespera::RtfDokument dokument;
    dokument.RtfSetzen(rtf);
    // Every character of an RTF text comes from at least one byte of the input; in
    // plain text a lone CR or LF becomes the two characters CR LF.
    const bool istRtf = rtf.substr(0, 5) == "{\\rtf";
    if (dokument.Text().size() > (istRtf ? rtf.size() : 2 * rtf.size())) {
        std::abort();
    }
    for (std::size_t i = 0; i <= dokument.Text().size(); ++i) {
        (void)dokument.IstFett(i);
    }
    vespera::TagestextAufbereiten(rtf, dokument);
    (void)vespera::TagestextTeilen(dokument);
    return 0;
}
