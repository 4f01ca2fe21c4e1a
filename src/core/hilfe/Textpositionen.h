#pragma once

// Offsets in the plain text of a rich-text document, where a paragraph break counts as
// the two characters CR LF, against positions in a shown document, where it counts as
// one. Every other character counts as one in both.

#include <cstddef>
#include <string_view>

namespace vespera {

// The document position of 0-based plain-text `offset`; an offset past the end gives
// the end. An offset on the LF of a break gives the break.
std::size_t DokumentPosition(std::string_view text, std::size_t offset);

// The 0-based plain-text offset of document `position`; a position past the end gives
// the length of the text.
std::size_t KlartextOffset(std::string_view text, std::size_t position);

} // namespace vespera
