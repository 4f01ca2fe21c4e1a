#pragma once

// Division of one day's plain text into its four lines and two bold flags.

#include "data/RtfDokument.h"

#include <optional>
#include <string>

namespace vespera {

struct TagestextTeile {
    std::string Losung;
    std::string LosungStelle;
    std::string Lehrtext;
    std::string LehrtextStelle;
    bool LosungFett = false;   // second character of the Losung line is bold
    bool LehrtextFett = false; // second character of the Lehrtext line is bold
};

// Divides the document's text; nothing when one of the five line breaks is missing.
std::optional<TagestextTeile> TagestextTeilen(const RtfDokument& dokument);

} // namespace vespera
