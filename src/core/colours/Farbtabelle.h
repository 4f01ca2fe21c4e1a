#pragma once

#include <cstdint>
#include <string_view>

namespace vespera {

// One row of the web colour table.
struct Farbe {
    std::string_view Farbname;    // e.g. "Khaki"
    std::string_view FarbwertHex; // "#" + six upper-case hex digits, e.g. "#F0E68C"
    std::uint32_t FarbwertRgb;    // red + 256 * green + 65536 * blue
};

inline constexpr int FarbAnzahl = 140;

// Row `index` of the table (1..140). Slot 0 and any index outside 0..140 give the
// empty row (no name, no hex text, value 0); nothing outside the table is ever read.
const Farbe& FarbeZuIndex(int index);

inline std::string_view FarbwertHex(int index)
{
    return FarbeZuIndex(index).FarbwertHex;
}
inline std::string_view Farbname(int index)
{
    return FarbeZuIndex(index).Farbname;
}
inline std::uint32_t FarbwertRgb(int index)
{
    return FarbeZuIndex(index).FarbwertRgb;
}

} // namespace vespera
