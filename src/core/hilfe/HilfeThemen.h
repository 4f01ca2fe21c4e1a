#pragma once

// The topics of the help page's tree and the search for a topic's heading in the help
// text. A heading is the topic's text followed directly by the middle dot; a text that
// several topics share has one heading per topic, in table order.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vespera {

struct HilfeThema {
    std::string_view text; // Windows-1252
    int eltern;            // index of the parent topic, 0 at the top level
    bool fett;             // top-level topics are bold
};

inline constexpr int HilfeThemenAnzahl = 41;

// The middle dot that ends every heading in the help text.
inline constexpr char Ueberschriftszeichen = '\xB7';

// The topics in tree order; topic n (1-based) is element n - 1.
const std::array<HilfeThema, HilfeThemenAnzahl>& HilfeThemen();

// The 0-based offset in `textHilfe` of the heading that a click on tree node `index`
// (1-based) with the text `knotentext` leads to, or nothing when the text is blank or
// the heading is missing. "Mit 2. Zeile" is explained under the heading of "Mit 1. Zeile".
std::optional<std::size_t> UeberschriftSuchen(std::string_view textHilfe,
                                              std::string_view knotentext, int index);

} // namespace vespera
