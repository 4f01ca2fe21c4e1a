#pragma once

// The topics of the help page's tree and the search for a topic's heading in the help.
// A heading is a paragraph of the help set wholly in bold; the heading of a topic is the
// one whose text is the topic's text. A text that several topics share has one heading
// per topic, in table order.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespera {

class RtfDokument;

struct HilfeThema {
    std::string_view text; // Windows-1252
    int eltern;            // index of the parent topic, 0 at the top level
    bool fett;             // top-level topics are bold
};

inline constexpr int HilfeThemenAnzahl = 44;

// The topics in tree order; topic n (1-based) is element n - 1.
const std::array<HilfeThema, HilfeThemenAnzahl>& HilfeThemen();

struct Ueberschrift {
    std::size_t offset; // 0-based, of the paragraph's first character in the plain text
    std::string text;   // without blanks at both ends, Windows-1252
};

// The headings of `hilfe` in text order: every paragraph whose characters (its break
// aside) are all bold and not all blanks.
std::vector<Ueberschrift> UeberschriftenFinden(const RtfDokument& hilfe);

// The 0-based offset of the heading that a click on tree node `index` (1-based) with the
// text `knotentext` leads to, or nothing when the text is blank or the heading is
// missing. The k-th topic with a text leads to the k-th heading of that text, compared
// with case. A heading "A und B" is the heading of topic A; "Mit 2. Zeile" is explained
// under the heading of "Mit 1. Zeile".
std::optional<std::size_t> UeberschriftSuchen(const std::vector<Ueberschrift>& ueberschriften,
                                              std::string_view knotentext, int index);

} // namespace vespera
