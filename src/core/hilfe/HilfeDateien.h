#pragma once

// The two documents that come with the program, in the folder "Hilfe" beside it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vespera {

inline constexpr std::string_view HilfeOrdner = "Hilfe";
inline constexpr std::string_view HilfeDatei = "Hilfe zum Vespera.rtf";
inline constexpr std::string_view NutzungDatei = "Nutzungsbedingungen.rtf";

// The shipped documents are some hundred kilobytes; larger files are not read.
inline constexpr std::uint64_t HilfeDateiHoechstgroesse = 32u * 1024u * 1024u;

// The whole file, or nothing when it is missing, larger than HilfeDateiHoechstgroesse
// or cannot be read.
std::optional<std::string> RtfDateiLesen(const std::filesystem::path& pfad);

} // namespace vespera
