#pragma once

// The links of the terms-of-use text. In the file every link phrase stands between two
// "&" markers, and the text holds no other "&". On screen each marker shows as a blank,
// so offsets in the shown text and in the text with its markers stay the same.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vespera {

inline constexpr char NutzungsMarke = '&';

// The 0-based offsets of all markers, ascending.
std::vector<std::size_t> MarkenOffsets(std::string_view textNutzung);

// The text as shown: every marker replaced by a blank.
std::string MarkenVerbergen(std::string_view textNutzung);

// The phrase under the character at 0-based offset `zeichen` of the text with its markers:
// the text between the last marker before that character and the next marker after it,
// without blanks at both ends and without one final "." or ",". The blank of an opening
// marker belongs to the text before it, the blank of a closing marker to its phrase.
std::optional<std::string> PhraseUnterZeichen(std::string_view textNutzung, std::size_t zeichen);

struct NutzungsLink {
    std::string phrase; // as the terms text writes it, Windows-1252
    std::string_view tooltip;
    std::string adresse; // a web address, or "mailto:" with the subject
};

inline constexpr std::size_t NutzungsLinkAnzahl = 6;

// The links in the order the phrases are compared: the maker's web address, the
// Brüder-Unität, the publisher's web address, the publisher's e-mail address, the
// publisher's terms of use, the maker's e-mail address.
const std::array<NutzungsLink, NutzungsLinkAnzahl>& NutzungsLinks();

// The index into NutzungsLinks() of the link under the character at 0-based offset
// `zeichen`, or nothing.
std::optional<std::size_t> NutzungsLinkUnterZeichen(std::string_view textNutzung,
                                                    std::size_t zeichen);

} // namespace vespera
