#pragma once

// Division of one day's plain text into its four lines and two bold flags.

#include "data/RtfDokument.h"

#include <optional>
#include <string>
#include <string_view>

namespace vespera {

struct TagestextTeile {
    std::string Losung;
    std::string LosungStelle;
    std::string Lehrtext;
    std::string LehrtextStelle;
    bool LosungFett = false;   // second character of the Losung line is bold
    bool LehrtextFett = false; // second character of the Lehrtext line is bold
};

// Where the introduction of a Losung or Lehrtext line ("Der HERR spricht:") ends: just
// after its first colon; npos when the line begins bold or has no colon, then the whole
// line is the verse. The classic pages set the verse bold after it, the modern pages and
// the embedded block set the introduction apart.
std::size_t EinleitungsEnde(std::string_view zeile, bool beginntFett);

// Divides the document's text; nothing when one of the five line breaks is missing.
std::optional<TagestextTeile> TagestextTeilen(const RtfDokument& dokument);

} // namespace vespera
