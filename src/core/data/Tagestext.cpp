#include "data/Tagestext.h"

namespace vespera {

namespace {

// The characters from 0-based `anfang` up to (not including) `ende`; empty when the
// range is empty or reversed.
std::string Ausschnitt(const std::string& text, std::size_t anfang, std::size_t ende)
{
    if (anfang >= ende || anfang >= text.size()) {
        return {};
    }
    return text.substr(anfang, ende - anfang);
}

} // namespace

std::optional<TagestextTeile> TagestextTeilen(const RtfDokument& dokument)
{
    // Offsets are 0-based here: a line break found at offset q ends the line, the
    // next line begins at q + 2. Line 0 is the empty line that opens the text.
    const std::string& t = dokument.Text();
    constexpr std::string_view umbruch = "\r\n";
    const std::size_t q1 = t.find(umbruch, 1);
    if (q1 == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t q2 = t.find(umbruch, q1 + 1);
    if (q2 == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t q3 = t.find(umbruch, q2 + 1);
    if (q3 == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t q4 = t.find(umbruch, q3 + 1);
    if (q4 == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t q5 = t.find(umbruch, q4 + 1);
    if (q5 == std::string::npos) {
        return std::nullopt;
    }
    TagestextTeile teile;
    teile.Losung = Ausschnitt(t, 2, q1);
    teile.LosungStelle = Ausschnitt(t, q1 + 2, q2);
    teile.Lehrtext = Ausschnitt(t, q3 + 2, q4);
    teile.LehrtextStelle = Ausschnitt(t, q4 + 2, q5);
    // The second character of line 1 and of line 4.
    teile.LosungFett = dokument.IstFett(3);
    teile.LehrtextFett = dokument.IstFett(q3 + 3);
    return teile;
}

std::size_t EinleitungsEnde(std::string_view zeile, bool beginntFett)
{
    const auto doppelpunkt = zeile.find(':');
    return beginntFett || doppelpunkt == std::string_view::npos ? std::string_view::npos
                                                                : doppelpunkt + 1;
}

} // namespace vespera
