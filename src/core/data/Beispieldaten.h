#pragma once

// Sample year files: the tool that ships them marks them in the header's unread bytes
// (offsets 18 to 98, which no reader looks at), so that nobody takes their invented texts
// for the publisher's. The importer never writes the mark.

#include <filesystem>
#include <string>
#include <string_view>

namespace vespera {

// The mark, at BeispielKennungOffset of the file.
inline constexpr std::string_view BeispielKennung = "VESPERA-BEISPIELDATEN";
inline constexpr std::size_t BeispielKennungOffset = 18;

// Puts the mark into the bytes of a year file built by JahresdateiBauen.
void BeispielKennungSetzen(std::string& jahresdatei);

// True when the bytes of a year file carry the mark.
bool IstBeispieldatei(std::string_view jahresdatei);

// True when the data file of `jahr` in `systemPfad` exists and carries the mark; reads
// only its header.
bool IstBeispieljahr(const std::filesystem::path& systemPfad, const std::string& jahr);

} // namespace vespera
