#pragma once

// The translation check boxes baCheckBibel(0..9) of the "Bibeltextanzeige" settings page
// and the text BibelUebersetzungen they stand for: the captions of the ticked offered
// boxes, each followed by "/", in box order (for example "UE/LB/").

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vespera {

// The text for the given box states. Boxes that are not offered are never read.
std::string UebersetzungenAusBoxen(const std::array<bool, 10>& angehakt);

// Whether box `box` (0..9) is ticked for `bibelUebersetzungen`: it is offered and its
// caption followed by "/" occurs anywhere in the text.
bool UebersetzungAngehakt(std::string_view bibelUebersetzungen, std::size_t box);

} // namespace vespera
